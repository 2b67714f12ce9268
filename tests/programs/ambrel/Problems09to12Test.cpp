// Ambrel problems 9 to 12, subtraction as addition of the opposite: injected draws in; exercise,
// accepted answers and the three stages out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/programs/ambrel/AmbrelTestSupport.h"

using namespace platform;
using namespace ambrel_test;

namespace {

// The lower bounds of the eight draws of sets ① to ④, in drawing order; every draw spans 15.
constexpr float kDrawLow[8] = {11, 11, 31, 12, 11, 31, 21, 11};

constexpr auto Decimal = DecimalOfTenths;

struct AmbrelSubtractionTest : AmbrelFixture {
    void InjectRaw(const std::vector<float>& raws) {
        InjectRawDraws(raws, [](size_t draw) { return Bounds{15, kDrawLow[draw]}; });
    }
};

// The column of set s: label x, first row y, second row y, the rule's y.
constexpr float kColumnX[4] = {64, 352, 64, 352};
constexpr float kColumnY[4] = {288, 288, 378, 378};
constexpr float kSecondY[4] = {313.2f, 313.2f, 403.2f, 403.2f};
constexpr const char* kLabels[4] = {" ① ", " ② ", " ③ ", " ④ "};

struct ProblemCase {
    int problem;
    std::vector<float> raws;  // the eight draws, as whole numbers before raise and sign
    const char* exercise;     // the exercise row at y 99 from x 672
    const char* skai;
    const char* tkai1;
    std::vector<const char*> right, wrong;
    const char* addition;     // stage 1's working row at (688, 126)
    const char* bracket;      // stage 2's working row at (688, 153)
    Row top, second;          // stage 2's column rows
    Row result;               // stage 3's row under the rule
    const char* answerRow;    // stage 3's working row at (688, 180)
};

// Set ① takes 14 and 23 unless a case needs otherwise, so "-1.4,1.4" must always be wrong.
const std::vector<ProblemCase> kCases = {
    // Problem 9: the worked example, a whole sum, the largest sum, a raised 20.
    {9, {14, 23, 31, 12, 11, 31, 21, 11}, "①　（＋１．４）－（－２．３）", "+3.7", "3.7",
     {"+3.7", "3.7"}, {"(+3.7)", "3.70", "-3.7", "+03.7", "-1.4,1.4", "37"},
     "＝（＋１．４）＋（＋２．３）", "＝＋（１．４＋２．３）",
     {64, "①　　１．４"}, {80, "＋　２．３"}, {112, "３．７"}, "＝＋３．７"},
    {9, {15, 25, 31, 12, 11, 31, 21, 11}, "①　（＋１．５）－（－２．５）", "+4", "4",
     {"+4", "4"}, {"4.0", "+4.0", "-4"},
     "＝（＋１．５）＋（＋２．５）", "＝＋（１．５＋２．５）",
     {64, "①　　１．５"}, {80, "＋　２．５"}, {112, "４"}, "＝＋４"},
    {9, {25, 25, 31, 12, 11, 31, 21, 11}, "①　（＋２．５）－（－２．５）", "+5", "5",
     {"+5", "5"}, {"5.0", "-2.5,2.5"},
     "＝（＋２．５）＋（＋２．５）", "＝＋（２．５＋２．５）",
     {64, "①　　２．５"}, {80, "＋　２．５"}, {112, "５"}, "＝＋５"},
    {9, {20, 11, 31, 12, 11, 31, 21, 11}, "①　（＋２．１）－（－１．１）", "+3.2", "3.2",
     {"+3.2", "3.2"}, {"3.1", "+3.1999998"},
     "＝（＋２．１）＋（＋１．１）", "＝＋（２．１＋１．１）",
     {64, "①　　２．１"}, {80, "＋　１．１"}, {112, "３．２"}, "＝＋３．２"},
    // Problem 10: the example below 1, the smallest, a whole and a raised 40 and 20.
    {10, {14, 23, 31, 24, 11, 31, 21, 11}, "②　（＋３．１）－（＋２．４）", "+0.7", "0.7",
     {"+0.7", "0.7"}, {".7", "+.7", "0.70", "0.6999998", "-1.4,1.4"},
     "＝（＋３．１）＋（－２．４）", "＝＋（３．１－２．４）",
     {352, "②　　３．１"}, {368, "－　２．４"}, {400, "０．７"}, "＝０．７"},
    {10, {14, 23, 31, 26, 11, 31, 21, 11}, "②　（＋３．１）－（＋２．６）", "+0.5", "0.5",
     {"+0.5", "0.5"}, {".5", "00.5"},
     "＝（＋３．１）＋（－２．６）", "＝＋（３．１－２．６）",
     {352, "②　　３．１"}, {368, "－　２．６"}, {400, "０．５"}, "＝０．５"},
    {10, {14, 23, 32, 22, 11, 31, 21, 11}, "②　（＋３．２）－（＋２．２）", "+1", "1",
     {"+1", "1"}, {"1.0", "+01", "01"},
     "＝（＋３．２）＋（－２．２）", "＝＋（３．２－２．２）",
     {352, "②　　３．２"}, {368, "－　２．２"}, {400, "１"}, "＝１"},
    {10, {14, 23, 40, 20, 11, 31, 21, 11}, "②　（＋４．１）－（＋２．１）", "+2", "2",
     {"+2", "2"}, {"2.0", "1.9999999"},
     "＝（＋４．１）＋（－２．１）", "＝＋（４．１－２．１）",
     {352, "②　　４．１"}, {368, "－　２．１"}, {400, "２"}, "＝２"},
    // Problem 11: the larger absolute value, the second, goes first and on top.
    {11, {14, 23, 31, 12, 12, 45, 21, 11}, "③　（－１．２）－（－４．５）", "+3.3", "3.3",
     {"+3.3", "3.3"}, {"(+3.3)", "-3.3", "+3.30", "-1.4,1.4"},
     "＝（－１．２）＋（＋４．５）", "＝＋（４．５－１．２）",
     {64, "③　　４．５"}, {80, "－　１．２"}, {112, "３．３"}, "＝＋３．３"},
    {11, {14, 23, 31, 12, 25, 31, 21, 11}, "③　（－２．５）－（－３．１）", "+0.6", "0.6",
     {"+0.6", "0.6"}, {".6", "+.6", "0.60"},
     "＝（－２．５）＋（＋３．１）", "＝＋（３．１－２．５）",
     {64, "③　　３．１"}, {80, "－　２．５"}, {112, "０．６"}, "＝＋０．６"},
    {11, {14, 23, 31, 12, 20, 31, 21, 11}, "③　（－２．１）－（－３．１）", "+1", "1",
     {"+1", "1"}, {"1.0", "0.9999999"},
     "＝（－２．１）＋（＋３．１）", "＝＋（３．１－２．１）",
     {64, "③　　３．１"}, {80, "－　２．１"}, {112, "１"}, "＝＋１"},
    {11, {14, 23, 31, 12, 12, 42, 21, 11}, "③　（－１．２）－（－４．２）", "+3", "3",
     {"+3", "3"}, {"2.9999998", "3.0"},
     "＝（－１．２）＋（＋４．２）", "＝＋（４．２－１．２）",
     {64, "③　　４．２"}, {80, "－　１．２"}, {112, "３"}, "＝＋３"},
    // Problem 12: a negative result, never with "+" or "0"; whole results; a raised 30.
    {12, {16, 23, 31, 12, 11, 31, 27, 14}, "④　（－２．７）－（＋１．４）", "-4.1", "-4.1",
     {"-4.1"}, {"4.1", "+4.1", "-4.10", "-04.1", "(-4.1)", "-1.6,1.6"},
     "＝（－２．７）＋（－１．４）", "＝－（２．７＋１．４）",
     {352, "④　　２．７"}, {368, "＋　１．４"}, {400, "４．１"}, "＝－４．１"},
    {12, {14, 23, 31, 12, 11, 31, 35, 25}, "④　（－３．５）－（＋２．５）", "-6", "-6",
     {"-6"}, {"-6.0", "6", "+6"},
     "＝（－３．５）＋（－２．５）", "＝－（３．５＋２．５）",
     {352, "④　　３．５"}, {368, "＋　２．５"}, {400, "６"}, "＝－６"},
    {12, {14, 23, 31, 12, 11, 31, 30, 11}, "④　（－３．１）－（＋１．１）", "-4.2", "-4.2",
     {"-4.2"}, {"-4.1999998", "4.2"},
     "＝（－３．１）＋（－１．１）", "＝－（３．１＋１．１）",
     {352, "④　　３．１"}, {368, "＋　１．１"}, {400, "４．２"}, "＝－４．２"},
    {12, {14, 23, 31, 12, 11, 31, 21, 11}, "④　（－２．１）－（＋１．１）", "-3.2", "-3.2",
     {"-3.2"}, {"3.2", "-3.20"},
     "＝（－２．１）＋（－１．１）", "＝－（２．１＋１．１）",
     {352, "④　　２．１"}, {368, "＋　１．１"}, {400, "３．２"}, "＝－３．２"},
};

TEST_F(AmbrelSubtractionTest, ProblemsShowCheckAndExplainTheirOwnSet) {
    for (const ProblemCase& c : kCases) {
        SCOPED_TRACE(std::string("problem ") + std::to_string(c.problem) + " " + c.exercise);
        const int s = c.problem - 9;
        a.FMAESU = 0;
        InjectRaw(c.raws);
        SetUpProblem(c.problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.IM, c.problem);
        EXPECT_EQ(a.FMAESU, a.T[1]);
        EXPECT_EQ(RowAt(calls, 72, 15), (Row{64, "右の計算をしなさい。"}));
        EXPECT_EQ(RowAt(calls, 99, 15), (Row{672, c.exercise}));

        EXPECT_EQ(a.SKAI_s, c.skai);
        EXPECT_EQ(a.TKAI1_s, c.tkai1);
        EXPECT_EQ(a.TKAI2_s, "");
        EXPECT_EQ(a.KOTAE_SU, 1);
        EXPECT_EQ(a.TANI_s[0], J(kLabels[s]));
        for (const char* typed : c.right) EXPECT_TRUE(Accepts(typed)) << typed;
        for (const char* typed : c.wrong) EXPECT_FALSE(Accepts(typed)) << typed;

        Stage(1);
        EXPECT_EQ(RowAt(calls, 72, 11), (Row{320, "＜減法を加法になおす＞"}));
        EXPECT_EQ(RowAt(calls, 99, 13), (Row{320, "－（＋）→＋（－）　，－（－）→＋（＋）"}));
        EXPECT_EQ(RowAt(calls, 126, 15), (Row{688, c.addition}));

        Stage(2);
        EXPECT_EQ(RowAt(calls, 153, 15), (Row{688, c.bracket}));
        EXPECT_EQ(RowAt(calls, 108, 11), (Row{160, "＜加法の計算＞"}));
        EXPECT_EQ(RowAt(calls, 135, 13), (Row{48, "同符号の和…絶対値の和に、２数と同じ符号"}));
        EXPECT_EQ(RowAt(calls, 162, 13), (Row{48, "異符号の和…絶対値の差に、絶対値の大きい方の符号"}));
        EXPECT_EQ(RowAt(calls, 225, 11), (Row{160, "＜筆算のしかた＞"}));
        EXPECT_EQ(RowAt(calls, 252, 13), (Row{64, "小数点の位置を合わせて筆算する。"}));
        EXPECT_EQ(RowAt(calls, kColumnY[s], 15), c.top);
        EXPECT_EQ(RowAt(calls, kSecondY[s], 15), c.second);
        ExpectColumnRule(kColumnX[s], kColumnY[s]);

        Stage(3);
        EXPECT_EQ(RowAt(calls, kColumnY[s] + 54, 13), c.result);
        EXPECT_EQ(RowAt(calls, 180, 13), (Row{688, c.answerRow}));
    }
}

TEST_F(AmbrelSubtractionTest, StagesDrawTheSameWhenRunAgainOrAlone) {
    // Problem 11's stage 2 puts the larger absolute value first without exchanging the texts,
    // so a second run, or stage 3 without the others, draws the same.
    a.FMAESU = 0;
    InjectRaw({14, 23, 31, 12, 12, 45, 21, 11});
    SetUpProblem(11);
    for (int run = 0; run < 2; ++run) {
        Stage(2);
        EXPECT_EQ(RowAt(calls, 153, 15), (Row{688, "＝＋（４．５－１．２）"}));
        EXPECT_EQ(RowAt(calls, 378, 15), (Row{64, "③　　４．５"}));
    }
    EXPECT_EQ(a.T_s[24], "1.2");
    EXPECT_EQ(a.T_s[25], "4.5");
    Stage(1);
    EXPECT_EQ(RowAt(calls, 126, 15), (Row{688, "＝（－１．２）＋（＋４．５）"}));
}

TEST_F(AmbrelSubtractionTest, RepeatGuardRedrawsSetOneWhileItsFirstOperandRepeats) {
    // Problem 9 keeps 1.4; the next set-up of any of problems 9 to 12 draws 14 again and redraws
    // all of set ①, then draws sets ② to ④ once: 8 + 2 random numbers, frame drawn once.
    for (int next = 9; next <= 12; ++next) {
        SCOPED_TRACE(next);
        a.FMAESU = 0;
        InjectRaw({14, 23, 31, 12, 11, 31, 21, 11});
        a.AmbrelProblem09SetUp();
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.FMAESU, 1.4f);

        InjectRaw({14, 15, 22, 12, 31, 12, 11, 31, 21, 11});
        SetUpProblem(next);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.T[1], 2.2f);
        EXPECT_EQ(a.T[2], 1.2f);
        EXPECT_EQ(a.FMAESU, 2.2f);
        EXPECT_EQ(FramesDrawn(), 1);
    }
    // A first operand kept by an addition problem is guarded against too: 2.1 from a raw 20.
    a.FMAESU = 2.1f;
    InjectRaw({20, 11, 21, 11, 13, 11, 31, 12, 11, 31, 21, 11});
    SetUpProblem(12);
    EXPECT_TRUE(UsedExactlyTheDraws());
    EXPECT_EQ(a.FMAESU, 1.3f);
}

