#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/Glyphs.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// Lit pixels of one colour inside a rectangle (inclusive corners).
int Count(const Canvas& canvas, int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += canvas.At(x, y) == colour;
    return n;
}

// The first set pixel of a glyph, as an offset in its cell.
std::pair<int, int> FirstInk(uint16_t code) {
    const Glyph glyph = FindGlyph(code);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (glyph.rows[y] & (0x8000 >> x)) return {x, y};
    return {-1, -1};
}

}  // namespace

TEST(Canvas, DrawingPastTheEdgesIsClipped) {
    Canvas canvas;
    canvas.Line(0, 0, 1600, 900, 3, Shape::FilledBox);  // erases reach past the canvas
    EXPECT_EQ(canvas.At(0, 0), 3);
    EXPECT_EQ(canvas.At(kCanvasWidth - 1, kCanvasHeight - 1), 3);
    canvas.Line(-5000, -10, 5000, 800, 4);
    canvas.Line(-1e30f, 0, 1e30f, 1, 4, Shape::Box, kDotted);
    canvas.Circle(1270, 710, 2000, 5, 1, 0, 0, true, 6);
    canvas.Circle(-50, -50, 80, 5);
    canvas.Connect(1200, 700, {{300, 0}, {0, 300}, {-300, 0}}, 2, true, 7);
    canvas.Symbol(1270, 710, 2, 3, 6, J("次の計算"));
    canvas.Locate(500, 500);  // clamped to the last cell
    canvas.Print(J("①①①"));
    EXPECT_EQ(canvas.At(-1, 0), 0);
    EXPECT_EQ(canvas.At(kCanvasWidth, 0), 0);

    // The text layer has whole rows only; below the last one the pixels show as drawn.
    Canvas bottom;
    bottom.Line(0, 0, 1600, 900, 3, Shape::FilledBox);
    bottom.Locate(0, kTextRows - 1);
    bottom.Print(J("①"));
    EXPECT_EQ(kTextRows * 16 + 8, kCanvasHeight);
    EXPECT_EQ(Count(bottom, 3, 0, kTextRows * 16, 15, kCanvasHeight - 1), 128);
}

TEST(Canvas, CoordinatesRoundToTheNearestPixel) {
    struct Case {
        float x, y;
        int px, py;
    } cases[] = {{10.4f, 5.6f, 10, 6}, {10.5f, 5.49f, 11, 5}, {-0.4f, 0.2f, 0, 0}, {99.7f, 43.2f, 100, 43}};
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.Line(c.x, c.y, c.x, c.y, 9);
        EXPECT_EQ(canvas.At(c.px, c.py), 9) << c.x << "," << c.y;
        EXPECT_EQ(Count(canvas, 9, 0, 0, 120, 60), 1) << c.x << "," << c.y;
    }
}

