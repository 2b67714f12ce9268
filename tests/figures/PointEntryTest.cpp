// Point entry with the arrow keys and Enter, point texts read back, the cursor walk and the
// plotted point.
#include <map>

#include "tests/figures/FigureFixture.h"

using platform::DrawCall;

namespace {

using PointEntryTest = FigureTest;

// The dots of radius 4 in one colour, centres in drawing order.
std::vector<Pt> DotsIn(const std::vector<DrawCall>& circles, int colour) {
    std::vector<Pt> out;
    for (const auto& c : circles)
        if (c.x2 == 4 && c.colour == colour && c.filled) out.push_back({c.x1, c.y1});
    return out;
}

// The white glyphs of one row from x on, left to right; a glyph drawn again over itself counts once.
std::string RowAt(const std::vector<FigureGlyph>& glyphs, float x, float y) {
    std::map<float, std::string> cells;
    for (const auto& g : glyphs)
        if (g.y == y && g.x >= x && g.colour == 15) cells[g.x] = g.text;
    std::string out;
    for (const auto& [cellX, text] : cells) out += text;
    return out;
}

TEST_F(PointEntryTest, PlacesLabelledPointsAndResetsWhenTheCountIsReached) {
    host.SetScript("{Right}{Right}{Right}{Down}{Down}{Enter}{Left}{Up}{Enter}x");
    size_t drawnBeforeFirstKey = 99;
    host.onWait = [&](const platform::Canvas&) {
        if (host.delivered == 0) drawnBeforeFirstKey = calls.size();
    };
    d.GX = 800;
    d.GY = 340;
    d.KOSUU = 2;
    d.HYOUJI = 1;
    d.T_s[11] = "P";
    d.T_s[12] = "Q";
    d.EnterGridPoints();

    EXPECT_EQ(drawnBeforeFirstKey, 0u);
    EXPECT_EQ(host.delivered, 9);  // the entry ended at the second Enter
    EXPECT_EQ(d.KKAI_s[1], "(3,-2)");
    EXPECT_EQ(d.KKAI_s[2], "(2,-1)");
    EXPECT_EQ(d.P1, 0);
    EXPECT_EQ(d.HYOUJI, 0);
    for (int k = 1; k <= 2; ++k) EXPECT_TRUE(d.G[k][1] == 0 && d.G[k][2] == 0) << k;
    EXPECT_EQ(d.GX, 832);
    EXPECT_EQ(d.GY, 356);
    EXPECT_EQ(d.P1_s, "2");
    EXPECT_EQ(d.P2_s, "-1");
    EXPECT_EQ(d.II, 3);
    EXPECT_EQ(d.CCC1, 15);
    EXPECT_EQ(d.X, 112 + 16 * 7);  // after "Q(2,-1)"
    EXPECT_EQ(d.Y, 180 + 36 * 2);

    const auto circles = Circles();
    const std::vector<Pt> erased = DotsIn(circles, 0);
    const Pt before[] = {{800, 340}, {816, 340}, {832, 340}, {848, 340}, {848, 356},
                         {848, 372}, {848, 372}, {832, 372}, {832, 356}};
    ASSERT_EQ(erased.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(erased[i].x == before[i].x && erased[i].y == before[i].y) << i;
    const auto lit = DotsIn(circles, 15);
    ASSERT_FALSE(lit.empty());
    EXPECT_TRUE(lit.back().x == 832 && lit.back().y == 356);  // the cursor dot stays on the last point

    // Labels up and to the left of the points, and one list row per point.
    const auto glyphs = Glyphs();
    EXPECT_EQ(RowAt(glyphs, 832, 352), "Ｐ");
    EXPECT_EQ(RowAt(glyphs, 816, 336), "Ｑ");
    EXPECT_EQ(RowAt(glyphs, 112, 216), "Ｐ（３，－２）");
    EXPECT_EQ(RowAt(glyphs, 112, 252), "Ｑ（２，－１）");
}

TEST_F(PointEntryTest, TheCursorStaysOnTheGrid) {
    struct Case {
        float gx, gy;
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {960, 500, "{Right}{Down}{Enter}", "(10,-10)"},
        {640, 180, "{Left}{Up}{Enter}", "(-10,10)"},
        {0, 0, "x{Enter}", "(-10,10)"},        // a cursor never placed jumps to the top left corner
        {800, 340, "{BS}{Enter}", "(0,0)"},    // other keys move nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        host.SetScript(c.keys);
        d.GX = c.gx;
        d.GY = c.gy;
        d.KOSUU = 1;
        d.EnterGridPoints();
        EXPECT_EQ(d.KKAI_s[1], c.text);
    }
}

TEST_F(PointEntryTest, WithoutLabelsOnlyDotsAreDrawnAndTheTextsAreKeptAllTheSame) {
    host.SetScript("{Enter}{Enter}");
    d.GX = 800;
    d.GY = 340;
    d.KOSUU = 2;
    d.HYOUJI = 0;
    d.T_s[11] = "P";
    d.EnterGridPoints();
    EXPECT_EQ(d.KKAI_s[1], "(0,0)");
    EXPECT_EQ(d.KKAI_s[2], "(0,0)");
    EXPECT_EQ(TextIn(15), "");
}

// However the count and the points placed so far are set, the entry places its points within
// the ten places and ends at the key that reaches its count.
TEST_F(PointEntryTest, BrokenLimitsStillEndTheEntryWithinTheArrays) {
    struct Case {
        float kosuu, p1;
        int enters;  // Enter keys until the entry ends
    };
    const Case cases[] = {
        {2, 2, 2},     // P1 already at the count: a fresh entry
        {2, 5, 2},     // P1 past the count
        {2, -1, 2},
        {3, 1.5f, 3},  // not a whole number
        {11, 0, 10},   // more than ten points: ten
        {2.5f, 0, 2},
        {0, 0, 1},
        {-4, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "KOSUU " << c.kosuu << ", P1 " << c.p1);
        std::string script;
        for (int i = 0; i < c.enters; ++i) script += "{Up}{Enter}";
        host.SetScript(script + "x");
        host.delivered = 0;
        d.GX = 800;
        d.GY = 340;
        d.KOSUU = c.kosuu;
        d.P1 = c.p1;
        EXPECT_NO_THROW(d.EnterGridPoints());
        EXPECT_EQ(host.delivered, 2 * c.enters);
        EXPECT_EQ(d.P1, 0);
        EXPECT_EQ(d.KKAI_s[c.enters], "(0," + std::to_string(c.enters) + ")");
        for (int k = 0; k <= 10; ++k) EXPECT_TRUE(d.G[k][1] == 0 && d.G[k][2] == 0) << k;
    }
}

TEST_F(PointEntryTest, AnEntryGoesOnFromThePointsAlreadyPlaced) {
    host.SetScript("{Enter}{Right}{Enter}");
    d.GX = 800;
    d.GY = 340;
    d.KOSUU = 3;
    d.P1 = 1;
    d.G[1][1] = 640;
    d.G[1][2] = 500;
    d.EnterGridPoints();
    EXPECT_EQ(d.KKAI_s[2], "(0,0)");
    EXPECT_EQ(d.KKAI_s[3], "(1,0)");
    const auto lit = DotsIn(Circles(), 15);
    EXPECT_TRUE(lit.front().x == 640 && lit.front().y == 500);  // point 1 redrawn first
}

TEST_F(PointEntryTest, ParsePointTextReadsBothNumbers) {
    struct Case {
        const char* text;
        float p1, p2, ta1, lem;
        const char* inner;
    };
    const Case cases[] = {
        {"(3,-2)", 3, -2, 2, 6, "3,-2"},
        {"(-10,0)", -10, 0, 4, 7, "-10,0"},
        {"12,34", 2, 3, 2, 5, "2,3"},  // the first and last characters go unchecked
        {"(5)", 0, 5, 0, 3, "5"},      // no comma: no x part
        {"7", 0, 0, 0, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        d.P1 = d.P2 = 99;
        d.AA_s = c.text;
        d.ParsePointText();
        EXPECT_EQ(d.P1, c.p1);
        EXPECT_EQ(d.P2, c.p2);
        EXPECT_EQ(d.TA1, c.ta1);
        EXPECT_EQ(d.LEM, c.lem);
        EXPECT_EQ(d.AA_s, c.inner);
    }
    d.P1 = d.P2 = 99;
    d.AA_s = "";
    d.LEM = 5;
    d.ParsePointText();
    EXPECT_EQ(d.P1, 99);
    EXPECT_EQ(d.P2, 99);
    EXPECT_EQ(d.LEM, 0);
}

TEST_F(PointEntryTest, TheWalkLeavesATrailAndMarksSpotsUntilEnter) {
    host.SetScript("{Right}{BS}{Up}{Enter}x");
    d.GX = 960;
    d.GY = 340;
    d.WalkGridCursor();
    EXPECT_EQ(host.delivered, 4);
    EXPECT_EQ(d.GX, 960);
    EXPECT_EQ(d.GY, 324);
    EXPECT_EQ(d.I_s, "\r");
    const auto circles = Circles();
    const auto trail = DotsIn(circles, 5);
    const auto marks = DotsIn(circles, 13);
    ASSERT_EQ(trail.size(), 4u);  // one per key, where the cursor stood; the last at the end
    EXPECT_TRUE(trail[0].x == 960 && trail[0].y == 340);
    EXPECT_TRUE(trail[3].x == 960 && trail[3].y == 324);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_TRUE(marks[0].x == 960 && marks[0].y == 340);
}

TEST_F(PointEntryTest, PlotGridPointDrawsTheGridThenTheDotAndItsLabel) {
    d.XG = 12;
    d.YG = -3;
    d.AAA_s = "P";
    d.CCC2 = 9;
    d.PlotGridPoint();
    EXPECT_EQ(d.GX, 992);  // beyond the grid, drawn all the same
    EXPECT_EQ(d.GY, 388);
    const auto circles = Circles();
    ASSERT_EQ(circles.size(), 1u);
    ExpectCentre(circles[0], 992, 388);
    EXPECT_EQ(circles[0].colour, 9);
    EXPECT_EQ(RowAt(Glyphs(), 976, 368), "Ｐ");
    EXPECT_EQ(d.X, 992);
    EXPECT_EQ(d.Y, 368);

    d.AAA_s = "";
    d.PlotGridPoint();
    EXPECT_EQ(d.X, 976);
}

}  // namespace
