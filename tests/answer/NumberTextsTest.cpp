// Number texts: short decimal forms without the leading blank, from every number slot.
#include "tests/answer/AnswerFixture.h"

namespace {

class NumberTextsTest : public AnswerTest {};

TEST_F(NumberTextsTest, TextsAreTheShortDecimalForms) {
    struct Case {
        float value;
        const char* text;
    };
    // Sums and differences in single precision come out as their short decimal forms.
    const Case cases[] = {
        {0.0f, "0"},         {7.0f, "7"},           {-12.0f, "-12"},         {0.5f, ".5"},
        {-0.5f, "-.5"},      {0.25f, ".25"},        {3.7f, "3.7"},           {-12.25f, "-12.25"},
        {100.0f, "100"},     {12.0f, "12"},         {1.2f + 2.5f, "3.7"},    {2.3f + 1.4f, "3.7"},
        {1.1f + 2.5f, "3.6"}, {12.34f - 0.06f, "12.28"}, {4.2f - 5.11f, "-.91"}, {-0.0f, "0"},
    };
    int i = 1;
    for (const Case& c : cases) {
        drill.T[i] = c.value;
        drill.F[41 - i] = c.value;
        ++i;
    }
    drill.NumbersToStrings();
    i = 1;
    for (const Case& c : cases) {
        EXPECT_EQ(drill.T_s[i], c.text) << "T(" << i << ") = " << c.value;
        EXPECT_EQ(drill.F_sa[41 - i], c.text) << "F(" << 41 - i << ") = " << c.value;
        ++i;
    }
}

TEST_F(NumberTextsTest, ScalarTextsAndSlotZero) {
    drill.T[0] = 5;
    drill.T_s[0] = "kept";
    drill.F_sa[0] = "kept too";
    drill.I = 7;
    drill.X = 64;
    drill.Y = 99;
    drill.A = -3;
    drill.K = 2.5f;
    drill.Z = 0.75f;
    drill.NumbersToStrings();
    EXPECT_EQ(drill.T_s[0], "kept");
    EXPECT_EQ(drill.F_sa[0], "kept too");
    EXPECT_EQ(drill.TI_s, "41");  // the shared loop counter, whatever I held before
    EXPECT_EQ(drill.TX_s, "64");
    EXPECT_EQ(drill.TY_s, "99");
    EXPECT_EQ(drill.TA_s, "-3");
    EXPECT_EQ(drill.TK_s, "2.5");
    EXPECT_EQ(drill.TZ_s, ".75");
    EXPECT_EQ(drill.TF_s, "0");

    const auto first = drill.T_s;
    drill.NumbersToStrings();
    EXPECT_EQ(drill.T_s, first);
}

}  // namespace
