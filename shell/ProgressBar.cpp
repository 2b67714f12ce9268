// The progress bar in the header band: one numbered cell per problem with the first attempt's
// mark and the completion count under it, and left of it the run counter.
#include <algorithm>

#include "shell/Drill.h"

using namespace platform;

void Drill::DrawProgressBar() {
    if (JALNA < 3 || JALNA > 29) return;
    XJ1 = 8 * JALX;
    XJ2 = 8 * (JALX + 2 * JALNA);
    YJ1 = 16 * JALY;
    // Down to the work area, so the completion counts of an earlier run go with it.
    LINE(XJ1 - 20, YJ1, XJ2, YJ1 + 54, 0, Shape::FilledBox);
    LINE(XJ1, YJ1, XJ2, YJ1 + 32, 1, Shape::Box);
    LINE(XJ1, YJ1 + 18, XJ2, YJ1 + 18, 1, Shape::Box);

    // The run counter, right-aligned to end at column JALX - 1; counts of 100 and more in full.
    int digits = std::max(2, LEN(STR(JALKAI)) - 1);
    LOCATE(static_cast<int>(JALX) - 1 - digits, static_cast<int>(JALY));
    PRINT_USING(std::string(static_cast<size_t>(digits), '#'), JALKAI);
    SYMBOL(XJ1 - 20, YJ1 + 18, 1, 1, 11, J("回"));

    for (I = 1; I <= JALNA - 1; I = I + 1) {
        XJ = 8 * (JALX + 2 * I);
        LINE(XJ, YJ1, XJ, YJ1 + 32, 1);
    }

    SYMBOL(8 * JALX + 4, YJ1, 0, 0, 11, "1");
    XJ1 = 8 * JALX - 4;
    for (I = 2; I <= JALNA; I = I + 1) {
        if (I == 10) XJ1 = XJ1 - 5;  // two digits fill the cell from 1 px left of its edge
        XJ1 = XJ1 + 16;
        SYMBOL(XJ1, YJ1, 0, 0, 11, STR(I));
    }
}

void Drill::MarkProgressCell() {
    XAA = 8 * (JALX + 2 * (IM - 1));
    YAA = YJ1 + 18;
    if (FF == 1) SYMBOL(XAA, YAA, 0, 0, 11, KNJ(0x215F));  // ×
    if (FF == 2) SYMBOL(XAA, YAA, 0, 0, 11, KNJ(0x217B));  // ○
}

void Drill::DrawRepeatCount() {
    X = XAA + 4;
    Y = YAA + 20;
    if (JAKAI3 >= 10) JAKAI3 = 9;  // from the tenth completion on, 9 stays
    // Glyphs draw only their own pixels, so the previous digit's cell is erased with a box.
    LINE(X, Y, X + 7, Y + 15, 0, Shape::FilledBox);
    SYMBOL(X, Y, 0, 0, 11, CHR(0x30 + static_cast<int>(JAKAI3)));
}
