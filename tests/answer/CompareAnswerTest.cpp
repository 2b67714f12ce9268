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

}  // namespace