TEST_F(AmbrelSubtractionTest, DrawsAreRaisedOffMultiplesOfTenAndStayInRange) {
    struct Case {
        std::vector<float> us;
        float operands[8];  // T(1), T(2), T(11), T(12), T(21), T(22), T(31), T(32)
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, {1.1f, 1.1f, 3.1f, -1.2f, -1.1f, 3.1f, -2.1f, -1.1f}},
        {{kTopU, kTopU, kTopU, kTopU, kTopU, kTopU, kTopU, kTopU}, {2.5f, 2.5f, 4.5f, -2.6f, -2.5f, 4.5f, -3.5f, -2.5f}},
        {{U(20, {15, 11}), U(20, {15, 11}), U(40, {15, 31}), U(20, {15, 12}), U(20, {15, 11}), U(40, {15, 31}),
          U(30, {15, 21}), U(20, {15, 11})},
         {2.1f, 2.1f, 4.1f, -2.1f, -2.1f, 4.1f, -3.1f, -2.1f}},
    };
    for (const Case& c : cases) {
        a.FMAESU = 0;
        a.random.Inject(c.us);
        a.DrawAmbrelSubtractionSets();
        const int at[8] = {1, 2, 11, 12, 21, 22, 31, 32};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(a.T[at[i]], c.operands[i]) << "T(" << at[i] << ")";
    }
}

