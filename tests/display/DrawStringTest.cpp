#include "DisplayFixture.h"

using platform::J;

using DrawStringTest = DisplayTest;

TEST_F(DrawStringTest, PlacesEachCharacterInItsCell) {
    struct Case {
        const char* name;
        std::string text;
        float jyou, nroot;
        std::vector<Glyph> glyphs;  // pen at (100, 200)
        float xt, jyouAfter, nrootAfter;
    } cases[] = {
        {"empty", "", 1, 0, {}, 116, 0, 0},
        {"blanks only", "   ", 0, 0, {}, 116, 0, 0},
        {"digits", "12", 0, 0, {{"１", 100, 200}, {"２", 116, 200}}, 132, 0, 0},
        {"blank inside", "1 2", 0, 0, {{"１", 100, 200}, {"２", 116, 200}}, 132, 0, 0},
        {"decimal", "3.5", 0, 0, {{"３", 100, 200}, {"．", 112, 200}, {"５", 116, 200}}, 132, 0, 0},
        {"root sign", "!2", 0, 0, {{"√", 100, 200}, {"２", 108, 200}}, 124, 0, 0},
        {"exponent", "23", 1, 0, {{"2", 100, 196}, {"３", 116, 200}}, 132, 0, 0},
        {"big root", "!", 0, 22, {{"√", 100, 176, 2, 3}}, 124, 0, 2},
        {"only the first root is big", "!!", 0, 22, {{"√", 100, 176, 2, 3}, {"√", 124, 200}}, 132, 0, 2},
        {"exponent spends the big root's sign", "!", 1, 22, {{"!", 100, 196}}, 116, 0, 22},
        {"root key pending", "!", 0, 11, {{"√", 100, 200}}, 108, 0, 11},
        {"root open", "!", 0, 1, {{"√", 100, 200}}, 108, 0, 1},
        {"bar cells", kFrac + kFrac + kFrac, 0, 0, {{"―", 100, 200}, {"―", 116, 200}, {"―", 132, 200}}, 148, 0, 0},
        {"double-byte as they are", J("（－３）"), 0, 0,
         {{"（", 100, 200}, {"－", 116, 200}, {"３", 132, 200}, {"）", 148, 200}}, 164, 0, 0},
        {"full-width point and root", J("１．５√"), 0, 0,
         {{"１", 100, 200}, {"．", 112, 200}, {"５", 116, 200}, {"√", 132, 200}}, 140, 0, 0},
        {"unconverted marks sit higher", "^#", 0, 0, {{"^", 100, 196}, {"#", 116, 196}}, 132, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PenAt(100, 200, c.nroot, c.jyou);
        drill.A_s = c.text;
        drill.DrawString();
        EXPECT_EQ(Glyphs(), c.glyphs);
        EXPECT_EQ(drill.XT, c.xt);
        EXPECT_EQ(drill.JYOU, c.jyouAfter);
        EXPECT_EQ(drill.NROOT, c.nrootAfter);
        EXPECT_EQ(drill.X, 100);
        EXPECT_EQ(drill.Y, 200);
        EXPECT_EQ(drill.A_s.find(' '), std::string::npos);
    }
}

TEST_F(DrawStringTest, DrawsInTheTextColour) {
    drill.CCC1 = 9;
    drill.A_s = "7";
    drill.DrawString();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].colour, 9);
}

TEST_F(DrawStringTest, BigRootSignLeavesItsCorner) {
    PenAt(40, 300, 22);
    drill.A_s = "!";
    drill.DrawString();
    EXPECT_EQ(drill.XXT, 40);
    EXPECT_EQ(drill.YYT, 276);
}

TEST_F(DrawStringTest, StripSpacesRemovesHalfWidthBlanksOnly) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {" 3", "3"}, {"1 2 ", "12"}, {"", ""}, {"   ", ""}, {J("１　２"), J("１　２")}, {J("実 ま"), J("実ま")},
    };
    for (const auto& c : cases) {
        drill.A_s = c.in;
        drill.StripSpaces();
        EXPECT_EQ(drill.A_s, c.out) << platform::ToUtf8(c.in);
        EXPECT_EQ(drill.X9_s, c.out);
        EXPECT_EQ(drill.KB8, static_cast<float>(c.in.size()));
        EXPECT_EQ(drill.IB8, c.in.empty() ? 2 : c.in.size() + 1);
    }
}
