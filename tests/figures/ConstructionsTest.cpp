// Angle marks, parallels and perpendiculars through a point, circles through two points.
#include <cmath>

#include "tests/figures/FigureFixture.h"

namespace {

using ConstructionsTest = FigureTest;

TEST_F(ConstructionsTest, AngleMarkPositionsAreTurnsClockwiseFromTheRight) {
    struct Case {
        float dx, dy, turn;
    };
    const Case cases[] = {{10, 0, 1}, {0, -10, 0.75f}, {-10, 0, 0.5f}, {0, 10, 0.25f}, {10, -10, 0.875f}, {0, 0, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.dx << ", " << c.dy << ")");
        SetZ({200, 200}, {200 + c.dx, 200 + c.dy});
        d.ZX2 = 200 - c.dy;  // the same direction turned a quarter clockwise on the screen
        d.ZY2 = 200 + c.dx;
        d.HONSU = 1;
        d.HH = 12;
        d.DrawAngleMark();
        EXPECT_NEAR(d.HH1, c.turn, 1e-6f);
        if (c.dx != 0 || c.dy != 0) {
            float quarterOn = c.turn + 0.25f;
            if (quarterOn > 1) quarterOn -= 1;
            EXPECT_NEAR(d.HH2, quarterOn, 1e-6f);
        }
        EXPECT_EQ(d.HH, 12);
        EXPECT_EQ(d.PI, 3.14159f);
    }
}

TEST_F(ConstructionsTest, AngleMarkDrawsArcsFivePixelsApartOrOneSector) {
    struct Case {
        float honsu;
        std::vector<float> radii;  // arcs; empty: the sector
        float honsuAfter;
    };
    const Case cases[] = {
        {3, {20, 25, 30}, 3}, {6, {20, 25, 30, 35, 40, 45}, 6}, {7, {20}, 1}, {2.5f, {20, 25}, 2.5f},
        {0.5f, {20}, 0.5f},   {0, {}, 0},                       {-2, {}, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.honsu);
        calls.clear();
        SetZ({300, 300}, {400, 300}, {300, 200});
        d.NAGASA = 20;
        d.CCC2 = 13;
        d.CCC3 = 4;
        d.II = d.NAGASA1 = 99;
        d.HONSU = c.honsu;
        d.DrawAngleMark();
        EXPECT_EQ(d.HONSU, c.honsuAfter);
        const auto circles = Circles();
        if (c.radii.empty()) {
            ASSERT_EQ(circles.size(), 1u);
            EXPECT_EQ(circles[0].x2, 20);
            EXPECT_TRUE(circles[0].filled);
            EXPECT_EQ(circles[0].colour, 13);
            EXPECT_EQ(circles[0].fill, 4);
            EXPECT_EQ(d.II, 99);
            EXPECT_EQ(d.NAGASA1, 99);
        } else {
            ASSERT_EQ(circles.size(), c.radii.size());
            for (size_t i = 0; i < circles.size(); ++i) {
                EXPECT_EQ(circles[i].x2, c.radii[i]);
                EXPECT_FALSE(circles[i].filled);
                EXPECT_EQ(circles[i].colour, 4);
            }
            EXPECT_EQ(d.II, c.radii.size() + 1);
            EXPECT_EQ(d.NAGASA1, c.radii.back());
        }
        ExpectCentre(circles[0], 300, 300);
        EXPECT_EQ(circles[0].start, 1);
        EXPECT_EQ(circles[0].end, 0.75f);
    }
}

TEST_F(ConstructionsTest, ParallelAndPerpendicularRunAcrossTheFrame) {
    struct Case {
        float ax, ay, bx, by;
        Pt parallel[2], perpendicular[2];
    };
    const Case cases[] = {
        {700, 400, 760, 340, {{640, 500}, {960, 180}}, {{640, 180}, {960, 500}}},  // through the corners
        {800, 340, 810, 300, {{760, 500}, {840, 180}}, {{640, 300}, {960, 380}}},  // steep and flat
        {700, 100, 700, 900, {{800, 180}, {800, 500}}, {{640, 340}, {960, 340}}},  // AB vertical
        {100, 400, 900, 400, {{640, 340}, {960, 340}}, {{800, 180}, {800, 500}}},  // AB horizontal
        {700, 400, 700, 400, {{800, 180}, {800, 500}}, {{640, 340}, {960, 340}}},  // A = B: vertical
    };
    d.DrawCoordinateGrid();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A (" << c.ax << ", " << c.ay << "), B (" << c.bx << ", " << c.by << ")");
        for (int perpendicular = 0; perpendicular <= 1; ++perpendicular) {
            calls.clear();
            SetAB(c.ax, c.ay, c.bx, c.by);
            d.CX = 800;
            d.CY = 340;
            d.CCC2 = 14;
            if (perpendicular) {
                d.DrawPerpendicularThroughPoint();
            } else {
                d.DrawParallelThroughPoint();
            }
            const Pt* ends = perpendicular ? c.perpendicular : c.parallel;
            ASSERT_EQ(Lines().size(), 1u);
            ExpectLine(Lines()[0], ends[0].x, ends[0].y, ends[1].x, ends[1].y);
            EXPECT_EQ(Lines()[0].colour, 14);
            EXPECT_EQ(d.AX1, Lines()[0].x1);
            EXPECT_EQ(d.BY1, Lines()[0].y2);
        }
    }
}

