// Evrasse through the shell, headless: a practice run from problem 1 to problem 7 with the
// problems reached through the after-problem menu, the result marks where the answers end, the
// positions that hold no problem; view mode through all seventeen problems and a practice run
// answered right to the last problem's menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/evrasse/EvrasseFixture.h"

using namespace platform;
using namespace evrasse_test;

namespace {

class EvrasseOneRoadTest : public EvrasseFixture {
protected:
    EvrasseOneRoadTest() {
        e.onAnswerDriver = [this] { problems.push_back(e.IM); };
        e.onVerdict = [this] { verdicts.push_back(e.FF); };
    }
    bool BigMarkAt(float x, float y, bool circle) const {
        for (const DrawCall& c : calls) {
            if (c.colour != kMarkColour) continue;
            if (circle && c.kind == DrawCall::Circle && c.x2 == 22 && c.x1 == x && c.y1 == y) return true;
            if (!circle && c.kind == DrawCall::Line && c.x1 == x - 16 && c.y1 == y - 18) return true;
        }
        return false;
    }
    // What was drawn since the work area was last cleared, that is since the last set-up began.
    static std::vector<DrawCall> SinceLastSetUp(const std::vector<DrawCall>& all) {
        size_t from = 0;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].kind == DrawCall::Line && all[i].shape == Shape::FilledBox && all[i].colour == 0 &&
                all[i].x1 == 0 && all[i].y1 == 54)
                from = i;
        return {all.begin() + static_cast<long>(from), all.end()};
    }
    std::vector<float> problems, verdicts;
};

TEST_F(EvrasseOneRoadTest, PracticeFromProblemOneToSeven) {
    e.random.Inject({
        U(3, 5, 1),                              // 1: a = 3
        U(2, 5, 1),                              // 2: a = 2
        U(4, 5, 1),                              // 3: a = 4
        U(1, 5, 1),                              // 4: a = 1
        U(2, 2, 2), U(3, 4, 2), U(3, 3, 1), U(2, 4, 2),  // 5: (-3)^2*(-2)^3
        U(2, 2, 2), U(4, 4, 2), U(2, 2, 2), U(2, 4, 2),  // 6: hidden, then (-3)^3/(-2)^2
        U(3, 2, 2), U(3, 4, 2), U(2, 3, 1), U(2, 4, 2),
        U(5, 9, 2), U(3, 6, 2), U(2, 2, 2),      // 7: -5-(-3)*2
    });
    std::vector<DrawCall> first, third;
    host.onWait = [&](const Canvas&) {
        // At the menu after problem 1, and at the Space prompt after problem 3's first answer.
        if (host.delivered == 7) first = SinceLastSetUp(calls);
        if (host.delivered == 21) third = SinceLastSetUp(calls);
    };
    host.SetScript("11{Enter}"
                   "9{Enter}9{Enter}2"
                   "8{Enter}-8{Enter}2"
                   "-16{Enter}16{Enter} -16{Enter}-16{Enter}2"
                   "-1{Enter}1{Enter}2"
                   "-72{Enter}2"
                   "-27/4{Enter}2"
                   "1{Enter}");
    EXPECT_EQ(e.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(e.place.where, Drill::Place::AgainOrNextMenu);
    EXPECT_EQ(problems, (std::vector<float>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(verdicts, (std::vector<float>{2, 2, 1, 2, 2, 2, 2, 2}));

    // Two fields: the big mark at the start of field ②; problem 1's stages all shown.
    calls = first;
    EXPECT_TRUE(BigMarkAt(584, 584, true));
    ExpectRows({{192, 252, 13, "＝９"}, {336, 306, 13, "＝９"}, {432, 306, 11, "－　が２個"}});
    // A wrong first answer: the cross at field ②, stage 1 alone.
    calls = third;
    EXPECT_TRUE(BigMarkAt(616, 584, false));
    ExpectRows({{64, 252, 15, "①　－４^2＝－４×４"}, {64, 306, 15, "②　－（－４）^2"}});
    EXPECT_EQ(RowAt(calls, 252, 13), Row{}) << "stage 3 before the second answer";
}

TEST_F(EvrasseOneRoadTest, PositionsAfterTheSeventeenthAreEmptySlots) {
    for (int n = 18; n <= Drill::kTablePositions; ++n) {
        SCOPED_TRACE(n);
        calls.clear();
        e.IM = static_cast<float>(n);
        e.ShowStage1();
        e.ShowStage2();
        e.ShowStage3();
        EXPECT_THROW((e.*e.ProblemStartTable[n])(), RuntimeError);
        EXPECT_EQ(e.IM, n);
        EXPECT_EQ(e.CCC1, 7);
        EXPECT_TRUE(calls.empty());
    }
}

std::vector<float> OneToSeventeen() {
    std::vector<float> all;
    for (int n = 1; n <= 17; ++n) all.push_back(static_cast<float>(n));
    return all;
}

TEST_F(EvrasseOneRoadTest, ViewModeShowsAllSeventeenProblems) {
    std::string keys = "2";
    for (int problem = 1; problem <= 17; ++problem) keys += "{Enter}";
    host.SetScript(keys);
    EXPECT_EQ(e.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(e.place.where, Drill::Place::MainMenu);
    EXPECT_EQ(problems, OneToSeventeen());
    EXPECT_TRUE(verdicts.empty());
}

TEST_F(EvrasseOneRoadTest, PracticeRunAnsweredRightEndsAtTheLastProblemsMenu) {
    e.onAnswerDriver = [this] {
        problems.push_back(e.IM);
        // Each field's text where there are two, else the accepted answer; then on to the next.
        const std::string answer = e.KOTAE_SU == 2 ? e.TKAI_s[1][1] + "{Enter}" + e.TKAI_s[2][1] + "{Enter}" : e.SKAI_s + "{Enter}";
        host.SetScript(answer + (e.IM < 17 ? "2" : ""));
    };
    host.SetScript("11{Enter}");
    EXPECT_EQ(e.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(e.place.where, Drill::Place::LastProblemMenu);
    EXPECT_EQ(problems, OneToSeventeen());
    EXPECT_EQ(verdicts, std::vector<float>(17, 2));
    for (int im = 1; im <= 17; ++im)
        EXPECT_TRUE(DrewSymbol("○", 8 * (e.JALX + 2 * (im - 1)), e.YJ1 + 18, 11)) << "progress cell " << im;
    EXPECT_TRUE(DrewSymbol("☆この問題をもう１度練習する…１    ☆１番から練習する…２    ☆「内容」に戻る…３", 16, 656, 15));
}

}  // namespace
