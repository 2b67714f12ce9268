// Arrows, chevrons, midpoint ticks and right-angle marks, in pixels.
#include <cmath>

#include "tests/figures/FigureFixture.h"

namespace {

using SegmentMarksTest = FigureTest;

TEST_F(SegmentMarksTest, ArrowHasAShaftAndTwoBarbsBackFromTheTip) {
    d.ZX = 100;
    d.ZY = 100;
    d.ZX0 = 200;
    d.ZY0 = 100;
    d.NAGASA = 10;
    d.CCC2 = 6;
    d.DrawArrow();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    ExpectLine(lines[0], 100, 100, 200, 100);
    ExpectLine(lines[1], 190, 105, 200, 100);
    ExpectLine(lines[2], 190, 95, 200, 100);
    EXPECT_EQ(lines[2].colour, 6);
    EXPECT_EQ(d.EX, 190);
    EXPECT_EQ(d.EY, 100);
    EXPECT_EQ(d.CX, 100);
    EXPECT_EQ(d.CY, 0);
    EXPECT_EQ(d.D, 100);

    // A diagonal arrow: each barb sqrt(5) / 2 * NAGASA long, at atan(1/2) to the shaft.
    calls.clear();
    d.ZX0 = 160;
    d.ZY0 = 180;  // (60, 80): length 100
    d.DrawArrow();
    for (const Pt barb : {Pt{d.ZX1, d.ZY1}, Pt{d.ZX2, d.ZY2}})
        EXPECT_NEAR(std::hypot(barb.x - 160, barb.y - 180), std::sqrt(5.0f) * 5, 1e-4f);
    EXPECT_NEAR(d.EX, 154, 1e-4f);
    EXPECT_NEAR(d.EY, 172, 1e-4f);
}

TEST_F(SegmentMarksTest, ChevronsStartWhereTheRatioDividesTheSegment) {
    SetAB(100, 200, 300, 200);
    d.A = 1;
    d.B = 1;
    d.NAGASA = 8;
    d.HONSU = 2;
    d.DrawChevronMarks();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    ExpectLine(lines[0], 200, 204, 208, 200);
    ExpectLine(lines[1], 200, 196, 208, 200);
    ExpectLine(lines[2], 208, 204, 216, 200);
    ExpectLine(lines[3], 208, 196, 216, 200);
    EXPECT_EQ(d.BX1, 216);
    EXPECT_EQ(d.BY1, 200);
    EXPECT_EQ(d.II, 3);

    struct Case {
        float a, b;
        float firstTip;  // x of the first chevron's tip
    };
    const Case ratios[] = {{0, 1, 108}, {1, 0, 308}, {3, 1, 258}, {0, 0, 208}, {2, -2, 208}};
    for (const auto& c : ratios) {
        SCOPED_TRACE(testing::Message() << c.a << ":" << c.b);
        calls.clear();
        d.A = c.a;
        d.B = c.b;
        d.HONSU = 1;
        d.DrawChevronMarks();
        ASSERT_EQ(Lines().size(), 2u);
        EXPECT_EQ(Lines()[0].x2, c.firstTip);
        EXPECT_FALSE(std::isnan(d.AX1) || std::isnan(d.BX1));
    }
}

TEST_F(SegmentMarksTest, MarkCountsOutOfRangeBecomeOne) {
    struct Case {
        float honsu;
        size_t chevrons;
        float chevronHonsu;
        size_t ticks;
        float tickHonsu;
    };
    const Case cases[] = {
        {7, 1, 1, 1, 1}, {-1, 1, 1, 1, 1}, {0, 1, 1, 1, 0}, {6, 6, 6, 6, 6}, {2.5f, 2, 2.5f, 2, 2.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.honsu);
        SetAB(100, 200, 300, 200);
        d.A = d.B = 1;
        d.NAGASA = 8;
        calls.clear();
        d.HONSU = c.honsu;
        d.DrawChevronMarks();
        EXPECT_EQ(Lines().size(), 2 * c.chevrons);
        EXPECT_EQ(d.HONSU, c.chevronHonsu);
        calls.clear();
        d.HONSU = c.honsu;
        d.NAGASA = 0;
        d.DrawMidpointTicks();
        EXPECT_EQ(Lines().size(), c.ticks);
        EXPECT_EQ(d.HONSU, c.tickHonsu);
        EXPECT_EQ(d.NAGASA, c.ticks);
    }
}

TEST_F(SegmentMarksTest, TicksCrossTheSegmentFourPixelsApart) {
    SetAB(100, 200, 300, 200);
    d.HONSU = 3;
    d.NAGASA = -1;
    d.DrawMidpointTicks();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    ExpectLine(lines[0], 196, 192, 196, 208);
    ExpectLine(lines[1], 200, 192, 200, 208);
    ExpectLine(lines[2], 204, 192, 204, 208);
    EXPECT_EQ(d.NAGASA, 2);
    EXPECT_EQ(d.II, 4);
    EXPECT_EQ(d.EX, 200);
}

// A segment of length 0 has no direction: the marks stop before dividing by its length and
// leave no NaN behind; the arrow keeps its shaft, a point.
TEST_F(SegmentMarksTest, ZeroLengthSegmentsDrawNoMark) {
    d.DX = d.DY = d.EX = d.EY = 5;
    d.ZX = d.ZX0 = 150;
    d.ZY = d.ZY0 = 120;
    d.NAGASA = 10;
    d.DrawArrow();
    ASSERT_EQ(Lines().size(), 1u);
    ExpectLine(Lines()[0], 150, 120, 150, 120);

    d.AX = d.BX = 150;
    d.AY = d.BY = 120;
    d.HONSU = 2;
    d.A = d.B = 1;
    d.DrawChevronMarks();
    d.DrawMidpointTicks();
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(d.D, 0);
    for (float v : {d.DX, d.DY, d.EX, d.EY}) EXPECT_EQ(v, 5);
}

TEST_F(SegmentMarksTest, RightAngleMarkOnVerticalAndHorizontalLinesLiesInItsScreenQuadrant) {
    struct Case {
        float ax, ay, bx, by, cx, cy, iti;
        Pt corners[3];
    };
    const Case cases[] = {
        {100, 100, 100, 300, 200, 150, 1, {{100, 140}, {110, 140}, {110, 150}}},
        {100, 300, 100, 100, 200, 150, 1, {{100, 140}, {110, 140}, {110, 150}}},
        {100, 100, 100, 300, 200, 150, 3, {{100, 160}, {90, 160}, {90, 150}}},
        {100, 100, 100, 300, 200, 150, 7, {{100, 160}, {110, 160}, {110, 150}}},  // other values: quadrant 4
        {100, 200, 300, 200, 150, 100, 2, {{150, 190}, {140, 190}, {140, 200}}},
        {300, 200, 100, 200, 150, 100, 2, {{150, 190}, {140, 190}, {140, 200}}},
        {120, 130, 120, 130, 200, 150, 1, {{120, 140}, {130, 140}, {130, 150}}},  // A = B: vertical
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A (" << c.ax << ", " << c.ay << "), B (" << c.bx << ", " << c.by
                                        << "), ITI " << c.iti);
        calls.clear();
        SetAB(c.ax, c.ay, c.bx, c.by);
        d.CX = c.cx;
        d.CY = c.cy;
        d.ITI = c.iti;
        d.NAGASA = 10;
        d.EX = d.HHP = d.AA1 = -7;
        d.DrawRightAngleMark();
        EXPECT_TRUE(Circles().empty());
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 2u);
        ExpectLine(lines[0], c.corners[0].x, c.corners[0].y, c.corners[1].x, c.corners[1].y);
        ExpectLine(lines[1], c.corners[1].x, c.corners[1].y, c.corners[2].x, c.corners[2].y);
        EXPECT_EQ(d.EX, -7);
        EXPECT_EQ(d.HHP, -7);
        EXPECT_EQ(d.AA1, -7);
    }
}