TEST_F(ConstructionsTest, TheCutLeavesItsSlopeInterceptAndEdgeCrossings) {
    d.DrawCoordinateGrid();
    SetAB(700, 400, 760, 340);
    d.CX = 800;
    d.CY = 340;
    d.DrawParallelThroughPoint();
    EXPECT_EQ(d.A, -1);
    EXPECT_EQ(d.B, 1140);
    EXPECT_EQ(d.Y1, 500);
    EXPECT_EQ(d.Y2, 180);
    EXPECT_EQ(d.X1, 960);
    EXPECT_EQ(d.X2, 640);
    d.DrawPerpendicularThroughPoint();
    EXPECT_EQ(d.A, 1);
    EXPECT_EQ(d.B, -460);

    // Special cases keep the general values; a line beside the frame ends twice on an edge's line.
    d.AX = d.BX = 10;
    d.DrawParallelThroughPoint();
    EXPECT_EQ(d.A, 1);
    d.AX = 700;
    d.BX = 760;
    d.CX = 1200;
    d.CY = -500;
    calls.clear();
    d.DrawParallelThroughPoint();  // y = -x + 700: above the frame at both sides
    ExpectLine(Lines()[0], 520, 180, 520, 180);
}

TEST_F(ConstructionsTest, CircleThroughTwoPointsHasItsCentreOnTheBisector) {
    struct Case {
        float ax, bx, dd;
        Pt centre;
        float radius;
    };
    const Case cases[] = {
        {700, 900, 0, {800, 340}, 100},
        {700, 900, 50, {800, 290}, std::sqrt(12500.0f)},
        {900, 700, 50, {800, 390}, std::sqrt(12500.0f)},
        {700, 900, -50, {800, 390}, std::sqrt(12500.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A x " << c.ax << ", DD " << c.dd);
        calls.clear();
        SetAB(c.ax, 340, c.bx, 340);
        d.DD = c.dd;
        d.CCC2 = 2;
        d.DrawCircleThroughTwoPoints();
        ASSERT_EQ(Circles().size(), 1u);
        const auto circle = Circles()[0];
        ExpectCentre(circle, c.centre.x, c.centre.y);
        EXPECT_NEAR(circle.x2, c.radius, 1e-3f);
        EXPECT_FALSE(circle.filled);
        EXPECT_EQ(circle.start, 0);
        EXPECT_EQ(circle.end, 0);
        EXPECT_EQ(d.CX, c.centre.x);
        EXPECT_EQ(d.CY, c.centre.y);
        EXPECT_EQ(d.R, 200);
    }

    // Two equal points: no direction to set the centre off in, no circle, no NaN.
    calls.clear();
    d.BX = d.AX;
    d.CX = d.CY = 5;
    d.DrawCircleThroughTwoPoints();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(d.R, 0);
    EXPECT_EQ(d.CX, 5);
    EXPECT_EQ(d.CY, 5);
    EXPECT_FALSE(std::isnan(d.RR));
}

}  // namespace
