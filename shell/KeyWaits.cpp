// The keyboard routines of the shell: the flush, the start-number field and the two prompts
// that hold the flow until Space or Enter.
#include "shell/Drill.h"

using namespace platform;

namespace {

// The start-number field, 23 cells. It takes a key while the next cell fits, and holds no more
// characters than half cells fit: the decimal point takes no room and would pile up for ever.
constexpr float kDigitsFieldWidth = 368;
constexpr size_t kMostDigitsKeys = static_cast<size_t>(kDigitsFieldWidth / 8);

}  // namespace

void Drill::FlushKeys() {
    // Keys still in the window's event queue count as typed ahead too.
    FlushKeyQueue();
    I_s = "";
}

void Drill::EnterDigits() {
    XX = X;
    YY = Y;
    X1 = X;
    Y1 = Y;
    AINP_s = "";  // the count of what the field holds starts with the field
    auto dot = [this](int colour) { CIRCLE(XX + 8, YY + 8, 4, colour, 1, 0, 0, true); };
    for (;;) {
        do I_s = BlinkCursorForKey([&] { dot(15); }, [&] { dot(0); });
        while (I_s.empty());
        dot(0);

        int code = static_cast<unsigned char>(I_s[0]);
        if (code == kKeyBackspace) {
            ClearDigitsField();
            AINP_s = "";
            XX = X1;
            YY = Y1;
            continue;
        }
        if (code == kKeyEnter) {
            A_s = AINP_s;
            AINP_s = "";
            return;
        }
        if (code < kKeySpace || code == kKeyDelete) continue;  // other control keys do nothing here
        if (XX + 16 > X1 + kDigitsFieldWidth || AINP_s.size() >= kMostDigitsKeys) continue;  // full
        CCC1 = 13;
        A_s = I_s;
        X = XX;
        Y = YY;
        DrawString();
        // The next key goes where this one really ended, so keys never overlap.
        XX = XT;
        AINP_s = AINP_s + I_s;
    }
}

void Drill::ClearDigitsField() { LINE_STEP(X1 - 112, Y1 - 10, 480, 30, 0, Shape::FilledBox); }

void Drill::WaitSpaceKey() {
    LINE_STEP(KAIX + 88, KAIY + 45, 168, 27, 13, Shape::FilledBox, kSolid, 2);
    SYMBOL(KAIX + 88, KAIY + 54, 1, 1, 13, J("スペース　キーを押す"));
    do I_s = INKEY();
    while (I_s != " ");
    LINE_STEP(KAIX + 88, KAIY + 45, 168, 27, 0, Shape::FilledBox);
    LOCATE(64, 23);
    PRINT(SPACE(20));
    LOCATE(50, 22);
    PRINT(SPACE(27));
    FlushKeys();
}

void Drill::WaitEnterKey() {
    LINE_STEP(KAIX - 8, KAIY - 9, 128, 36, 8, Shape::FilledBox);
    LINE_STEP(KAIX - 8, KAIY - 9, 128, 36, 3, Shape::Box);
    SYMBOL(16, 9, 2, 2, 13, TITLE_s);
    SYMBOL(KAIX, KAIY, 1, 1, 13, J("Enterキーを押す"));
    do I_s = INKEY();
    while (I_s != CHR(kKeyEnter));
    FlushKeys();
}
