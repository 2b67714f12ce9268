// Backspace and Delete: each takes back the last thing typed, from the text and the screen.
#include <vector>

#include "tests/answer/AnswerFixture.h"

namespace {

class AnswerBackspaceTest : public AnswerTest {
protected:
    // The picture at every wait for a key.
    void RecordScreens() {
        host.onWait = [this](const platform::Canvas& canvas) {
            screens.emplace_back();
            canvas.Composite(screens.back());
        };
    }
    std::vector<std::vector<uint8_t>> screens;
};

TEST_F(AnswerBackspaceTest, TakingEverythingBackLeavesTheLineAsItWas) {
    // Each ends with the entry empty again, the pen back at the first cell.
    const char* scripts[] = {
        "1{BS}",
        "3.7{BS}{BS}{BS}",
        "3..{BS}{BS}{BS}",
        "!2{BS}{BS}",
        "2!{BS}{BS}",
        "#5{BS}{BS}",
        "{F2}#5{BS}{BS}",
        "{F2}3{BS}",
        "-{F1}4{Enter}3{Enter}{BS}{BS}",
        "{F1}4{Enter}3{Enter}7{BS}{BS}",
        "!{F1}2{Enter}{Enter}3{Enter}{BS}{BS}",
        "#{F1}25{Enter}3{Enter}{BS}{BS}",
        "{F1}{F2}#3{Enter}4{Enter}{BS}",  // a waiting big root drawn in the denominator reaches far below
        "{F1}12{Enter}3{BS}{BS}{BS}{BS}{BS}",
        "{F1}{F3}2{BS}{BS}{BS}",
        "{F1}#{BS}{BS}",
        "5{F1}{BS}{BS}",
        "1!2.3#4{F1}5{Enter}6{Enter}7{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}",
        "123456789.!#0{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        screens.clear();
        RecordScreens();
        EXPECT_FALSE(Answer(script));
        EXPECT_EQ(drill.AINP_s, "");
        EXPECT_EQ(drill.X, 496);
        EXPECT_EQ(drill.Y, 576);
        EXPECT_EQ(drill.FF, 2);
        EXPECT_EQ(drill.NROOT, 0);
        ASSERT_GE(screens.size(), 2u);
        // The unit text is blank, so the line looks as it did before the first key.
        EXPECT_TRUE(screens.front() == screens.back());
    }
}

TEST_F(AnswerBackspaceTest, PlainEntryStepsBackByWhatEachCharacterTook) {
    struct Case {
        const char* keys;
        const char* typed;
        float x, nroot;
    };
    const Case cases[] = {
        {"12{BS}", "1", 512, 0},
        {"12{Del}", "1", 512, 0},
        {"3.{BS}", "3", 512, 0},      // the point took no room
        {"3!{BS}", "3", 512, 0},      // the root sign half a cell, and its root goes with it
        {"!2!{BS}", "!2", 520, 1},    // the root opened before stays open
        {"3#{BS}", "3", 512, 0},      // the big root sign 24 px
        {"#2{BS}", "!", 520, 2},
        {"!Q{BS}", "!", 504, 0},      // a "Q" taken back closes the root, as it always has
        {"!q{BS}", "!", 504, 1},
        {"5{F1}4{Enter}3{Enter}{BS}", "5", 512, 0},  // a finished fraction goes as a whole
        {"5{F1}4{Enter}3{Enter}7{BS}", "5\xDD" "3\xDD/4\xDD\xDD", 528, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_FALSE(Answer(c.keys));
        EXPECT_EQ(drill.AINP_s, c.typed);
        EXPECT_EQ(drill.X, c.x);
        EXPECT_EQ(drill.NROOT, c.nroot);
        EXPECT_EQ(drill.FF, 2);
    }
}

TEST_F(AnswerBackspaceTest, InsideAFraction) {
    struct Case {
        const char* keys;
        float ff, x, y, nroot;
        const char *denominator, *numerator;
        const char* typed = "";  // AINP_s, which a fraction leaves alone until it is finished
    };
    const Case cases[] = {
        {"{F1}{BS}", 2, 496, 576, 0, "", nullptr},                       // cancelled at once
        {"{F1}12{BS}", 3, 512, 590, 0, "1", nullptr},
        {"{F1}12{Enter}{BS}", 3, 528, 590, 0, "12", ""},                 // back to the denominator's end
        {"{F1}12{Enter}{BS}{BS}", 3, 512, 590, 0, "1", ""},
        {"{F1}12{Enter}{BS}3{Enter}{BS}{BS}", 3, 528, 590, 0, "12", ""},
        {"{F1}12{Enter}{BS}{Enter}{BS}{BS}", 3, 512, 590, 0, "1", ""},    // one end mark, however often ended
        {"{F1}{Enter}{BS}{BS}", 2, 496, 576, 0, "", ""},                 // an empty denominator: cancelled
        {"{F1}4{Enter}3{BS}", 1, 496, 564, 0, "4\xDD", ""},
        {"{F1}4{Enter}32{BS}", 1, 512, 564, 0, "4\xDD", "3"},
        // The root state comes back as it was when the denominator was ended.
        {"#{F1}2{Enter}{BS}{BS}", 3, 520, 590, 2, "", "", "!"},
        {"{F1}{F3}2{Enter}{Enter}{BS}{BS}", 3, 512, 590, 0, "!", ""},
        {"{F1}{F3}{BS}", 3, 496, 590, 0, "", nullptr},                   // the root sign takes its root back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_FALSE(Answer(c.keys));
        EXPECT_EQ(drill.FF, c.ff);
        EXPECT_EQ(drill.X, c.x);
        EXPECT_EQ(drill.Y, c.y);
        EXPECT_EQ(drill.NROOT, c.nroot);
        if (c.ff != 2) {
            EXPECT_EQ(drill.UB_s, c.denominator);
        }
        if (c.numerator) {
            EXPECT_EQ(drill.UC_s, c.numerator);
        }
        EXPECT_EQ(drill.AINP_s, c.typed);
    }
}

}  // namespace
