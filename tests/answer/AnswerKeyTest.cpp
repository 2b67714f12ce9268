// The one-field answer key, filled over a two-field one: every text of the block is the new
// problem's, and its alternative is the second accepted answer only where the problem says so.
#include "tests/answer/AnswerFixture.h"

class AnswerKeyTest : public AnswerTest {};

TEST_F(AnswerKeyTest, OneFieldKeyReplacesAWholeTwoFieldKey) {
    struct Case {
        Drill::SecondAnswer second;
        const char* tkai1;
    };
    for (const Case& c : {Case{Drill::SecondAnswer::Alternative, "+8"}, Case{Drill::SecondAnswer::None, ""}}) {
        TwoFields("9", "+9", "-8", "-8");
        drill.TANI_s[3] = drill.TANI_s[4] = "";
        drill.TKAI1_s = drill.TKAI2_s = "old";

        drill.FillOneFieldAnswerKey(Cp(" ① "), "8", "+8", c.second);
        EXPECT_EQ(drill.KOTAE_SU, 1);
        EXPECT_EQ(drill.KOTAE_SU1, 1);
        const std::vector<std::string> tani(drill.TANI_s.begin(), drill.TANI_s.begin() + 5);
        EXPECT_EQ(tani, (std::vector<std::string>{Cp(" ① "), Cp("　　"), "  ", Cp(" 　"), Cp(" 　")}));
        EXPECT_EQ(drill.TKAI_s[1][1], "8");
        EXPECT_EQ(drill.TKAI_s[1][2], "+8");
        for (size_t k = 2; k <= 5; ++k) {
            EXPECT_EQ(drill.TKAI_s[k][1], "") << k;
            EXPECT_EQ(drill.TKAI_s[k][2], "") << k;
        }
        EXPECT_EQ(drill.SKAI_s, "8");
        EXPECT_EQ(drill.TKAI1_s, c.tkai1);
        EXPECT_EQ(drill.TKAI2_s, "");
    }
}
