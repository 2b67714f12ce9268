// The coordinate grid, the square frame and the direction angle.
#include "tests/figures/FigureFixture.h"

using platform::DrawCall;
using platform::kDotted;
using platform::kSolid;

namespace {

using GridTest = FigureTest;

TEST_F(GridTest, DrawsDottedUnitLinesThenAxesThenSolidFivesAndSetsTheFrame) {
    d.PI = 7;
    d.DrawCoordinateGrid();

    EXPECT_EQ(d.GX0, 800);
    EXPECT_EQ(d.GY0, 340);
    EXPECT_EQ(d.GX1, 640);
    EXPECT_EQ(d.GY1, 180);
    EXPECT_EQ(d.GX2, 960);
    EXPECT_EQ(d.GY2, 500);
    EXPECT_EQ(d.II, 21);
    EXPECT_EQ(d.CCC1, 13);
    EXPECT_EQ(d.X, 816);  // the pen after "-10" on the y axis
    EXPECT_EQ(d.Y, 492);
    EXPECT_EQ(d.AA_s, "");
    EXPECT_EQ(d.PI, 7);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 48u);
    for (int i = 0; i <= 20; ++i) {
        SCOPED_TRACE(i);
        ExpectLine(lines[i], 640 + 16 * i, 180, 640 + 16 * i, 500);
        ExpectLine(lines[21 + i], 640, 180 + 16 * i, 960, 180 + 16 * i);
        EXPECT_EQ(lines[i].style, kDotted);
        EXPECT_EQ(lines[21 + i].style, kDotted);
        EXPECT_EQ(lines[i].colour, 10);
    }
    ExpectLine(lines[42], 800, 180, 800, 500);
    ExpectLine(lines[43], 640, 340, 960, 340);
    ExpectLine(lines[44], 720, 180, 720, 500);
    ExpectLine(lines[45], 880, 180, 880, 500);
    ExpectLine(lines[46], 640, 260, 960, 260);
    ExpectLine(lines[47], 640, 420, 960, 420);
    for (int i = 42; i < 48; ++i) {
        EXPECT_EQ(lines[i].style, kSolid);
        EXPECT_EQ(lines[i].colour, i < 44 ? 3 : 10);
    }
}

TEST_F(GridTest, NumbersSitOnTheirGridLinesAndEverythingStaysInItsBox) {
    d.DrawCoordinateGrid();
    struct Expected {
        const char* glyph;
        float x, y;
        int colour;
    };
    const Expected expected[] = {
        {"Ｘ", 976, 340, 9},  {"０", 640, 340, 13}, {"５", 720, 340, 13}, {"０", 800, 340, 13},
        {"５", 880, 340, 13}, {"０", 960, 340, 13}, {"Ｙ", 800, 156, 9},  {"０", 800, 172, 13},
        {"５", 800, 252, 13}, {"５", 800, 412, 13}, {"０", 800, 492, 13},
    };
    const auto glyphs = Glyphs();
    for (const auto& e : expected) {
        bool found = false;
        for (const auto& g : glyphs) found = found || (g.text == e.glyph && g.x == e.x && g.y == e.y && g.colour == e.colour);
        EXPECT_TRUE(found) << e.glyph << " at (" << e.x << ", " << e.y << ")";
    }
    EXPECT_EQ(TextIn(13), "－１０－５０５１０１０５－５－１０");
    for (const auto& g : glyphs) {
        EXPECT_GE(g.x, 608) << g.text;
        EXPECT_LE(g.x + 16, 992) << g.text;
        EXPECT_GE(g.y, 156) << g.text;
        EXPECT_LE(g.y + 16, 508) << g.text;
    }
}

TEST_F(GridTest, SquareFrameIsAnOutlineInCCC2AroundItsCentre) {
    d.CCC2 = 0;  // the background colour: nothing shows, the frame is set all the same
    d.DrawSquareFrame();
    EXPECT_EQ(d.PI, 3.14159f);
    EXPECT_EQ(d.GX0, 992);
    EXPECT_EQ(d.GY0, 336);
    EXPECT_EQ(d.GX1, 800);
    EXPECT_EQ(d.GY1, 144);
    EXPECT_EQ(d.GX2, 1184);
    EXPECT_EQ(d.GY2, 528);
    ASSERT_EQ(calls.size(), 1u);
    ExpectLine(calls[0], 800, 144, 1184, 528);
    EXPECT_EQ(calls[0].shape, platform::Shape::Box);
    EXPECT_EQ(calls[0].colour, 0);
}

TEST_F(GridTest, DirectionAngleFollowsTheScreenCounterClockwise) {
    struct Case {
        float dx, dy, hhp, hh;
    };
    const Case cases[] = {
        {10, 0, 0, 0},
        {0, -10, 3.14159f / 2, 90},
        {-10, 0, 3.14159f, 180},
        {0, 10, 3.14159f * 3 / 2, 270},
        {0, 0, 3.14159f, 180},
        {10, -10, 0.7853969f, 44.99996f},
        {-10, -10, 2.356193f, 135.00005f},
        {-10, 10, 3.926987f, 224.99995f},
        {10, 10, 5.497783f, 315.00003f},
        {1000, -0.0001f, -0.0000012f, -0.00007f},
        {1000, 0.0001f, 6.283181f, 360.00006f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.dx << ", " << c.dy << ")");
        d.ZX0 = 0;
        d.ZY0 = 0;
        d.ZX1 = c.dx;
        d.ZY1 = c.dy;
        d.ComputeDirectionAngle();
        EXPECT_NEAR(d.HHP, c.hhp, 5e-7f);
        EXPECT_NEAR(d.HH, c.hh, 2e-5f);
        EXPECT_EQ(d.PI, 3.14159f);
        EXPECT_EQ(d.ZX1, c.dx);  // the points are only read
    }
    // The straight directions come out exact.
    d.ZX1 = 0;
    d.ZY1 = -100;
    d.ComputeDirectionAngle();
    EXPECT_EQ(d.HH, 90);
}

}  // namespace
