#include "DisplayFixture.h"

using platform::J;
using platform::Shape;

using DrawFormulaTest = DisplayTest;

TEST_F(DrawFormulaTest, ActsOnMarksAndDrawsEveryOtherCharacter) {
    struct Case {
        const char* name;
        std::string text;
        float nroot, jyou;
        std::vector<Glyph> glyphs;  // pen at (100, 200)
        std::vector<Stroke> strokes;
        float x, nrootAfter, jyouAfter;
    } cases[] = {
        {"a blank takes a cell", " ", 0, 0, {}, {}, 116, 0, 0},
        {"a blank under a root gets its piece", " ", 1, 0, {}, {{98, 202, 114, 202}}, 116, 1, 0},
        {"a lone fraction mark is dropped", "3" + kFrac + "4", 0, 0, {{"３", 100, 200}, {"４", 116, 200}}, {}, 132, 0, 0},
        {"a last fraction mark is dropped", kFrac, 0, 0, {}, {}, 100, 0, 0},
        {"an empty fraction", kFrac + kFrac, 0, 0, {{"―", 100, 200}}, {}, 116, 0, 0},
        {"two fractions side by side", kFrac + "1/2" + kFrac + kFrac + "3/4" + kFrac, 0, 0,
         {{"１", 100, 188}, {"２", 100, 215}, {"―", 100, 200}, {"３", 116, 188}, {"４", 116, 215}, {"―", 116, 200}},
         {}, 132, 0, 0},
        {"a sign before a fraction", "-" + kFrac + "1/2" + kFrac + "=", 0, 0,
         {{"－", 100, 200}, {"１", 116, 188}, {"２", 116, 215}, {"―", 116, 200}, {"＝", 132, 200}}, {}, 148, 0, 0},
        {"a root as the last character", "!", 0, 0, {{"√", 100, 200}}, {{108, 202, 124, 202}}, 108, 1, 0},
        {"a big root as the last character", "#", 0, 0, {{"√", 100, 176, 2, 3}}, {}, 124, 2, 0},
        {"a root over two characters", "!23" + kEnd + "4", 0, 0,
         {{"√", 100, 200}, {"２", 108, 200}, {"３", 124, 200}, {"４", 140, 200}},
         {{108, 202, 124, 202}, {106, 202, 122, 202}, {122, 202, 138, 202}}, 156, 0, 0},
        {"a big root over a character", "#2", 0, 0, {{"√", 100, 176, 2, 3}, {"２", 124, 200}},
         {{124, 186, 140, 188, Shape::FilledBox}}, 140, 2, 0},
        {"a big root over a fraction", "#" + kFrac + "1/2" + kFrac, 0, 0,
         {{"√", 100, 176, 2, 3}, {"１", 124, 188}, {"２", 124, 215}, {"―", 124, 200}},
         {{124, 185, 140, 187, Shape::FilledBox}}, 140, 0, 0},
        {"a root left open from before", "5", 2, 0, {{"５", 100, 200}}, {{100, 186, 116, 188, Shape::FilledBox}}, 116, 2, 0},
        {"an end mark with no root", kEnd, 11, 0, {}, {}, 100, 0, 0},
        {"an exponent on a digit", "x^2", 0, 0, {{"χ", 100, 200}, {"2", 116, 196}}, {}, 132, 0, 0},
        {"an exponent twice is one", "^^2", 0, 0, {{"2", 100, 196}}, {}, 116, 0, 0},
        {"an exponent on a double-byte character", "^" + J("３"), 0, 0, {{"３", 100, 200}}, {}, 116, 0, 0},
        {"an exponent at the end stays pending", "2^", 0, 0, {{"２", 100, 200}}, {}, 116, 0, 1},
        {"an exponent takes the root sign", "^!2", 0, 0, {{"!", 100, 196}, {"２", 116, 200}},
         {{108, 202, 124, 202}, {114, 202, 130, 202}}, 132, 1, 0},
        {"an exponent takes the big root's sign, which stays pending", "^#2", 0, 0,
         {{"!", 100, 196}, {"２", 116, 200}}, {{132, 186, 148, 188, Shape::FilledBox}}, 132, 22, 0},
        {"a slash outside fraction marks", "1/2", 0, 0, {{"１", 100, 200}, {"÷", 116, 200}, {"２", 132, 200}}, {}, 148, 0, 0},
        {"a decimal", "3.5", 0, 0, {{"３", 100, 200}, {"．", 112, 200}, {"５", 116, 200}}, {}, 132, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PenAt(100, 200, c.nroot, c.jyou);
        drill.AA_s = c.text;
        drill.DrawFormula();
        EXPECT_EQ(Glyphs(), c.glyphs);
        EXPECT_EQ(Strokes(), c.strokes);
        EXPECT_EQ(drill.X, c.x);
        EXPECT_EQ(drill.Y, 200);
        EXPECT_EQ(drill.NROOT, c.nrootAfter);
        EXPECT_EQ(drill.JYOU, c.jyouAfter);
        EXPECT_EQ(drill.AA_s, "");
        EXPECT_EQ(drill.LEM, 0);
    }
}

TEST_F(DrawFormulaTest, EmptyTextDrawsNothingAndKeepsThePen) {
    drill.X = 100;
    drill.A_s = "kept";
    drill.LEM = 5;
    drill.DrawFormula();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(drill.X, 100);
    EXPECT_EQ(drill.A_s, "kept");
    EXPECT_EQ(drill.LEM, 0);
}

// "実" ends in the fraction mark's byte, "ま" in the box mark's, "ン" (0x83 0x93) in none, and
// some kanji end in the end mark's byte: none of them may act as a mark.
TEST_F(DrawFormulaTest, MarkBytesInsideDoubleByteCharactersAreNoMarks) {
    PenAt(100, 200);
    drill.AA_s = J("実ます") + kFrac + J("実/２") + kFrac;
    drill.DrawFormula();
    const std::vector<Glyph> glyphs = {{"実", 100, 200}, {"ま", 116, 200}, {"す", 132, 200},
                                       {"実", 148, 188}, {"２", 148, 215}, {"―", 148, 200}};
    EXPECT_EQ(Glyphs(), glyphs);
    EXPECT_TRUE(Strokes().empty());  // no box
    EXPECT_EQ(drill.X, 164);

    // A fraction mark followed only by such characters has no partner and is dropped.
    Clear();
    drill.X = 0;
    drill.AA_s = kFrac + "1/" + J("実");
    drill.DrawFormula();
    const std::vector<Glyph> plain = {{"１", 0, 200}, {"÷", 16, 200}, {"実", 32, 200}};
    EXPECT_EQ(Glyphs(), plain);
}

TEST_F(DrawFormulaTest, BoxedCharacterThenTheRestFromTheBoxEdge) {
    FrameAt(100, 200, 48, 27);
    drill.CCC2 = 13;
    drill.CCC3 = 2;
    drill.AA_s = kBox + "3+" + kFrac + "1/2" + kFrac;
    drill.DrawFormula();
    const std::vector<Glyph> glyphs = {{"３", 116, 204}, {"＋", 148, 200}, {"１", 164, 188}, {"２", 164, 215},
                                       {"―", 164, 200}};
    EXPECT_EQ(Glyphs(), glyphs);
    const std::vector<Stroke> strokes = {{100, 200, 148, 227, Shape::FilledBox}};
    EXPECT_EQ(Strokes(), strokes);
    EXPECT_EQ(calls[0].colour, 13);
    EXPECT_EQ(calls[0].fill, 2);
    EXPECT_EQ(drill.X, 180);
    EXPECT_EQ(drill.Y, 200);
    EXPECT_EQ(drill.AA_s, "");
}

TEST_F(DrawFormulaTest, BoxMarkAtTheEndDrawsAnEmptyBox) {
    FrameAt(100, 200, 32, 18);
    drill.AA_s = "1" + kBox;
    drill.DrawFormula();
    const std::vector<Stroke> strokes = {{116, 200, 148, 218, Shape::FilledBox}};
    EXPECT_EQ(Strokes(), strokes);
    EXPECT_EQ(drill.X, 148);
}

namespace {

// A program that frames the boxed character its own way.
class OwnFrameDrill : public LibraryDrill {
public:
    using LibraryDrill::LibraryDrill;
    void DrawBoxMark() override {
        framed.push_back(A_s);
        X = X + 32;
    }
    std::vector<std::string> framed;
};

}  // namespace

TEST(DrawFormulaBoxMark, ProgramsSendTheBoxMarkToTheirOwnFrame) {
    platform::HeadlessHost host;
    OwnFrameDrill drill(host);
    std::vector<platform::DrawCall> calls;
    drill.canvas.record = &calls;
    drill.X = 0;
    drill.Y = 50;
    drill.AA_s = kBox + "5" + kBox + "6+1";
    drill.DrawFormula();
    EXPECT_EQ(drill.framed, (std::vector<std::string>{"5", "6"}));
    ASSERT_EQ(calls.size(), 2u);  // "＋" and "１": no library box
    EXPECT_EQ(calls[0].x1, 64);
    EXPECT_EQ(calls[1].x1, 80);
    EXPECT_EQ(drill.X, 96);
}
