// The attempt loop that every problem ends in, the big result mark, and the menus that follow a
// finished problem.
#include "shell/Drill.h"

using namespace platform;

namespace {

// The after-problem menus take a row of their own, below everything the answer line and its
// marks can draw: a stacked fraction typed with a big root reaches y 614, the result circle
// y 606, the answer label's erase y 630 and the Space prompt's box y 648. Text row 41 (y 656 to
// 671) is the canvas's last whole row; the menus leave the text cursor on it.
constexpr int kMenuRow = 41;
constexpr float kMenuY = 16 * kMenuRow;

}  // namespace

Drill::Place Drill::AnswerDriver() {
    if (onAnswerDriver) onAnswerDriver();
    for (;;) {
        CCC1 = 7;
        if (FMIRU == 1) {
            // View mode takes no answer: Enter shows the next problem.
            FlushKeys();
            WaitEnterKey();
            MIRU = MIRU + 1;
            return Place::ShowNextViewProblem;
        }
        XW = KAIX;
        YW = KAIY;
        X = XW;
        Y = YW;
        LINE(X, Y - 9, X + 800, Y + 27, 0, Shape::FilledBox);
        KAI = KAI + 1;
        EnterAnswer();
        if (onVerdict) onVerdict();
        CC = 0;
        AA = XW + 24;
        BB = YW + 8;
        DrawResultMark();
        size_t im = static_cast<size_t>(TablePosition(IM));
        if (KAI == 1 && SFU[im] == 0) {
            MarkProgressCell();
            JAKAI3 = 0;
        }
        // A root or exponent left open by the typed answer must not spill into the stages.
        NROOT = 0;
        JYOU = 0;
        if (FF == 2 && KAI == 1) {
            ShowStage1();
            ShowStage2();
            ShowStage3();
            break;
        }
        if (FF == 2 && KAI == 2) {
            ShowStage2();
            ShowStage3();
            break;
        }
        if (KAI >= 3) {
            ShowStage3();
            break;
        }
        if (KAI == 1)
            ShowStage1();
        else
            ShowStage2();
        WaitSpaceKey();
    }
    JAKAI3 = JAKAI3 + 1;
    DrawRepeatCount();
    SFU[static_cast<size_t>(TablePosition(IM))] = 1;
    return IM == SAIGO ? Place::LastProblemMenu : Place::AgainOrNextMenu;
}

void Drill::DrawResultMark() {
    float y = BB + (I - 1) * CC;
    if (INT(FF) == 2) {
        CIRCLE(AA, y, 22, 5);
    } else if (INT(FF) == 1) {
        LINE(AA - 16, y - 18, AA + 16, y + 18, 5);
        LINE(AA + 16, y - 18, AA - 16, y + 18, 5);
    }
}

// The menu lines are drawn once: a menu that polls draws nothing new while it waits.
Drill::Place Drill::LastProblemMenu() {
    SYMBOL(16, kMenuY, 1, 1, 15, J("☆この問題をもう１度練習する…１    ☆１番から練習する…２    ☆「内容」に戻る…３"));
    LOCATE(78, kMenuRow);
    for (;;) {
        I_s = INKEY();
        if (I_s == "1") {
            FlushKeys();
            return ProblemStart(IM);
        }
        if (I_s == "2") {
            TAI_s = std::string("1");
            return Place::StartPracticeRun;
        }
        if (I_s == "3") return Place::MainMenu;
    }
}

Drill::Place Drill::AgainOrNextMenu() {
    SYMBOL(16, kMenuY, 1, 1, 15, J("☆もう１度練習する…１    ☆次に進む…２"));
    LOCATE(68, kMenuRow);
    for (;;) {
        I_s = INKEY();
        if (I_s == "1") {
            FlushKeys();
            return ProblemStart(IM);
        }
        if (I_s == "2") {
            FlushKeys();
            return ProblemStart(IM + 1);
        }
    }
}
