// Work-area furniture: the clear below the header band, the problem-number badge with the
// exercise frame, and the press-any-key box.
#include "shell/Drill.h"

using namespace platform;

void Drill::ClearWorkArea() {
    // The header band above y 54 (title, counter, progress bar, key help) survives.
    LINE(0, 54, 1440, 900, 0, Shape::FilledBox);
}

void Drill::DrawProblemNumberBox() {
    XX = IM < 10 ? 12 : 4;  // one digit or two, the last ends at x 28
    LINE_STEP(4, WY1, 32, 36, 13, Shape::FilledBox, kSolid, 8);
    SYMBOL(4, WY1, 1, 1, 7, J("ＮＯ"));
    SYMBOL(XX, WY1 + 18, 1, 1, 5, STR(IM));
    LINE(WX1, WY1 - 4, WX2, WY2 + 4, 13, Shape::FilledBox, kSolid, 2);
}

void Drill::WaitAnyKeyPrompt() {
    LINE(96, 639, 400, 675, 4, Shape::FilledBox);
    LINE(96, 639, 400, 675, 13, Shape::Box);
    DrawAt(9, 128, 648, J("何かキーを押して下さい。"));
    // A key already waiting ends the wait at once.
    do {
        I_s = INKEY();
    } while (I_s.empty());
    LINE(0, 639, 400, 675, 0, Shape::FilledBox);
}
