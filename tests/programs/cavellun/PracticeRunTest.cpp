// Cavellun through the shell, headless: a practice run over problems 1 to 7 with typed answers
// (in line and with the fraction key, wrong ones among them), and view mode over the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/cavellun/CavellunFixture.h"

using namespace cavellun_test;

namespace {

class CavellunRunTest : public CavellunFixture {
protected:
    CavellunRunTest() {
        c.TimeOfDay = [] { return std::string("10:20:30"); };
        c.onAnswerDriver = [this] {
            problems.push_back(c.IM);
            keys.push_back(c.SKAI_s);
        };
        c.onVerdict = [this] { verdicts.push_back({c.KAI, c.FF}); };
    }

    struct Verdict {
        float kai, ff;
        bool operator==(const Verdict&) const = default;
    };
    std::vector<float> problems;
    std::vector<std::string> keys;
    std::vector<Verdict> verdicts;
};

TEST_F(CavellunRunTest, PracticeFromOneToSevenJudgesEveryTypedAnswer) {
    std::vector<float> draws;
    auto add = [&](const std::vector<float>& us) { draws.insert(draws.end(), us.begin(), us.end()); };
    add(LikeDraws({{7, 3, 5}}, {1, 1, 1, 1, 1, 1}));              // 1: +8/7
    add(LikeDraws({{7, 1, 1}, {13, 1, 1}}, {2, 5, 1, 1, 1, 1}));  // 2: 7 repeats, then -3/13
    add(LikeDraws({{7, 1, 1}}, {1, 1, 5, 2, 1, 1}));              // 3: -3/7
    add(LikeDraws({{11, 1, 1}}, {1, 1, 1, 1, 3, 8}));             // 4: -1
    add(UnlikeDraws({{7, 2, 3, 1}}, 1, {11, 3, 2, 1}, 1));        // 5: 13/14
    add(UnlikeDraws({{13, 3, 5, 2}}, 1, {7, 2, 3, 1}, -1));       // 6: 1/14
    add(LikeDraws({{7, 3, 6}}, {1, 1, 1, 1, 1, 1}));              // 7: 9/7
    c.random.Inject(draws);
    host.SetScript(
        "11{Enter}"
        "+8/7{Enter}2"
        "-{F1}13{Enter}3{Enter}{Enter}2"
        "-7,7{Enter}{Space}(-3/7){Enter}{Space}-3/7{Enter}2"
        "-1{Enter}2"
        "+13/14{Enter}2"
        "{F1}14{Enter}1{Enter}{Enter}2"
        "9/7{Enter}");
    EXPECT_EQ(c.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_FALSE(c.random.HasInjected());

    EXPECT_EQ(problems, (std::vector<float>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(keys, (std::vector<std::string>{"+8/7", "-3/13", "-3/7", "-1", "13/14", "1/14", "9/7"}));
    // Problem 3: "-7,7" and the bracketed answer are wrong and use up attempts 1 and 2.
    const std::vector<Verdict> expected = {{1, 2}, {1, 2}, {1, 1}, {2, 1}, {3, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}};
    EXPECT_EQ(verdicts, expected);
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(c.SFU[n], 1) << n;
    EXPECT_EQ(c.place.where, Drill::Place::AgainOrNextMenu);
}

TEST_F(CavellunRunTest, ViewModeShowsProblemsOneToSeven) {
    host.SetScript("2{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
    EXPECT_EQ(c.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(problems, (std::vector<float>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(verdicts.empty());
}

}  // namespace
