// Ambrel problems 5 to 8: injected draws in, exercise, accepted answers and the three stages out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/programs/ambrel/AmbrelTestSupport.h"

using namespace platform;
using namespace ambrel_test;

namespace {

// The eight draws of sets ① to ④, in drawing order. Problem 6 draws one whole number more for
// each operand of set ①.
constexpr Bounds kDraws[8] = {{25, 110}, {15, 11}, {35, 11}, {15, 511}, {25, 110}, {15, 11}, {15, 11}, {15, 100}};
constexpr Bounds kProblem06SetOne[2] = {{26, 110}, {16, 11}};

Bounds DrawBounds(int problem, int draw) { return problem == 6 && draw < 2 ? kProblem06SetOne[draw] : kDraws[draw]; }

constexpr auto Decimal = DecimalOfHundredths;
std::string Bracketed(int hundredths) { return hundredths < 0 ? "(" + Decimal(hundredths) + ")" : Decimal(hundredths); }

struct AmbrelProblems5To8Test : AmbrelFixture {
    void InjectRaw(int problem, const std::vector<float>& raws) {
        InjectRawDraws(raws, [problem](size_t draw) { return DrawBounds(problem, static_cast<int>(draw)); });
    }
};

// Problem p shows set p - 5: its label, frame and column.
struct Shown {
    const char* label;
    float frameRight, columnX, columnY, secondY;
};
constexpr Shown kShown[4] = {
    {" ① ", 352, 64, 288, 313.2f},
    {" ② ", 352, 352, 288, 313.2f},
    {" ③ ", 352, 64, 378, 403.2f},
    {" ④ ", 400, 352, 378, 403.2f},
};

// Set ① of 1.23 and 1.5 and the smallest draws of the other sets, with the shown set's pair in
// its place.
std::vector<float> RawsShowing(int problem, float r1, float r2) {
    std::vector<float> raws = {123, 15, 11, 511, 110, 11, 11, 100};
    raws[2 * (problem - 5)] = r1;
    raws[2 * (problem - 5) + 1] = r2;
    return raws;
}

struct ProblemCase {
    int problem;
    float r1, r2;          // the shown set's raw draws, before raise and sign
    const char* exercise;  // the exercise row at y 99 from x 64
    float exerciseEnd;     // XI1
    const char* skai;
    const char* tkai1;
    std::vector<const char*> right, wrong;
    Row top, second, result, equation;  // stage 2 column rows, stage 3 result and equation
};

const std::vector<ProblemCase> kCases = {
    // Problem 5: the worked example; a first decimal of 0 in the sum; the smaller number on top.
    {5, 123, 15, "①　１．２３＋１．５", 192, "2.73", "+2.73",
     {"2.73", "+2.73"}, {"2.7", "2.730", "02.73", "(2.73)", "(+2.73)", "-2.73", "1.23,-1.23"},
     {64, "①　　１．２３"}, {80, "＋　１．５"}, {112, "２．７３"}, {192, "＝２．７３"}},
    {5, 110, 19, "①　１．１１＋１．９", 192, "3.01", "+3.01",
     {"3.01", "+3.01"}, {"3.1", "3.010", "3.0099998"},
     {64, "①　　１．１１"}, {80, "＋　１．９"}, {112, "３．０１"}, {192, "＝３．０１"}},
    {5, 111, 25, "①　１．１１＋２．５", 192, "3.61", "+3.61",
     {"3.61", "+3.61"}, {"3.6", "-3.61"},
     {64, "①　　１．１１"}, {80, "＋　２．５"}, {112, "３．６１"}, {192, "＝３．６１"}},
    // Problem 6: the example with its zero; a drawn 520 and a sum of -1.01; the extremes.
    {6, 42, 511, "②　４．２＋（－５．１１）", 240, "-0.91", "",
     {"-0.91"}, {"-.91", "(-0.91)", "-0.9100003", "0.91", "+-0.91", "-0.910"},
     {352, "②　　５．１１"}, {368, "－　４．２"}, {400, "０．９１"}, {240, "＝－０．９１"}},
    {6, 42, 520, "②　４．２＋（－５．２１）", 240, "-1.01", "",
     {"-1.01"}, {"-1.1", "1.01", "-01.01"},
     {352, "②　　５．２１"}, {368, "－　４．２"}, {400, "１．０１"}, {240, "＝－１．０１"}},
    {6, 45, 511, "②　４．５＋（－５．１１）", 240, "-0.61", "",
     {"-0.61"}, {"-.61", "-0.6100001"},
     {352, "②　　５．１１"}, {368, "－　４．５"}, {400, "０．６１"}, {240, "＝－０．６１"}},
    {6, 11, 525, "②　１．１＋（－５．２５）", 240, "-4.15", "",
     {"-4.15"}, {"4.15", "(-4.15)"},
     {352, "②　　５．２５"}, {368, "－　１．１"}, {400, "４．１５"}, {240, "＝－４．１５"}},
    // Problem 7: the worked examples; whole sums either side of 10; -9.9 one float step off.
    {7, 123, 15, "③　（－１２．３）＋１．５", 240, "-10.8", "",
     {"-10.8"}, {"(-10.8)", "+-10.8", "10.8", "-10.80"},
     {64, "③　　１２．３"}, {80, "－　　１．５"}, {112, "１０．８"}, {240, "＝－１０．８"}},
    {7, 111, 25, "③　（－１１．１）＋２．５", 240, "-8.6", "",
     {"-8.6"}, {"-08.6", "8.6"},
     {64, "③　　１１．１"}, {80, "－　　２．５"}, {128, "８．６"}, {240, "＝－８．６"}},
    {7, 110, 20, "③　（－１１．１）＋２．１", 240, "-9", "",
     {"-9"}, {"-9.0", "(-9)", "9"},
     {64, "③　　１１．１"}, {80, "－　　２．１"}, {128, "９"}, {240, "＝－９"}},
    {7, 111, 11, "③　（－１１．１）＋１．１", 240, "-10", "",
     {"-10"}, {"-10.0", "-1"},
     {64, "③　　１１．１"}, {80, "－　　１．１"}, {112, "１０"}, {240, "＝－１０"}},
    {7, 111, 12, "③　（－１１．１）＋１．２", 240, "-9.9", "",
     {"-9.9"}, {"-9.900001", "-9.9000006"},
     {64, "③　　１１．１"}, {80, "－　　１．２"}, {128, "９．９"}, {240, "＝－９．９"}},
    // Problem 8: the worked example; a whole sum; drawn 20 and 110 raised.
    {8, 15, 103, "④　（－１．５）＋（－１０．３）", 288, "-11.8", "",
     {"-11.8"}, {"(-11.8)", "+-11.8", "11.8"},
     {352, "④　　１０．３"}, {368, "＋　　１．５"}, {400, "１１．８"}, {288, "＝－１１．８"}},
    {8, 11, 109, "④　（－１．１）＋（－１０．９）", 288, "-12", "",
     {"-12"}, {"-12.0", "12"},
     {352, "④　　１０．９"}, {368, "＋　　１．１"}, {400, "１２"}, {288, "＝－１２"}},
    {8, 20, 110, "④　（－２．１）＋（－１１．１）", 288, "-13.2", "",
     {"-13.2"}, {"-13.1", "-2.1"},
     {352, "④　　１１．１"}, {368, "＋　　２．１"}, {400, "１３．２"}, {288, "＝－１３．２"}},
};

TEST_F(AmbrelProblems5To8Test, ShowCheckAndExplainTheirOwnSet) {
    for (const ProblemCase& c : kCases) {
        SCOPED_TRACE(std::string("problem ") + std::to_string(c.problem) + " " + c.exercise);
        const Shown& shown = kShown[c.problem - 5];
        a.FMAESU = 0;
        InjectRaw(c.problem, RawsShowing(c.problem, c.r1, c.r2));
        SetUpProblem(c.problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.IM, c.problem);
        EXPECT_EQ(a.FMAESU, a.T[1]);
        EXPECT_EQ(FramesDrawn(shown.frameRight), 1);
        EXPECT_EQ(RowAt(calls, 72, 15), (Row{64, "次の計算をしなさい。"}));
        EXPECT_EQ(RowAt(calls, 99, 15), (Row{64, c.exercise}));
        EXPECT_EQ(a.XI1, c.exerciseEnd);
        EXPECT_EQ(a.YI1, 99);

        EXPECT_EQ(a.SKAI_s, c.skai);
        EXPECT_EQ(a.TKAI1_s, c.tkai1);
        EXPECT_EQ(a.TKAI2_s, "");
        EXPECT_EQ(a.KOTAE_SU, 1);
        EXPECT_EQ(a.TANI_s[0], J(shown.label));
        for (const char* typed : c.right) EXPECT_TRUE(Accepts(typed)) << typed;
        for (const char* typed : c.wrong) EXPECT_FALSE(Accepts(typed)) << typed;
        EXPECT_FALSE(Accepts("-" + a.T_s[1] + "," + a.T_s[1]));

        Stage(1);
        EXPECT_EQ(RowAt(calls, 72, 11), (Row{448, "＜同符号の和＞"}));
        EXPECT_EQ(RowAt(calls, 99, 13), (Row{448, "絶対値の和に、２数と同じ符号"}));
        EXPECT_EQ(RowAt(calls, 135, 11), (Row{448, "＜異符号の和＞"}));
        EXPECT_EQ(RowAt(calls, 162, 13), (Row{448, "絶対値の差に、絶対値の大きい方の符号"}));

        Stage(2);
        EXPECT_EQ(RowAt(calls, 252, 13), (Row{64, "小数点の位置を合わせて筆算する。"}));
        EXPECT_EQ(RowAt(calls, shown.columnY, 15), c.top);
        EXPECT_EQ(RowAt(calls, shown.secondY, 15), c.second);
        ExpectColumnRule(shown.columnX, shown.columnY);

        Stage(3);
        EXPECT_EQ(RowAt(calls, shown.columnY + 54, 13), c.result);
        EXPECT_EQ(RowAt(calls, 99, 13), c.equation);
    }
}

TEST_F(AmbrelProblems5To8Test, RedrawSetOneWhileItsFirstOperandRepeats) {
    for (int next = 5; next <= 8; ++next) {
        SCOPED_TRACE(next);
        // After problem 5 kept 1.23, any of them draws 123 again and redraws the whole of set ①,
        // then sets ② to ④ once: 8 + 2 random numbers, the frame drawn once.
        a.FMAESU = 0;
        InjectRaw(5, RawsShowing(5, 123, 15));
        a.AmbrelProblem05SetUp();
        ASSERT_TRUE(UsedExactlyTheDraws());
        ASSERT_EQ(a.FMAESU, 1.23f);

        InjectRaw(next, {123, 15, 124, 16, 11, 511, 110, 11, 11, 100});
        SetUpProblem(next);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.T[1], 1.24f);
        EXPECT_EQ(a.T[2], 1.6f);
        EXPECT_EQ(a.FMAESU, 1.24f);
        EXPECT_EQ(FramesDrawn(kShown[next - 5].frameRight), 1);

        // 1.21 is drawn from 120 and from 121: both redraw, twice in a row.
        a.FMAESU = 1.21f;
        InjectRaw(next, {120, 15, 121, 16, 133, 17, 11, 511, 110, 11, 11, 100});
        SetUpProblem(next);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.T[1], 1.33f);
        EXPECT_EQ(a.T[2], 1.7f);
        EXPECT_EQ(a.FMAESU, 1.33f);

