// The verdict: the typed text, blanks removed, equal byte for byte to an accepted answer.
#include "tests/answer/AnswerFixture.h"

namespace {

class CompareAnswerTest : public AnswerTest {};

TEST_F(CompareAnswerTest, OneFieldIsComparedExactly) {
    struct Case {
        const char *skai, *tkai1, *tkai2, *typed;
        float verdict;
    };
    const Case cases[] = {
        {"5", "+5", "", "5", 2},       {"5", "+5", "", "+5", 2},      {"5", "+5", "", "05", 1},
        {"5", "+5", "", "5.0", 1},     {"5", "+5", "", "(5)", 1},     {"-5", "", "", "-5", 2},
        {"-5", "", "", "(-5)", 1},     {"-5", "", "", "+-5", 1},      {"0.5", "", "", ".5", 1},
        {"2.5", "", "", "2.50", 1},    {"-3/4", "", "", "3/-4", 1},   {"x", "", "", "X", 1},
        {"-5", "", "", " - 5 ", 2},    {"-5", "", "-5,-5", "-5,-5", 2},
        // An empty accepted text never matches, and neither does one holding a blank.
        {"-5", "", "", "", 1},         {"7", "+ 7", "", "+7", 1},
    };
    for (const Case& c : cases) {
        OneField(c.skai, c.tkai1);
        drill.TKAI2_s = c.tkai2;
        drill.AINP_s = c.typed;
        drill.CompareAnswer();
        EXPECT_EQ(drill.FF, c.verdict) << "typed \"" << c.typed << "\" against " << c.skai;
        EXPECT_EQ(drill.A_s, drill.AINP_s);
    }
}

TEST_F(CompareAnswerTest, SeveralFieldsAreRightOnlyWhenEveryFieldIs) {
    TwoFields("12", "+12", "3", "+3");
    struct Case {
        const char *first, *second;
        float verdict;
    };
    // The field end stores a right field as its plain text; "1" and "23" join to SKAI_s all the same.
    for (const Case& c : {Case{"12", "3", 2}, {"1", "23", 1}, {"12", "4", 1}, {"+12", "3", 2}}) {
        drill.KKAI_s[1] = c.first;
        drill.KKAI_s[2] = c.second;
        drill.AINP_s = std::string(c.first) + c.second;
        drill.CompareAnswer();
        EXPECT_EQ(drill.FF, c.verdict) << c.first << " | " << c.second;
    }
}

// Typed as the learner types, the answer is judged as the line shows it when it is given: a
// number typed against a stacked fraction stays apart from it (1 3/7 is a mixed number, never
// 13/7), a point typed on a point is one point, and a raised character is an exponent.
TEST_F(CompareAnswerTest, AnswersAreJudgedAsTheLearnerSeesThem) {
    struct Case {
        const char* keys;
        const char *plain, *alternative;
        float verdict;
    };
    const Case cases[] = {
        {"1{F1}7{Enter}3{Enter}{Enter}", "13/7", "+13/7", 1},    // 1 3/7 is 10/7
        {"{F1}22{Enter}4{Enter}1{Enter}", "4/221", "+4/221", 1},  // 4/22 and then 1
        {"2.5{F1}7{Enter}3{Enter}{Enter}", "2.53/7", "", 1},
        {"2.{F1}7{Enter}3{Enter}{Enter}", "2.3/7", "", 1},
        {"{F1}7{Enter}3{Enter}.5{Enter}", "3/7.5", "", 1},
        {"1{F1}7{Enter}-3{Enter}{Enter}", "1-3/7", "", 1},
        {"1{F1}7{Enter}{Enter}{Enter}", "1/7", "", 1},            // over an empty numerator
        {"{F1}{Enter}3{Enter}5{Enter}", "3/5", "", 1},            // under an empty denominator
        {"{F1}2{Enter}1{Enter}{F1}4{Enter}3{Enter}{Enter}", "1/23/4", "", 1},
        // A sign, a fraction alone, one typed in line and one whose sign is in its numerator stay right.
        {"-{F1}7{Enter}13{Enter}{Enter}", "-13/7", "", 2},
        {"- {F1}7{Enter}3{Enter}{Enter}", "-3/7", "", 2},
        {"+{F1}7{Enter}13{Enter}{Enter}", "13/7", "+13/7", 2},
        {"{F1}7{Enter}13{Enter}{Enter}", "13/7", "+13/7", 2},
        {"{F1}7{Enter}-13{Enter}{Enter}", "-13/7", "", 2},
        {"13/7{Enter}", "13/7", "+13/7", 2},
        {"1{BS}{F1}7{Enter}13{Enter}{Enter}", "13/7", "+13/7", 2},
        {"5{F1}7{Enter}3{Enter}{BS}{BS}{F1}7{Enter}3{Enter}{Enter}", "3/7", "", 2},
        {"1{Esc}{F1}7{Enter}13{Enter}{Enter}", "13/7", "+13/7", 2},
        // A second point would be drawn on the first, so it is not typed; Backspace then takes the
        // one point there is.
        {"4..3{Enter}", "4.3", "+4.3", 2},
        {"-0...3{Enter}", "-0.3", "", 2},
        {"4..{BS}3{Enter}", "43", "+43", 2},
        {"{F1}7{Enter}1..5{Enter}{Enter}", "1.5/7", "", 2},  // in the numerator
        {"{F1}2..5{Enter}3{Enter}{Enter}", "3/2.5", "", 2},  // in the denominator
        {"..5{Enter}", ".5", "", 2},
        {"4.{F2}.3{Enter}", "4.3", "+4.3", 1},                // a raised point takes a cell of its own
        // A raised character is an exponent: 2 with a raised 7 is 128.
        {"2{F2}7{Enter}", "27", "+27", 1},
        {"1{F2}2/7{Enter}", "12/7", "+12/7", 1},
        {"4.{F2}3{Enter}", "4.3", "+4.3", 1},
        {"27{Enter}", "27", "+27", 2},
        {"2{F2}7{BS}7{Enter}", "27", "+27", 2},  // taken back and typed again plain
        {"{F2}{F1}7{Enter}3{Enter}{Enter}", "3/7", "", 2},  // the placeholder bar took the raise
        // A finished fraction is drawn again with plain parts; only an exponent key just before
        // its last Enter raises its numerator's first character.
        {"{F1}{F2}7{Enter}3{Enter}{Enter}", "3/7", "", 2},
        {"{F1}7{Enter}{F2}3{Enter}{Enter}", "3/7", "", 2},
        {"{F1}7{Enter}3{F2}{Enter}{Enter}", "3/7", "", 1},
        {"-{F1}7{Enter}3{F2}{Enter}{Enter}", "-3/7", "", 1},
        {"{F1}7{Enter}3{F2}{Enter}{BS}{F1}7{Enter}3{Enter}{Enter}", "3/7", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        OneField(c.plain, c.alternative);
        EXPECT_TRUE(Answer(c.keys));
        EXPECT_EQ(drill.FF, c.verdict);
    }

    // Fields are apart already: a fraction may open the field after a number.
    TwoFields("8", "+8", "3/7", "+3/7");
    EXPECT_TRUE(Answer("8{Enter}{F1}7{Enter}3{Enter}{Enter}"));
    EXPECT_EQ(drill.FF, 2);
    // Each field is judged as it shows.
    TwoFields("8", "+8", "-8", "");
    EXPECT_TRUE(Answer("8{Enter}-{F2}8{Enter}"));
    EXPECT_EQ(drill.FF, 1);
    EXPECT_EQ(drill.KKAI_s[1], "8");
    TwoFields("0.8", "", "-8", "");
    EXPECT_TRUE(Answer("0..8{Enter}-8{Enter}"));
    EXPECT_EQ(drill.FF, 2);
}

}  // namespace
