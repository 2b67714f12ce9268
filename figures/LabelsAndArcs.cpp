// The finish of a figure: labels beyond a point, beside a point and on an angle's bisector,
// the bisector point itself, and a dotted half-ellipse over a segment.
#include <cmath>

#include "shell/Drill.h"

using namespace platform;

void Drill::DrawLabelBeyondPoint() {
    FindDirection(ZX0, ZY0, ZX1, ZY1);
    HH1 = HHP;
    if (HH1 < 0) {
        HH1 = 2 * PI + HH1;
    } else if (HH1 >= 2 * PI) {
        HH1 = HH1 - 2 * PI;
    }
    LEM = KLEN(AA_s);
    X = ZX0 + NAGASA * std::cos(HH1 + PI);
    Y = ZY0 - NAGASA * std::sin(HH1 + PI);
    // Centred on the point in both directions.
    X = X - 8 * LEM;
    Y = Y - 8;
    DrawFormula();
}

void Drill::DrawLabelBesidePoint() {
    LEM = KLEN(AA_s);
    if (ITI == 1) {
        X = X - 8 * LEM;
        Y = Y - 12 - 8 * YITI;
    } else if (ITI == 2) {
        X = X - 8 * LEM;
        Y = Y - 4 + 8 * YITI;
    } else if (ITI == 3) {
        X = X - 16 * LEM - 2;
        Y = Y - 8 * YITI;
    } else {
        X = X + 2;
        Y = Y - 8 * YITI;
    }
    DrawFormula();
}

void Drill::DrawDottedSemiEllipse() {
    CX = ZX1 - ZX0;
    CY = ZY1 - ZY0;
    RR = std::sqrt(CX * CX + CY * CY) / 2;
    // Laid out for the segment turned to point right from Z0, then turned back by H.
    ZX2 = ZX0 + RR;
    ZY2 = ZY0;
    ComputeDirectionAngle();
    H = HHP;
    if (HOUKOU > 0) {
        D1 = 180;
        D2 = 360;
    } else {
        D1 = 0;
        D2 = 180;
    }
    // A segment of length 0 has no direction to lay the arc along: no dot.
    if (RR == 0) return;
    II = D1;
    float before = 0;
    do {
        HH = II * PI / 180;
        ZX3 = ZX2 + RR * std::cos(HH);
        ZY3 = ZY2 - ((16 * TAKASA) / RR) * RR * std::sin(HH);
        ZX1 = ZX3;
        ZY1 = ZY3;
        ComputeDirectionAngle();
        R = std::sqrt((ZX3 - ZX0) * (ZX3 - ZX0) + (ZY3 - ZY0) * (ZY3 - ZY0));
        ZX = ZX0 + R * std::cos(H + HHP);
        ZY = ZY0 - R * std::sin(H + HHP);
        Dot(ZX, ZY, 0.5f, CCC2);
        before = II;
        II = II + HABA;
        // A step that does not move the angle forward (negative, 0, or too small for the
        // running sum) ends the row after this dot.
    } while (II > before && II <= D2);
}

void Drill::ComputeBisectorPoint() {
    FindBisectorDirection();
    AX = ZX0 + NAGASA * std::cos(HHP);
    AY = ZY0 - NAGASA * std::sin(HHP);
}

void Drill::DrawBisectorLabel() {
    FindBisectorDirection();
    X = ZX0 + NAGASA * std::cos(HHP);
    Y = ZY0 - NAGASA * std::sin(HHP);
    // Centred across, hanging below the point.
    LEM = KLEN(AA_s);
    X = X - 8 * LEM + XITI;
    Y = Y + YITI;
    DrawFormula();
}

// The plain mean of the two arms' directions; a negative ITI turns it half a turn.
void Drill::FindBisectorDirection() {
    FindDirection(ZX0, ZY0, ZX1, ZY1);
    HH1 = HHP;
    FindDirection(ZX0, ZY0, ZX2, ZY2);
    HH2 = HHP;
    HHP = (HH1 + HH2) / 2;
    if (ITI < 0) HHP = HHP - PI;
}
