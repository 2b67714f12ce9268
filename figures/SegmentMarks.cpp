// Marks on the segments of a figure, in pixels: an arrow, chevrons, midpoint ticks and the
// right-angle mark at the foot of a perpendicular.
#include <cmath>

#include "shell/Drill.h"

using namespace platform;

void Drill::DrawArrow() {
    LINE(ZX, ZY, ZX0, ZY0, CCC2);
    if (!FindSegmentDirection(ZX, ZY, ZX0, ZY0)) return;
    LayOutHead(ZX0, ZY0, ZX1, ZY1, ZX2, ZY2);
    LINE(ZX1, ZY1, ZX0, ZY0, CCC2);
    LINE(ZX2, ZY2, ZX0, ZY0, CCC2);
}

void Drill::DrawChevronMarks() {
    if (!FindSegmentDirection(AX, AY, BX, BY)) return;
    if (A + B == 0) {
        // No ratio given: the middle, as equal ratio numbers give.
        BX1 = AX + CX / 2;
        BY1 = AY + CY / 2;
    } else {
        BX1 = AX + (CX * A) / (A + B);
        BY1 = AY + (CY * A) / (A + B);
    }
    // The head of an arrow with its tip at P, laid out but not drawn.
    LayOutHead(BX1, BY1, AX1, AY1, AX2, AY2);
    if (HONSU <= 0 || HONSU > 6) HONSU = 1;
    II = 1;
    do {
        BX1 = BX1 + 8 * DX;
        BY1 = BY1 + 8 * DY;
        AX1 = AX1 + 8 * DX;
        AY1 = AY1 + 8 * DY;
        AX2 = AX2 + 8 * DX;
        AY2 = AY2 + 8 * DY;
        LINE(AX1, AY1, BX1, BY1, CCC2);
        LINE(AX2, AY2, BX1, BY1, CCC2);
        II = II + 1;
    } while (II <= HONSU);
}

void Drill::DrawMidpointTicks() {
    if (!FindSegmentDirection(AX, AY, BX, BY)) return;
    EX = (AX + BX) / 2;
    EY = (AY + BY) / 2;
    if (HONSU < 0 || HONSU > 6) HONSU = 1;
    II = 1;
    do {
        AX1 = EX + 4 * NAGASA * DX + 8 * DY;
        AX2 = EX + 4 * NAGASA * DX - 8 * DY;
        AY1 = EY + 4 * NAGASA * DY - 8 * DX;
        AY2 = EY + 4 * NAGASA * DY + 8 * DX;
        LINE(AX1, AY1, AX2, AY2, CCC2);
        NAGASA = NAGASA + 1;
        II = II + 1;
    } while (II <= HONSU);
}

void Drill::DrawRightAngleMark() {
    if (ITI == 1) {
        ITI1 = 1;
        ITI2 = 1;
    } else if (ITI == 2) {
        ITI1 = -1;
        ITI2 = 1;
    } else if (ITI == 3) {
        ITI1 = -1;
        ITI2 = -1;
    } else {
        ITI1 = 1;
        ITI2 = -1;
    }
    // Along the screen's axes the mark lies in screen quadrant ITI of the foot, whichever end is A.
    auto squareAt = [this](float footX, float footY) {
        AX1 = footX;
        AY1 = footY - ITI2 * NAGASA;
        BX1 = footX + ITI1 * NAGASA;
        BY1 = footY - ITI2 * NAGASA;
        CX1 = footX + ITI1 * NAGASA;
        CY1 = footY;
    };
    if (AX == BX) {
        squareAt(AX, CY);
    } else if (AY == BY) {
        squareAt(CX, AY);
    } else {
        FindObliqueFoot();
        // The mark's sides follow the line: its x axis points from the foot to A.
        FindDirection(EX, EY, AX, AY);
        const float phi = (ITI + 2) * PI / 2 + HHP;
        AX1 = EX + NAGASA * std::sin(phi);
        AY1 = EY + NAGASA * std::cos(phi);
        CX1 = EX + NAGASA * std::sin(phi + PI / 2);
        CY1 = EY + NAGASA * std::cos(phi + PI / 2);
        BX1 = EX + std::sqrt(2 * (NAGASA * NAGASA)) * std::sin(phi + PI / 4);
        BY1 = EY + std::sqrt(2 * (NAGASA * NAGASA)) * std::cos(phi + PI / 4);
        Dot(EX, EY, 3, 15);
    }
    LINE(AX1, AY1, BX1, BY1, CCC2);
    LINE(BX1, BY1, CX1, CY1, CCC2);
}

// The difference, length and unit vector of the segment from P to Q. A segment of length 0 has
// no direction: nothing is divided and the caller draws nothing more.
bool Drill::FindSegmentDirection(float px, float py, float qx, float qy) {
    CX = qx - px;
    CY = qy - py;
    D = std::sqrt(CX * CX + CY * CY);
    if (D == 0) return false;
    DX = CX / D;
    DY = CY / D;
    return true;
}

// An open head with its tip at (tx, ty) pointing along (DX, DY): its base E NAGASA back, its
// outer ends NAGASA / 2 to either side, (x1, y1) on the side of (-DY, DX).
void Drill::LayOutHead(float tx, float ty, float& x1, float& y1, float& x2, float& y2) {
    EX = tx - NAGASA * DX;
    EY = ty - NAGASA * DY;
    x1 = EX - (NAGASA / 2) * DY;
    y1 = EY + (NAGASA / 2) * DX;
    x2 = EX + (NAGASA / 2) * DY;
    y2 = EY - (NAGASA / 2) * DX;
}

// The foot E of the perpendicular from C to an AB that is neither vertical nor horizontal, where
// AB and the perpendicular meet in slope form; AA1 + 1 / AA1 is never 0.
void Drill::FindObliqueFoot() {
    AA1 = (BY - AY) / (BX - AX);
    BB1 = AY - AA1 * AX;
    AA2 = -1 / AA1;
    BB2 = CY - AA2 * CX;
    EX = -(BB1 - BB2) / (AA1 - AA2);
    EY = (AA1 * BB2 - AA2 * BB1) / (AA1 - AA2);
}
