#pragma once
// Framed text boxes that grow to fit their text: a display text centred in a filled box, in a
// box with a two-coloured corner, in a hexagon with pointed ends or in an ellipse. They take the
// place of the library's box, also for the box mark of DrawFormula. They read and write nothing
// but the drill state, so every program that frames its texts this way can derive from them.
#include "shell/Drill.h"

class FramedTextBoxes : public Drill {
public:
    using Drill::Drill;

    float LTT = 0;           // MeasureMarkupWidth: characters of the text being taken apart
    float LT2 = 0, LT3 = 0;  // MeasureMarkupWidth: cells of a fraction's numerator and denominator
    float N2 = 0;            // side of the corner triangles, 14 or 8
    float CCC4 = 0;          // colour of the inner corner triangle, the fill of the other sign

    // LT grows by the cells of A_s: a stacked fraction as wide as its wider part, the marks "^",
    // "ﾝ", "ﾀ" and "=" none. A_s is left holding the rest after the last fraction.
    void MeasureMarkupWidth();
    // A_s centred in a HABA x TATE box at the pen, the box widened or heightened to fit it;
    // X is left at the box's right edge, Y at its top. It takes the library's box's place, so
    // the boxed character of DrawFormula comes here too.
    void DrawFormulaInBox() override;
    void DrawFormulaInCornerBox();  // the same, its top-left corner cut away and coloured
    void DrawFormulaInHexagon();    // the same text in a box whose ends come to a point
    void DrawFormulaInEllipse() override;  // the same text in an ellipse, in the library's one's place

private:
    // A_s split at its first mark (the part before empty when there is none): A1_s before it,
    // A2_s after it, left in A_s; returns the cells of A1_s without display marks.
    float CellsBefore(const std::string& mark);
    void FitShapeToText();   // what all four shapes share before drawing: X1, Y1, LT, HABA, TATE, LT1, Y2, Y3
    void DrawTextInShape();  // the text at (X1 + LT1, Y2); the pen to the shape's top-right corner
};
