#include "DisplayFixture.h"

using platform::Shape;

using StackedFraction = DisplayTest;

TEST_F(StackedFraction, StacksTheShorterPartIndented) {
    struct Case {
        const char* name;
        std::string text;
        float jyou, nroot;
        std::vector<Glyph> glyphs;  // pen at (100, 200)
        std::vector<Stroke> strokes;
        float xt;
    } cases[] = {
        {"3/4", "3/4", 0, 0, {{"３", 100, 188}, {"４", 100, 215}, {"―", 100, 200}}, {}, 116},
        {"12/5", "12/5", 0, 0,
         {{"１", 100, 188}, {"２", 116, 188}, {"５", 108, 215}, {"―", 100, 200}, {"―", 116, 200}}, {}, 132},
        {"1/100", "1/100", 0, 0,
         {{"１", 116, 188}, {"１", 100, 215}, {"０", 116, 215}, {"０", 132, 215},
          {"―", 100, 200}, {"―", 116, 200}, {"―", 132, 200}}, {}, 148},
        {"a blank counts but is not drawn", " 3/4", 0, 0,
         {{"３", 100, 188}, {"４", 108, 215}, {"―", 100, 200}, {"―", 116, 200}}, {}, 132},
        {"both parts empty", "/", 0, 0, {{"―", 100, 200}}, {}, 116},
        {"typed, empty denominator", "3" + kEnd + "/" + kEnd, 0, 0, {{"３", 100, 188}, {"―", 100, 200}}, {}, 116},
        {"typed, root in the numerator", "!2" + kEnd + "/3" + kEnd, 0, 0,
         {{"√", 100, 188}, {"２", 108, 188}, {"３", 108, 215}, {"―", 100, 200}, {"―", 116, 200}},
         {{108, 190, 124, 190}, {106, 190, 122, 190}}, 132},
        {"under a big root", "1/2", 0, 2, {{"１", 100, 188}, {"２", 100, 215}, {"―", 100, 200}},
         {{100, 185, 116, 187, Shape::FilledBox}}, 116},
        {"exponent on the numerator", "3/4", 1, 0, {{"3", 100, 184}, {"４", 100, 215}, {"―", 100, 200}}, {}, 116},
        {"a later slash belongs to the denominator", "1/2/3", 0, 0,
         {{"１", 116, 188}, {"２", 100, 215}, {"÷", 116, 215}, {"３", 132, 215},
          {"―", 100, 200}, {"―", 116, 200}, {"―", 132, 200}}, {}, 148},
        {"no slash: all numerator", "12", 0, 0,
         {{"１", 100, 188}, {"２", 116, 188}, {"―", 100, 200}, {"―", 116, 200}}, {}, 132},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PenAt(100, 200, c.nroot, c.jyou);
        drill.A_s = c.text;
        drill.DrawStackedFraction();
        EXPECT_EQ(Glyphs(), c.glyphs);
        EXPECT_EQ(Strokes(), c.strokes);
        EXPECT_EQ(drill.XT, c.xt);
        EXPECT_EQ(drill.NROOT, 0);
        EXPECT_EQ(drill.JYOU, 0);
        EXPECT_EQ(drill.A_s, kFrac);
    }
}

TEST_F(StackedFraction, RootCountersAreLeftForTheCaller) {
    PenAt(100, 200);
    drill.A_s = "!2" + kEnd + "/3" + kEnd;
    drill.DrawStackedFraction();
    EXPECT_EQ(drill.P, 1);
    EXPECT_EQ(drill.II, 2);
    EXPECT_EQ(drill.Y, 215);
}

// A "/" typed in the numerator after its root sign moves the numerator's end mark into the
// denominator: the root has no end mark in its part, and the walk must still end.
TEST_F(StackedFraction, RootWithoutEndMarkRunsToTheEndOfItsPart) {
    PenAt(100, 200);
    drill.A_s = "!2/3" + kEnd + "/5" + kEnd;  // numerator "!2/3", denominator "5"
    drill.DrawStackedFraction();
    const std::vector<Glyph> glyphs = {{"√", 108, 188}, {"２", 116, 188}, {"３", 100, 215}, {"÷", 116, 215},
                                       {"５", 132, 215}, {"―", 100, 200}, {"―", 116, 200}, {"―", 132, 200}};
    EXPECT_EQ(Glyphs(), glyphs);
    const std::vector<Stroke> strokes = {{116, 190, 132, 190}, {114, 190, 130, 190}};
    EXPECT_EQ(Strokes(), strokes);
}

TEST_F(StackedFraction, EachRootIsOverlinedOnceWhereItWasDrawn) {
    // Numerator "3/4", denominator "!5": the numerator's end mark stands before the root.
    PenAt(100, 200);
    drill.A_s = "3/4" + kEnd + "/!5" + kEnd;
    drill.DrawStackedFraction();
    // The denominator "4/!5" is drawn from 100: "√" at 132, "５" at 140.
    const std::vector<Stroke> strokes = {{140, 217, 156, 217}, {138, 217, 154, 217}};
    EXPECT_EQ(Strokes(), strokes);

    // Two roots in a part, each closed: a piece for every character under each.
    PenAt(0, 100);
    drill.A_s = "1/!2" + kEnd + "+!34" + kEnd;
    drill.DrawStackedFraction();
    const std::vector<Stroke> two = {{8, 117, 24, 117},  {6, 117, 22, 117},  {48, 117, 64, 117},
                                     {46, 117, 62, 117}, {62, 117, 78, 117}};
    EXPECT_EQ(Strokes(), two);
}

TEST_F(StackedFraction, OverlinePiecesSitAtThePen) {
    PenAt(200, 300, 22);
    drill.DrawBigRootOverline();
    EXPECT_EQ(drill.X_XX, 216);
    drill.NROOT = 2;
    drill.DrawBigRootOverline();
    drill.DrawRootOverline();
    drill.DrawRootOverlineStart();
    const std::vector<Stroke> strokes = {{216, 286, 232, 288, Shape::FilledBox},
                                         {200, 286, 216, 288, Shape::FilledBox},
                                         {198, 302, 214, 302},
                                         {208, 302, 224, 302}};
    EXPECT_EQ(Strokes(), strokes);
    for (const auto& c : calls) EXPECT_EQ(c.colour, 15);
    EXPECT_EQ(drill.X, 200);
    EXPECT_EQ(drill.Y, 300);
    EXPECT_EQ(drill.NROOT, 2);
}

TEST_F(StackedFraction, RemoveEndMarksLeavesTheRest) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {kEnd + "3" + kEnd + "/4" + kEnd + kEnd, "3/4"},
        {"12/5", "12/5"},
        {"", ""},
        {kEnd + kEnd + kEnd, ""},
    };
    for (const auto& c : cases) {
        drill.A_s = c.in;
        drill.RemoveEndMarks();
        EXPECT_EQ(drill.A_s, c.out);
    }
}