TEST_F(SegmentMarksTest, RightAngleMarkOnAnObliqueLineFollowsTheLine) {
    struct Case {
        float ax, ay, bx, by, iti;
        Pt corners[3];
    };
    const Case cases[] = {
        {100, 300, 300, 200, 1, {{220.94f, 239.53f}, {216.47f, 230.58f}, {207.53f, 235.06f}}},
        {300, 200, 100, 300, 1, {{203.06f, 248.47f}, {207.53f, 257.42f}, {216.47f, 252.94f}}},
        {100, 300, 300, 200, 5, {{220.94f, 239.53f}, {216.47f, 230.58f}, {207.53f, 235.06f}}},  // 5 acts as 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A (" << c.ax << ", " << c.ay << "), ITI " << c.iti);
        calls.clear();
        SetAB(c.ax, c.ay, c.bx, c.by);
        d.CX = 250;
        d.CY = 320;
        d.ITI = c.iti;
        d.NAGASA = 10;
        d.HH = 33;
        d.DrawRightAngleMark();
        EXPECT_NEAR(d.EX, 212, 1e-3f);
        EXPECT_NEAR(d.EY, 244, 1e-3f);
        ASSERT_EQ(Circles().size(), 1u);
        ExpectCentre(Circles()[0], 212, 244);
        EXPECT_EQ(Circles()[0].x2, 3);
        EXPECT_EQ(Circles()[0].colour, 15);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 2u);
        ExpectLine(lines[0], c.corners[0].x, c.corners[0].y, c.corners[1].x, c.corners[1].y);
        ExpectLine(lines[1], c.corners[1].x, c.corners[1].y, c.corners[2].x, c.corners[2].y);
        EXPECT_EQ(d.HH, 33);  // the direction is worked out in place
        EXPECT_EQ(d.PI, 3.14159f);
    }
}

}  // namespace
