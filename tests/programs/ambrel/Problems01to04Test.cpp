// Ambrel problems 1 to 4: injected draws in, exercise, accepted answers and the three stages out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/programs/ambrel/AmbrelTestSupport.h"

using namespace platform;
using namespace ambrel_test;

namespace {

// The bounds n of the eight draws of sets ① to ④, in drawing order; every draw starts at 11.
constexpr float kDrawN[8] = {25, 15, 35, 15, 25, 15, 15, 15};

constexpr auto Decimal = DecimalOfTenths;

struct AmbrelTest : AmbrelFixture {
    void InjectRaw(const std::vector<float>& raws) {
        InjectRawDraws(raws, [](size_t draw) { return Bounds{kDrawN[draw], 11}; });
    }
};

struct ProblemCase {
    int problem;
    std::vector<float> raws;  // the eight draws, as whole numbers before raise and sign
    const char* exercise;     // the exercise row at y 99 from x 64
    float exerciseEnd;        // XI1
    const char* skai;
    const char* tkai1;
    std::vector<const char*> right, wrong;
    Row top, second, result, equation;  // stage 2 column rows, stage 3 result and equation
};

// Rows of the column of set s: label x, first row y, second row y.
constexpr float kColumnX[4] = {64, 352, 64, 352};
constexpr float kColumnY[4] = {288, 288, 378, 378};
constexpr float kSecondY[4] = {313.2f, 313.2f, 403.2f, 403.2f};
constexpr const char* kLabels[4] = {" ① ", " ② ", " ③ ", " ④ "};

const std::vector<ProblemCase> kCases = {
    // Problem 1, the worked example, and a whole sum.
    {1, {27, 15, 11, 11, 11, 11, 11, 11}, "①　２．７＋１．５", 176, "4.2", "+4.2",
     {"4.2", "+4.2"}, {"04.2", "4.20", "(4.2)", "+04.2", "-2.7,2.7", "4,2"},
     {64, "①　　２．７"}, {80, "＋　１．５"}, {112, "４．２"}, {176, "＝４．２"}},
    {1, {15, 25, 11, 11, 11, 11, 11, 11}, "①　１．５＋２．５", 176, "4", "+4",
     {"4", "+4"}, {"4.0", "-1.5,1.5"},
     {64, "①　　１．５"}, {80, "＋　２．５"}, {112, "４"}, {176, "＝４"}},
    // Problem 2: the larger absolute value may be the second; a sum of 0; a whole negative sum.
    {2, {27, 15, 37, 15, 11, 11, 11, 11}, "②　３．７＋（－１．５）", 224, "2.2", "+2.2",
     {"2.2", "+2.2"}, {"-2.2", "2.20", "-2.7,2.7"},
     {352, "②　　３．７"}, {368, "－　１．５"}, {400, "２．２"}, {224, "＝２．２"}},
    {2, {27, 15, 14, 23, 11, 11, 11, 11}, "②　１．４＋（－２．３）", 224, "-0.9", "",
     {"-0.9"}, {"-.9", "(-0.9)", "+-0.9", "0.9"},
     {352, "②　　２．３"}, {368, "－　１．４"}, {400, "０．９"}, {224, "＝－０．９"}},
    {2, {27, 15, 15, 15, 11, 11, 11, 11}, "②　１．５＋（－１．５）", 224, "0", "",
     {"0"}, {"+0", "-0", "0.0"},
     {352, "②　　１．５"}, {368, "－　１．５"}, {400, "０"}, {224, "＝０"}},
    {2, {27, 15, 11, 21, 11, 11, 11, 11}, "②　１．１＋（－２．１）", 224, "-1", "",
     {"-1"}, {"-1.0", "(-1)", "+1", "1"},
     {352, "②　　２．１"}, {368, "－　１．１"}, {400, "１"}, {224, "＝－１"}},
    // Problem 3: the examples, and the column's leading zero.
    {3, {27, 15, 11, 11, 15, 11, 11, 11}, "③　（－１．５）＋１．１", 224, "-0.4", "",
     {"-0.4"}, {"-.4", "(-0.4)", "+-0.4", "0.4", "-2.7,2.7"},
     {64, "③　　１．５"}, {80, "－　１．１"}, {112, "０．４"}, {224, "＝－０．４"}},
    {3, {27, 15, 11, 11, 11, 21, 11, 11}, "③　（－１．１）＋２．１", 224, "1", "+1",
     {"1", "+1"}, {"1.0", "0.9999999", "-1"},
     {64, "③　　２．１"}, {80, "－　１．１"}, {112, "１"}, {224, "＝１"}},
    {3, {27, 15, 11, 11, 12, 13, 11, 11}, "③　（－１．２）＋１．３", 224, "0.1", "+0.1",
     {"0.1", "+0.1"}, {".1", "0.0999999", "+.1"},
     {64, "③　　１．３"}, {80, "－　１．２"}, {112, "０．１"}, {224, "＝０．１"}},
    // Problem 4: the larger absolute value on top; a whole sum.
    {4, {27, 15, 11, 11, 11, 11, 13, 24}, "④　（－１．３）＋（－２．４）", 272, "-3.7", "",
     {"-3.7"}, {"+-3.7", "(-3.7)", "-3.70", "3.7", "-2.7,2.7"},
     {352, "④　　２．４"}, {368, "＋　１．３"}, {400, "３．７"}, {272, "＝－３．７"}},
    {4, {27, 15, 11, 11, 11, 11, 15, 15}, "④　（－１．５）＋（－１．５）", 272, "-3", "",
     {"-3"}, {"-3.0", "3"},
     {352, "④　　１．５"}, {368, "＋　１．５"}, {400, "３"}, {272, "＝－３"}},
};

TEST_F(AmbrelTest, ProblemsShowCheckAndExplainTheirOwnSet) {
    for (const ProblemCase& c : kCases) {
        SCOPED_TRACE(std::string("problem ") + std::to_string(c.problem) + " " + c.exercise);
        const int s = c.problem - 1;
        a.FMAESU = 0;
        InjectRaw(c.raws);
        SetUpProblem(c.problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.IM, c.problem);
        EXPECT_EQ(a.FMAESU, a.T[1]);
        EXPECT_EQ(RowAt(calls, 72, 15), (Row{64, "次の計算をしなさい。"}));
        EXPECT_EQ(RowAt(calls, 99, 15), (Row{64, c.exercise}));
        EXPECT_EQ(a.XI1, c.exerciseEnd);
        EXPECT_EQ(a.YI1, 99);

        EXPECT_EQ(a.SKAI_s, c.skai);
        EXPECT_EQ(a.TKAI1_s, c.tkai1);
        EXPECT_EQ(a.TKAI2_s, "");
        EXPECT_EQ(a.KOTAE_SU, 1);
        EXPECT_EQ(a.TANI_s[0], J(kLabels[s]));
        for (const char* typed : c.right) EXPECT_TRUE(Accepts(typed)) << typed;
        for (const char* typed : c.wrong) EXPECT_FALSE(Accepts(typed)) << typed;

        Stage(1);
        EXPECT_EQ(RowAt(calls, 72, 11), (Row{448, "＜同符号の和＞"}));
        EXPECT_EQ(RowAt(calls, 99, 13), (Row{448, "絶対値の和に、２数と同じ符号"}));
        EXPECT_EQ(RowAt(calls, 135, 11), (Row{448, "＜異符号の和＞"}));
        EXPECT_EQ(RowAt(calls, 162, 13), (Row{448, "絶対値の差に、絶対値の大きい方の符号"}));

        Stage(2);
        EXPECT_EQ(RowAt(calls, 252, 13), (Row{64, "小数点の位置を合わせて筆算する。"}));
        EXPECT_EQ(RowAt(calls, kColumnY[s], 15), c.top);
        EXPECT_EQ(RowAt(calls, kSecondY[s], 15), c.second);
        ExpectColumnRule(kColumnX[s], kColumnY[s]);

        Stage(3);
        EXPECT_EQ(RowAt(calls, kColumnY[s] + 54, 13), c.result);
        EXPECT_EQ(RowAt(calls, 99, 13), c.equation);
    }
}

TEST_F(AmbrelTest, RepeatGuardRedrawsSetOneWhileItsFirstOperandRepeats) {
    // Problem 1 keeps 2.7; the next set-up of any problem draws 27 again and redraws all of
    // set ①, then draws sets ② to ④ once: 8 + 2 random numbers, frame and badge drawn once.
    for (int next = 1; next <= 4; ++next) {
        SCOPED_TRACE(next);
        a.FMAESU = 0;
        InjectRaw({27, 15, 11, 11, 11, 11, 11, 11});
        a.AmbrelProblem01SetUp();
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.FMAESU, 2.7f);

        InjectRaw({27, 15, 23, 12, 11, 11, 11, 11, 11, 11});
        SetUpProblem(next);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.T[1], 2.3f);
        EXPECT_EQ(a.T[2], 1.2f);
        EXPECT_EQ(a.FMAESU, 2.3f);
        EXPECT_EQ(FramesDrawn(), 1);
    }
}

