// Bostrain problems 1 to 4, products of two signed fractions: injected draws in; exercise,
// accepted answers and the three stages along the exercise row out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/bostrain/BostrainFixture.h"

using namespace platform;
using namespace bostrain_test;

namespace {

struct ProblemCase {
    int problem;
    std::vector<float> us;  // the random numbers of one pass, in drawing order
    const char* exercise;   // the row at y 234 from x 64
    float exerciseEnd;      // where the stage anchor starts
    float guarded;          // FMAESU afterwards: the first denominator
    const char *skai, *tkai1;
    std::vector<const char*> wrong;
    const char* working;    // stage 2, from where stage 1's sign ends
    float workingEnd;
    const char* result;     // stage 3, from where stage 2 ends
    float resultEnd;
};

const std::vector<ProblemCase> kCases = {
    // Problem 1: p = 3, q = 7, a = 2, b = 5; a whole result; the longest row.
    {1, {Pos(3, 3), Pos(4, 4), Num(2, 2), Num(5, 6)}, "①　[２/３]　×　[１５/７]", 192, 3, "10/7", "+10/7",
     {"-10/7", "20/14", "(10/7)", "+(10/7)", "-3,3"},
     "[２×１５/３×７]＝＋[２×５/１×７]", 368, "＝[１０/７]", 416},
    {1, {Pos(4, 3), Pos(2, 4), Num(4, 4), Num(1, 1)}, "①　[４/５]　×　[５/２]", 176, 5, "2", "+2",
     {"2/1", "4/2", "20/10", "-2", "(2)", "-5,5"},
     "[４×５/５×２]＝＋[４×１/１×２]", 336, "＝２", 368},
    {1, {Pos(4, 3), Pos(4, 4), Num(4, 4), Num(6, 6)}, "①　[４/５]　×　[３０/７]", 192, 5, "24/7", "+24/7",
     {"-24/7", "120/35", "24/7,", "-5,5"},
     "[４×３０/５×７]＝＋[４×６/１×７]", 368, "＝[２４/７]", 416},
    // Problem 2 (T(1) is problem 1's 5, so the third text the set-up no longer accepts would
    // be -5,5): the cross factor 5 in the first numerator; whole results -2; the longest row.
    {2, {Pos(4, 3), Pos(4, 4), Num(2, 4), Num(3, 6)}, "②　[１５/７]　×（－[２/５]）", 224, 7, "-6/7", "-6/7",
     {"6/7", "+6/7", "-12/14", "(-6/7)", "-(6/7)", "+-6/7", "-5,5"},
     "[１５×２/７×５]＝－[３×２/７×１]", 400, "＝－[６/７]", 448},
    {2, {Pos(4, 3), Pos(2, 4), Num(4, 4), Num(1, 1)}, "②　[５/２]　×（－[４/５]）", 208, 2, "-2", "-2",
     {"-4/2", "-2/1", "2", "+2", "(-2)", "-20/10"},
     "[５×４/２×５]＝－[１×４/２×１]", 368, "＝－２", 416},
    {2, {Pos(4, 3), Pos(5, 4), Num(4, 4), Num(6, 6)}, "②　[３０/７]　×（－[４/５]）", 224, 7, "-24/7", "-24/7",
     {"24/7", "-120/35"},
     "[３０×４/７×５]＝－[６×４/７×１]", 400, "＝－[２４/７]", 464},
    // Problem 3: no cross pair cancels; the first cancels (13, 3, 6); the second cancels (3, 7, 2, 6).
    {3, {Pos(5, 6), Pos(4, 5), Num(2, 4), Num(3, 6)}, "③　（－[３/７]）×　[２/５]", 208, 7, "-6/35", "-6/35",
     {"6/35", "+6/35", "-12/70", "(-6/35)", "-5,5"},
     "[３×２/７×５]", 288, "＝－[６/３５]", 352},
    {3, {Pos(7, 6), Pos(3, 5), Num(2, 2), Num(6, 12)}, "③　（－[２/１３]）×　[２/１７]", 240, 13, "-4/221", "-4/221",
     {"4/221", "-12/663"},
     "[２×２/１３×１７]", 352, "＝－[４/２２１]", 432},
    {3, {Pos(3, 6), Pos(4, 5), Num(6, 6), Num(2, 2)}, "③　（－[２/１７]）×　[２/７]", 224, 17, "-4/119", "-4/119",
     {"4/119", "-12/357"},
     "[２×２/１７×７]", 320, "＝－[４/１１９]", 400},
    // Problem 4: the worked example, both numerators bumped; a product that reduces; the
    // longest row, whose second fraction keeps the common 7 (t = d = 7).
    {4, {0.5f, 0.1f, 0.5f, 0.1f, 0.5f, 0.5f}, "④　（－[９/１４]）×（－[４/１５]）", 272, 14, "6/35", "+6/35",
     {"-6/35", "36/210", "(6/35)", "+(6/35)", "-5,5"},
     "[９×４/１４×１５]＝＋[３×２/７×５]", 464, "＝[６/３５]", 512},
    {4, {Pos(2, 3), Pos(2, 3), Pos(2, 3), Pos(3, 3), Num(5, 6), Num(1, 4)}, "④　（－[２/１５]）×（－[１５/１４]）", 272,
     15, "1/7", "+1/7", {"-1/7", "30/210", "2/14"},
     "[２×１５/１５×１４]＝＋[１×５/５×７]", 464, "＝[１/７]", 496},
    {4, {Pos(4, 3), Pos(4, 3), Pos(4, 3), Pos(4, 3), Num(6, 6), Num(6, 6)}, "④　（－[３０/４９]）×（－[４２/３５]）", 272,
     49, "36/49", "+36/49", {"-36/49", "1260/1715"},
     "[３０×４２/４９×３５]＝＋[６×６/７×７]", 464, "＝[３６/４９]", 512},
};

class BostrainProductsTest : public BostrainFixture {};

TEST_F(BostrainProductsTest, ProblemsShowCheckAndExplainTheirProducts) {
    for (const ProblemCase& c : kCases) {
        SCOPED_TRACE(std::string("problem ") + std::to_string(c.problem) + " " + c.exercise);
        SetUpOn(c.problem, c.us);
        EXPECT_EQ(b.FMAESU, c.guarded);
        EXPECT_EQ(RowAt(calls, 72, 15), (Row{64, "次の計算をしなさい。", 224}));
        EXPECT_EQ(RowAt(calls, 234, 15), (Row{64, c.exercise, c.exerciseEnd}));
        EXPECT_EQ(AnchorX(c.problem), c.exerciseEnd);
        EXPECT_EQ(AnchorY(c.problem), 234);

        ExpectAnswerKey(c.problem, c.skai, c.tkai1, c.wrong);

        // Stage 1: the sign rules right of the frame, the method, and the sign after the exercise.
        Stage(1);
        EXPECT_EQ(RowAt(calls, 54, 11).text, "＜符号＞");
        EXPECT_EQ(RowAt(calls, 81, 13), (Row{336, "（＋）×（＋）→＋，（－）×（＋）→－", 640}));
        EXPECT_EQ(RowAt(calls, 108, 11), (Row{336, "（＋）×（－）→－，（－）×（－）→＋", 640}));
        EXPECT_EQ(RowAt(calls, 135, 13), (Row{336, "＜絶対値は積＞", 448}));
        EXPECT_EQ(RowAt(calls, 153, 13), (Row{64, "符号を決める。", 176}));
        EXPECT_EQ(RowAt(calls, 180, 13).text, "分母どうし，分子どうしをかけて、約分できれば約分する。");
        const bool positive = c.problem == 1 || c.problem == 4;
        const float signEnd = c.exerciseEnd + 32;
        EXPECT_EQ(RowAt(calls, 234, 15), (Row{c.exerciseEnd, positive ? "＝＋" : "＝－", signEnd}));
        EXPECT_EQ(AnchorX(c.problem), signEnd);

        Stage(2);
        EXPECT_EQ(RowAt(calls, 234, 15), (Row{signEnd, c.working, c.workingEnd}));
        EXPECT_EQ(AnchorX(c.problem), c.workingEnd);

        Stage(3);
        EXPECT_EQ(RowAt(calls, 234, 13), (Row{c.workingEnd, c.result, c.resultEnd}));
        EXPECT_EQ(AnchorX(c.problem), c.workingEnd);
        EXPECT_EQ(AnchorY(c.problem), 234);
    }
}

TEST_F(BostrainProductsTest, WorkedExampleOfProblemFourBumpsBothNumerators) {
    b.FMAESU = 0;
    Inject({0.5f, 0.1f, 0.5f, 0.1f, 0.5f, 0.5f});
    SetUpProblem(4);
    EXPECT_TRUE(UsedExactlyTheDraws());
    // s = 3, t = 2, c = 7, d = 5; b drawn 3 and a drawn 4, each a multiple of a cross factor.
    EXPECT_EQ(b.F[1], 3);
    EXPECT_EQ(b.F[2], 2);
    EXPECT_EQ(b.T[35], 7);
    EXPECT_EQ(b.T[36], 5);
    EXPECT_EQ(b.T[38], 2);
    EXPECT_EQ(b.T[37], 3);
    EXPECT_EQ(RowAt(calls, 234, 15), (Row{64, "④　（－[９/１４]）×（－[４/１５]）", 272}));
    EXPECT_EQ(b.SKAI_s, "6/35");
    EXPECT_EQ(b.TKAI1_s, "+6/35");
    EXPECT_EQ(b.FMAESU, 14);
    for (const char* typed : {"-6/35", "36/210", "(6/35)"}) EXPECT_FALSE(Accepts(typed)) << typed;
}

TEST_F(BostrainProductsTest, RepeatGuardRefillsThePoolAndDrawsEverythingAgain) {
    const std::vector<GuardCase> cases = {
        // p = 2 again; the second pass reads the refilled pool (1, 2, 3, ...): p = 3, q = 2.
        {1, 2, {Pos(2, 3), Pos(2, 4), Num(1, 1), Num(1, 2), Pos(3, 3), Pos(2, 4), Num(1, 2), Num(1, 1)},
         "①　[１/３]　×　[３/２]", 3},
        // A first denominator of 7 again: the cross factor is drawn anew from the full pool.
        {2, 7, {Pos(2, 3), Pos(4, 4), Num(1, 1), Num(1, 6), Pos(2, 3), Pos(3, 4), Num(1, 1), Num(4, 4)},
         "②　[８/５]　×（－[１/２]）", 5},
        // The first denominator 17 that the cross reduction made counts as well.
        {3, 17, {Pos(3, 6), Pos(4, 5), Num(6, 6), Num(2, 2), Pos(5, 6), Pos(4, 5), Num(2, 4), Num(3, 6)},
         "③　（－[３/７]）×　[２/５]", 7},
        {4, 14, {0.5f, 0.1f, 0.5f, 0.1f, 0.5f, 0.5f, Pos(2, 3), Pos(2, 3), Pos(2, 3), Pos(3, 3), Num(5, 6), Num(1, 4)},
         "④　（－[２/１５]）×（－[１５/１４]）", 15},
    };
    for (const GuardCase& c : cases) ExpectGuardRedraws(c);
}

TEST_F(BostrainProductsTest, PositionsAfterTheNineteenthAreEmptySlots) {
    for (int n = 20; n <= Drill::kTablePositions; ++n) {
        SCOPED_TRACE(n);
        EXPECT_THROW((b.*b.ProblemStartTable[n])(), RuntimeError);
        EXPECT_EQ(b.IM, n);
    }
}

}  // namespace

