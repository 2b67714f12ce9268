// Cavellun problems 11 to 14: subtracting fractions over two different denominators, primes p
// and q in 11 and 12, 7m and 7n in 13 and 14. Injected draws in; exercise, accepted answers and
// the three stages out; every draw checked against exact differences.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "tests/programs/cavellun/CavellunFixture.h"

using namespace platform;
using namespace cavellun_test;

namespace {

struct UnlikeSubtractionCase {
    int problem;
    float fmaesu;                      // FMAESU before the set-up
    std::vector<UnlikeDraw> setOnes;   // set ① drawn again while its first denominator repeats
    int signOne;                       // F(1) (problem 12 draws none)
    UnlikeDraw setTwo;                 // problems 12 and 14
    int signTwo;
    float firstDenominator;            // set ①'s, kept in FMAESU
    const char* exercise;              // the row at (64, 234)
    float anchor;                      // the pen after it
    const char* skai;
    const char* tkai1;
    std::vector<const char*> right, wrong;
    std::vector<RowAt> stages[3];
};

// Set ① for every draw the guard rejects and the last, F(1) except in problem 12, then set ②
// and its sign in problems 12 and 14. Problems 13 and 14 draw m and n for 7m and 7n.
std::vector<float> DrawsFor(const UnlikeSubtractionCase& uc) {
    auto append = uc.problem >= 13 ? AppendSevenfold : AppendUnlike;
    std::vector<float> us;
    for (const UnlikeDraw& d : uc.setOnes) append(us, d);
    if (uc.problem != 12) us.push_back(USign(uc.signOne));
    if (uc.problem % 2 == 0) {
        append(us, uc.setTwo);
        us.push_back(USign(uc.signTwo));
    }
    return us;
}

// Stage 1: the common-denominator panel and the subtraction rules, the note beside the exercise,
// the addition under it and its notes 48 px after its end (the exercise's end too).
std::vector<RowAt> Stage1(float noteX, const char* addition, const char* denominator, const char* numerators) {
    return CommonDenominatorPanelAnd(688, SubtractionRulesAnd({{noteX, 234, 13, "加法になおす。"},
                                                               {80, 306, 15, addition},
                                                               {noteX, 306, 13, denominator},
                                                               {noteX, 333, 11, numerators}}));
}

// Both fractions over the common denominator and the sign notes after them.
std::vector<RowAt> CommonDenominatorRows(float noteX, const char* line, const char* sign, const char* step) {
    return {{80, 378, 15, line}, {noteX, 378, 13, sign}, {noteX, 405, 11, step}};
}

std::vector<RowAt> With(std::vector<RowAt> rows, RowAt more) {
    rows.push_back(more);
    return rows;
}

const char* const kSum = "絶対値の和を求める。";
const char* const kDifference = "絶対値の差を求める。";
const UnlikeDraw kNone = {0, 0, 0, 0};

const std::vector<UnlikeSubtractionCase> kCases = {
    // Problem 11: the worked example with both signs, the largest numbers, the guard.
    {11, 0, {{7, 3, 2, 1}}, 1, kNone, 0, 7, "①　（＋{２/７}）－（－{１/３}）", 240, "13/21", "+13/21",
     {"13/21", "+13/21"}, {"-13/21", "26/42", "-7,7"},
     {Stage1(288, "＝（＋{２/７}）＋（＋{１/３}）", "通分する。分母は、７×３＝２１", "分子は、２×３と１×７"),
      CommonDenominatorRows(320, "＝（＋{６/２１}）＋（＋{７/２１}）", "符号は、＋", kSum),
      {{80, 450, 15, "＝＋{６＋７/２１}"}, {80, 522, 13, "＝＋{１３/２１}"}}}},
    {11, 0, {{7, 3, 2, 1}}, -1, kNone, 0, 7, "①　（－{２/７}）－（＋{１/３}）", 240, "-13/21", "",
     {"-13/21"}, {"13/21", "+13/21", "+-13/21", "-7,7"},
     {Stage1(288, "＝（－{２/７}）＋（－{１/３}）", "通分する。分母は、７×３＝２１", "分子は、２×３と１×７"),
      CommonDenominatorRows(320, "＝（－{６/２１}）＋（－{７/２１}）", "符号は、－", kSum),
      {{80, 450, 15, "＝－{６＋７/２１}"}, {80, 522, 13, "＝{－１３/２１}＝－{１３/２１}"}}}},
    {11, 7, {{7, 5, 1, 1}, {13, 5, 12, 4}}, 1, kNone, 0, 13, "①　（＋{１２/１３}）－（－{４/５}）", 256, "112/65",
     "+112/65", {"112/65", "+112/65"}, {"-112/65", "1 47/65", "-13,13"},
     {Stage1(304, "＝（＋{１２/１３}）＋（＋{４/５}）", "通分する。分母は、１３×５＝６５", "分子は、１２×５と４×１３"),
      CommonDenominatorRows(320, "＝（＋{６０/６５}）＋（＋{５２/６５}）", "符号は、＋", kSum),
      {{80, 450, 15, "＝＋{６０＋５２/６５}"}, {80, 522, 13, "＝＋{１１２/６５}"}}}},
    // Problem 12: both worked examples; the guard watches set ①, and set ② may show its p.
    {12, 0, {{7, 2, 1, 1}}, 0, {13, 3, 2, 2}, -1, 7, "②　（－{２/１３}）－（－{２/３}）", 256, "20/39", "+20/39",
     {"20/39", "+20/39"}, {"-20/39", "40/78", "-7,7"},
     {Stage1(304, "＝（－{２/１３}）＋（＋{２/３}）", "通分する。分母は、１３×３＝３９", "分子は、２×３と２×１３"),
      CommonDenominatorRows(320, "＝（－{６/３９}）＋（＋{２６/３９}）", "符号は、＋", kDifference),
      {{80, 450, 15, "＝＋{２６－６/３９}"}, {80, 522, 13, "＝＋{２０/３９}"}}}},
    {12, 7, {{7, 3, 1, 1}, {11, 2, 1, 1}}, 0, {7, 5, 1, 2}, 1, 11, "②　（＋{１/７}）－（＋{２/５}）", 240, "-9/35", "",
     {"-9/35"}, {"9/35", "+-9/35", "-18/70", "-11,11"},
     {Stage1(288, "＝（＋{１/７}）＋（－{２/５}）", "通分する。分母は、７×５＝３５", "分子は、１×５と２×７"),
      CommonDenominatorRows(320, "＝（＋{５/３５}）＋（－{１４/３５}）", "符号は、－", kDifference),
      {{80, 450, 15, "＝－{１４－５/３５}"}, {80, 522, 13, "＝{－９/３５}＝－{９/３５}"}}}},
    // Problem 13: both worked examples (cancelled by 49 and by 7).
    {13, 0, {{2, 3, 1, 2}}, 1, kNone, 0, 14, "①　（＋{１/１４}）－（－{２/２１}）", 272, "1/6", "+1/6",
     {"1/6", "+1/6"}, {"-1/6", "49/294", "+49/294", "-14,14"},
     {Stage1(320, "＝（＋{１/１４}）＋（＋{２/２１}）", "通分する。分母は、１４×２１＝２９４", "分子は、１×２１と２×１４"),
      With(CommonDenominatorRows(352, "＝（＋{２１/２９４}）＋（＋{２８/２９４}）", "符号は、＋", kSum),
           {80, 450, 15, "＝＋{２１＋２８/２９４}"}),
      {{80, 522, 13, "＝＋{４９/２９４}＝＋{１/６}"}, {256, 522, 13, "約分する。"}}}},
    {13, 21, {{3, 2, 1, 1}, {5, 3, 4, 2}}, -1, kNone, 0, 35, "①　（－{４/３５}）－（＋{２/２１}）", 272, "-22/105", "",
     {"-22/105"}, {"+-22/105", "22/105", "-154/735", "(-22/105)", "-35,35"},
     {Stage1(320, "＝（－{４/３５}）＋（－{２/２１}）", "通分する。分母は、３５×２１＝７３５", "分子は、４×２１と２×３５"),
      With(CommonDenominatorRows(352, "＝（－{８４/７３５}）＋（－{７０/７３５}）", "符号は、－", kSum),
           {80, 450, 15, "＝－{８４＋７０/７３５}"}),
      {{80, 522, 13, "＝{－１５４/７３５}＝－{２２/１０５}"}, {288, 522, 13, "約分する。"}}}},
    // Problem 14: the worked example with both signs, and a result cancelled by 49.
    {14, 0, {{3, 2, 1, 1}}, 1, {2, 5, 1, 3}, 1, 21, "②　（＋{１/１４}）－（＋{３/３５}）", 272, "-1/70", "",
     {"-1/70"}, {"1/70", "+-1/70", "-7/490", "-21,21"},
     {Stage1(320, "＝（＋{１/１４}）＋（－{３/３５}）", "通分する。分母は、１４×３５＝４９０", "分子は、１×３５と３×１４"),
      With(CommonDenominatorRows(352, "＝（＋{３５/４９０}）＋（－{４２/４９０}）", "符号は、－", kDifference),
           {80, 450, 15, "＝－{４２－３５/４９０}"}),
      {{80, 522, 13, "＝{－７/４９０}＝－{１/７０}"}, {256, 522, 13, "約分する。"}}}},
    {14, 0, {{3, 2, 1, 1}}, 1, {2, 5, 1, 3}, -1, 21, "②　（－{１/１４}）－（－{３/３５}）", 272, "1/70", "+1/70",
     {"1/70", "+1/70"}, {"-1/70", "7/490", "+7/490", "-21,21"},
     {Stage1(320, "＝（－{１/１４}）＋（＋{３/３５}）", "通分する。分母は、１４×３５＝４９０", "分子は、１×３５と３×１４"),
      With(CommonDenominatorRows(352, "＝（－{３５/４９０}）＋（＋{４２/４９０}）", "符号は、＋", kDifference),
           {80, 450, 15, "＝＋{４２－３５/４９０}"}),
      {{80, 522, 13, "＝＋{７/４９０}＝＋{１/７０}"}, {272, 522, 13, "約分する。"}}}},
    {14, 14, {{2, 3, 1, 1}, {5, 2, 1, 1}}, -1, {3, 5, 2, 1}, 1, 35, "②　（＋{２/２１}）－（＋{１/３５}）", 272,
     "1/15", "+1/15", {"1/15", "+1/15"}, {"-1/15", "49/735", "7/105", "-35,35"},
     {Stage1(320, "＝（＋{２/２１}）＋（－{１/３５}）", "通分する。分母は、２１×３５＝７３５", "分子は、２×３５と１×２１"),
      With(CommonDenominatorRows(352, "＝（＋{７０/７３５}）＋（－{２１/７３５}）", "符号は、＋", kDifference),
           {80, 450, 15, "＝＋{７０－２１/７３５}"}),
      {{80, 522, 13, "＝＋{４９/７３５}＝＋{１/１５}"}, {272, 522, 13, "約分する。"}}}},
};

class CavellunUnlikeSubtractionTest : public CavellunFixture {};

TEST_F(CavellunUnlikeSubtractionTest, ProblemsShowCheckAndExplainTheirSet) {
    for (const UnlikeSubtractionCase& uc : kCases) {
        SCOPED_TRACE("problem " + std::to_string(uc.problem) + " " + uc.exercise);
        const int k = uc.problem % 2 == 0 ? 2 : 1;  // the set shown
        c.FMAESU = uc.fmaesu;
        Inject(DrawsFor(uc));
        SetUpProblem(uc.problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(c.IM, uc.problem);
        EXPECT_EQ(c.FMAESU, uc.firstDenominator);
        EXPECT_EQ(c.Anchor(k).x, uc.anchor);
        EXPECT_EQ(c.Anchor(k).y, 234);
        ExpectShown({uc.exercise, k == 1 ? " ① " : " ② ", uc.skai, uc.tkai1, uc.right, uc.wrong, uc.stages});
    }
}

// Stages 2 and 3 place their notes by pens they store themselves, so pens that another problem
// left behind (or a stage 1 not shown) do not move them.
TEST_F(CavellunUnlikeSubtractionTest, LaterStagesPlaceTheirNotesByTheirOwnPens) {
    for (const UnlikeSubtractionCase& uc : kCases) {
        SCOPED_TRACE(uc.exercise);
        c.FMAESU = uc.fmaesu;
        Inject(DrawsFor(uc));
        SetUpProblem(uc.problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        c.XI1 = c.YI1 = c.XI2 = c.YI2 = 1000;
        Stage(2);
        ExpectRows(uc.stages[1]);
        Stage(3);
        ExpectRows(uc.stages[2]);
    }
}

// The difference row puts the larger numerator first on copies of the texts: built again it is
// the same row, and the numerators' texts keep their order.
TEST_F(CavellunUnlikeSubtractionTest, TheDifferenceRowLeavesTheNumeratorTextsInTheirOrder) {
    const UnlikeSubtractionCase& uc = kCases[3];  // problem 12: 6/39 and 26/39, the larger second
    c.FMAESU = uc.fmaesu;
    Inject(DrawsFor(uc));
    SetUpProblem(uc.problem);
    const std::string row = c.UnlikeSetWorkedFraction(2);
    EXPECT_EQ(c.UnlikeSetWorkedFraction(2), row);
    EXPECT_EQ(c.T_s[26], "6");
    EXPECT_EQ(c.T_s[27], "26");
}

// The guard redraws set ①, pool included, while its first denominator repeats FMAESU; nothing
// drawn after it comes twice. In problems 12 and 14 that is a set the learner never sees.
TEST_F(CavellunUnlikeSubtractionTest, RepeatGuardRedrawsSetOneOnly) {
    struct GuardCase {
        int problem;
        float fmaesu;
        std::vector<UnlikeDraw> setOnes;
        UnlikeDraw setTwo;
        float setOneFirst, shownFirst;
    };
    const GuardCase cases[] = {
        {11, 11, {{11, 3, 5, 2}, {11, 2, 1, 1}, {13, 5, 6, 4}}, kNone, 13, 13},
        {12, 7, {{7, 2, 1, 1}, {13, 2, 1, 1}}, {7, 3, 2, 2}, 13, 7},
        {13, 14, {{2, 3, 1, 1}, {2, 5, 1, 4}, {5, 2, 4, 1}}, kNone, 35, 35},
        {14, 35, {{5, 3, 4, 2}, {3, 5, 2, 3}}, {5, 2, 1, 1}, 21, 35},
    };
    for (const GuardCase& gc : cases) {
        SCOPED_TRACE(gc.problem);
        UnlikeSubtractionCase uc{};
        uc.problem = gc.problem;
        uc.setOnes = gc.setOnes;
        uc.signOne = 1;
        uc.setTwo = gc.setTwo;
        uc.signTwo = -1;
        c.FMAESU = gc.fmaesu;
        Inject(DrawsFor(uc));
        SetUpProblem(gc.problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(c.T[1], gc.setOneFirst);
        EXPECT_EQ(c.FMAESU, gc.setOneFirst);
        EXPECT_EQ(c.T[gc.problem % 2 == 0 ? 21 : 1], gc.shownFirst);
    }
}

// Every draw of the shown set: the keys are exactly the reduced difference ("+" as well when
// positive) and the worked result ends in it, the faulty forms are refused; problems 13 and 14
// always cancel, so their note "約分する。" always holds.
TEST_F(CavellunUnlikeSubtractionTest, EveryDrawOfEveryProblemKeysItsExactDifference) {
    const UnlikeDraw primeFiller = {7, 2, 1, 1}, sevenfoldFiller = {2, 3, 1, 1};
    int combinations = 0;
    for (int problem = 11; problem <= 14; ++problem) {
        const bool sevenfold = problem >= 13;
        const int k = problem % 2 == 0 ? 2 : 1;
        for (int p : sevenfold ? std::vector<int>{2, 3, 5} : std::vector<int>{7, 11, 13}) {
            for (int q : {2, 3, 5}) {
                if (q == p) continue;
                for (int a = 1; a < p; ++a) {
                    for (int b = 1; b < q; ++b) {
                        for (int sign : {1, -1}) {
                            UnlikeSubtractionCase uc{};
                            uc.problem = problem;
                            uc.setOnes = {k == 1 ? UnlikeDraw{p, q, a, b} : sevenfold ? sevenfoldFiller : primeFiller};
                            uc.signOne = sign;
                            uc.setTwo = {p, q, a, b};
                            uc.signTwo = sign;
                            c.FMAESU = 0;
                            Inject(DrawsFor(uc));
                            if (problem == 11) {
                                c.DrawGuardedUnlikeDenominatorSet();
                                c.SignSetOneAlike();
                            } else if (problem == 12) {
                                c.DrawGuardedUnlikeDenominatorSet();
                                c.DrawUnlikeDenominatorSet(2);
                                c.SignSetTwoOppositely();
                            } else {
                                for (int set = 1; set <= k; ++set) c.SevenfoldDenominatorSet(set);
                            }
                            c.FillCavellunAnswerKey(k, CavellunPlusRule::BeforePositive, k == 1 ? c.F[1] > 0 : c.T[28] > 0);
                            ASSERT_TRUE(UsedExactlyTheDraws());

                            // The denominators are p and q, or 7m and 7n; set ① adds, set ② subtracts.
                            const long first = sevenfold ? 7 * p : p, second = sevenfold ? 7 * q : q;
                            const long n = sign * (a * second + (k == 1 ? 1 : -1) * b * first);
                            const long d = first * second;
                            const std::string exact = Reduced(n, d);
                            SCOPED_TRACE("problem " + std::to_string(problem) + ": " + std::to_string(n) + "/" +
                                         std::to_string(d));
                            const Texts expected = n > 0 ? Texts{exact, "+" + exact} : Texts{exact};
                            ASSERT_EQ(AcceptedTexts(), expected);
                            ASSERT_EQ(WorkedResultValue(c.RAB_sa[k]), n > 0 ? "+" + exact : exact);
                            if (sevenfold) {
                                ASSERT_GT(std::gcd(std::labs(n), d), 1) << "every result cancels";
                            }
                            for (const std::string& typed : WrongForms(n, d, static_cast<int>(c.T[1])))
                                ASSERT_FALSE(Accepts(typed)) << typed;
                            ++combinations;
                        }
                    }
                }
            }
        }
    }
    // (p, q) pairs with their numerator counts (p-1)(q-1), both signs: 28·7·2 for primes,
    // 28·2 for m and n.
    EXPECT_EQ(combinations, 2 * (392 + 56));
}

}  // namespace