TEST_F(AmbrelTest, DrawsAreRaisedOffMultiplesOfTenAndStayInRange) {
    struct Case {
        std::vector<float> us;
        float operands[8];  // T(1), T(2), T(11), T(12), T(21), T(22), T(31), T(32)
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, {1.1f, 1.1f, 1.1f, -1.1f, -1.1f, 1.1f, -1.1f, -1.1f}},
        {{kTopU, kTopU, kTopU, kTopU, kTopU, kTopU, kTopU, kTopU}, {3.5f, 2.5f, 4.5f, -2.5f, -3.5f, 2.5f, -2.5f, -2.5f}},
        // 20, 20, 40, 20, 30, 20, 20, 20: set ②'s second operand is raised as -20, to -1.9.
        {{U(20, {25, 11}), U(20, {15, 11}), U(40, {35, 11}), U(20, {15, 11}), U(30, {25, 11}), U(20, {15, 11}),
          U(20, {15, 11}), U(20, {15, 11})},
         {2.1f, 2.1f, 4.1f, -1.9f, -3.1f, 2.1f, -2.1f, -2.1f}},
    };
    for (const Case& c : cases) {
        a.FMAESU = 0;
        a.random.Inject(c.us);
        a.DrawAmbrelOperandSets();
        const int at[8] = {1, 2, 11, 12, 21, 22, 31, 32};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(a.T[at[i]], c.operands[i]) << "T(" << at[i] << ")";
    }
}