namespace {

// The whole program, headless: practice from problem 1, on to problem 2, answers typed key by key.
class BostrainPracticeTest : public BostrainPracticeFixture {};

TEST_F(BostrainPracticeTest, WrongFormsUseTheirAttemptsAndLeaveTheProblemWhole) {
    // Problem 1: 4/5 × 5/2 = 2, answered right, leaves T(1) = 5. Problem 2: 5/2 × (-4/5) = -2,
    // answered with the filler "-5,5" a set-up used to accept, then -4/2 typed as a stacked
    // fraction, then -2.
    Inject({Pos(4, 3), Pos(2, 4), Num(4, 4), Num(1, 1), Pos(4, 3), Pos(2, 4), Num(4, 4), Num(1, 1)});
    host.SetScript("11{Enter}2{Enter}2-5,5{Enter}{Space}-{F1}2{Enter}4{Enter}{Enter}{Space}-2{Enter}");
    EXPECT_EQ(b.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_TRUE(UsedExactlyTheDraws());

    EXPECT_EQ(keysAtDriver, (std::vector<std::string>{"2 +2 ", "-2 -2 "}));
    const std::vector<Verdict> expected = {{1, "2", 2}, {1, "-5,5", 1}, {2, "-4/2", 1}, {3, "-2", 2}};
    EXPECT_EQ(verdicts, expected);
    EXPECT_EQ(b.IM, 2);
    EXPECT_EQ(b.SKAI_s, "-2");

    // Every stage once, in order, along the row the exercise began.
    const std::vector<DrawCall> shown = SinceLastSetUp();
    EXPECT_EQ(RowAt(shown, 234, 15), (Row{64, "②　[５/２]　×（－[４/５]）＝－[５×４/２×５]＝－[１×４/２×１]", 368}));
    EXPECT_EQ(RowAt(shown, 234, 13), (Row{368, "＝－２", 416}));
    EXPECT_EQ(RowAt(shown, 81, 13).text, "（＋）×（＋）→＋，（－）×（＋）→－");
}

}  // namespace
