// The answer line: label, plain typing, the keys and what each one does.
#include <set>
#include <utility>

#include "tests/answer/AnswerFixture.h"

namespace {

class AnswerEntryTest : public AnswerTest {};

TEST_F(AnswerEntryTest, LabelEndsWhereTypingStarts) {
    // " ① " is three characters in four bytes: the label is placed by characters.
    EXPECT_FALSE(Answer(""));
    EXPECT_TRUE(Drawn({"答", 400, 576}));
    EXPECT_TRUE(Drawn({"①", 448, 576}));
    EXPECT_EQ(drill.X, 496);
    EXPECT_EQ(drill.Y, 576);
    EXPECT_EQ(drill.XW, 480);
    EXPECT_EQ(drill.CCC1, 15);
    const auto dots = Calls(platform::DrawCall::Circle, 15);
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.back().x1, 504);
    EXPECT_EQ(dots.back().y1, 584);

    calls.clear();
    drill.TANI_s[0] = "  ";
    drill.TANI_s[1] = Cp("　②　");
    EXPECT_FALSE(Answer(""));
    EXPECT_TRUE(Drawn({"答", 416, 576}));
    EXPECT_TRUE(Drawn({"②", 656, 576}));  // the text behind the field starts 160 px on, at 640
}

TEST_F(AnswerEntryTest, PlainTyping) {
    struct Case {
        const char* keys;
        const char* typed;  // AINP_s
        float x;            // the pen after it
        DrawnGlyph shown;   // one character as drawn
    };
    const Case cases[] = {
        {"12", "12", 528, {"２", 512, 576}},
        {"3.7", "3.7", 528, {"．", 508, 576}},       // the point takes no room
        {"3/", "3/", 528, {"÷", 512, 576}},          // "/" is stored as typed, shown as "÷"
        {"{F2}3", "3", 512, {"3", 496, 572}},        // raised and unconverted, nothing stored for F2
        {"3{F2}2", "32", 528, {"2", 512, 572}},
        {"{F2}{F2}34", "34", 528, {"3", 496, 572}},  // a second F2 raises nothing more
        {"{F2} 3", "3", 512, {"3", 496, 572}},       // an ignored key keeps the exponent
        {"{F2}{Enter}3", "3", 512, {"3", 496, 572}},
        {"{F2}{BS}3", "3", 512, {"3", 496, 572}},
        {"!", "!", 504, {"√", 496, 576}},
        {"{F3}", "!", 504, {"√", 496, 576}},
        {"#", "!", 520, {"√", 496, 552, 2, 3}},      // the big root sign, stored as "!"
        {"{F2}#", "!", 512, {"!", 496, 572}},
        {"aB~", "aB~", 544, {"△", 528, 576}},
        {"{F4}{F5}{F6}{F7}{F8}{F9}{F10}{F11}{F12}", "@[]&%'$?~", 640, {"△", 624, 576}},
        {" {Left}{Right}{Up}{Down}5", "5", 512, {"５", 496, 576}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        calls.clear();
        EXPECT_FALSE(Answer(c.keys));
        EXPECT_EQ(drill.AINP_s, c.typed);
        EXPECT_EQ(drill.X, c.x);
        EXPECT_EQ(drill.FF, 2);
        EXPECT_TRUE(Drawn(c.shown)) << c.shown;
    }
}

TEST_F(AnswerEntryTest, FunctionKeysShowTheirMathsGlyphs) {
    EXPECT_FALSE(Answer("{F4}{F5}{F6}{F7}{F8}{F9}{F10}{F11}{F12}"));
    const char* shown[] = {"±", "≦", "≧", "π", "°", "∠", "≡", "∽", "△"};
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(Drawn({shown[i], 496.0f + 16 * i, 576})) << shown[i];
}

TEST_F(AnswerEntryTest, RootStateAfterTheRootKeys) {
    struct Case {
        const char* keys;
        float nroot;
    };
    for (const Case& c : {Case{"!", 1}, {"#", 2}, {"{F2}#", 22}, {"!2{Enter}", 0}, {"#2{Enter}", 0},
                          {"{F2}#2{Enter}", 0}, {"{Enter}", 0}, {"{F1}", 0}}) {
        EXPECT_FALSE(Answer(c.keys));
        EXPECT_EQ(drill.NROOT, c.nroot) << c.keys;
    }
}

TEST_F(AnswerEntryTest, EnterClosesARootBeforeItEndsTheField) {
    OneField("!2+1");
    EXPECT_TRUE(Answer("{F3}2{Enter}+1{Enter}"));
    EXPECT_EQ(drill.FF, 2);
    EXPECT_EQ(drill.A_s, "!2+1");
    EXPECT_EQ(drill.AINP_s, "");
    EXPECT_EQ(drill.I_s, "");
    // The start piece behind the sign and one piece over "２"; "＋" and "１" come after the close.
    std::set<std::pair<float, float>> overlines;
    for (const auto& c : Calls(platform::DrawCall::Line, 15))
        if (c.shape == platform::Shape::Line && c.y1 == 578) overlines.insert({c.x1, c.x2});
    EXPECT_EQ(overlines, (std::set<std::pair<float, float>>{{504, 520}, {502, 518}}));

    // A big root still waiting for its sign closes like any other root: the answer ends only
    // through its field end. The exponent key drew the "!" raised, as typed, instead of the sign,
    // so the text keeps a mark there and is no root of 2.
    OneField("!2");
    EXPECT_TRUE(Answer("{F2}#2{Enter}{Enter}"));
    EXPECT_EQ(drill.FF, 1);
    EXPECT_EQ(drill.KKAI_s[1], "\x1E!2");
    EXPECT_EQ(drill.NROOT, 0);
}

TEST_F(AnswerEntryTest, EnterOnAnEmptyEntryIsIgnored) {
    EXPECT_FALSE(Answer("{Enter}!{BS}{Enter}"));
    EXPECT_EQ(drill.AINP_s, "");
    EXPECT_EQ(drill.X, 496);
}

TEST_F(AnswerEntryTest, ClearKeyStartsTheAnswerAgain) {
    OneField("5");
    EXPECT_TRUE(Answer("12{F1}3{Esc}5{Enter}"));
    EXPECT_EQ(drill.A_s, "5");
    EXPECT_EQ(drill.FF, 2);
    int lineErases = 0;
    for (const auto& c : Calls(platform::DrawCall::Line, 0))
        if (c.shape == platform::Shape::FilledBox && c.x1 == 480 && c.y1 == 552 && c.x2 == 1600) ++lineErases;
    EXPECT_EQ(lineErases, 2);
}

// Whatever a finished answer drew, the next attempt's line starts as clean as the first did.
TEST_F(AnswerEntryTest, TheNextAttemptErasesEverythingTheAnswerDrew) {
    std::vector<uint8_t> screen;  // at the first wait of an attempt
    host.onWait = [&](const platform::Canvas& canvas) {
        if (screen.empty()) canvas.Composite(screen);
    };
    EXPECT_FALSE(Answer(""));
    const std::vector<uint8_t> fresh = screen;
    const char* answers[] = {
        "{F1}5{Enter}{F2}#{Enter}{Enter}",  // a raised big root sign in a numerator reaches highest
        "{F1}4{Enter}#3{Enter}{Enter}",
        "{F1}#5{Enter}3{Enter}{Enter}",
        "#{F1}25{Enter}3{Enter}{Enter}",
        "{F2}#5{Enter}{Enter}",
        "1.5!2{Enter}{Enter}",
    };
    for (const char* keys : answers) {
        SCOPED_TRACE(keys);
        OneField("1");
        EXPECT_TRUE(Answer(keys));
        screen.clear();
        EXPECT_FALSE(Answer(""));
        EXPECT_TRUE(screen == fresh);
    }
}

TEST_F(AnswerEntryTest, TypingStopsAtTheRightEndButTheEntryStays) {
    const std::string ones(39, '1');
    EXPECT_FALSE(Answer(ones + "1{F1}#{F2}"));
    EXPECT_EQ(drill.AINP_s, ones);
    EXPECT_EQ(drill.X, 1120);
    EXPECT_EQ(drill.FF, 2);
    EXPECT_EQ(drill.NROOT, 0);
    EXPECT_EQ(drill.JYOU, 0);

    OneField(std::string(38, '1') + "2");
    EXPECT_TRUE(Answer(ones + "9{BS}2{Enter}"));
    EXPECT_EQ(drill.FF, 2);

    // A root sign leaves the pen off the cell grid; the line still ends at 1120.
    EXPECT_FALSE(Answer("!" + ones + "5"));
    EXPECT_EQ(drill.X, 1128);
    EXPECT_EQ(drill.AINP_s, "!" + ones);
}

// A decimal point takes no room and a root sign half a cell, so points between root signs leave
// the pen far from the line's end: the field stops at 78 items instead (as many as half cells
// fit), and the entry stays, to be corrected and answered.
TEST_F(AnswerEntryTest, PointsAndRootSignsStopAtTheCountButTheEntryStays) {
    std::string narrow;
    for (int i = 0; i < 250; ++i) narrow += "!.";
    EXPECT_FALSE(Answer("1" + narrow + "5{F1}"));
    EXPECT_EQ(drill.AINP_s, "1" + narrow.substr(0, 77));
    EXPECT_EQ(drill.X, 824);
    EXPECT_EQ(drill.FF, 2);

    std::string takeBack;
    for (int i = 0; i < 77; ++i) takeBack += "{BS}";
    OneField("15");
    EXPECT_TRUE(Answer("1" + narrow + takeBack + "5{Enter}"));
    EXPECT_EQ(drill.FF, 2);
}

// A second point would be drawn on the first: it is not typed, and the line shows the same
// pixels as with one point.
TEST_F(AnswerEntryTest, APointOnAPointIsNotTyped) {
    EXPECT_FALSE(Answer("4.3"));
    const std::vector<DrawnGlyph> onePoint = Glyphs();
    calls.clear();
    EXPECT_FALSE(Answer("4...3"));
    EXPECT_EQ(Glyphs(), onePoint);
    EXPECT_EQ(drill.AINP_s, "4.3");
    EXPECT_EQ(drill.TypedGlyphs.size(), 3u);
}

// The glyphs a key draws again do not grow with what was typed before it, though points and root
// signs stand close enough for each erase to cut into its neighbours.
TEST_F(AnswerEntryTest, AKeyRedrawsNoMoreAfterManyPoints) {
    size_t beforeLastKey = 0, atLastWait = 0;
    host.onWait = [&](const platform::Canvas&) {
        beforeLastKey = atLastWait;
        atLastWait = calls.size();
    };
    auto glyphsOfLastKey = [&](int pairs) {
        calls.clear();
        atLastWait = 0;
        std::string narrow;
        for (int i = 0; i < pairs; ++i) narrow += "!.";
        EXPECT_FALSE(Answer("1" + narrow + "{BS}"));
        int glyphs = 0;
        for (size_t i = beforeLastKey; i < atLastWait; ++i)
            glyphs += calls[i].kind == platform::DrawCall::Symbol && !calls[i].text.empty();
        return glyphs;
    };
    const int few = glyphsOfLastKey(3);
    EXPECT_GT(few, 0);
    EXPECT_EQ(glyphsOfLastKey(38), few);
}

TEST_F(AnswerEntryTest, TextBehindTheFieldIsWipedWhenTheTypingReachesIt) {
    auto wipes = [&] {
        int n = 0;
        for (const auto& c : Calls(platform::DrawCall::Line, 0))
            if (c.shape == platform::Shape::FilledBox && c.x2 - c.x1 == 960) ++n;
        return n;
    };
    EXPECT_FALSE(Answer("12345678"));
    EXPECT_EQ(wipes(), 0);
    EXPECT_FALSE(Answer("123456789"));
    EXPECT_EQ(wipes(), 1);
    calls.clear();
    // After a root sign the pen passes 640 without landing on it.
    EXPECT_FALSE(Answer("!123456789"));
    EXPECT_EQ(wipes(), 1);
}

TEST_F(AnswerEntryTest, SpecialLetterFlag) {
    struct Case {
        const char* key;
        float flag;
    };
    for (const Case& c : {Case{"Q", 1}, {"@", 1}, {"S", 1}, {"[", 1}, {"q", 0}, {"A", 0}, {"1", 0}, {" ", 0}}) {
        drill.I_s = c.key;
        drill.FlagSpecialLetter();
        EXPECT_EQ(drill.FKIG, c.flag) << c.key;
    }
}

}  // namespace
