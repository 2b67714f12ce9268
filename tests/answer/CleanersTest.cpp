// The answer-text cleaners: each deletes its own characters and keeps every other byte.
#include "tests/answer/AnswerFixture.h"

namespace {

class CleanersTest : public AnswerTest {};

TEST_F(CleanersTest, EachCleanerDeletesItsCharactersOnly) {
    const std::string f = Drill::kFractionMark;
    struct Case {
        void (Drill::*clean)();
        std::string in, out;
    };
    const Case cases[] = {
        {&Drill::StripDisplayMarkup, "-" + f + "3/4" + f, "-3/4"},
        {&Drill::StripDisplayMarkup, "+" + f + "3/4" + f, "+3/4"},
        {&Drill::StripDisplayMarkup, f + "3/4" + f, "3/4"},
        {&Drill::StripDisplayMarkup, "-2", "-2"},
        {&Drill::StripDisplayMarkup, f + f, ""},
        {&Drill::StripDisplayMarkup, "", ""},
        {&Drill::StripDisplayMarkup, "!2" + kEnd + "^3=" + Drill::kBoxMark + " ", "!23" + Drill::kBoxMark + " "},
        {&Drill::StripDisplayMarkup, Cp("問１"), Cp("問１")},
        {&Drill::StripPlusSigns, "+3/4", "3/4"},
        {&Drill::StripPlusSigns, "++5", "5"},
        {&Drill::StripPlusSigns, "-3/4", "-3/4"},
        {&Drill::StripPlusSigns, "(+5)", "(5)"},
        {&Drill::NormalizeAnswerKey, "(-5)", "-5"},
        {&Drill::NormalizeAnswerKey, "+5", "5"},
        {&Drill::NormalizeAnswerKey, "(+5)", "5"},
        {&Drill::NormalizeAnswerKey, "((2))", "2"},
        {&Drill::NormalizeAnswerKey, "3+4", "34"},
        {&Drill::NormalizeAnswerKey, "-0.5/3", "-0.5/3"},
    };
    for (const Case& c : cases) {
        drill.A_s = c.in;
        (drill.*c.clean)();
        EXPECT_EQ(drill.A_s, c.out) << platform::ToUtf8(c.in);
    }
}

}  // namespace
