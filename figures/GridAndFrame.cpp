// The ground of every figure: the coordinate grid or the square frame, which set the figure
// frame, and the direction angle from one point to another.
#include <cmath>

#include "shell/Drill.h"

using namespace platform;

void Drill::DrawCoordinateGrid() {
    SetFigureFrame(800, 340, 160);
    for (II = 0; II <= 20; II = II + 1) LINE(GX1 + 16 * II, GY1, GX1 + 16 * II, GY2, 10, Shape::Line, kDotted);
    for (II = 0; II <= 20; II = II + 1) LINE(GX1, GY1 + 16 * II, GX2, GY1 + 16 * II, 10, Shape::Line, kDotted);
    LINE(GX0, GY1, GX0, GY2, 3);
    LINE(GX1, GY0, GX2, GY0, 3);
    // Each number's last digit starts at its grid line.
    DrawAt(9, GX2 + 16, GY0, "X");
    DrawAt(13, GX1 - 32, GY0, "-10   -5    0    5   10");
    // The lines at 5 units are solid, drawn over the axes.
    LINE(GX1 + 80, GY1, GX1 + 80, GY2, 10);
    LINE(GX0 + 80, GY1, GX0 + 80, GY2, 10);
    LINE(GX1, GY1 + 80, GX2, GY1 + 80, 10);
    LINE(GX1, GY0 + 80, GX2, GY0 + 80, 10);
    DrawAt(9, GX0, GY1 - 24, "Y");
    DrawAt(13, GX0 - 16, GY1 - 8, "10");
    DrawAt(13, GX0, GY0 - 88, "5");
    DrawAt(13, GX0 - 16, GY0 + 72, "-5");
    DrawAt(13, GX0 - 32, GY2 - 8, "-10");
}

void Drill::DrawSquareFrame() {
    PI = 3.14159f;
    SetFigureFrame(992, 336, 192);
    LINE(GX1, GY1, GX2, GY2, CCC2, Shape::Box);
}

// Only the centre is given; the edges lie half a side from it.
void Drill::SetFigureFrame(float x0, float y0, float half) {
    GX0 = x0;
    GY0 = y0;
    GX1 = GX0 - half;
    GY1 = GY0 - half;
    GX2 = GX0 + half;
    GY2 = GY0 + half;
}

void Drill::ComputeDirectionAngle() {
    FindDirection(ZX0, ZY0, ZX1, ZY1);
    HH = HHP * 180 / PI;
}

// The one rule of every direction angle. The ratio is formed only for two different rows, so
// it never divides by zero; equal points look left (PI).
void Drill::FindDirection(float x0, float y0, float x1, float y1) {
    PI = 3.14159f;
    if (y0 > y1) {
        HHP = PI / 2 + std::atan((x1 - x0) / (y1 - y0));
    } else if (y0 < y1) {
        HHP = PI * 3 / 2 + std::atan((x1 - x0) / (y1 - y0));
    } else if (x0 < x1) {
        HHP = 0;
    } else {
        HHP = PI;
    }
}

void Drill::Dot(float x, float y, float radius, float colour) { CIRCLE(x, y, radius, colour, 1, 0, 0, true); }
