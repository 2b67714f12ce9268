// Straight-line graphs: the stretch across the grid, rows of dots, general form, vertical lines
// and lines on a domain.
#include "tests/figures/FigureFixture.h"

using platform::DrawCall;

namespace {

using LineGraphsTest = FigureTest;

TEST_F(LineGraphsTest, TheStretchAcrossTheGridRunsFromEdgeToEdgeAndIsLabelledAtItsUpperEnd) {
    struct Case {
        float aa, bb;
        Pt start, end;  // grid units
        Pt label;       // the label's first cell
    };
    const Case cases[] = {
        {1, 0, {-10, -10}, {10, 10}, {944, 148}},
        {5, 0, {-2, -10}, {2, 10}, {816, 148}},
        {-0.5f, 8, {-4, 10}, {10, 3}, {720, 148}},
        {1, 20, {-10, 10}, {-10, 10}, {624, 148}},     // touches the corner only
        {1, 30, {-40, -10}, {-20, 10}, {464, 148}},    // misses: drawn beside the grid
        {0, 3, {-10, 3}, {10, 3}, {624, 260}},         // horizontal lines are ordinary graphs
        {0, -10, {-10, -10}, {10, -10}, {624, 468}},
        {0, 12, {-10, 12}, {10, 12}, {624, 116}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "y = " << c.aa << "x + " << c.bb);
        calls.clear();
        d.AA = c.aa;
        d.BB = c.bb;
        d.AAA_s = "l";
        d.DrawLineAcrossGrid();
        EXPECT_NEAR(d.G[3][1], c.start.x, 1e-5f);
        EXPECT_NEAR(d.G[3][2], c.start.y, 1e-5f);
        EXPECT_NEAR(d.G[4][1], c.end.x, 1e-5f);
        EXPECT_NEAR(d.G[4][2], c.end.y, 1e-5f);
        const Pt p1{800 + 16 * c.start.x, 340 - 16 * c.start.y}, p2{800 + 16 * c.end.x, 340 - 16 * c.end.y};
        EXPECT_NEAR(d.G[1][1], p1.x, kNear);
        EXPECT_NEAR(d.G[1][2], p1.y, kNear);
        EXPECT_NEAR(d.G[2][1], p2.x, kNear);
        EXPECT_NEAR(d.G[2][2], p2.y, kNear);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 49u);  // the grid's 48, then the graph
        ExpectLine(lines.back(), p1.x, p1.y, p2.x, p2.y);
        EXPECT_EQ(lines.back().colour, 15);
        const auto glyphs = Glyphs();
        EXPECT_EQ(glyphs.back().text, "ｌ");
        EXPECT_NEAR(glyphs.back().x, c.label.x, kNear);
        EXPECT_NEAR(glyphs.back().y, c.label.y, kNear);
        EXPECT_EQ(glyphs.back().colour, 5);
        EXPECT_EQ(d.CCC1, 5);
    }
}

TEST_F(LineGraphsTest, CrossingValuesAreLeftAndAHorizontalLineFormsNoXCrossings) {
    d.AA = -0.5f;
    d.BB = 8;
    d.DrawLineAcrossGrid();
    EXPECT_EQ(d.P1, 13);
    EXPECT_EQ(d.P2, 3);
    EXPECT_EQ(d.P3, -4);
    EXPECT_EQ(d.P4, 36);
    d.AA = 0;
    d.BB = 2;
    d.DrawLineAcrossGrid();
    EXPECT_EQ(d.P1, 2);
    EXPECT_EQ(d.P2, 2);
    EXPECT_EQ(d.P3, -4);  // not formed
    EXPECT_EQ(d.P4, 36);
}

