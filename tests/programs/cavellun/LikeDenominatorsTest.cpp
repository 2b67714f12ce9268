// Cavellun problems 1 to 4 and 7: fractions over one prime denominator. Injected draws in;
// exercise, accepted answers and the three stages out; every draw checked against exact sums.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/programs/cavellun/CavellunFixture.h"

using namespace platform;
using namespace cavellun_test;

namespace {

struct LikeCase {
    int problem;
    float fmaesu;                    // FMAESU before the set-up
    std::vector<LikeDraw> rejected;  // triples the repeat guard draws again
    int p, a, b;                     // the shown set
    const char* exercise;            // the row at (64, 234)
    float anchor;                    // the pen after it (problems 1 to 4)
    const char* skai;
    const char* tkai1;
    std::vector<const char*> right, wrong;
    std::vector<RowAt> stages[3];
};

// The draws that put (a, b) into the shown set (① for problem 7) and 1s into the others.
std::vector<float> DrawsFor(const LikeCase& c) {
    const int shown = c.problem == 7 ? 1 : c.problem;
    std::vector<LikeDraw> triples = c.rejected;
    triples.push_back(shown == 1 ? LikeDraw{c.p, c.a, c.b} : LikeDraw{c.p, 1, 1});
    std::vector<int> later(6, 1);
    if (shown > 1) {
        later[2 * (shown - 2)] = c.a;
        later[2 * (shown - 2) + 1] = c.b;
    }
    return LikeDraws(triples, later);
}

// Stage 1 of problems 1 to 4: the sum rules at x 336, then "=" and the sign on the exercise row.
std::vector<RowAt> SumRulesAnd(RowAt sign) {
    return {{336, 72, 11, "＜同符号の和＞"},
            {336, 99, 13, "絶対値の和に、２数と同じ符号"},
            {336, 135, 11, "＜異符号の和＞"},
            {336, 162, 13, "絶対値の差に、絶対値の大きい方の符号"},
            sign};
}

const std::vector<LikeCase> kCases = {
    // Problem 1: the first problem since start; a sum equal to p after the guard rejected p; the
    // largest sum.
    {1, 0, {}, 7, 3, 5, "①　（＋{３/７}）＋（＋{５/７}）", 240, "+8/7", "8/7",
     {"+8/7", "8/7"}, {"-8/7", "16/14", "-7,7", "1 1/7", "(+8/7)"},
     {SumRulesAnd({240, 234, 15, "＝＋"}), {{272, 234, 15, "{３＋５/７}"}}, {{320, 234, 13, "＝＋{８/７}"}}}},
    {1, 7, {{7, 2, 2}}, 11, 4, 7, "①　（＋{４/１１}）＋（＋{７/１１}）", 272, "+1", "1",
     {"+1", "1"}, {"11/11", "+11/11", "-1", "-11,11"},
     {SumRulesAnd({272, 234, 15, "＝＋"}), {{304, 234, 15, "{４＋７/１１}"}},
      {{352, 234, 13, "＝＋{１１/１１}＝＋１"}}}},
    {1, 0, {}, 17, 16, 16, "①　（＋{１６/１７}）＋（＋{１６/１７}）", 272, "+32/17", "32/17",
     {"+32/17", "32/17"}, {"64/34", "-32/17"},
     {SumRulesAnd({272, 234, 15, "＝＋"}), {{304, 234, 15, "{１６＋１６/１７}"}},
      {{384, 234, 13, "＝＋{３２/１７}"}}}},
    // Problem 2: a negative sum, a positive one, zero, and numerators compared as numbers.
    {2, 0, {}, 7, 2, 5, "②　（＋{２/７}）＋（－{５/７}）", 240, "-3/7", "-3/7",
     {"-3/7"}, {"3/7", "+3/7", "-6/14", "+-3/7", "-7,7"},
     {SumRulesAnd({240, 234, 15, "＝－"}), {{272, 234, 15, "{５－２/７}"}},
      {{320, 234, 13, "＝{－３/７}＝－{３/７}"}}}},
    {2, 0, {}, 13, 9, 4, "②　（＋{９/１３}）＋（－{４/１３}）", 272, "+5/13", "5/13",
     {"+5/13", "5/13"}, {"-5/13", "10/26", "-13,13"},
     {SumRulesAnd({272, 234, 15, "＝＋"}), {{304, 234, 15, "{９－４/１３}"}}, {{352, 234, 13, "＝＋{５/１３}"}}}},
    {2, 0, {}, 11, 6, 6, "②　（＋{６/１１}）＋（－{６/１１}）", 272, "+0", "0",
     {"+0", "0"}, {"-0", "0/11", "+0/11", "-11,11"},
     {SumRulesAnd({272, 234, 15, "＝"}), {{304, 234, 15, "{６－６/１１}"}},
      {{352, 234, 13, "＝＋{０/１１}＝＋０"}}}},
    {2, 0, {}, 17, 9, 12, "②　（＋{９/１７}）＋（－{１２/１７}）", 272, "-3/17", "-3/17",
     {"-3/17"}, {"3/17", "+3/17", "-17,17"},
     {SumRulesAnd({272, 234, 15, "＝－"}), {{304, 234, 15, "{１２－９/１７}"}},
      {{368, 234, 13, "＝{－３/１７}＝－{３/１７}"}}}},
    // Problem 3: the worked example and its mirror, zero, the widest difference.
    {3, 0, {}, 7, 5, 2, "③　（－{５/７}）＋（＋{２/７}）", 240, "-3/7", "-3/7",
     {"-3/7"}, {"3/7", "+3/7", "-7,7", "-6/14"},
     {SumRulesAnd({240, 234, 15, "＝－"}), {{272, 234, 15, "{５－２/７}"}},
      {{320, 234, 13, "＝{－３/７}＝－{３/７}"}}}},
    {3, 0, {}, 7, 2, 5, "③　（－{２/７}）＋（＋{５/７}）", 240, "+3/7", "3/7",
     {"+3/7", "3/7"}, {"-3/7", "6/14"},
     {SumRulesAnd({240, 234, 15, "＝＋"}), {{272, 234, 15, "{５－２/７}"}}, {{320, 234, 13, "＝＋{３/７}"}}}},
    {3, 0, {}, 13, 4, 4, "③　（－{４/１３}）＋（＋{４/１３}）", 272, "+0", "0",
     {"+0", "0"}, {"-0", "0/13", "-13,13"},
     {SumRulesAnd({272, 234, 15, "＝"}), {{304, 234, 15, "{４－４/１３}"}},
      {{352, 234, 13, "＝＋{０/１３}＝＋０"}}}},
    {3, 0, {}, 17, 16, 1, "③　（－{１６/１７}）＋（＋{１/１７}）", 272, "-15/17", "-15/17",
     {"-15/17"}, {"15/17", "+15/17"},
     {SumRulesAnd({272, 234, 15, "＝－"}), {{304, 234, 15, "{１６－１/１７}"}},
      {{368, 234, 13, "＝{－１５/１７}＝－{１５/１７}"}}}},
    // Problem 4: always negative; -1; the longest row; the smallest sum.
    {4, 0, {}, 7, 3, 5, "④　（－{３/７}）＋（－{５/７}）", 240, "-8/7", "-8/7",
     {"-8/7"}, {"8/7", "+8/7", "+-8/7", "-16/14", "-7,7"},
     {SumRulesAnd({240, 234, 15, "＝－"}), {{272, 234, 15, "{３＋５/７}"}},
      {{320, 234, 13, "＝{－８/７}＝－{８/７}"}}}},
    {4, 0, {}, 7, 3, 4, "④　（－{３/７}）＋（－{４/７}）", 240, "-1", "-1",
     {"-1"}, {"-7/7", "1", "+1", "-1/1"},
     {SumRulesAnd({240, 234, 15, "＝－"}), {{272, 234, 15, "{３＋４/７}"}}, {{320, 234, 13, "＝{－７/７}＝－１"}}}},
    {4, 0, {}, 17, 16, 16, "④　（－{１６/１７}）＋（－{１６/１７}）", 272, "-32/17", "-32/17",
     {"-32/17"}, {"32/17", "-64/34"},
     {SumRulesAnd({272, 234, 15, "＝－"}), {{304, 234, 15, "{１６＋１６/１７}"}},
      {{384, 234, 13, "＝{－３２/１７}＝－{３２/１７}"}}}},
    {4, 0, {}, 11, 1, 1, "④　（－{１/１１}）＋（－{１/１１}）", 272, "-2/11", "-2/11",
     {"-2/11"}, {"2/11"},
     {SumRulesAnd({272, 234, 15, "＝－"}), {{304, 234, 15, "{１＋１/１１}"}},
      {{352, 234, 13, "＝{－２/１１}＝－{２/１１}"}}}},
    // Problem 7: the plain key and "+" before it; 1; the largest numerator.
    {7, 0, {}, 7, 3, 6, "①　（＋{３/７}）－（－{６/７}）", 240, "9/7", "+9/7",
     {"9/7", "+9/7"}, {"-9/7", "18/14", "1 2/7", "-3/7", "-7,7"},
     {SubtractionRulesAnd({{80, 306, 15, "＝（＋{３/７}）＋（＋{６/７}）"}}), {{80, 378, 15, "＝＋{３＋６/７}"}},
      {{80, 450, 13, "＝＋{９/７}"}}}},
    {7, 0, {}, 7, 4, 3, "①　（＋{４/７}）－（－{３/７}）", 240, "1", "+1",
     {"1", "+1"}, {"7/7", "+7/7", "-1", "1/7"},
     {SubtractionRulesAnd({{80, 306, 15, "＝（＋{４/７}）＋（＋{３/７}）"}}), {{80, 378, 15, "＝＋{４＋３/７}"}},
      {{80, 450, 13, "＝＋{７/７}＝＋１"}}}},
    {7, 13, {{13, 1, 1}}, 17, 16, 15, "①　（＋{１６/１７}）－（－{１５/１７}）", 272, "31/17", "+31/17",
     {"31/17", "+31/17"}, {"-31/17", "-17,17"},
     {SubtractionRulesAnd({{80, 306, 15, "＝（＋{１６/１７}）＋（＋{１５/１７}）"}}),
      {{80, 378, 15, "＝＋{１６＋１５/１７}"}}, {{80, 450, 13, "＝＋{３１/１７}"}}}},
};

class CavellunLikeDenominatorsTest : public CavellunFixture {};

TEST_F(CavellunLikeDenominatorsTest, ProblemsShowCheckAndExplainTheirSet) {
    for (const LikeCase& lc : kCases) {
        SCOPED_TRACE("problem " + std::to_string(lc.problem) + " p " + std::to_string(lc.p) + " a " +
                     std::to_string(lc.a) + " b " + std::to_string(lc.b));
        c.FMAESU = lc.fmaesu;
        Inject(DrawsFor(lc));
        SetUpProblem(lc.problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(c.IM, lc.problem);
        EXPECT_EQ(c.T[1], lc.p);
        EXPECT_EQ(c.FMAESU, lc.p);
        if (lc.problem <= 4) {
            const Cavellun::Pen pen = c.Anchor(lc.problem);
            EXPECT_EQ(pen.x, lc.anchor);
            EXPECT_EQ(pen.y, 234);
        } else {
            EXPECT_EQ(RowEnd(calls, 234, 15), lc.anchor);
        }
        const std::string label = " " + ToUtf8(c.CircledNumber(lc.problem == 7 ? 1 : lc.problem)) + " ";
        ExpectShown({lc.exercise, label.c_str(), lc.skai, lc.tkai1, lc.right, lc.wrong, lc.stages});
        if (lc.problem <= 4) {
            EXPECT_EQ(c.Anchor(lc.problem).x, lc.stages[2][0].x) << "stage 3 keeps the pen";
        }
    }
}

// The worked example of problem 3, glyph by glyph: the stacked parts' own cells.
TEST_F(CavellunLikeDenominatorsTest, ProblemThreeWorkedExamplePutsEachGlyphInItsCell) {
    Inject(LikeDraws({{7, 1, 1}}, {1, 1, 5, 2, 1, 1}));
    SetUpProblem(3);
    Stage(1);
    Stage(2);
    auto drew = [&](const char* glyph, float x, float y, int colour) {
        for (const DrawCall& d : calls)
            if (d.kind == DrawCall::Symbol && ToUtf8(d.text) == glyph && d.x1 == x && d.y1 == y && d.colour == colour)
                return true;
        return false;
    };
    for (float x : {272.0f, 288.0f, 304.0f}) EXPECT_TRUE(drew("―", x, 234, 15)) << x;
    EXPECT_TRUE(drew("５", 272, 222, 15));
    EXPECT_TRUE(drew("－", 288, 222, 15));
    EXPECT_TRUE(drew("２", 304, 222, 15));
    EXPECT_TRUE(drew("７", 288, 249, 15));
    Stage(3);
    EXPECT_TRUE(drew("＝", 320, 234, 13));
    EXPECT_TRUE(drew("－", 336, 222, 13));
    EXPECT_TRUE(drew("３", 352, 222, 13));
    EXPECT_TRUE(drew("７", 344, 249, 13));
    EXPECT_TRUE(drew("＝", 368, 234, 13));
    EXPECT_TRUE(drew("－", 384, 234, 13));
    EXPECT_TRUE(drew("３", 400, 222, 13));
    EXPECT_TRUE(drew("７", 400, 249, 13));
    EXPECT_EQ(c.X, 416);
}

// FMAESU equal to p draws the pool, p and set ①'s numerators again, as often as p repeats; the
// other sets follow once, and the frame and the answer fields are not cleared again.
TEST_F(CavellunLikeDenominatorsTest, RepeatGuardRedrawsPoolAndSetOneOnly) {
    for (int problem : {1, 2, 3, 4, 7}) {
        SCOPED_TRACE(problem);
        c.FMAESU = 11;
        c.X_a[5] = 0;  // the set-up fills the pool itself
        Inject(LikeDraws({{11, 3, 4}, {11, 5, 6}, {13, 7, 8}}, {9, 10, 11, 12, 1, 2}));
        SetUpProblem(problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(c.T[1], 13);
        EXPECT_EQ(c.FMAESU, 13);
        const float numerators[8] = {c.T[2], c.T[3], c.T[12], c.T[13], c.T[22], c.T[23], c.T[32], c.T[33]};
        const float expected[8] = {7, 8, 9, 10, 11, 12, 1, 2};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(numerators[i], expected[i]) << i;
        EXPECT_EQ(c.X_a[5], 11);
        const long frames = std::count_if(calls.begin(), calls.end(), [](const DrawCall& d) {
            return d.kind == DrawCall::Line && d.shape == Shape::FilledBox && d.x1 == 48 && d.y1 == 59;
        });
        EXPECT_EQ(frames, 1);
    }
    // A guard value that is none of the four primes lets the first draw stand.
    c.FMAESU = 5;
    Inject(LikeDraws({{7, 1, 2}}, {1, 1, 1, 1, 1, 1}));
    c.LikeDenominatorSets(CavellunSetKey::Signed);
    EXPECT_TRUE(UsedExactlyTheDraws());
    EXPECT_EQ(c.FMAESU, 7);
}

// The signed sum of set k over p, as exact integers: (first)a + (second)b.
long LikeSum(int k, long a, long b) {
    return static_cast<long>(kLikeSets[k].firstSign) * a + static_cast<long>(kLikeSets[k].secondSign) * b;
}

// Every (p, a, b) of every shown set: the keys are exactly the reduced sum (with and without "+"
// when not negative), the worked result ends in it, and the faulty forms are refused.
TEST_F(CavellunLikeDenominatorsTest, EveryDrawOfEveryProblemKeysItsExactSum) {
    int combinations = 0;
    for (int problem : {1, 2, 3, 4, 7}) {
        const int k = problem == 7 ? 1 : problem;
        const CavellunSetKey key = problem == 7 ? CavellunSetKey::Plain : CavellunSetKey::Signed;
        const CavellunPlusRule rule = problem == 7 ? CavellunPlusRule::BeforePositive : CavellunPlusRule::Strip;
        for (int p : {7, 11, 13, 17}) {
            for (int a = 1; a < p; ++a) {
                for (int b = 1; b < p; ++b) {
                    std::vector<int> later(6, 1);
                    if (k > 1) {
                        later[2 * (k - 2)] = a;
                        later[2 * (k - 2) + 1] = b;
                    }
                    c.FMAESU = 0;
                    Inject(LikeDraws({k == 1 ? LikeDraw{p, a, b} : LikeDraw{p, 1, 1}}, later));
                    c.LikeDenominatorSets(key);
                    c.NumbersToStrings();
                    c.FillCavellunAnswerKey(k, rule, c.T[5] > 0);
                    ASSERT_TRUE(UsedExactlyTheDraws());

                    const long n = LikeSum(k, a, b);
                    const std::string exact = Reduced(n, p);
                    SCOPED_TRACE("problem " + std::to_string(problem) + ": " + std::to_string(n) + "/" + std::to_string(p));
                    ASSERT_EQ(c.T[10 * k - 6], static_cast<float>(n));
                    const Texts expected = n >= 0 ? Texts{exact, "+" + exact} : Texts{exact};
                    ASSERT_EQ(AcceptedTexts(), expected);

                    ASSERT_EQ(WorkedResultValue(c.RAB_sa[k]), n >= 0 ? "+" + exact : exact);
                    for (const std::string& typed : WrongForms(n, p, p)) ASSERT_FALSE(Accepts(typed)) << typed;
                    ++combinations;
                }
            }
        }
    }
    EXPECT_EQ(combinations, 5 * (36 + 100 + 144 + 256));
}

}  // namespace
