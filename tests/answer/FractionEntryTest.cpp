// Stacked fractions on the answer line: denominator first, then numerator, then drawn again.
#include "tests/answer/AnswerFixture.h"

namespace {

class FractionEntryTest : public AnswerTest {};

TEST_F(FractionEntryTest, MinusAndAFractionGiveTheStackedFractionAndItsText) {
    EXPECT_FALSE(Answer("-{F1}4{Enter}3{Enter}"));
    EXPECT_EQ(drill.AINP_s, "-" + kEnd + "3" + kEnd + "/4" + kEnd + kEnd);
    EXPECT_EQ(drill.FF, 2);
    EXPECT_EQ(drill.X, 528);
    EXPECT_EQ(drill.Y, 576);
    EXPECT_TRUE(Drawn({"－", 496, 576}));
    // The redrawn fraction: numerator above, bar on the row, denominator below.
    EXPECT_EQ(Last("３"), (DrawnGlyph{"３", 512, 564}));
    EXPECT_EQ(Last("４"), (DrawnGlyph{"４", 512, 591}));
    EXPECT_EQ(Last("―"), (DrawnGlyph{"―", 512, 576}));

    OneField("-3/4");
    EXPECT_TRUE(Answer("-{F1}4{Enter}3{Enter}{Enter}"));
    EXPECT_EQ(drill.KKAI_s[1], "-3/4");
    EXPECT_EQ(drill.A_s, "-3/4");
    EXPECT_EQ(drill.FF, 2);
}

TEST_F(FractionEntryTest, PartsAsTheyAreTyped) {
    EXPECT_FALSE(Answer("{F1}"));
    EXPECT_EQ(drill.FF, 3);
    EXPECT_EQ(drill.UBX, 496);
    EXPECT_EQ(drill.Y, 588);
    for (float x : {496, 512, 528}) EXPECT_TRUE(Drawn({"―", x, 576})) << x;

    EXPECT_FALSE(Answer("{F1}12{Enter}"));
    EXPECT_EQ(drill.UB_s, "12" + kEnd);
    EXPECT_EQ(drill.UBXO, 528);
    EXPECT_EQ(drill.FF, 1);
    EXPECT_EQ(drill.X, 496);
    EXPECT_EQ(drill.Y, 564);
    EXPECT_EQ(drill.AINP_s, "");

    // Inside a part F1 is an ordinary key, drawn as typed.
    EXPECT_FALSE(Answer("{F1}{F1}"));
    EXPECT_EQ(drill.UB_s, "\\");
    EXPECT_EQ(Last("\\"), (DrawnGlyph{"\\", 496, 584}));
}

TEST_F(FractionEntryTest, FinishedFractions) {
    struct Case {
        const char* keys;
        std::string typed;
        float x;
        std::vector<DrawnGlyph> glyphs;  // drawn by the finish
    };
    const Case cases[] = {
        {"{F1}{Enter}{Enter}", kEnd + kEnd + "/" + kEnd + kEnd, 512, {{"―", 496, 576}}},
        {"{F1}12{Enter}1{Enter}", kEnd + "1" + kEnd + "/12" + kEnd + kEnd, 528,
         {{"１", 504, 564}, {"１", 496, 591}, {"２", 512, 591}, {"―", 496, 576}, {"―", 512, 576}}},
        {"{F1}4{Enter}123{Enter}", kEnd + "123" + kEnd + "/4" + kEnd + kEnd, 544, {{"４", 512, 591}}},
        {"7{F1}2{Enter}1{Enter}", "7" + kEnd + "1" + kEnd + "/2" + kEnd + kEnd, 528, {{"１", 512, 564}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        calls.clear();
        EXPECT_FALSE(Answer(c.keys));
        EXPECT_EQ(drill.AINP_s, c.typed);
        EXPECT_EQ(drill.X, c.x);
        EXPECT_EQ(drill.FF, 2);
        for (const auto& g : c.glyphs) EXPECT_TRUE(Drawn(g)) << g;
    }
}

TEST_F(FractionEntryTest, RootsInsideParts) {
    // The first Enter only closes the root; the second ends the denominator.
    EXPECT_FALSE(Answer("{F1}{F3}2{Enter}3{Enter}"));
    EXPECT_EQ(drill.UB_s, "!23" + kEnd);
    EXPECT_EQ(drill.FF, 1);
    EXPECT_EQ(drill.NROOT, 0);

    // A big root open on the line gives the finished fraction a thick overline and ends there.
    calls.clear();
    EXPECT_FALSE(Answer("#{F1}2{Enter}1{Enter}"));
    EXPECT_EQ(drill.NROOT, 0);
    EXPECT_EQ(drill.FF, 2);
    bool thick = false;
    for (const auto& c : Calls(platform::DrawCall::Line, 15))
        if (c.shape == platform::Shape::FilledBox && c.x1 == 520 && c.y1 == 561) thick = true;
    EXPECT_TRUE(thick);
}

}  // namespace
