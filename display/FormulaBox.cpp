// The formula box and its family (diamond, ellipse): a frame of HABA x TATE pixels with its
// top-left corner at the pen and a display text centred in it. The pen is left at the frame's
// top-right corner, so frames drawn one after another touch.
#include "shell/Drill.h"

using namespace platform;

void Drill::DrawFormulaInBox() { DrawFormulaInFrame(FormulaFrame::Box); }

void Drill::DrawFormulaInFrame(FormulaFrame frame) {
    X1 = X;
    Y1 = Y;
    // Every character counts one cell, marks included; no boxed text holds a fraction or an
    // exponent, so a width of their own is not worked out.
    LT = KLEN(A_s);
    if (TATE < 1) TATE = 1;
    LT1 = (HABA / 16 - LT) * 16 / 2;
    Y2 = Y1 + INT((TATE - 18) / 2);
    Y3 = Y1 + TATE;

    switch (frame) {
    case FormulaFrame::Box:
        LINE(X1, Y1, X1 + HABA, Y3, CCC2, Shape::FilledBox, kSolid, CCC3);
        break;
    case FormulaFrame::Diamond:
        // Left, bottom, right and top vertices; painting closes the top-left edge.
        CONNECT(X1, Y1 + TATE / 2, {{HABA / 2, TATE / 2}, {HABA / 2, -TATE / 2}, {-HABA / 2, -TATE / 2}},
                CCC2, true, CCC3);
        break;
    case FormulaFrame::Ellipse:
        CIRCLE(X1 + HABA / 2, Y1 + TATE / 2, HABA / 2, CCC2, TATE / HABA, 0, 0, true, CCC3);
        break;
    }

    X = X1 + LT1;
    Y = Y2;
    AA_s = A_s;
    DrawFormula();
    X = X1 + HABA;
    Y = Y1;
}