TEST(Canvas, BoxesOutlinedFilledAndBordered) {
    Canvas canvas;
    canvas.Line(10, 10, 20, 20, 3, Shape::Box);
    canvas.Line(40, 10, 50, 20, 4, Shape::FilledBox);
    canvas.Line(70, 10, 80, 20, 13, Shape::FilledBox, kSolid, 2);
    struct Case {
        int x, y, colour;
    } cases[] = {
        {10, 10, 3}, {20, 20, 3}, {15, 10, 3}, {15, 15, 0}, {21, 15, 0},  // outline only
        {40, 10, 4}, {45, 15, 4}, {50, 20, 4}, {51, 20, 0},                // all in one colour
        {70, 10, 13}, {80, 15, 13}, {75, 20, 13}, {75, 15, 2}, {71, 11, 2}, // border and fill
    };
    for (const Case& c : cases) EXPECT_EQ(canvas.At(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST(Canvas, LineFromTheLastPoint) {
    Canvas canvas;
    canvas.Line(0, 0, 10, 10, 1);
    canvas.LineFromLast(10, 30, 2);
    canvas.Point(50, 50);
    canvas.LineFromLast(60, 50, 3);
    EXPECT_EQ(Count(canvas, 2, 10, 11, 10, 30), 20);
    EXPECT_EQ(Count(canvas, 3, 50, 50, 60, 50), 11);
}

TEST(Canvas, DottedLineHasGapsSolidHasNone) {
    Canvas canvas;
    canvas.Line(0, 10, 99, 10, 10, Shape::Line, kDotted);
    canvas.Line(0, 20, 99, 20, 10);
    canvas.Line(200, 0, 260, 99, 10, Shape::Box, kDotted);
    const int dotted = Count(canvas, 10, 0, 10, 99, 10);
    EXPECT_GT(dotted, 30);
    EXPECT_LT(dotted, 70);
    EXPECT_EQ(Count(canvas, 10, 0, 20, 99, 20), 100);
    EXPECT_LT(Count(canvas, 10, 200, 0, 200, 99), 70);
}

TEST(Canvas, CircleReachesItsRadiusWithAspect) {
    Canvas canvas;
    canvas.Circle(100, 100, 22, 5);
    canvas.Circle(300, 100, 20, 6, 0.5f);
    struct Case {
        int x, y, colour;
    } cases[] = {
        {78, 100, 5}, {122, 100, 5}, {100, 78, 5}, {100, 122, 5},   // on the circle
        {77, 100, 0}, {123, 100, 0}, {100, 77, 0}, {100, 123, 0},   // just outside
        {100, 100, 0}, {90, 100, 0},                                // not filled
        {280, 100, 6}, {320, 100, 6}, {300, 90, 6}, {300, 110, 6},  // vertical radius 10
        {300, 89, 0}, {300, 111, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(canvas.At(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST(Canvas, FilledCirclesAndDots) {
    Canvas canvas;
    canvas.Circle(100, 100, 10, 13, 1, 0, 0, true, 3);  // outline and fill
    canvas.Circle(200, 100, 4, 15, 1, 0, 0, true);      // all in its colour
    canvas.Circle(300.2f, 100.4f, 0.5f, 11, 1, 0, 0, true);
    EXPECT_EQ(canvas.At(100, 100), 3);
    EXPECT_EQ(canvas.At(90, 100), 13);
    EXPECT_EQ(canvas.At(100, 110), 13);
    EXPECT_EQ(canvas.At(200, 100), 15);
    EXPECT_EQ(Count(canvas, 15, 190, 90, 210, 110), Count(canvas, 15, 196, 96, 204, 104));  // within radius 4
    EXPECT_EQ(canvas.At(196, 100), 15);
    EXPECT_EQ(canvas.At(300, 100), 11);
    EXPECT_EQ(Count(canvas, 11, 290, 90, 310, 110), 1);
}

TEST(Canvas, ArcsRunClockwiseOnTheScreenFromTheRight) {
    // From the right (0) to straight down (0.25): the lower right quarter.
    Canvas canvas;
    canvas.Circle(100, 100, 20, 7, 1, 0, 0.25f);
    EXPECT_EQ(canvas.At(120, 100), 7);
    EXPECT_EQ(canvas.At(100, 120), 7);
    EXPECT_GT(Count(canvas, 7, 101, 101, 121, 121), 20);
    EXPECT_EQ(Count(canvas, 7, 79, 79, 99, 99), 0);  // the other three quarters stay empty
    EXPECT_EQ(Count(canvas, 7, 101, 79, 121, 99), 0);
    EXPECT_EQ(Count(canvas, 7, 79, 101, 99, 121), 0);
    EXPECT_EQ(canvas.At(100, 80), 0);
    EXPECT_EQ(canvas.At(80, 100), 0);

    // 1 names the same position as 0: start 1, end 0 is the whole circle.
    Canvas whole;
    whole.Circle(100, 100, 20, 7, 1, 1, 0);
    EXPECT_EQ(whole.At(80, 100), 7);
    EXPECT_EQ(whole.At(100, 80), 7);

    // A sector from straight up (0.75) to the right (1): the upper right quarter, filled.
    Canvas sector;
    sector.Circle(100, 100, 20, 13, 1, 0.75f, 1, true, 4);
    EXPECT_EQ(sector.At(110, 90), 4);
    EXPECT_EQ(sector.At(90, 110), 0);
    EXPECT_EQ(sector.At(110, 110), 0);
    EXPECT_EQ(sector.At(120, 100), 13);  // its edges are outlined
    EXPECT_EQ(sector.At(100, 85), 13);
    EXPECT_EQ(sector.At(110, 100), 13);
}

TEST(Canvas, ConnectFillsAndClosesOnlyWhenPainted) {
    // A diamond: left, bottom, right, top vertices; the top-to-left edge is not in the steps.
    Canvas painted;
    painted.Connect(50, 100, {{50, 50}, {50, -50}, {-50, -50}}, 2, true, 4);
    EXPECT_EQ(painted.At(100, 100), 4);
    EXPECT_EQ(painted.At(60, 100), 4);
    EXPECT_EQ(painted.At(50, 100), 2);
    EXPECT_EQ(painted.At(75, 75), 2);  // the closing edge
    EXPECT_EQ(painted.At(75, 125), 2);
    EXPECT_EQ(painted.At(60, 60), 0);
    EXPECT_EQ(painted.At(140, 140), 0);

    Canvas open;
    open.Connect(50, 100, {{50, 50}, {50, -50}, {-50, -50}}, 2);
    EXPECT_EQ(open.At(75, 125), 2);
    EXPECT_EQ(open.At(75, 75), 0);
    EXPECT_EQ(open.At(100, 100), 0);
}

TEST(Canvas, TextLayerIsTransparentAndOnTop) {
    Canvas canvas;
    canvas.Line(0, 0, 200, 40, 4, Shape::FilledBox);
    canvas.Color(13);
    canvas.Locate(0, 0);
    canvas.Print(SPACE(20));  // blanks hide nothing
    EXPECT_EQ(Count(canvas, 4, 0, 0, 159, 31), 160 * 32);

    canvas.Locate(3, 1);
    canvas.Print("A");
    const auto [gx, gy] = FirstInk('A');
    EXPECT_EQ(canvas.At(3 * 8 + gx, 16 + gy), 13);
    EXPECT_EQ(canvas.At(3 * 8, 16), 4);  // around the glyph the drawing shows through

    std::vector<uint8_t> frame;
    canvas.Composite(frame);
    EXPECT_EQ(frame[(16 + gy) * kCanvasWidth + 3 * 8 + gx], 13);
    EXPECT_EQ(frame[16 * kCanvasWidth + 3 * 8], 4);
}

TEST(Canvas, DoubleByteCharactersTakeTwoCells) {
    Canvas canvas;
    canvas.Locate(0, 2);
    canvas.Print(J("①A"));
    const auto [gx, gy] = FirstInk('A');
    EXPECT_EQ(canvas.At(2 * 8 + gx, 2 * 16 + gy), 7);
    EXPECT_GT(Count(canvas, 7, 8, 32, 15, 47), 0);  // right half of ①

    // Overwriting the right half of ① blanks its left half too.
    canvas.Locate(1, 2);
    canvas.Print(" ");
    EXPECT_EQ(Count(canvas, 7, 0, 32, 15, 47), 0);
}

TEST(Canvas, PrintUsingRightAlignsInTwoPlaces) {
    struct Case {
        float value;
        const char* shown;
    } cases[] = {{7, " 7"}, {12, "12"}, {0, " 0"}, {-3, "-3"}, {2.6f, " 3"}, {123, "123"}, {-45, "-45"}};
    for (const Case& c : cases) {
        Canvas canvas;
        std::vector<DrawCall> calls;
        canvas.record = &calls;
        canvas.Locate(27, 0);
        canvas.PrintUsing("##", c.value);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, c.shown) << c.value;
        EXPECT_EQ(calls[0].x1, 27);
    }

    // " 7": column 27 stays clear, the digit stands in column 28.
    Canvas canvas;
    canvas.Locate(27, 0);
    canvas.PrintUsing("##", 7);
    EXPECT_EQ(Count(canvas, 7, 27 * 8, 0, 27 * 8 + 7, 15), 0);
    EXPECT_GT(Count(canvas, 7, 28 * 8, 0, 28 * 8 + 7, 15), 0);
}

// Black fills skip what a row cannot hold, so a series of colours and black fills over one row,
// from either side, inside and across, must leave every pixel as plain painting would.
TEST(Canvas, BlackFillsClearEverythingDrawnBefore) {
    struct Step {
        int left, right, colour;
        bool glyph;  // a glyph at left instead of a fill
    };
    const Step steps[] = {
        {100, 300, 12, false}, {0, 150, 0, false},    {250, 1279, 0, false}, {600, 600, 9, true},
        {200, 220, 0, false},  {40, 60, 0, false},    {590, 640, 3, false},  {595, 620, 0, false},
        {1270, 1279, 5, false}, {0, 1279, 0, false},  {700, 700, 14, true},  {0, 1279, 0, false},
    };
    Canvas canvas;
    Canvas painted;  // the same steps, colours only: every black fill as a coloured one first
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "fill " << step.left << ".." << step.right << " in " << step.colour);
        if (step.glyph) {
            canvas.Symbol(step.left, 100, 1, 1, step.colour, J("計"));
            painted.Symbol(step.left, 100, 1, 1, step.colour, J("計"));
        } else {
            canvas.Line(step.left, 100, step.right, 115, step.colour, Shape::FilledBox);
            if (step.colour == 0) painted.Line(step.left, 100, step.right, 115, 1, Shape::FilledBox);
            painted.Line(step.left, 100, step.right, 115, step.colour, Shape::FilledBox);
        }
        for (int y = 99; y <= 116; ++y)
            for (int x = 0; x < kCanvasWidth; ++x) ASSERT_EQ(canvas.At(x, y), painted.At(x, y)) << x << ", " << y;
    }
}

TEST(Canvas, ClsClearsPixelsAndText) {
    Canvas canvas;
    canvas.Line(0, 0, 100, 100, 5, Shape::FilledBox);
    canvas.Locate(0, 0);
    canvas.Print("WWWW");
    canvas.dirty = false;
    canvas.Cls();
    EXPECT_TRUE(canvas.dirty);
    EXPECT_EQ(Count(canvas, 0, 0, 0, 100, 100), 101 * 101);
}

TEST(Canvas, RecordsOneCallPerOperationAndMarksDirty) {
    Canvas canvas;
    std::vector<DrawCall> calls;
    canvas.record = &calls;
    const std::string text = J("次の計算をしなさい。");
    canvas.dirty = false;
    canvas.Line(1, 2, 3, 4, 5, Shape::Box, kDotted);
    EXPECT_TRUE(canvas.dirty);
    canvas.Circle(10, 20, 30, 6, 0.5f, 0.25f, 0.5f, true, 3);
    canvas.Connect(0, 0, {{10, 0}, {0, 10}}, 2, true, 4);
    canvas.Symbol(16, 32, 2, 3, 13, text);
    canvas.Locate(1, 1);
    canvas.Print("ok");
    canvas.Cls();

    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, DrawCall::Line);
    EXPECT_EQ(calls[0].shape, Shape::Box);
    EXPECT_EQ(calls[0].style, kDotted);
    EXPECT_EQ(calls[1].kind, DrawCall::Circle);
    EXPECT_EQ(calls[1].x2, 30);
    EXPECT_EQ(calls[1].end, 0.5f);
    EXPECT_EQ(calls[1].fill, 3);
    EXPECT_EQ(calls[2].kind, DrawCall::Connect);
    EXPECT_EQ(calls[2].x2, 10);
    EXPECT_EQ(calls[2].y2, 10);
    EXPECT_EQ(calls[3].kind, DrawCall::Symbol);
    EXPECT_EQ(calls[3].text, text);
    EXPECT_EQ(calls[3].colour, 13);
    EXPECT_EQ(calls[4].kind, DrawCall::Print);
    EXPECT_EQ(calls[4].text, "ok");
    EXPECT_EQ(calls[5].kind, DrawCall::Cls);
}

// The window host composites only the rows drawn on since its last present over the picture it
// showed: every operation must name all the rows it changed, compositing those rows alone must
// give the whole new picture, and the rows written must be the ones that changed.
TEST(Canvas, DirtyRowsHoldEveryChangeAndCompositeToTheWholePicture) {
    const struct {
        const char* what;
        std::function<void(Canvas&)> draw;
    } cases[] = {
        {"line", [](Canvas& c) { c.Line(10, 300.4f, 900, 100, 9); }},
        {"dotted box", [](Canvas& c) { c.Line(100, 200, 50, 250, 9, Shape::Box, kDotted); }},
        {"bordered filled box", [](Canvas& c) { c.Line(20, 40, 300, 90, 13, Shape::FilledBox, kSolid, 8); }},
        {"erase past the edges", [](Canvas& c) { c.Line(480, 552, 1600, 900, 0, Shape::FilledBox); }},
        {"line from the last point", [](Canvas& c) { c.Point(5, 600); c.LineFromLast(700, 610, 3); }},
        {"dot", [](Canvas& c) { c.Circle(504, 584, 4, 15, 1, 0, 0, true); }},
        {"tall ellipse arc", [](Canvas& c) { c.Circle(640, 340, 30, 5, 2.5f, 0.1f, 0.6f); }},
        {"no circle", [](Canvas& c) { c.Circle(640, 340, std::nanf(""), 5); }},
        {"painted polygon", [](Canvas& c) { c.Connect(700, 20, {{40, 60}, {-80, 0}}, 3, true, 6); }},
        {"tall text", [](Canvas& c) { c.Symbol(30, 620, 2, 3, 11, J("次の計算")); }},
        {"text layer, wrapping", [](Canvas& c) { c.Locate(kTextColumns - 2, 10); c.Print(J("ＡＢＣ")); }},
        {"text layer, last row", [](Canvas& c) { c.Locate(3, kTextRows - 1); c.PrintUsing("##", 7); }},
        {"clear", [](Canvas& c) { c.Cls(); }},
    };
    for (const auto& c : cases) {
        Canvas canvas;
        canvas.Line(0, 0, 1279, 679, 2, Shape::Box);
        canvas.Symbol(8, 330, 1, 1, 7, J("（－３）＋（＋４）"));
        canvas.Locate(0, 12);
        canvas.Print("text");
        std::vector<uint8_t> before, after;
        canvas.Composite(before);
        canvas.dirty = false;
        c.draw(canvas);
        canvas.Composite(after);
        EXPECT_TRUE(canvas.dirty) << c.what;
        int firstChanged = kCanvasHeight, lastChanged = -1;
        for (int y = 0; y < kCanvasHeight; ++y) {
            const bool changed = !std::equal(before.begin() + y * kCanvasWidth, before.begin() + (y + 1) * kCanvasWidth,
                                             after.begin() + y * kCanvasWidth);
            if (changed) {
                EXPECT_TRUE(y >= canvas.DirtyTop() && y <= canvas.DirtyBottom())
                    << c.what << ": row " << y << " changed outside " << canvas.DirtyTop() << "-" << canvas.DirtyBottom();
                firstChanged = std::min(firstChanged, y);
                lastChanged = y;
            }
        }
        std::vector<uint8_t> shown = before;
        const auto written = canvas.CompositeChangedRows(shown, canvas.DirtyTop(), canvas.DirtyBottom());
        EXPECT_TRUE(shown == after) << c.what;
        EXPECT_EQ(written, std::make_pair(firstChanged, lastChanged)) << c.what;
        canvas.CompositeRows(before.data() + canvas.DirtyTop() * kCanvasWidth, canvas.DirtyTop(), canvas.DirtyBottom());
        EXPECT_TRUE(before == after) << c.what;
    }

    // A blink costs the dot's rows only, and a drawing that draws nothing costs none.
    Canvas canvas;
    canvas.dirty = false;
    canvas.Circle(504, 584, 4, 15, 1, 0, 0, true);
    EXPECT_EQ(canvas.DirtyTop(), 580);
    EXPECT_LE(canvas.DirtyBottom(), 589);
    canvas.dirty = false;
    canvas.Circle(640, 340, std::nanf(""), 5);
    canvas.Line(0, -40, 1279, -2, 5);
    EXPECT_GT(canvas.DirtyTop(), canvas.DirtyBottom());
}
