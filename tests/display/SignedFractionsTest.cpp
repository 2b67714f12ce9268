#include "DisplayFixture.h"

using platform::J;
using platform::Shape;

using SignedFraction = DisplayTest;

TEST_F(SignedFraction, SignInItsOwnCellBeforeTheFraction) {
    struct Case {
        const char* text;
        std::vector<Glyph> glyphs;  // pen at (100, 200)
        float x, xt;
    } cases[] = {
        {"-12/5",
         {{"１", 116, 188}, {"２", 132, 188}, {"－", 100, 200}, {"５", 124, 215}, {"―", 116, 200}, {"―", 132, 200}},
         132, 148},
        {"3/4", {{"３", 100, 188}, {"４", 100, 215}, {"―", 100, 200}}, 100, 116},
        {"=3/12",
         {{"３", 124, 188}, {"＝", 100, 200}, {"１", 116, 215}, {"２", 132, 215}, {"―", 116, 200}, {"―", 132, 200}},
         132, 148},
        {"-7/1", {{"－", 100, 200}, {"７", 116, 200}}, 132, 132},
        {"-7", {{"－", 100, 200}, {"７", 116, 200}}, 132, 132},
        {"/", {{"―", 100, 200}}, 100, 116},
        {"1 2/5", {{"１", 100, 188}, {"２", 116, 188}, {"５", 116, 215}, {"―", 100, 200}, {"―", 116, 200}, {"―", 132, 200}},
         132, 148},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PenAt(100, 200);
        drill.A_s = c.text;
        drill.DrawSignedStackedFraction();
        EXPECT_EQ(Glyphs(), c.glyphs);
        EXPECT_EQ(drill.X, c.x);
        EXPECT_EQ(drill.XT, c.xt);
        EXPECT_EQ(drill.Y, 200);
    }
}

TEST_F(SignedFraction, UnderlinedQText) {
    PenAt(64, 99);
    drill.A_s = "3";
    drill.DrawUnderlinedQText();
    EXPECT_EQ(Glyphs(), (std::vector<Glyph>{{"Ｑ", 64, 99}, {"３", 80, 99}}));
    EXPECT_EQ(Strokes(), std::vector<Stroke>{(Stroke{72, 115, 96, 115})});
    EXPECT_EQ(drill.XT, 96);
    EXPECT_EQ(drill.X, 64);
    EXPECT_EQ(drill.Y, 99);
}

TEST_F(SignedFraction, SimplifySquareRoot) {
    struct Case {
        float given, factor, left;
        std::string factorText, simplified, givenText, remaining;
    } cases[] = {
        {12, 2, 3, "2", "2!3" + kEnd, "!12" + kEnd + "=", "!3" + kEnd},
        {72, 6, 2, "6", "6!2" + kEnd, "!72" + kEnd + "=", "!2" + kEnd},
        {16, 4, 1, "4", "4" + kEnd, "!16" + kEnd + "=", kEnd},
        {5, 1, 5, "", "!5" + kEnd, "", "!5" + kEnd},
        {1, 1, 1, "1", "1" + kEnd, "", kEnd},
        {10201, 1, 10201, "", "!10201" + kEnd, "", "!10201" + kEnd},
        // Every square divides 0: nothing is taken out, and the search ends.
        {0, 1, 0, "", "!0" + kEnd, "", "!0" + kEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        drill.R1B = c.given;
        drill.SimplifySquareRoot();
        EXPECT_EQ(drill.R1A, c.factor);
        EXPECT_EQ(drill.R1B, c.left);
        EXPECT_EQ(drill.R1B1, c.given);
        EXPECT_EQ(drill.R1I, 101);
        EXPECT_EQ(drill.R1A_s, c.factorText);
        EXPECT_EQ(drill.RAB_s, c.simplified);
        EXPECT_EQ(drill.RABM_s, c.givenText);
        EXPECT_EQ(drill.R1B_s, c.remaining);
    }
    drill.R1B = 12;
    drill.SimplifySquareRoot();
    EXPECT_EQ(drill.R1B1_s, "! 3");  // keeps its blank
}

// The simplified texts draw as a root with its overline.
TEST_F(SignedFraction, SimplifiedRootDraws) {
    drill.R1B = 12;
    drill.SimplifySquareRoot();
    PenAt(0, 100);
    drill.AA_s = drill.RABM_s + drill.RAB_s;
    drill.DrawFormula();
    const std::vector<Glyph> glyphs = {{"√", 0, 100},  {"１", 8, 100},  {"２", 24, 100},
                                       {"＝", 40, 100}, {"２", 56, 100}, {"√", 72, 100}, {"３", 80, 100}};
    EXPECT_EQ(Glyphs(), glyphs);
    EXPECT_EQ(Strokes().size(), 5u);  // two start pieces and one piece per digit under a root
    EXPECT_EQ(drill.NROOT, 0);
}