TEST_F(LineGraphsTest, DotsAreSpreadEvenlyFromTheStartAndOneDotStandsForNoInterval) {
    struct Case {
        float aa, bb, kosuu;
        std::vector<Pt> dots;  // pixels
    };
    const Case cases[] = {
        {1, 0, 4, {{640, 500}, {720, 420}, {800, 340}, {880, 260}, {960, 180}}},
        {1, 0, 1, {{640, 500}, {960, 180}}},
        {1, 0, 2.5f, {{640, 500}, {768, 372}, {896, 244}}},
        {1, 0, 0, {{640, 500}}},
        {1, 0, -1, {{640, 500}}},
        {0, 2, 2, {{640, 308}, {800, 308}, {960, 308}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "y = " << c.aa << "x + " << c.bb << ", KOSUU " << c.kosuu);
        calls.clear();
        d.DrawCoordinateGrid();
        calls.clear();
        d.AA = c.aa;
        d.BB = c.bb;
        d.KOSUU = c.kosuu;
        d.DrawLineAsDots();
        const auto dots = Circles();
        ASSERT_EQ(dots.size(), c.dots.size());
        for (size_t i = 0; i < dots.size(); ++i) {
            ExpectCentre(dots[i], c.dots[i].x, c.dots[i].y);
            EXPECT_EQ(dots[i].x2, 0.5f);
            EXPECT_EQ(dots[i].colour, 15);
            EXPECT_TRUE(dots[i].filled);
        }
        if (c.kosuu == 0) {
            EXPECT_EQ(d.P1, 0);
        }
    }
}

TEST_F(LineGraphsTest, TheLiftedLabelRisesByKasanariAndCanStartWithTheStartHeight) {
    struct Case {
        float aa, kasanari, hyouji;
        Pt cell;             // the first cell
        const char* glyphs;  // the visible glyphs
    };
    const Case cases[] = {
        {0.5f, 0, 0, {944, 212}, "ｌ"},
        {0.5f, 1, 0, {944, 180}, "ｌ"},
        {0.5f, 2, 0, {944, 148}, "ｌ"},
        {0.5f, 0, 1, {944, 212}, "－４ｌ"},  // starts at (-10, -4)
        {-0.5f, 0, 1, {624, 212}, "６ｌ"},   // starts at (-10, 6): a blank cell first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "AA " << c.aa << ", KASANARI " << c.kasanari << ", HYOUJI " << c.hyouji);
        d.DrawCoordinateGrid();
        calls.clear();
        d.AA = c.aa;
        d.BB = 1;
        d.KOSUU = 2;
        d.KASANARI = c.kasanari;
        d.HYOUJI = c.hyouji;
        d.AAA_s = "l";
        d.DrawLineAsDots();
        const auto glyphs = Glyphs();
        EXPECT_EQ(TextIn(5), c.glyphs);
        const float blank = c.hyouji == 1 && c.aa < 0 ? 16 : 0;
        EXPECT_NEAR(glyphs.front().x, c.cell.x + blank, kNear);
        EXPECT_NEAR(glyphs.front().y, c.cell.y, kNear);
    }
}

TEST_F(LineGraphsTest, GeneralFormKeepsItsSamplesToTheFrameRows) {
    d.DrawCoordinateGrid();
    calls.clear();
    d.AA = 1;
    d.BB = 2;
    d.CC = 4;
    d.CCC2 = 11;
    d.AAA_s = "l";
    d.DrawGeneralFormLine();
    auto dots = Circles();
    ASSERT_EQ(dots.size(), 5001u);
    ExpectCentre(dots.front(), 640, 228);  // y = 7 at x = -10
    EXPECT_NEAR(dots.back().x1, 960, 0.1f);
    EXPECT_NEAR(dots.back().y1, 388, 0.1f);  // y = -3 at x = 10
    EXPECT_EQ(dots.front().x2, 0.5f);
    EXPECT_EQ(dots.front().colour, 11);
    EXPECT_EQ(d.X1, -10);
    EXPECT_EQ(d.Y1, 7);
    EXPECT_EQ(d.HABA, 5000);
    EXPECT_EQ(d.P1, 0.004f);
    EXPECT_EQ(d.II, 5001);
    EXPECT_EQ(Glyphs().back().x, 800);
    EXPECT_EQ(Glyphs().back().y, 516);

    calls.clear();
    d.AA = 10;
    d.BB = 1;
    d.CC = 0;  // y = -10x: only -1 <= x <= 1 lies within the rows
    d.DrawGeneralFormLine();
    dots = Circles();
    EXPECT_NEAR(static_cast<float>(dots.size()), 501, 2);
    for (const auto& c : dots) {
        EXPECT_TRUE(c.x1 >= 783.9f && c.x1 <= 816.1f) << c.x1;
        EXPECT_TRUE(c.y1 >= 180 && c.y1 <= 500) << c.y1;
    }
}

TEST_F(LineGraphsTest, GeneralFormWithoutYIsAVerticalRunAndWithNeitherOnlyItsLabel) {
    struct Case {
        float aa, cc;
        size_t dots;
    };
    const Case cases[] = {
        {2, 6, 5001},   // x = 3
        {2, 30, 0},     // x = 15, beside the grid: no dot
        {0, 5, 0},      // 0 = 5: no line at all
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "AA " << c.aa << ", CC " << c.cc);
        d.DrawCoordinateGrid();
        calls.clear();
        d.AA = c.aa;
        d.BB = 0;
        d.CC = c.cc;
        d.AAA_s = "l";
        d.DrawGeneralFormLine();
        const auto dots = Circles();
        ASSERT_EQ(dots.size(), c.dots);
        if (!dots.empty()) {
            ExpectCentre(dots.front(), 848, 500);
            EXPECT_NEAR(dots.back().x1, 848, kNear);
            EXPECT_NEAR(dots.back().y1, 180, 0.1f);
            EXPECT_EQ(dots.front().x2, 1);
        }
        EXPECT_EQ(TextIn(5), "ｌ");
        EXPECT_EQ(d.X1, -10);
        EXPECT_EQ(d.HABA, 5000);
    }
}

