// The program's run: the trampoline that goes from place to place, the start-up with its
// function keys and clock seed, and the error trap that every runtime error ends in.
#include "shell/Drill.h"

using namespace platform;

Drill::RunEnd Drill::Run() {
    place = Place::StartUp;
    try {
        while (place) {
            try {
                switch (place.where) {
                case Place::StartUp: place = StartUp(); break;
                case Place::MainMenu: place = MainMenu(); break;
                case Place::PracticeStart: place = PracticeStart(); break;
                case Place::StartPracticeRun: place = StartPracticeRun(); break;
                case Place::StartViewMode: place = StartViewMode(); break;
                case Place::ShowNextViewProblem: place = ShowNextViewProblem(); break;
                case Place::SetUpProblem: place = (this->*ProblemStartTable[place.position])(); break;
                case Place::AnswerDriver: place = AnswerDriver(); break;
                case Place::LastProblemMenu: place = LastProblemMenu(); break;
                case Place::AgainOrNextMenu: place = AgainOrNextMenu(); break;
                case Place::ErrorHandler: place = ErrorHandler(); break;
                case Place::Exit: break;
                }
            } catch (const RuntimeError&) {
                // Whatever was open when the error came is abandoned.
                place = Place::ErrorHandler;
            }
        }
        return RunEnd::Quit;
    } catch (const WindowClosed&) {
        return RunEnd::WindowClosed;
    } catch (const KeysExhausted&) {
        return RunEnd::KeysExhausted;
    }
}

Drill::Place Drill::StartUp() {
    // The error trap is the catch in Run(), armed before this first step.
    FlushKeys();
    // The window host gives one canvas pixel per coordinate unit and shows the window maximised;
    // the background is colour 0 and the text layer keeps its default colour for the run counter.
    CLS();
    SeedRandomFromClock();
    FunctionKeyMap();
    CCC1 = 4;
    KAIX = 480;
    KAIY = 576;
    SetProgramConstants();
    host.SetTitle(TITLE_s);
    // The fixed arrays of the drill state exist from construction, every element 0 or "".
    return Place::MainMenu;
}

void Drill::FunctionKeyMap() {
    // fraction, exponent, root, ±, ≦, ≧, π, °, ∠, ≡, ∽, △
    static const char* const kCharacters[12] = {"\\", "^", "!", "@", "[", "]", "&", "%", "'", "$", "?", "~"};
    for (int n = 1; n <= 12; ++n) KEY(n, kCharacters[n - 1]);
}

void Drill::SeedRandomFromClock() {
    // Each field from a reading of its own.
    A = VAL(LEFT(TimeOfDay(), 2));
    A = A + VAL(MID(TimeOfDay(), 4, 2));
    A = A + VAL(RIGHT(TimeOfDay(), 2));
    RANDOMIZE(A);
}

Drill::Place Drill::ErrorHandler() {
    CLS();
    SYMBOL(288, 432, 1, 1, 13, J("エラーが発生しました。マウスで×をクリックして下さい。"));
    // Idle until the window is closed: no key is read, nothing is drawn.
    for (;;) host.Poll(keys, canvas, kIdlePollMs);
}
