// Framed labels: a plain text in a box sized in cells and rows, and display texts in a diamond
// or an ellipse sized in pixels.
#include "shell/Drill.h"

using namespace platform;

void Drill::DrawTextInCellBox() {
    X1 = X;
    Y1 = Y;
    LT = KLEN(A_s);  // measured before DrawString drops the blanks
    if (TATE < 0.1f) TATE = 1;
    LT1 = (HABA - LT) * 16 / 2;
    Y2 = Y1 + (TATE - 1) * 18 / 2;
    Y3 = Y1 + 18 * TATE;
    LINE(X1, Y1, X1 + 16 * HABA, Y3, CCC2, Shape::FilledBox, kSolid, CCC3);
    X = X1 + LT1;
    Y = Y2;
    DrawString();
    X = X1 + 16 * HABA;  // Y stays at the text row
}

void Drill::DrawFormulaInDiamond() { DrawFormulaInFrame(FormulaFrame::Diamond); }

void Drill::DrawFormulaInEllipse() {
    // An ellipse of no width has no shape (its aspect would divide by zero): draw nothing.
    if (HABA == 0) return;
    DrawFormulaInFrame(FormulaFrame::Ellipse);
}
