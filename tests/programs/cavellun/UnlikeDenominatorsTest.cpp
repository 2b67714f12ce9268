// Cavellun problems 5 and 6: two fractions over two different primes, worked through their
// common denominator. Injected draws in; exercise, accepted answers and the three stages out;
// every draw checked against exact sums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/cavellun/CavellunFixture.h"

using namespace platform;
using namespace cavellun_test;

namespace {

struct UnlikeCase {
    int problem;
    UnlikeDraw setOne;
    int signOne;
    UnlikeDraw setTwo;
    int signTwo;
    const char* exercise;  // the row at (64, 234)
    float anchor;          // the pen after it
    const char* skai;
    const char* tkai1;
    std::vector<const char*> right, wrong;
    std::vector<RowAt> stages[3];
};

// Stage 1: how to bring to a common denominator at x 336, the sum rules at x 656, and the notes
// 48 px after the exercise.
std::vector<RowAt> PanelsAnd(float x, const char* denominator, const char* numerators) {
    return CommonDenominatorPanelAnd(336, {{656, 72, 11, "＜同符号の和＞"},
                                           {656, 99, 13, "絶対値の和に、２数と同じ符号"},
                                           {656, 135, 11, "＜異符号の和＞"},
                                           {656, 162, 13, "絶対値の差に、絶対値の大きい方の符号"},
                                           {x, 234, 13, denominator},
                                           {x, 261, 11, numerators}});
}

const std::vector<UnlikeCase> kCases = {
    // Problem 5: both signs +, both -, and the largest numbers.
    {5, {7, 2, 3, 1}, 1, {11, 3, 2, 1}, 1, "①　（＋{３/７}）＋（＋{１/２}）", 240, "13/14", "+13/14",
     {"13/14", "+13/14"}, {"-13/14", "26/28", "1 -1/14", "-7,7"},
     {PanelsAnd(288, "通分する。分母は、７×２＝１４", "分子は、３×２と１×７"),
      {{80, 306, 15, "＝（＋{６/１４}）＋（＋{７/１４}）"}, {320, 306, 13, "符号は、＋"},
       {320, 333, 11, "絶対値の和を求める。"}, {80, 378, 15, "＝＋"}},
      {{112, 378, 15, "{６＋７/１４}"}, {80, 450, 13, "＝＋{１３/１４}"}}}},
    {5, {7, 2, 3, 1}, -1, {11, 3, 2, 1}, 1, "①　（－{３/７}）＋（－{１/２}）", 240, "-13/14", "",
     {"-13/14"}, {"13/14", "+13/14", "+-13/14", "-26/28", "-7,7"},
     {PanelsAnd(288, "通分する。分母は、７×２＝１４", "分子は、３×２と１×７"),
      {{80, 306, 15, "＝（－{６/１４}）＋（－{７/１４}）"}, {320, 306, 13, "符号は、－"},
       {320, 333, 11, "絶対値の和を求める。"}, {80, 378, 15, "＝－"}},
      {{112, 378, 15, "{６＋７/１４}"}, {80, 450, 13, "＝{－１３/１４}＝－{１３/１４}"}}}},
    {5, {13, 5, 12, 4}, 1, {7, 2, 1, 1}, -1, "①　（＋{１２/１３}）＋（＋{４/５}）", 256, "112/65", "+112/65",
     {"112/65", "+112/65"}, {"-112/65", "224/130", "-13,13"},
     {PanelsAnd(304, "通分する。分母は、１３×５＝６５", "分子は、１２×５と４×１３"),
      {{80, 306, 15, "＝（＋{６０/６５}）＋（＋{５２/６５}）"}, {320, 306, 13, "符号は、＋"},
       {320, 333, 11, "絶対値の和を求める。"}, {80, 378, 15, "＝＋"}},
      {{112, 378, 15, "{６０＋５２/６５}"}, {80, 450, 13, "＝＋{１１２/６５}"}}}},
    // Problem 6: the numerators exchanged for the difference; not exchanged; a wider exercise.
    {6, {13, 3, 5, 2}, 1, {7, 2, 3, 1}, -1, "②　（－{３/７}）＋（＋{１/２}）", 240, "1/14", "+1/14",
     {"1/14", "+1/14"}, {"-1/14", "2/28", "-13,13", "-7,7"},
     {PanelsAnd(288, "通分する。分母は、７×２＝１４", "分子は、３×２と１×７"),
      {{80, 306, 15, "＝（－{６/１４}）＋（＋{７/１４}）"}},
      {{320, 306, 13, "符号は、＋"}, {320, 333, 11, "絶対値の差を求める。"}, {80, 378, 15, "＝＋{７－６/１４}"},
       {80, 450, 13, "＝＋{１/１４}"}}}},
    {6, {13, 3, 5, 2}, -1, {7, 2, 5, 1}, -1, "②　（－{５/７}）＋（＋{１/２}）", 240, "-3/14", "",
     {"-3/14"}, {"3/14", "+3/14", "+-3/14", "-6/28"},
     {PanelsAnd(288, "通分する。分母は、７×２＝１４", "分子は、５×２と１×７"),
      {{80, 306, 15, "＝（－{１０/１４}）＋（＋{７/１４}）"}},
      {{320, 306, 13, "符号は、－"}, {320, 333, 11, "絶対値の差を求める。"}, {80, 378, 15, "＝－{１０－７/１４}"},
       {80, 450, 13, "＝{－３/１４}＝－{３/１４}"}}}},
    {6, {7, 5, 1, 1}, 1, {11, 3, 2, 2}, 1, "②　（＋{２/１１}）＋（－{２/３}）", 256, "-16/33", "",
     {"-16/33"}, {"+-16/33", "16/33", "-32/66", "-7,7"},
     {PanelsAnd(304, "通分する。分母は、１１×３＝３３", "分子は、２×３と２×１１"),
      {{80, 306, 15, "＝（＋{６/３３}）＋（－{２２/３３}）"}},
      {{320, 306, 13, "符号は、－"}, {320, 333, 11, "絶対値の差を求める。"}, {80, 378, 15, "＝－{２２－６/３３}"},
       {80, 450, 13, "＝{－１６/３３}＝－{１６/３３}"}}}},
};

class CavellunUnlikeDenominatorsTest : public CavellunFixture {};

TEST_F(CavellunUnlikeDenominatorsTest, ProblemsShowCheckAndExplainTheirSet) {
    for (const UnlikeCase& uc : kCases) {
        SCOPED_TRACE("problem " + std::to_string(uc.problem) + " " + uc.exercise);
        const int k = uc.problem - 4;  // the set shown: 1 in problem 5, 2 in problem 6
        c.FMAESU = 0;
        Inject(UnlikeDraws({uc.setOne}, uc.signOne, uc.setTwo, uc.signTwo));
        SetUpProblem(uc.problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(c.IM, uc.problem);
        EXPECT_EQ(c.FMAESU, uc.setOne.p);
        EXPECT_EQ(c.Anchor(k).x, uc.anchor);
        EXPECT_EQ(c.Anchor(k).y, 234);
        ExpectShown({uc.exercise, k == 1 ? " ① " : " ② ", uc.skai, uc.tkai1, uc.right, uc.wrong, uc.stages});
    }
}

// The guard watches set 1's p, in problem 6 too where set 1 is not shown: set 1 is drawn again,
// pool included, while p repeats FMAESU; F(1), set 2 and its sign follow once.
TEST_F(CavellunUnlikeDenominatorsTest, RepeatGuardRedrawsSetOneOnly) {
    for (int problem : {5, 6}) {
        SCOPED_TRACE(problem);
        c.FMAESU = 11;
        c.X_a[2] = 0;
        Inject(UnlikeDraws({{11, 3, 5, 2}, {11, 2, 1, 1}, {7, 5, 6, 4}}, -1, {11, 2, 10, 1}, 1));
        SetUpProblem(problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(c.X_a[2], 3);
        const float setOne[4] = {c.T[1], c.T[3], c.T[2], c.T[4]};
        const float expected[4] = {7, 5, 6, 4};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(setOne[i], expected[i]) << i;
        EXPECT_EQ(c.FMAESU, 7);
        EXPECT_EQ(c.F[1], -1);
        EXPECT_EQ(c.T[21], 11);
        EXPECT_EQ(c.T[22], 10);
        EXPECT_EQ(c.F[2], 1);
        EXPECT_EQ(c.F[3], -1);
    }
    // Problem 6 right after a p of 7: set 1 avoids 7, the shown set may still have it.
    c.FMAESU = 7;
    Inject(UnlikeDraws({{13, 2, 1, 1}}, 1, {7, 2, 3, 1}, 1));
    SetUpProblem(6);
    EXPECT_TRUE(UsedExactlyTheDraws());
    EXPECT_EQ(c.FMAESU, 13);
    EXPECT_EQ(c.T[21], 7);
}

// Every (p, q, a, b, sign) of the shown set: the keys are exactly the reduced sum (with "+" as
// well when positive), the worked result ends in it, and the faulty forms are refused.
TEST_F(CavellunUnlikeDenominatorsTest, EveryDrawOfBothProblemsKeysItsExactSum) {
    const UnlikeDraw filler = {7, 2, 1, 1};
    int combinations = 0;
    for (int problem : {5, 6}) {
        for (int p : {7, 11, 13}) {
            for (int q : {2, 3, 5}) {
                for (int a = 1; a < p; ++a) {
                    for (int b = 1; b < q; ++b) {
                        for (int sign : {1, -1}) {
                            const UnlikeDraw shown = {p, q, a, b};
                            c.FMAESU = 0;
                            if (problem == 5) Inject(UnlikeDraws({shown}, sign, filler, 1));
                            else Inject(UnlikeDraws({filler}, 1, shown, sign));
                            c.UnlikeDenominatorSets(problem == 5);
                            const int k = problem - 4;
                            c.FillCavellunAnswerKey(k, CavellunPlusRule::BeforePositive, c.T[20 * k - 12] > 0);
                            ASSERT_TRUE(UsedExactlyTheDraws());

                            // Problem 5: both addends take the sign; problem 6: the first one.
                            const long n = problem == 5 ? sign * (a * q + b * p) : sign * (a * q - b * p);
                            const long d = p * q;
                            const std::string exact = Reduced(n, d);
                            SCOPED_TRACE("problem " + std::to_string(problem) + ": " + std::to_string(n) + "/" +
                                         std::to_string(d));
                            ASSERT_EQ(c.T[20 * k - 12], static_cast<float>(n));
                            const Texts expected = n > 0 ? Texts{exact, "+" + exact} : Texts{exact};
                            ASSERT_EQ(AcceptedTexts(), expected);
                            ASSERT_EQ(WorkedResultValue(c.RAB_sa[k]), n > 0 ? "+" + exact : exact);
                            for (const std::string& typed : WrongForms(n, d, static_cast<int>(c.T[1]))) ASSERT_FALSE(Accepts(typed)) << typed;
                            ++combinations;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(combinations, 2 * (6 + 10 + 12) * (1 + 2 + 4) * 2);
}

}  // namespace
