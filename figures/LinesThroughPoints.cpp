// Lines given by two of their points: the foot of a perpendicular, the line across the figure
// frame, and the intersection of two lines.
#include "shell/Drill.h"

using namespace platform;

void Drill::DrawPerpendicularFoot() {
    if (AX == BX) {
        EX = AX;
        EY = CY;
    } else if (AY == BY) {
        EX = CX;
        EY = AY;
    } else {
        FindObliqueFoot();
    }
    Dot(EX, EY, 2, 15);
}

void Drill::DrawLineThroughTwoPoints() {
    if (AX == BX) {
        FrameHeightAt(AX);
    } else if (AY == BY) {
        FrameWidthAt(AY);
    } else {
        A = (BY - AY) / (BX - AX);
        B = AY - A * AX;
        CutLineToFrame();
    }
    LINE(AX1, AY1, BX1, BY1, CCC2);
}

void Drill::ComputeLineIntersection() {
    // Horizontal is tested first here: two equal points make a horizontal line. A vertical line
    // is known by its test, not by its slope mark 1000, which an ordinary line may have too.
    bool abVertical = false, cdVertical = false;
    if (AY == BY) {
        A1 = 0;
        B1 = AY;
    } else if (AX == BX) {
        A1 = 1000;
        AX2 = AX;
        abVertical = true;
    } else {
        A1 = (BY - AY) / (BX - AX);
        B1 = AY - A1 * AX;
    }
    if (DY == CY) {
        A2 = 0;
        B2 = CY;
    } else if (DX == CX) {
        A2 = 1000;
        AX2 = CX;
        cdVertical = true;
    } else {
        A2 = (DY - CY) / (DX - CX);
        B2 = CY - A2 * CX;
    }
    // Equal slopes meet nowhere or everywhere: the flag says so, whatever AX2 and AY2 hold.
    KOUTEN = 0;
    if (abVertical && cdVertical) return;
    if (!abVertical && !cdVertical && A2 == A1) return;
    KOUTEN = 1;
    if (abVertical) {
        AY2 = A2 * AX2 + B2;
    } else if (cdVertical) {
        AY2 = A1 * AX2 + B1;
    } else {
        AX2 = -(B2 - B1) / (A2 - A1);
        AY2 = (-A1 * (B2 - B1) + B1 * (A2 - A1)) / (A2 - A1);
    }
}
