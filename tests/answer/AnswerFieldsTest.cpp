// Ending answer fields: the text behind each field, and with two fields a mark for each.
#include "tests/answer/AnswerFixture.h"

namespace {

// The field marks are drawn in the colour of the big result mark, visible on the black line.
constexpr int kMark = 5;

class AnswerFieldsTest : public AnswerTest {
protected:
    int Circles() const { return static_cast<int>(Calls(platform::DrawCall::Circle, kMark).size()); }
    int CrossStrokes() const { return static_cast<int>(Calls(platform::DrawCall::Line, kMark).size()); }
};

TEST_F(AnswerFieldsTest, OneFieldGetsNoMark) {
    OneField("-3");
    EXPECT_TRUE(Answer("-3{Enter}"));
    EXPECT_EQ(drill.FF, 2);
    EXPECT_EQ(drill.KKAI_s[1], "-3");
    EXPECT_EQ(drill.XW_a[1], 528);
    EXPECT_EQ(drill.XW, 480);
    EXPECT_EQ(drill.YW, 576);
    EXPECT_EQ(drill.X, 560);  // after the two full-width blanks behind the field
    EXPECT_EQ(drill.KOTAE_SU1, 1);
    EXPECT_EQ(Circles() + CrossStrokes(), 0);

    OneField("-3");
    EXPECT_TRUE(Answer("+3{Enter}"));
    EXPECT_EQ(drill.FF, 1);
}

TEST_F(AnswerFieldsTest, TwoFieldsAreMarkedAndJudgedFieldByField) {
    struct Case {
        const char* keys;
        float verdict;
        int circles, crosses;
        const char* joined;
    };
    const Case cases[] = {
        {"+8{Enter}-8{Enter}", 2, 2, 0, "8-8"},  // the "+" form of a field is stored plain
        {"8{Enter}-8{Enter}", 2, 2, 0, "8-8"},
        {"8-{Enter}8{Enter}", 1, 0, 2, "8-8"},   // joins to the accepted text, yet both fields are wrong
        {"9{Enter}-8{Enter}", 1, 1, 1, "9-8"},
        {"8{Enter}{Enter}{Esc}8{Enter}-8{Enter}", 2, 3, 0, "8-8"},  // Enter on the empty second field waits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        calls.clear();
        TwoFields("8", "+8", "-8", "");
        EXPECT_TRUE(Answer(c.keys));
        EXPECT_EQ(drill.FF, c.verdict);
        EXPECT_EQ(drill.A_s, c.joined);
        EXPECT_EQ(Circles(), c.circles);
        EXPECT_EQ(CrossStrokes(), 2 * c.crosses);
    }
}

TEST_F(AnswerFieldsTest, SecondFieldIsTypedAfterTheFirstFieldsText) {
    TwoFields("8", "+8", "-8", "");
    EXPECT_TRUE(Answer("+8{Enter}-8{Enter}"));
    // Field 1 ended at 528: its circle there, "②" after it, field 2 typed from 576.
    EXPECT_EQ(drill.XW_a[1], 528);
    EXPECT_TRUE(Drawn({"②", 544, 576}));
    EXPECT_TRUE(Drawn({"－", 576, 576}));
    EXPECT_EQ(drill.XW, 576);
    EXPECT_EQ(drill.XW_a[2], 608);
    const auto circles = Calls(platform::DrawCall::Circle, kMark);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].x1, 520);
    EXPECT_EQ(circles[0].y1, 585);
    EXPECT_EQ(circles[0].x2, 15);
    EXPECT_EQ(circles[1].x1, 600);
    EXPECT_EQ(drill.KKAI_s[1], "8");
    EXPECT_EQ(drill.KKAI_s[2], "-8");

    // A cross over the last typed cell and the first cell behind it.
    calls.clear();
    TwoFields("8", "+8", "-8", "");
    EXPECT_TRUE(Answer("7{Enter}-8{Enter}"));
    const auto strokes = Calls(platform::DrawCall::Line, kMark);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].x1, 496);
    EXPECT_EQ(strokes[0].y1, 576);
    EXPECT_EQ(strokes[0].x2, 528);
    EXPECT_EQ(strokes[0].y2, 603);
}

TEST_F(AnswerFieldsTest, FieldCountsOutsideTheBlockStayInBounds) {
    // The block has room for five fields; a larger count ends at the fifth.
    drill.KOTAE_SU = 9;
    for (int k = 1; k <= 5; ++k) drill.TKAI_s[k][1] = "1";
    EXPECT_TRUE(Answer("1{Enter}1{Enter}1{Enter}1{Enter}1{Enter}"));
    EXPECT_EQ(drill.A_s, "11111");
    EXPECT_EQ(drill.FF, 2);
}

}  // namespace
