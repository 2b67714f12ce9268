// Straight-line graphs in grid units: across the grid, as rows of dots, in general form,
// vertical, and on a domain with dotted continuations.
#include "shell/Drill.h"

using namespace platform;

void Drill::DrawLineAcrossGrid() {
    DrawCoordinateGrid();
    FindGridCrossings();
    LINE(G[1][1], G[1][2], G[2][1], G[2][2], 15);
    DrawGraphLabel(0, AAA_s);
}

void Drill::DrawLineAsDots() {
    FindGridCrossings();
    // With no interval there is nothing to step: the one dot at the start.
    P1 = KOSUU == 0 ? 0 : (G[4][1] - G[3][1]) / KOSUU;
    GX5 = G[3][1];
    GY5 = G[3][2];
    RunDots(KOSUU, 0.5f, 15, DotTest::None, [this] {
        GX5 = GX5 + P1;
        GY5 = GX5 * AA + BB;
    });
    DrawGraphLabel(32 * KASANARI, HYOUJI == 1 ? STR(G[3][2]) + AAA_s : AAA_s);
}

void Drill::DrawGeneralFormLine() {
    X1 = -10;
    HABA = 5000;
    if (BB == 0) {
        // With AA 0 as well the equation holds no line.
        if (AA != 0) {
            P1 = 20 / HABA;
            GX5 = CC / AA;
            GY5 = -10;
            RunDots(HABA, 1, CCC2, DotTest::Columns, [this] { GY5 = GY5 + P1; });
        }
    } else {
        Y1 = (-AA * X1 + CC) / BB;
        P1 = 20 / HABA;
        GX5 = X1;
        GY5 = Y1;
        RunDots(HABA, 0.5f, CCC2, DotTest::Rows, [this] {
            GX5 = GX5 + P1;
            GY5 = (-AA * GX5 + CC) / BB;
        });
    }
    DrawAt(5, GX0, GY2 + 16, AAA_s);
}

void Drill::DrawVerticalLine() {
    X1 = CC;
    Y1 = -10;
    X4 = CC;
    Y4 = 10;
    HABA = 5000;
    P1 = (Y4 - Y1) / HABA;
    CCC2 = 15;
    GX5 = X1;
    GY5 = Y1;
    // Only the rows are tested: a line beside the grid is drawn all the same.
    RunDots(HABA, 1, 15, DotTest::Rows, [this] { GY5 = GY5 + P1; });
    DrawAt(5, GX0, GY2 + 16, AAA_s);
}

void Drill::DrawLineOnDomain() {
    if (AA2 < AA1) SWAP(AA1, AA2);
    if (AA1 < -10) AA1 = -10;
    if (AA2 > 10) AA2 = 10;
    X1 = AA1;
    X2 = AA2;
    auto alongLine = [this] {
        GX5 = GX5 + P1;
        GY5 = AA * GX5 + BB;
    };
    HABA = 5000;
    P1 = (X2 - X1) / HABA;
    GX5 = X1;
    GY5 = AA * GX5 + BB;
    RunDots(HABA, 1, CCC2, DotTest::Rows, alongLine);
    HABA = 5 * (X1 + 10);
    P1 = 0.2f;
    GX5 = -10;
    GY5 = AA * GX5 + BB;
    RunDots(HABA, 1, CCC2, DotTest::Rows, alongLine);
    HABA = 5 * (10 - X2);
    GX5 = X2;
    GY5 = AA * GX5 + BB;
    RunDots(HABA, 1, CCC2, DotTest::Rows, alongLine);
    // The label's place and number come from the rows of G() as the last graph left them.
    DrawGraphLabel(32 * KASANARI, HYOUJI == 1 ? STR(G[3][2]) + AAA_s : AAA_s);
}

// Where y = AA x + BB crosses the edges of the grid square, left end first.
void Drill::FindGridCrossings() {
    P1 = -10 * AA + BB;
    P2 = 10 * AA + BB;
    if (AA == 0) {
        // A horizontal line runs from edge to edge at its height, beside the grid when it misses it.
        G[3][1] = -10;
        G[3][2] = P1;
        G[4][1] = 10;
        G[4][2] = P2;
    } else {
        P3 = (10 - BB) / AA;
        P4 = (-10 - BB) / AA;
        if (-10 <= P1 && P1 <= 10) {
            G[3][1] = -10;
            G[3][2] = P1;
        } else if (P4 > P3) {
            G[3][1] = P3;
            G[3][2] = 10;
        } else {
            G[3][1] = P4;
            G[3][2] = -10;
        }
        if (-10 <= P2 && P2 <= 10) {
            G[4][1] = 10;
            G[4][2] = P2;
        } else if (P4 < P3) {
            G[4][1] = P3;
            G[4][2] = 10;
        } else {
            G[4][1] = P4;
            G[4][2] = -10;
        }
    }
    for (int k = 1; k <= 2; ++k) {
        G[k][1] = GX0 + 16 * G[k + 2][1];
        G[k][2] = GY0 - 16 * G[k + 2][2];
    }
}

// A run of dots: II from 0 while II <= count, at least one sample. Each sample (GX5, GY5) is a
// dot at (GX, GY) when the test lets it in; advance then moves to the next sample.
void Drill::RunDots(float count, float radius, float colour, DotTest test, const std::function<void()>& advance) {
    II = 0;
    do {
        GX = GX0 + 16 * GX5;
        GY = GY0 - 16 * GY5;
        const bool inside = test == DotTest::None || (test == DotTest::Rows && GY1 <= GY && GY <= GY2) ||
                            (test == DotTest::Columns && GX1 <= GX && GX <= GX2);
        if (inside) Dot(GX, GY, radius, colour);
        advance();
        // Past 2^24 the counter no longer moves: the run ends there.
        if (II + 1 == II) return;
        II = II + 1;
    } while (II <= count);
}

// A graph's label above its upper end: the right end of a rising line, else the left end.
void Drill::DrawGraphLabel(float lift, const std::string& text) {
    const int k = AA > 0 ? 2 : 1;
    DrawAt(5, G[k][1] - 16, G[k][2] - 32 - lift, text);
}