std::string Bracketed(int tenths) { return tenths < 0 ? "(" + Decimal(tenths) + ")" : Decimal(tenths); }

TEST_F(AmbrelTest, EverySumOfEveryOperandPairIsItsExactDecimal) {
    struct SetDraws {
        int n1, n2, sign1, sign2;
        bool secondSignedAtDraw, largerFirst;
    };
    const SetDraws sets[4] = {
        {25, 15, 1, 1, false, false}, {35, 15, 1, -1, true, true}, {25, 15, -1, 1, false, true}, {15, 15, -1, -1, false, true}};
    auto raised = [](int r) { return r % 10 == 0 ? r + 1 : r; };
    for (int s = 0; s < 4; ++s) {
        const SetDraws& d = sets[s];
        const int b = 10 * s;
        for (int r1 = 11; r1 < 11 + d.n1; ++r1) {
            for (int r2 = 11; r2 < 11 + d.n2; ++r2) {
                std::vector<float> raws(8, 11);
                raws[2 * s] = static_cast<float>(r1);
                raws[2 * s + 1] = static_cast<float>(r2);
                a.FMAESU = 0;
                InjectRaw(raws);
                a.DrawAmbrelOperandSets();
                a.WriteAmbrelOperandTexts();
                a.FillAmbrelAnswerKey(J(kLabels[s]), b + 3);
                ASSERT_TRUE(UsedExactlyTheDraws());

                const int t1 = d.sign1 * raised(r1);
                const int t2 = d.secondSignedAtDraw ? raised(-r2) : d.sign2 * raised(r2);
                const int sum = t1 + t2;
                SCOPED_TRACE(Decimal(t1) + " + " + Decimal(t2));
                ASSERT_EQ(a.T[b + 3], std::strtof(Decimal(sum).c_str(), nullptr));
                ASSERT_EQ(a.SKAI_s, Decimal(sum));
                ASSERT_EQ(a.T_s[b + 1], Bracketed(t1));
                ASSERT_EQ(a.T_s[b + 2], Bracketed(t2));
                ASSERT_EQ(a.T_s[b + 3], Bracketed(sum));
                const bool swap = d.largerFirst && std::abs(t1) < std::abs(t2);
                ASSERT_TRUE(ColumnTextsAre(b, Decimal(std::abs(swap ? t2 : t1)), Decimal(std::abs(swap ? t1 : t2)),
                                           Decimal(std::abs(sum))));
            }
        }
    }
}

}  // namespace