TEST_F(LineGraphsTest, VerticalLineIsDrawnBesideTheGridTooAndLeavesItsColour) {
    d.DrawCoordinateGrid();
    calls.clear();
    d.CC = 12;
    d.CCC2 = 3;
    d.DrawVerticalLine();
    const auto dots = Circles();
    // 5001 samples; the last one, summed up in single precision, may land a hair above the top.
    ASSERT_NEAR(static_cast<float>(dots.size()), 5001, 1);
    ExpectCentre(dots.front(), 992, 500);
    EXPECT_NEAR(dots.back().x1, 992, kNear);
    EXPECT_NEAR(dots.back().y1, 180, 0.1f);
    EXPECT_EQ(dots.front().x2, 1);
    EXPECT_EQ(dots.front().colour, 15);
    EXPECT_EQ(d.CCC2, 15);
    EXPECT_EQ(d.X1, 12);
    EXPECT_EQ(d.X4, 12);
    EXPECT_EQ(d.Y1, -10);
    EXPECT_EQ(d.Y4, 10);
    EXPECT_EQ(d.P1, 0.004f);
}

TEST_F(LineGraphsTest, TheDomainIsSolidAndTheRestDotted) {
    struct Case {
        float aa1, aa2;
        float x1, x2;                  // the ordered, clamped domain
        size_t left, right;            // dots of the dotted runs
    };
    const Case cases[] = {
        {3, -2, -2, 3, 41, 36},
        {-15, 20, -10, 10, 1, 1},
        {2, 2, 2, 2, 61, 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "AA1 " << c.aa1 << ", AA2 " << c.aa2);
        d.DrawCoordinateGrid();
        calls.clear();
        d.AA = 0.5f;  // stays within the rows: every sample is a dot
        d.BB = 0;
        d.CCC2 = 12;
        d.AA1 = c.aa1;
        d.AA2 = c.aa2;
        d.DrawLineOnDomain();
        EXPECT_EQ(d.AA1, c.x1);
        EXPECT_EQ(d.AA2, c.x2);
        EXPECT_EQ(d.X1, c.x1);
        EXPECT_EQ(d.X2, c.x2);
        EXPECT_EQ(d.P1, 0.2f);
        EXPECT_EQ(d.HABA, 5 * (10 - c.x2));
        const auto dots = Circles();
        ASSERT_EQ(dots.size(), 5001 + c.left + c.right);
        ExpectCentre(dots[0], 800 + 16 * c.x1, 340 - 8 * c.x1);
        EXPECT_NEAR(dots[5000].x1, 800 + 16 * c.x2, 0.1f);
        ExpectCentre(dots[5001], 640, 420);                                  // the left run starts at -10
        ExpectCentre(dots[5001 + c.left], 800 + 16 * c.x2, 340 - 8 * c.x2);  // the right run at the domain's end
        EXPECT_NEAR(dots.back().x1, 960, 0.1f);
        for (const auto& dot : dots) {
            EXPECT_EQ(dot.x2, 1);
            EXPECT_EQ(dot.colour, 12);
        }
    }
}

TEST_F(LineGraphsTest, TheDomainLabelComesFromTheLastGraphsEnds) {
    d.DrawCoordinateGrid();
    d.AA = -0.5f;
    d.BB = 1;
    d.KOSUU = 1;
    d.DrawLineAsDots();  // start (-10, 6) at the pixel (640, 244)
    calls.clear();
    d.AA1 = -4;
    d.AA2 = 4;
    d.KASANARI = 1;
    d.HYOUJI = 1;
    d.AAA_s = "l";
    d.DrawLineOnDomain();
    EXPECT_EQ(TextIn(5), "６ｌ");
    EXPECT_EQ(d.Y, 244 - 32 - 32);
    EXPECT_EQ(d.X, 624 + 16 * 3);

    // A horizontal line on a domain divides by nothing.
    calls.clear();
    d.AA = 0;
    d.BB = 3;
    d.DrawLineOnDomain();
    for (const auto& dot : Circles()) EXPECT_EQ(dot.y1, 292);
}

TEST_F(LineGraphsTest, ARunWhoseCounterStopsAdvancingEnds) {
    d.DrawCoordinateGrid();
    calls.clear();
    d.canvas.record = nullptr;
    d.AA = 1;
    d.BB = 0;
    d.AA1 = -1e9f;
    d.AA2 = -1e9f;  // below -10 it stays: the run out to 10 would count 5e9 samples
    d.DrawLineOnDomain();
    EXPECT_EQ(d.AA1, -10);
    EXPECT_EQ(d.HABA, 5e9f);
    EXPECT_EQ(d.II, 16777216);
}

}  // namespace