        // A one-decimal operand kept by problems 1 to 4 never matches a two-decimal one.
        a.FMAESU = 1.2f;
        InjectRaw(next, {120, 15, 11, 511, 110, 11, 11, 100});
        SetUpProblem(next);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.FMAESU, 1.21f);
    }
}

TEST_F(AmbrelProblems5To8Test, DrawsAreRaisedOffMultiplesOfTenAndStayInRange) {
    struct Case {
        std::vector<float> us;  // one u for every draw, or one for all eight
        bool raws;              // us holds raw whole numbers, made into u per problem
        float sets[4][6];       // T(10s+1) to T(10s+6); set ① of problem 6 apart
        float problem06SetOne[6];
    };
    const std::vector<Case> cases = {
        {{0}, false,
         {{1.11f, 1.1f, 2.21f, 1.11f, 1.1f, 2.21f}, {1.1f, -5.11f, -4.01f, 5.11f, 1.1f, 4.01f},
          {-11.1f, 1.1f, -10, 11.1f, 1.1f, 10}, {-1.1f, -10.1f, -11.2f, 10.1f, 1.1f, 11.2f}},
         {1.11f, 1.1f, 2.21f, 1.11f, 1.1f, 2.21f}},
        {{kTopU}, false,
         {{1.34f, 2.5f, 3.84f, 1.34f, 2.5f, 3.84f}, {4.5f, -5.25f, -0.75f, 5.25f, 4.5f, 0.75f},
          {-13.4f, 2.5f, -10.9f, 13.4f, 2.5f, 10.9f}, {-2.5f, -11.4f, -13.9f, 11.4f, 2.5f, 13.9f}},
         {1.35f, 2.6f, 3.95f, 1.35f, 2.6f, 3.95f}},
        // Every multiple of ten a draw can give: the raise keeps the sign's direction.
        {{130, 20, 40, 520, 120, 20, 20, 110}, true,
         {{1.31f, 2.1f, 3.41f, 1.31f, 2.1f, 3.41f}, {4.1f, -5.21f, -1.11f, 5.21f, 4.1f, 1.11f},
          {-12.1f, 2.1f, -10, 12.1f, 2.1f, 10}, {-2.1f, -11.1f, -13.2f, 11.1f, 2.1f, 13.2f}},
         {1.31f, 2.1f, 3.41f, 1.31f, 2.1f, 3.41f}},
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        for (int problem = 5; problem <= 8; ++problem) {
            SCOPED_TRACE(::testing::Message() << "case " << k << ", problem " << problem);
            a.FMAESU = 0;
            if (c.raws) {
                InjectRaw(problem, c.us);
            } else {
                std::vector<float> us(8, c.us[0]);
                us.push_back(kSentinel);
                a.random.Inject(us);
            }
            SetUpProblem(problem);
            EXPECT_TRUE(UsedExactlyTheDraws());
            for (int s = 0; s < 4; ++s) {
                const float* expected = problem == 6 && s == 0 ? c.problem06SetOne : c.sets[s];
                for (int i = 0; i < 6; ++i) EXPECT_EQ(a.T[10 * s + i + 1], expected[i]) << "T(" << 10 * s + i + 1 << ")";
            }
        }
    }
}