TEST_F(AmbrelSubtractionTest, EveryResultOfEveryOperandPairIsItsExactDecimal) {
    struct SetDraws {
        int low1, low2, sign1, sign2;
    };
    const SetDraws sets[4] = {{11, 11, 1, 1}, {31, 12, 1, -1}, {11, 31, -1, 1}, {21, 11, -1, -1}};
    auto raised = [](int r) { return r % 10 == 0 ? r + 1 : r; };
    for (int s = 0; s < 4; ++s) {
        const SetDraws& d = sets[s];
        const int b = 10 * s;
        for (int r1 = d.low1; r1 < d.low1 + 15; ++r1) {
            for (int r2 = d.low2; r2 < d.low2 + 15; ++r2) {
                std::vector<float> raws = {14, 23, 31, 12, 11, 31, 21, 11};
                raws[2 * s] = static_cast<float>(r1);
                raws[2 * s + 1] = static_cast<float>(r2);
                a.FMAESU = 0;
                InjectRaw(raws);
                (a.*a.ProblemStartTable[9 + s])();
                ASSERT_TRUE(UsedExactlyTheDraws());

                const int t1 = d.sign1 * raised(r1), t2 = d.sign2 * raised(r2), sum = t1 + t2;
                const std::string signedSum = (sum > 0 ? "+" : "") + Decimal(sum);
                SCOPED_TRACE(Decimal(t1) + " + " + Decimal(t2));
                ASSERT_EQ(a.T[b + 3], std::strtof(Decimal(sum).c_str(), nullptr));
                ASSERT_EQ(a.T_s[b + 3], signedSum);
                ASSERT_EQ(a.SKAI_s, signedSum);
                ASSERT_EQ(a.TKAI1_s, Decimal(sum));
                ASSERT_TRUE(Accepts(Decimal(sum)));
                ASSERT_EQ(a.T_s[b + 1], Decimal(t1));
                ASSERT_EQ(a.T_s[b + 2], Decimal(t2));
                ASSERT_TRUE(ColumnTextsAre(b, Decimal(std::abs(t1)), Decimal(std::abs(t2)), Decimal(std::abs(sum))));
            }
        }
    }
}

}  // namespace
