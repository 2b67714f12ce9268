// Constructions in pixels: the angle mark, the parallel and the perpendicular through a point
// across the figure frame, and the circle through two points.
#include <cmath>

#include "shell/Drill.h"

using namespace platform;

void Drill::DrawAngleMark() {
    // Positions on the circle are turns counted clockwise from the right.
    FindDirection(ZX0, ZY0, ZX1, ZY1);
    HH1 = 1 - HHP / (2 * PI);
    FindDirection(ZX0, ZY0, ZX2, ZY2);
    HH2 = 1 - HHP / (2 * PI);
    if (HONSU > 6) HONSU = 1;
    if (HONSU > 0) {
        II = 1;
        do {
            NAGASA1 = NAGASA + 5 * (II - 1);
            CIRCLE(ZX0, ZY0, NAGASA1, CCC3, 1, HH1, HH2);
            II = II + 1;
        } while (II <= HONSU);
    } else {
        CIRCLE(ZX0, ZY0, NAGASA, CCC2, 1, HH1, HH2, true, CCC3);
    }
}

void Drill::DrawParallelThroughPoint() {
    if (AX == BX) {
        FrameHeightAt(CX);
    } else if (AY == BY) {
        FrameWidthAt(CY);
    } else {
        A = (BY - AY) / (BX - AX);
        B = CY - A * CX;
        CutLineToFrame();
    }
    LINE(AX1, AY1, BX1, BY1, CCC2);
}

void Drill::DrawPerpendicularThroughPoint() {
    if (AX == BX) {
        FrameWidthAt(CY);
    } else if (AY == BY) {
        FrameHeightAt(CX);
    } else {
        A = -(BX - AX) / (BY - AY);
        B = CY - A * CX;
        CutLineToFrame();
    }
    LINE(AX1, AY1, BX1, BY1, CCC2);
}

void Drill::DrawCircleThroughTwoPoints() {
    U = BX - AX;
    V = BY - AY;
    R = std::sqrt(U * U + V * V);
    RR = std::sqrt(DD * DD + (R / 2) * (R / 2));
    // Two equal points give no direction to set the centre off in: no circle.
    if (R == 0) return;
    CX = (AX + BX) / 2 + DD * V / R;
    CY = (AY + BY) / 2 - DD * U / R;
    CIRCLE(CX, CY, RR, CCC2);
}

void Drill::FrameHeightAt(float x) {
    AX1 = x;
    BX1 = x;
    AY1 = GY1;
    BY1 = GY2;
}

void Drill::FrameWidthAt(float y) {
    AX1 = GX1;
    BX1 = GX2;
    AY1 = y;
    BY1 = y;
}

// The stretch of y = A x + B inside the frame, left end first. A line that misses the frame ends
// both times on the line of the top or the bottom edge, beside the frame. A is never 0 here.
void Drill::CutLineToFrame() {
    Y1 = A * GX1 + B;
    Y2 = A * GX2 + B;
    X1 = (GY1 - B) / A;
    X2 = (GY2 - B) / A;
    if (Y1 < GY1) {
        AX1 = X1;
        AY1 = GY1;
    } else if (Y1 > GY2) {
        AX1 = X2;
        AY1 = GY2;
    } else {
        AX1 = GX1;
        AY1 = Y1;
    }
    if (Y2 < GY1) {
        BX1 = X1;
        BY1 = GY1;
    } else if (Y2 > GY2) {
        BX1 = X2;
        BY1 = GY2;
    } else {
        BX1 = GX2;
        BY1 = Y2;
    }
}