TEST_F(AmbrelProblems5To8Test, EverySumOfEveryOperandPairIsItsExactDecimal) {
    struct OperandDraw {
        int n, m, sign, scale;
    };
    struct SetDraws {
        int s;
        const AmbrelSetRule& setOne;  // the set-① rule the problem passes
        OperandDraw first, second;
        bool largerFirst;
    };
    const SetDraws sets[] = {
        {0, kAmbrelHundredthsSetOne, {25, 110, 1, 100}, {15, 11, 1, 10}, false},
        {0, kAmbrelProblem06SetOne, {26, 110, 1, 100}, {16, 11, 1, 10}, false},
        {1, kAmbrelHundredthsSetOne, {35, 11, 1, 10}, {15, 511, -1, 100}, true},
        {2, kAmbrelHundredthsSetOne, {25, 110, -1, 10}, {15, 11, 1, 10}, true},
        {3, kAmbrelHundredthsSetOne, {15, 11, -1, 10}, {15, 100, -1, 10}, true},
    };
    const char* labels[4] = {" ① ", " ② ", " ③ ", " ④ "};
    auto hundredths = [](const OperandDraw& d, int r) { return d.sign * (r % 10 == 0 ? r + 1 : r) * (100 / d.scale); };
    for (const SetDraws& d : sets) {
        const int b = 10 * d.s;
        for (int r1 = d.first.m; r1 < d.first.m + d.first.n; ++r1) {
            for (int r2 = d.second.m; r2 < d.second.m + d.second.n; ++r2) {
                std::vector<float> us(8);
                for (int i = 0; i < 8; ++i) us[i] = U(kDraws[i].m, kDraws[i]);
                us[2 * d.s] = U(static_cast<float>(r1), {static_cast<float>(d.first.n), static_cast<float>(d.first.m)});
                us[2 * d.s + 1] = U(static_cast<float>(r2), {static_cast<float>(d.second.n), static_cast<float>(d.second.m)});
                us.push_back(kSentinel);
                a.FMAESU = 0;
                a.random.Inject(us);
                a.DrawAmbrelHundredthsOperandSets(d.setOne);
                a.WriteAmbrelOperandTexts();
                a.FillAmbrelAnswerKey(J(labels[d.s]), b + 3);
                ASSERT_TRUE(UsedExactlyTheDraws());

                const int t1 = hundredths(d.first, r1), t2 = hundredths(d.second, r2), sum = t1 + t2;
                SCOPED_TRACE(Decimal(t1) + " + " + Decimal(t2));
                ASSERT_EQ(a.T[b + 3], std::strtof(Decimal(sum).c_str(), nullptr));
                ASSERT_EQ(a.SKAI_s, Decimal(sum));
                ASSERT_EQ(a.TKAI1_s, sum > 0 ? "+" + Decimal(sum) : "");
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
