// Stacked fractions, root overline pieces and end marks.
#include <algorithm>

#include "shell/Drill.h"

using namespace platform;

void Drill::DrawStackedFraction() {
    TX = X;
    TY = Y;
    // A text without "/" is all numerator, over an empty denominator.
    if (INSTR(A_s, "/") == 0) A_s += "/";
    // Bytes are exact here: "/" never occurs inside a double-byte character.
    TA1 = INSTR(A_s, "/");
    RTASKAI1_s = LEFT(A_s, TA1 - 1);
    RTASKAI2_s = MID(A_s, TA1 + 1);
    RemoveEndMarks();
    TA1 = INSTR(A_s, "/");
    TASKAI1_s = LEFT(A_s, TA1 - 1);
    TASKAI2_s = MID(A_s, TA1 + 1);

    // Blanks count in the measure though DrawString does not draw them.
    const float a = KLEN(TASKAI1_s);
    const float b = KLEN(TASKAI2_s);
    NAGASA = std::max(a, b);
    TBSI = NAGASA - a;
    TBBO = NAGASA - b;

    X = TX + 8 * TBSI;
    Y = TY - 12;
    A_s = TASKAI1_s;
    StripSpaces();
    DrawString();

    X = TX + 8 * TBBO;
    Y = TY + 15;
    A_s = TASKAI2_s;
    StripSpaces();
    DrawString();

    TI = 1;
    do {
        X = TX + 16 * (TI - 1);
        Y = TY;
        A_s = kFractionMark;
        StripSpaces();
        DrawString();
        // Under a big root the whole fraction gets its thick overline.
        if (NROOT == 2) LINE(X, TY - 15, X + 16, TY - 13, CCC1, Shape::FilledBox);
        TI = TI + 1;
    } while (TI <= NAGASA);
    NROOT = 0;  // a fraction ends any open root

    R1A_s = RTASKAI1_s;
    TXX = TX + 8 * TBSI;
    TYY = TY - 12;
    DrawFractionRootOverlines();

    R1A_s = RTASKAI2_s;
    TXX = TX + 8 * TBBO;
    TYY = TY + 15;
    DrawFractionRootOverlines();
}

void Drill::DrawFractionRootOverlines() {
    X = TXX;
    Y = TYY;
    // One root per pass; each pass drops the text up to the root's end, so the walk ends.
    for (;;) {
        TA1 = KINSTR(R1A_s, "!");
        // A root's end is the first end mark after its sign; with none it runs to the end of
        // the part (a "/" typed after a root in the numerator moves its end mark across).
        TA2 = KINSTR(TA1 + 1, R1A_s, kEndMark);
        if (TA1 == 0) return;
        if (TA2 == 0) TA2 = KLEN(R1A_s) + 1;
        // The pen moves to the sign's cell: one cell per character DrawString drew before it.
        for (int k = 1; k < TA1; ++k) {
            if (KMID(R1A_s, k, 1) != kEndMark) X = X + 16;
        }
        R1A_s = KMID(R1A_s, TA2 + 1);
        DrawRootOverlineStart();
        X = X + 8;
        // A root with nothing under it still gets one piece after its start piece.
        P = TA2 - TA1 - 1;
        II = 1;
        do {
            DrawRootOverline();
            X = X + 16;
            II = II + 1;
        } while (II <= P);
    }
}

void Drill::DrawRootOverline() { LINE_STEP(X - 2, Y + 2, 16, 0, CCC1); }

void Drill::DrawRootOverlineStart() { LINE_STEP(X + 8, Y + 2, 16, 0, CCC1); }

void Drill::DrawBigRootOverline() {
    // While the big sign is still to be drawn at the pen, the piece lies over its right half.
    X_XX = NROOT == 22 ? X + 16 : X;
    LINE_STEP(X_XX, Y - 14, 16, 2, CCC1, Shape::FilledBox);
}

void Drill::RemoveEndMarks() {
    // Byte-wise: the answer texts given here hold single-byte characters only.
    for (;;) {
        const int at = INSTR(A_s, kEndMark);
        if (at == 0) return;
        TA = at;
        A_s = LEFT(A_s, at - 1) + MID(A_s, at + 1);
    }
}
