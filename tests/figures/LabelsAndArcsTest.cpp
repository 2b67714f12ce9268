// Labels beyond, beside and on the bisector, the bisector point and the dotted half-ellipse.
#include <cmath>

#include "tests/figures/FigureFixture.h"

namespace {

using LabelsAndArcsTest = FigureTest;

TEST_F(LabelsAndArcsTest, LabelBeyondAPointIsCentredOnTheContinuationOfTheSegment) {
    struct Case {
        Pt z1;
        const char* text;
        Pt pen;  // where the label's first cell goes
    };
    const Case cases[] = {
        {{200, 100}, "AB", {64, 92}},   // reference point (80, 100)
        {{100, 200}, "A", {92, 72}},    // reference point (100, 80)
        {{100, 100}, "A", {112, 92}},   // Z1 = Z0 looks left: the label goes right
        {{200, 100}, "", {80, 92}},     // nothing drawn; the pen stays at the reference point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Z1 (" << c.z1.x << ", " << c.z1.y << ") \"" << c.text << "\"");
        calls.clear();
        SetZ({100, 100}, {c.z1.x, c.z1.y});
        d.NAGASA = 20;
        d.AA_s = c.text;
        d.CCC1 = 9;
        d.DrawLabelBeyondPoint();
        const auto glyphs = Glyphs();
        const size_t n = std::string(c.text).size();
        ASSERT_EQ(glyphs.size(), n);
        if (n > 0) {
            EXPECT_NEAR(glyphs[0].x, c.pen.x, 1e-3f);
            EXPECT_NEAR(glyphs[0].y, c.pen.y, 1e-3f);
            EXPECT_EQ(glyphs[0].colour, 9);
        }
        EXPECT_NEAR(d.X, c.pen.x + 16 * n, 1e-3f);
        EXPECT_NEAR(d.Y, c.pen.y, 1e-3f);
        EXPECT_EQ(d.LEM, 0);
        EXPECT_TRUE(d.HH1 >= 0 && d.HH1 < 2 * d.PI);
    }
}

TEST_F(LabelsAndArcsTest, LabelBesideAPointTakesItsSide) {
    struct Case {
        float iti, yiti;
        Pt pen;
    };
    const Case cases[] = {
        {1, 0, {184, 88}}, {2, 0, {184, 96}},   {3, 0, {166, 100}}, {0, 0, {202, 100}}, {4, 0, {202, 100}},
        {-1, 0, {202, 100}}, {2.5f, 0, {202, 100}}, {1, 2, {184, 72}}, {2, 2, {184, 112}}, {3, 1, {166, 92}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ITI " << c.iti << ", YITI " << c.yiti);
        calls.clear();
        d.X = 200;
        d.Y = 100;
        d.ITI = c.iti;
        d.YITI = c.yiti;
        d.AA_s = "AB";
        d.DrawLabelBesidePoint();
        const auto glyphs = Glyphs();
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_EQ(glyphs[0].x, c.pen.x);
        EXPECT_EQ(glyphs[0].y, c.pen.y);
    }
}

TEST_F(LabelsAndArcsTest, BisectorPointAndLabel) {
    struct Case {
        Pt z1, z2;
        float iti;
        Pt point;
    };
    const Case cases[] = {
        {{200, 100}, {100, 0}, 0, {128.28f, 71.72f}},
        {{200, 100}, {100, 0}, -1, {71.72f, 128.28f}},
        {{187, 50}, {187, 150}, 0, {60, 100}},  // arms at about 30 and 330 degrees: the larger angle
        {{187, 50}, {187, 150}, -1, {140, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Z1 (" << c.z1.x << ", " << c.z1.y << "), ITI " << c.iti);
        calls.clear();
        SetZ({100, 100}, {c.z1.x, c.z1.y}, {c.z2.x, c.z2.y});
        d.NAGASA = 40;
        d.ITI = c.iti;
        d.ComputeBisectorPoint();
        EXPECT_NEAR(d.AX, c.point.x, 0.02f);
        EXPECT_NEAR(d.AY, c.point.y, 0.02f);
        EXPECT_TRUE(calls.empty());

        const float ax = d.AX, ay = d.AY;
        d.AX = d.AY = 0;
        d.AA_s = "AB";
        d.XITI = 3;
        d.YITI = -5;
        d.DrawBisectorLabel();
        EXPECT_EQ(d.AX, 0);  // the label leaves the bisector point alone
        const auto glyphs = Glyphs();
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_NEAR(glyphs[0].x, ax - 16 + 3, 1e-3f);
        EXPECT_NEAR(glyphs[0].y, ay - 5, 1e-3f);
    }
}

TEST_F(LabelsAndArcsTest, DottedHalfEllipseArchesOverTheSegment) {
    struct Case {
        Pt z1;
        float houkou;
        std::vector<Pt> dots;
    };
    const Case cases[] = {
        {{200, 100}, 0, {{200, 100}, {193.3f, 84}, {175, 72.29f}, {150, 68}, {125, 72.29f}, {106.7f, 84}, {100, 100}}},
        {{200, 100}, 1, {{100, 100}, {106.7f, 116}, {125, 127.71f}, {150, 132}, {175, 127.71f}, {193.3f, 116}, {200, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.houkou);
        calls.clear();
        SetZ({100, 100}, {c.z1.x, c.z1.y});
        d.TAKASA = 2;
        d.HABA = 30;
        d.HOUKOU = c.houkou;
        d.CCC2 = 11;
        d.DrawDottedSemiEllipse();
        const auto dots = Circles();
        ASSERT_EQ(dots.size(), c.dots.size());
        for (size_t i = 0; i < dots.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(dots[i].x1, c.dots[i].x, 0.05f);
            EXPECT_NEAR(dots[i].y1, c.dots[i].y, 0.05f);
            EXPECT_EQ(dots[i].x2, 0.5f);
            EXPECT_EQ(dots[i].colour, 11);
        }
        EXPECT_EQ(d.II, c.houkou > 0 ? 390 : 210);
        EXPECT_EQ(d.ZX2, 150);
        EXPECT_EQ(d.ZY2, 100);
    }

    // Straight above Z0 the arc bulges to the left.
    calls.clear();
    d.ZX1 = 100;
    d.ZY1 = 0;
    d.HOUKOU = 0;
    d.DrawDottedSemiEllipse();
    ASSERT_EQ(Circles().size(), 7u);
    ExpectCentre(Circles()[3], 68, 50);
}

// The row of dots ends however the step is set; a segment of length 0 gives no dot and no NaN.
TEST_F(LabelsAndArcsTest, EveryRowOfDotsEnds) {
    struct Case {
        float x1, haba, houkou;
        size_t dots;
    };
    const Case cases[] = {
        {200, 7, 0, 26},  {200, 10, 1, 19}, {200, -5, 0, 1},  {200, -5, 1, 1},
        {200, 0, 0, 1},   {200, 1e-6f, 1, 1},   // too small to move the angle on from 180
        {100, 30, 0, 0},                     // Z1 = Z0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "HABA " << c.haba << ", HOUKOU " << c.houkou);
        calls.clear();
        SetZ({100, 100}, {c.x1, 100});
        d.TAKASA = 2;
        d.HABA = c.haba;
        d.HOUKOU = c.houkou;
        d.DrawDottedSemiEllipse();
        const auto dots = Circles();
        EXPECT_EQ(dots.size(), c.dots);
        if (c.dots == 1) ExpectCentre(dots[0], c.houkou > 0 ? 100 : 200, 100);  // at Z1 on the left, Z0 on the right
        for (float v : {d.ZX1, d.ZY1, d.ZX3, d.ZY3, d.HH, d.HHP}) EXPECT_FALSE(std::isnan(v));
    }
}

}  // namespace
