// DrawFormula: draws a display text, acting on its layout marks and handing every other
// character to DrawString one at a time. The text is taken apart by character, since the mark
// bytes also occur as second bytes of double-byte characters.
#include "shell/Drill.h"

using namespace platform;

void Drill::DrawFormula() {
    if (onDrawFormula) onDrawFormula();
    for (;;) {
        LEM = KLEN(AA_s);
        if (LEM == 0) return;
        A_s = KLEFT(AA_s, 1);
        AA_s = KRIGHT(AA_s, LEM - 1);

        if (A_s == kFractionMark) {
            N = KINSTR(AA_s, kFractionMark);
            YMOTO = Y;
            if (N == 0) continue;  // an opening mark without a partner is dropped
            A_s = KLEFT(AA_s, N - 1);
            AA_s = KRIGHT(AA_s, LEM - N - 1);
            DrawStackedFraction();
            X = XT;
            Y = YMOTO;
        } else if (A_s == kBoxMark) {
            A_s = KLEFT(AA_s, 1);
            // The box draws its character through DrawFormula, which empties AA_s: keep the rest.
            const std::string rest = KMID(AA_s, 2);
            DrawBoxMark();
            AA_s = rest;
        } else if (A_s == "#") {
            NROOT = 22;
            A_s = "!";
            DrawString();  // the big root sign; NROOT becomes 2
            X = XT;
        } else if (A_s == "!") {
            DrawRootOverlineStart();
            DrawString();
            NROOT = 1;
            X = XT;
        } else if (A_s == kEndMark) {
            NROOT = 0;
        } else if (A_s == "^") {
            JYOU = 1;
        } else {
            if (NROOT == 1) {
                DrawRootOverline();
            } else if (NROOT == 22 || NROOT == 2) {
                DrawBigRootOverline();
            }
            DrawString();
            X = XT;
        }
    }
}

void Drill::DrawBoxMark() { DrawFormulaInBox(); }

// One text of a set-up or a stage: its colour and pen, then DrawFormula.
void Drill::DrawAt(float colour, float x, float y, const std::string& text) {
    CCC1 = colour;
    X = x;
    Y = y;
    AA_s = text;
    DrawFormula();
}
