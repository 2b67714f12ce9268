// Cavellun through the shell, headless: practice runs over problems 1 to 7 and 8 to 14 with typed
// answers (in line and with the fraction key, wrong ones among them), a run over all fourteen, and
// view mode over the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/programs/cavellun/CavellunFixture.h"

using namespace platform;
using namespace cavellun_test;

namespace {

std::vector<float> OneToFourteen() {
    std::vector<float> n;
    for (int i = 1; i <= 14; ++i) n.push_back(static_cast<float>(i));
    return n;
}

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

    // The marks the answer driver put into the progress cells.
    int ProgressMarks(const char* mark) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const DrawCall& d) {
            return d.kind == DrawCall::Symbol && d.y1 == 18 && ToUtf8(d.text) == mark;
        }));
    }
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

// Start numbers 15 and 16 are asked for again. Wrong answers use up attempts: the text "-p,p",
// an unsigned or "+"-signed negative result, "+0" for zero, the unreduced fraction.
TEST_F(CavellunRunTest, PracticeFromEightToFourteenJudgesEveryTypedAnswer) {
    std::vector<float> draws;
    auto add = [&](const std::vector<float>& us) { draws.insert(draws.end(), us.begin(), us.end()); };
    auto sevenfold = [](const UnlikeDraw& d) {
        std::vector<float> us;
        AppendSevenfold(us, d);
        return us;
    };
    auto unlike = [](const UnlikeDraw& d) {
        std::vector<float> us;
        AppendUnlike(us, d);
        return us;
    };
    add({UPrime(7), U(2, 6, 1), U(5, 6, 1)});     // 8: -3/7
    add({UPrime(11), U(6, 10, 1), U(6, 10, 1)});  // 9: 0
    add({UPrime(11), UPrime(13), U(4, 12, 1), U(9, 12, 1)});  // 10: 11 repeats, then -13/13 = -1
    add(unlike({7, 3, 2, 1}));                    // 11: -13/21
    add({USign(-1)});
    add(unlike({7, 2, 1, 1}));                    // 12: set ① repeats 7,
    add(unlike({11, 2, 1, 1}));                   //     then 11; -9/35 shown
    add(unlike({7, 5, 1, 2}));
    add({USign(1)});
    add(sevenfold({2, 3, 1, 2}));                 // 13: 1/6
    add({USign(1)});
    add(sevenfold({2, 3, 1, 1}));                 // 14: set ① repeats 14,
    add(sevenfold({3, 2, 1, 1}));                 //     then 21; -1/70 shown
    add({USign(1)});
    add(sevenfold({2, 5, 1, 3}));
    add({USign(1)});
    c.random.Inject(draws);
    host.SetScript(
        "115{Enter}16{Enter}8{Enter}"
        "-7,7{Enter}{Space}3/7{Enter}{Space}-{F1}7{Enter}3{Enter}{Enter}2"
        "+0{Enter}{Space}0{Enter}2"
        "-1{Enter}2"
        "-{F1}21{Enter}13{Enter}{Enter}2"
        "+-9/35{Enter}{Space}-9/35{Enter}2"
        "49/294{Enter}{Space}+1/6{Enter}2"
        "-1/70{Enter}");
    EXPECT_EQ(c.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_FALSE(c.random.HasInjected());

    EXPECT_EQ(problems, (std::vector<float>{8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(keys, (std::vector<std::string>{"-3/7", "0", "-1", "-13/21", "-9/35", "1/6", "-1/70"}));
    const std::vector<Verdict> expected = {{1, 1}, {2, 1}, {3, 2}, {1, 1}, {2, 2}, {1, 2},
                                           {1, 2}, {1, 1}, {2, 2}, {1, 1}, {2, 2}, {1, 2}};
    EXPECT_EQ(verdicts, expected);
    for (int n = 8; n <= 14; ++n) EXPECT_EQ(c.SFU[n], 1) << n;
    EXPECT_EQ(c.place.where, Drill::Place::LastProblemMenu);
}

// The learner types the first accepted answer of each problem and goes on: fourteen right first
// answers, fourteen marked cells, and the last problem's menu rather than the error trap.
TEST_F(CavellunRunTest, APracticeRunWithRightAnswersMarksFourteenCells) {
    c.onAnswerDriver = [this] {
        problems.push_back(c.IM);
        if (problems.size() > 14) return;
        for (char key : c.SKAI_s) c.keys.Push(static_cast<unsigned char>(key));
        c.keys.Push('\r');
        if (c.IM < 14) c.keys.Push('2');
    };
    host.SetScript("11{Enter}");
    EXPECT_EQ(c.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(problems, OneToFourteen());
    EXPECT_EQ(verdicts, std::vector<Verdict>(14, Verdict{1, 2}));
    EXPECT_EQ(c.place.where, Drill::Place::LastProblemMenu);
    EXPECT_EQ(ProgressMarks("○"), 14);
    EXPECT_EQ(ProgressMarks("×"), 0);
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(c.SFU[n], 1) << n;
}

TEST_F(CavellunRunTest, ViewModeShowsAllFourteenProblemsAndReturnsToTheMenu) {
    std::string script = "2";
    for (int n = 1; n <= 14; ++n) script += "{Enter}";
    host.SetScript(script);
    EXPECT_EQ(c.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(problems, OneToFourteen());
    EXPECT_TRUE(verdicts.empty());
    EXPECT_EQ(c.place.where, Drill::Place::MainMenu);
}

}  // namespace
