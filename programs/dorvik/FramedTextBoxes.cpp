// Framed text boxes that grow to fit their text.
#include "programs/dorvik/FramedTextBoxes.h"

using namespace platform;

void FramedTextBoxes::MeasureMarkupWidth() {
    // Each pass takes the text after the first fraction mark, so it ends however the marks pair.
    do {
        LT1 = CellsBefore(kFractionMark);
        LT2 = CellsBefore("/");
        LT3 = CellsBefore(kFractionMark);
        LT = LT + LT1 + (LT3 > LT2 ? LT3 : LT2);
    } while (KINSTR(A_s, kFractionMark) != 0);
    StripDisplayMarkup();
    LT = LT + KLEN(A_s);
}

float FramedTextBoxes::CellsBefore(const std::string& mark) {
    N = KINSTR(A_s, mark);
    LTT = KLEN(A_s);
    A1_s = KLEFT(A_s, N - 1);
    A2_s = KRIGHT(A_s, LTT - N);
    A_s = A1_s;
    StripDisplayMarkup();
    const float cells = KLEN(A_s);
    A_s = A2_s;
    return cells;
}

void FramedTextBoxes::FitShapeToText() {
    X1 = X;
    Y1 = Y;
    AA_s = A_s;
    N1 = KINSTR(A_s, kFractionMark);
    if (N1 != 0) {
        LT = 0;
        MeasureMarkupWidth();
    } else {
        StripDisplayMarkup();
        LT = KLEN(A_s);
        A_s = AA_s;
    }
    // Too wide a text gets half a cell of room on each side; one that just fits keeps the width.
    if (16 * LT > HABA) HABA = 16 * (LT + 1);
    if (N1 != 0 && TATE < 30) {
        TATE = 32;
    } else if (N1 == 0 && LT != 0 && TATE < 16) {
        TATE = 16;
    }
    LT1 = (HABA - 16 * LT) / 2;
    Y2 = Y1 + INT((TATE - 18) / 2);  // centres an 18-pixel text row
    Y3 = Y1 + TATE;
}

void FramedTextBoxes::DrawTextInShape() {
    X = X1 + LT1;
    Y = Y2;
    DrawFormula();
    X = X1 + HABA;
    Y = Y1;
}

void FramedTextBoxes::DrawFormulaInBox() {
    FitShapeToText();
    LINE(X1, Y1, X1 + HABA, Y3, CCC2, Shape::FilledBox, kSolid, CCC3);
    DrawTextInShape();
}

// The corner square is split along its rising diagonal: background outside, the other sign's
// colour inside, so a subtracted term shows the sign it changes to.
void FramedTextBoxes::DrawFormulaInCornerBox() {
    FitShapeToText();
    LINE(X1, Y1, X1 + HABA, Y3, CCC2, Shape::FilledBox, kSolid, CCC3);
    N2 = TATE > 18 ? 14 : 8;
    CONNECT(X1, Y1 + N2, {{N2, -N2}, {-N2, 0}, {0, N2}}, 0, true, 0);
    CCC4 = CCC3 == 3 ? 5 : 3;
    CONNECT(X1, Y1 + N2, {{N2, 0}, {0, -N2}, {-N2, N2}}, CCC4, true, CCC4);
    DrawTextInShape();
}

void FramedTextBoxes::DrawFormulaInHexagon() {
    FitShapeToText();
    CONNECT(X1, Y1 + TATE / 2,
            {{8, TATE / 2}, {HABA - 16, 0}, {8, -TATE / 2}, {-8, -TATE / 2}, {-(HABA - 16), 0}, {-8, TATE / 2}},
            CCC2, true, CCC3);
    DrawTextInShape();
}

void FramedTextBoxes::DrawFormulaInEllipse() {
    FitShapeToText();
    // HABA stays 0 only for an empty text in a box of no width: no shape, and no division by it.
    if (HABA != 0) CIRCLE(X1 + HABA / 2, Y1 + TATE / 2, HABA / 2, CCC2, TATE / HABA, 0, 0, true, CCC3);
    DrawTextInShape();
}
