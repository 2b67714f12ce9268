// The perpendicular foot, the line through two points across the frame, the intersection.
#include <cmath>

#include "tests/figures/FigureFixture.h"

namespace {

using LinesThroughPointsTest = FigureTest;

TEST_F(LinesThroughPointsTest, TheFootIsMarkedWithADot) {
    struct Case {
        float ax, ay, bx, by, cx, cy;
        Pt foot;
        bool oblique;
    };
    const Case cases[] = {
        {800, 340, 832, 308, 832, 340, {816, 324}, true},
        {800, 340, 832, 308, 816, 324, {816, 324}, true},  // C on AB is its own foot
        {700, 100, 700, 500, 750, 300, {700, 300}, false},
        {100, 400, 900, 400, 750, 300, {750, 400}, false},
        {700, 400, 700, 400, 750, 300, {700, 300}, false},  // A = B: vertical
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "C (" << c.cx << ", " << c.cy << ")");
        calls.clear();
        SetAB(c.ax, c.ay, c.bx, c.by);
        d.CX = c.cx;
        d.CY = c.cy;
        d.AA1 = d.BB1 = d.AA2 = d.BB2 = 99;
        d.DrawPerpendicularFoot();
        EXPECT_NEAR(d.EX, c.foot.x, 1e-3f);
        EXPECT_NEAR(d.EY, c.foot.y, 1e-3f);
        ASSERT_EQ(calls.size(), 1u);
        ExpectCentre(calls[0], c.foot.x, c.foot.y);
        EXPECT_EQ(calls[0].x2, 2);
        EXPECT_EQ(calls[0].colour, 15);
        EXPECT_TRUE(calls[0].filled);
        if (c.oblique) {
            EXPECT_EQ(d.AA1, -1);
            EXPECT_EQ(d.AA2, 1);
        } else {
            EXPECT_EQ(d.AA1, 99);
            EXPECT_EQ(d.BB2, 99);
        }
    }
}

TEST_F(LinesThroughPointsTest, TheLineThroughTwoPointsIsCutToTheFrame) {
    struct Case {
        float ax, ay, bx, by;
        Pt start, end;
    };
    const Case cases[] = {
        {800, 340, 816, 324, {640, 500}, {960, 180}},
        {800, 340, 816, 308, {720, 500}, {880, 180}},
        {816, 340, 832, 340, {640, 340}, {960, 340}},
        {1000, 200, 1000, 300, {1000, 180}, {1000, 500}},
        {700, 250, 700, 250, {700, 180}, {700, 500}},  // A = B: vertical
    };
    d.DrawCoordinateGrid();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A (" << c.ax << ", " << c.ay << "), B (" << c.bx << ", " << c.by << ")");
        calls.clear();
        SetAB(c.ax, c.ay, c.bx, c.by);
        d.CCC2 = 7;
        d.DrawLineThroughTwoPoints();
        ASSERT_EQ(Lines().size(), 1u);
        ExpectLine(Lines()[0], c.start.x, c.start.y, c.end.x, c.end.y);
        EXPECT_EQ(Lines()[0].colour, 7);
        EXPECT_EQ(d.AX1, c.start.x);
        EXPECT_EQ(d.AY1, c.start.y);
        EXPECT_EQ(d.BX1, c.end.x);
        EXPECT_EQ(d.BY1, c.end.y);
    }
}

TEST_F(LinesThroughPointsTest, WorkedExample) {
    d.DrawCoordinateGrid();
    SetAB(800, 340, 816, 308);
    d.DrawLineThroughTwoPoints();
    EXPECT_EQ(d.A, -2);
    EXPECT_EQ(d.Y1, 660);
    EXPECT_EQ(d.Y2, 20);
    EXPECT_EQ(d.X1, 880);
    EXPECT_EQ(d.X2, 720);
    ExpectLine(Lines().back(), 720, 500, 880, 180);
}

// Equal slopes meet nowhere or everywhere: the flag says so, and the point is not touched.
TEST_F(LinesThroughPointsTest, IntersectionOfTwoLinesOrTheFlagOfEqualSlopes) {
    struct Case {
        Pt a, b, c, dd;
        float kouten;
        Pt meet;
        float a1, a2;
    };
    const Case cases[] = {
        {{640, 500}, {960, 180}, {640, 180}, {960, 500}, 1, {800, 340}, -1, 1},
        {{700, 100}, {700, 500}, {100, 300}, {900, 300}, 1, {700, 300}, 1000, 0},     // AB vertical
        {{100, 300}, {900, 300}, {750, 100}, {750, 500}, 1, {750, 300}, 0, 1000},     // CD vertical
        {{700, 300}, {700, 300}, {750, 100}, {750, 500}, 1, {750, 300}, 0, 1000},     // A = B: horizontal here
        {{700, 100}, {700, 500}, {0, 0}, {1, 1000}, 1, {700, 700000}, 1000, 1000},   // a slope of 1000, no vertical
        {{100, 100}, {200, 200}, {100, 300}, {200, 400}, 0, {}, 1, 1},               // parallel
        {{100, 100}, {200, 200}, {300, 300}, {400, 400}, 0, {}, 1, 1},               // one line given twice
        {{100, 100}, {200, 100}, {100, 300}, {200, 300}, 0, {}, 0, 0},               // two horizontal lines
        {{100, 100}, {100, 200}, {300, 100}, {300, 200}, 0, {}, 1000, 1000},         // two vertical lines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A (" << c.a.x << ", " << c.a.y << "), C (" << c.c.x << ", " << c.c.y << ")");
        SetAB(c.a.x, c.a.y, c.b.x, c.b.y);
        d.CX = c.c.x;
        d.CY = c.c.y;
        d.DX = c.dd.x;
        d.DY = c.dd.y;
        d.KOUTEN = 7;
        d.AY2 = 7;
        d.ComputeLineIntersection();
        EXPECT_EQ(d.KOUTEN, c.kouten);
        EXPECT_EQ(d.A1, c.a1);
        EXPECT_EQ(d.A2, c.a2);
        if (c.kouten == 1) {
            EXPECT_EQ(d.AX2, c.meet.x);
            EXPECT_EQ(d.AY2, c.meet.y);
        } else {
            EXPECT_EQ(d.AY2, 7);
        }
    }
    EXPECT_TRUE(calls.empty());
}

}  // namespace
