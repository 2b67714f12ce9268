// Ambrel problems 13 to 16, subtraction with two-decimal and two-digit operands: injected draws
// in; exercise, accepted answers and the three stages out. Then the whole program, all sixteen
// problems, in view mode and in a practice run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/programs/ambrel/AmbrelTestSupport.h"

using namespace platform;
using namespace ambrel_test;

namespace {

// The eight draws of sets ① to ④, in drawing order.
constexpr Bounds kDraws[8] = {{25, 110}, {15, 11}, {35, 11}, {15, 511}, {25, 110}, {15, 11}, {15, 11}, {15, 100}};

constexpr auto Decimal = DecimalOfHundredths;

// Set ① of 1.23 and 1.5 and the worked examples of the other sets, with the shown set's pair in
// its place.
std::vector<float> RawsShowing(int problem, float r1, float r2) {
    std::vector<float> raws = {123, 15, 34, 517, 124, 21, 15, 107};
    raws[2 * (problem - 13)] = r1;
    raws[2 * (problem - 13) + 1] = r2;
    return raws;
}

// Problem p shows set p - 13: its label, its column, and where stages 1 and 3 start drawing
// (problem 13 draws its rules before its working row, the others after).
struct Shown {
    const char* label;
    float columnX, columnY, secondY;
    float stage1X, stage1Y, stage3X, stage3Y;
};
constexpr Shown kShown[4] = {
    {" ① ", 64, 288, 313.2f, 320, 72, 112, 342},
    {" ② ", 352, 288, 313.2f, 688, 126, 400, 342},
    {" ③ ", 64, 378, 403.2f, 688, 126, 688, 180},
    {" ④ ", 352, 378, 403.2f, 688, 126, 688, 180},
};

struct AmbrelProblems13To16Test : AmbrelFixture {
    void InjectRaw(const std::vector<float>& raws) {
        InjectRawDraws(raws, [](size_t draw) { return kDraws[draw]; });
    }
    // Where the stage drew its first glyph.
    Row FirstGlyph() {
        for (const DrawCall& d : calls)
            if (d.kind == DrawCall::Symbol && !d.text.empty()) return {d.x1, std::to_string(d.y1)};
        return {};
    }
};

struct ProblemCase {
    int problem;
    float r1, r2;          // the shown set's raw draws, before raise and sign
    const char* exercise;  // the exercise row at y 99 from x 672
    const char* skai;
    const char* tkai1;
    std::vector<const char*> right, wrong;
    const char* addition;  // stage 1's working row at (688, 126)
    const char* grouped;   // stage 2's working row at (688, 153)
    Row top, second;       // stage 2's column rows
    Row result;            // stage 3's row under the rule
    const char* answerRow; // stage 3's working row at (688, 180)
};

// "-1.23,1.23" is built from set ①'s first operand and answers no exercise: always wrong.
const std::vector<ProblemCase> kCases = {
    // Problem 13: the worked example with its carry; the smallest pair from a raised 110; the largest.
    {13, 113, 19, "①　（＋１．１３）－（－１．９）", "+3.03", "3.03",
     {"+3.03", "3.03"}, {"3.030", "03.03", "+03.03", "3.3", "(+3.03)", "-1.23,1.23"},
     "＝（＋１．１３）＋（＋１．９）", "＝＋（１．１３＋１．９）",
     {64, "①　　１．１３"}, {80, "＋　１．９"}, {112, "３．０３"}, "＝３．０３"},
    {13, 110, 11, "①　（＋１．１１）－（－１．１）", "+2.21", "2.21",
     {"+2.21", "2.21"}, {"2.2", "2.2100002", "-2.21"},
     "＝（＋１．１１）＋（＋１．１）", "＝＋（１．１１＋１．１）",
     {64, "①　　１．１１"}, {80, "＋　１．１"}, {112, "２．２１"}, "＝２．２１"},
    {13, 134, 25, "①　（＋１．３４）－（－２．５）", "+3.84", "3.84",
     {"+3.84", "3.84"}, {"3.8", "+3.840"},
     "＝（＋１．３４）＋（＋２．５）", "＝＋（１．３４＋２．５）",
     {64, "①　　１．３４"}, {80, "＋　２．５"}, {112, "３．８４"}, "＝３．８４"},
    // Problem 14: b first in the column, never in the exercise; differences either side of -1.
    {14, 34, 517, "②　（＋３．４）－（＋５．１７）", "-1.77", "-1.77",
     {"-1.77"}, {"1.77", "+1.77", "-1.770", "-01.77", "(-1.77)", "+-1.77"},
     "＝（＋３．４）＋（－５．１７）", "＝－（５．１７－３．４）",
     {352, "②　　５．１７"}, {368, "－　３．４"}, {400, "１．７７"}, "＝－１．７７"},
    {14, 45, 511, "②　（＋４．５）－（＋５．１１）", "-0.61", "-0.61",
     {"-0.61"}, {"-.61", "-0.610", "(-0.61)", "0.61", "-0.6100001"},
     "＝（＋４．５）＋（－５．１１）", "＝－（５．１１－４．５）",
     {352, "②　　５．１１"}, {368, "－　４．５"}, {400, "０．６１"}, "＝－０．６１"},
    {14, 42, 519, "②　（＋４．２）－（＋５．１９）", "-0.99", "-0.99",
     {"-0.99"}, {"-.99", "-1"},
     "＝（＋４．２）＋（－５．１９）", "＝－（５．１９－４．２）",
     {352, "②　　５．１９"}, {368, "－　４．２"}, {400, "０．９９"}, "＝－０．９９"},
    {14, 42, 520, "②　（＋４．２）－（＋５．２１）", "-1.01", "-1.01",
     {"-1.01"}, {"-01.01", "-1.1"},
     "＝（＋４．２）＋（－５．２１）", "＝－（５．２１－４．２）",
     {352, "②　　５．２１"}, {368, "－　４．２"}, {400, "１．０１"}, "＝－１．０１"},
    {14, 11, 525, "②　（＋１．１）－（＋５．２５）", "-4.15", "-4.15",
     {"-4.15"}, {"4.15"},
     "＝（＋１．１）＋（－５．２５）", "＝－（５．２５－１．１）",
     {352, "②　　５．２５"}, {368, "－　１．１"}, {400, "４．１５"}, "＝－４．１５"},
    {14, 20, 511, "②　（＋２．１）－（＋５．１１）", "-3.01", "-3.01",
     {"-3.01"}, {"-3.1", "-3.0099998"},
     "＝（＋２．１）＋（－５．１１）", "＝－（５．１１－２．１）",
     {352, "②　　５．１１"}, {368, "－　２．１"}, {400, "３．０１"}, "＝－３．０１"},
    // Problem 15: differences of 10 and more, under 10, whole either side of 10, and -9.9.
    {15, 124, 21, "③　（－１２．４）－（－２．１）", "-10.3", "-10.3",
     {"-10.3"}, {"(-10.3)", "-10.30", "+-10.3", "-010.3", "10.3"},
     "＝（－１２．４）＋（＋２．１）", "＝－（１２．４－２．１）",
     {64, "③　　１２．４"}, {80, "－　　２．１"}, {112, "１０．３"}, "＝－１０．３"},
    {15, 115, 15, "③　（－１１．５）－（－１．５）", "-10", "-10",
     {"-10"}, {"-10.0", "-10."},
     "＝（－１１．５）＋（＋１．５）", "＝－（１１．５－１．５）",
     {64, "③　　１１．５"}, {80, "－　　１．５"}, {112, "１０"}, "＝－１０"},
    {15, 111, 12, "③　（－１１．１）－（－１．２）", "-9.9", "-9.9",
     {"-9.9"}, {"-9.9000006", "-9.900001", "-09.9"},
     "＝（－１１．１）＋（＋１．２）", "＝－（１１．１－１．２）",
     {64, "③　　１１．１"}, {80, "－　　１．２"}, {128, "９．９"}, "＝－９．９"},
    {15, 110, 20, "③　（－１１．１）－（－２．１）", "-9", "-9",
     {"-9"}, {"-9.0", "9"},
     "＝（－１１．１）＋（＋２．１）", "＝－（１１．１－２．１）",
     {64, "③　　１１．１"}, {80, "－　　２．１"}, {128, "９"}, "＝－９"},
    {15, 134, 11, "③　（－１３．４）－（－１．１）", "-12.3", "-12.3",
     {"-12.3"}, {"12.3"},
     "＝（－１３．４）＋（＋１．１）", "＝－（１３．４－１．１）",
     {64, "③　　１３．４"}, {80, "－　　１．１"}, {112, "１２．３"}, "＝－１２．３"},
    // Problem 16: a blank before a in the column; a whole sum; raised 20 and 100.
    {16, 15, 107, "④　（－１．５）－（＋１０．７）", "-12.2", "-12.2",
     {"-12.2"}, {"(-12.2)", "12.2", "-12.20", "+12.2", "+-12.2"},
     "＝（－１．５）＋（－１０．７）", "＝－（１．５＋１０．７）",
     {352, "④　　　１．５"}, {368, "＋　１０．７"}, {400, "１２．２"}, "＝－１２．２"},
    {16, 19, 101, "④　（－１．９）－（＋１０．１）", "-12", "-12",
     {"-12"}, {"-12.0", "12"},
     "＝（－１．９）＋（－１０．１）", "＝－（１．９＋１０．１）",
     {352, "④　　　１．９"}, {368, "＋　１０．１"}, {400, "１２"}, "＝－１２"},
    {16, 20, 100, "④　（－２．１）－（＋１０．１）", "-12.2", "-12.2",
     {"-12.2"}, {"-12.1"},
     "＝（－２．１）＋（－１０．１）", "＝－（２．１＋１０．１）",
     {352, "④　　　２．１"}, {368, "＋　１０．１"}, {400, "１２．２"}, "＝－１２．２"},
    {16, 25, 114, "④　（－２．５）－（＋１１．４）", "-13.9", "-13.9",
     {"-13.9"}, {"13.9"},
     "＝（－２．５）＋（－１１．４）", "＝－（２．５＋１１．４）",
     {352, "④　　　２．５"}, {368, "＋　１１．４"}, {400, "１３．９"}, "＝－１３．９"},
};

TEST_F(AmbrelProblems13To16Test, ShowCheckAndExplainTheirOwnSet) {
    for (const ProblemCase& c : kCases) {
        SCOPED_TRACE(std::string("problem ") + std::to_string(c.problem) + " " + c.exercise);
        const Shown& shown = kShown[c.problem - 13];
        a.FMAESU = 0;
        InjectRaw(RawsShowing(c.problem, c.r1, c.r2));
        SetUpProblem(c.problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.IM, c.problem);
        EXPECT_EQ(a.FMAESU, a.T[1]);
        EXPECT_EQ(FramesDrawn(304, 59, 103), 1);
        EXPECT_EQ(RowAt(calls, 72, 15), (Row{64, "右の計算をしなさい。"}));
        EXPECT_EQ(RowAt(calls, 99, 15), (Row{672, c.exercise}));

        EXPECT_EQ(a.SKAI_s, c.skai);
        EXPECT_EQ(a.TKAI1_s, c.tkai1);
        EXPECT_EQ(a.TKAI2_s, "");
        EXPECT_EQ(a.KOTAE_SU, 1);
        EXPECT_EQ(a.TANI_s[0], J(shown.label));
        for (const char* typed : c.right) EXPECT_TRUE(Accepts(typed)) << typed;
        for (const char* typed : c.wrong) EXPECT_FALSE(Accepts(typed)) << typed;

        Stage(1);
        EXPECT_EQ(FirstGlyph(), (Row{shown.stage1X, std::to_string(shown.stage1Y)}));
        EXPECT_EQ(RowAt(calls, 72, 11), (Row{320, "＜減法を加法になおす＞"}));
        EXPECT_EQ(RowAt(calls, 99, 13), (Row{320, "－（＋）→＋（－）　，－（－）→＋（＋）"}));
        EXPECT_EQ(RowAt(calls, 108, 11), (Row{160, "＜加法の計算＞"}));
        EXPECT_EQ(RowAt(calls, 135, 13), (Row{48, "同符号の和…絶対値の和に、２数と同じ符号"}));
        EXPECT_EQ(RowAt(calls, 162, 13), (Row{48, "異符号の和…絶対値の差に、絶対値の大きい方の符号"}));
        EXPECT_EQ(RowAt(calls, 126, 15), (Row{688, c.addition}));

        Stage(2);
        EXPECT_EQ(FirstGlyph(), (Row{688, std::to_string(153.0f)}));
        EXPECT_EQ(RowAt(calls, 153, 15), (Row{688, c.grouped}));
        EXPECT_EQ(RowAt(calls, 108, 11), Row{}) << "the rules of addition are stage 1's";
        EXPECT_EQ(RowAt(calls, 225, 11), (Row{160, "＜筆算のしかた＞"}));
        EXPECT_EQ(RowAt(calls, 252, 13), (Row{64, "小数点の位置を合わせて筆算する。"}));
        EXPECT_EQ(RowAt(calls, shown.columnY, 15), c.top);
        EXPECT_EQ(RowAt(calls, shown.secondY, 15), c.second);
        ExpectColumnRule(shown.columnX, shown.columnY);

        Stage(3);
        EXPECT_EQ(FirstGlyph().text, std::to_string(shown.stage3Y));
        EXPECT_EQ(RowAt(calls, shown.columnY + 54, 13), c.result);
        EXPECT_EQ(RowAt(calls, 180, 13), (Row{688, c.answerRow}));
    }
}

TEST_F(AmbrelProblems13To16Test, StagesDrawTheSameWhenRunAgain) {
    // Problems 14 and 15 put the larger absolute value first without exchanging the texts.
    for (int problem : {14, 15}) {
        SCOPED_TRACE(problem);
        a.FMAESU = 0;
        InjectRaw(RawsShowing(problem, problem == 14 ? 34 : 124, problem == 14 ? 517 : 21));
        SetUpProblem(problem);
        ASSERT_TRUE(UsedExactlyTheDraws());
        Stage(2);
        const std::vector<DrawCall> first = calls;
        Stage(2);
        EXPECT_EQ(calls.size(), first.size());
        EXPECT_EQ(RowAt(calls, 153, 15), RowAt(first, 153, 15));
        Stage(1);
        EXPECT_EQ(RowAt(calls, 126, 15).text,
                  problem == 14 ? "＝（＋３．４）＋（－５．１７）" : "＝（－１２．４）＋（＋２．１）");
    }
}

TEST_F(AmbrelProblems13To16Test, RedrawSetOneWhileItsFirstOperandRepeats) {
    for (int next = 13; next <= 16; ++next) {
        SCOPED_TRACE(next);
        // After problem 13 kept 1.23, any of them draws 123 again and redraws the whole of set ①,
        // then sets ② to ④ once: 8 + 2 random numbers, the frame drawn once.
        a.FMAESU = 0;
        InjectRaw(RawsShowing(13, 123, 15));
        SetUpProblem(13);
        ASSERT_TRUE(UsedExactlyTheDraws());
        ASSERT_EQ(a.FMAESU, 1.23f);

        InjectRaw({123, 15, 124, 16, 34, 517, 124, 21, 15, 107});
        SetUpProblem(next);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.T[1], 1.24f);
        EXPECT_EQ(a.T[2], 1.6f);
        EXPECT_EQ(a.FMAESU, 1.24f);
        EXPECT_EQ(FramesDrawn(304, 59, 103), 1);

        // 1.21 is drawn from 120 and from 121: both redraw, twice in a row.
        a.FMAESU = 1.21f;
        InjectRaw({120, 15, 121, 16, 133, 17, 34, 517, 124, 21, 15, 107});
        SetUpProblem(next);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.FMAESU, 1.33f);

        // A one-decimal operand kept by problems 9 to 12 never matches a two-decimal one.
        a.FMAESU = 1.2f;
        InjectRaw({120, 15, 34, 517, 124, 21, 15, 107});
        SetUpProblem(next);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(a.FMAESU, 1.21f);
    }
}

TEST_F(AmbrelProblems13To16Test, DrawsReachBothEndsOfTheirRanges) {
    struct Case {
        float u;
        float operands[8];  // T(1), T(2), T(11), T(12), T(21), T(22), T(31), T(32)
    };
    const Case cases[] = {
        {0, {1.11f, 1.1f, 1.1f, -5.11f, -11.1f, 1.1f, -1.1f, -10.1f}},
        {kTopU, {1.34f, 2.5f, 4.5f, -5.25f, -13.4f, 2.5f, -2.5f, -11.4f}},
    };
    const int at[8] = {1, 2, 11, 12, 21, 22, 31, 32};
    for (const Case& c : cases) {
        for (int problem = 13; problem <= 16; ++problem) {
            a.FMAESU = 0;
            std::vector<float> us(8, c.u);
            us.push_back(kSentinel);
            a.random.Inject(us);
            SetUpProblem(problem);
            EXPECT_TRUE(UsedExactlyTheDraws());
            for (int i = 0; i < 8; ++i) EXPECT_EQ(a.T[at[i]], c.operands[i]) << "problem " << problem << " T(" << at[i] << ")";
        }
    }
}

// Every pair of raw draws of the shown set: the operands keep their order, every text is the
// exact decimal, the answer is accepted, and the column's result has its units under the others'.
TEST_F(AmbrelProblems13To16Test, EveryResultOfEveryOperandPairIsItsExactDecimal) {
    struct SetDraws {
        int sign1, scale1, sign2, scale2;
        float unitsX;  // the x of the units cell in the column
    };
    const SetDraws sets[4] = {{1, 100, 1, 10, 112}, {1, 10, -1, 100, 400}, {-1, 10, 1, 10, 128}, {-1, 10, -1, 10, 416}};
    auto hundredths = [](int sign, int scale, int r) { return sign * (r % 10 == 0 ? r + 1 : r) * (100 / scale); };
    for (int problem = 13; problem <= 16; ++problem) {
        const int s = problem - 13, b = 10 * s;
        const SetDraws& d = sets[s];
        const Bounds first = kDraws[2 * s], second = kDraws[2 * s + 1];
        for (int r1 = static_cast<int>(first.m); r1 < first.m + first.n; ++r1) {
            for (int r2 = static_cast<int>(second.m); r2 < second.m + second.n; ++r2) {
                a.FMAESU = 0;
                InjectRaw(RawsShowing(problem, static_cast<float>(r1), static_cast<float>(r2)));
                SetUpProblem(problem);
                ASSERT_TRUE(UsedExactlyTheDraws());

                const int t1 = hundredths(d.sign1, d.scale1, r1), t2 = hundredths(d.sign2, d.scale2, r2);
                const int sum = t1 + t2;
                SCOPED_TRACE(Decimal(t1) + " + " + Decimal(t2));
                ASSERT_EQ(a.T[b + 3], std::strtof(Decimal(sum).c_str(), nullptr));
                ASSERT_EQ(a.T_s[b + 1], Decimal(t1));
                ASSERT_EQ(a.T_s[b + 2], Decimal(t2));
                ASSERT_EQ(a.T_s[b + 3], (sum > 0 ? "+" : "") + Decimal(sum));
                ASSERT_TRUE(ColumnTextsAre(b, Decimal(std::abs(t1)), Decimal(std::abs(t2)), Decimal(std::abs(sum))));
                ASSERT_EQ(a.SKAI_s, (sum > 0 ? "+" : "") + Decimal(sum));
                ASSERT_EQ(a.TKAI1_s, Decimal(sum));
                ASSERT_TRUE(Accepts(Decimal(sum)));
                ASSERT_EQ(RowAt(calls, 99, 15).x, 672);

                Stage(3);
                const Row result = RowAt(calls, kShown[s].columnY + 54, 13);
                const int unitsCell = std::abs(sum) >= 1000 ? 1 : 0;
                ASSERT_EQ(result.x + 16.0f * static_cast<float>(unitsCell), d.unitsX) << result.text;
            }
        }
    }
}

// ---- The whole program -------------------------------------------------------------------------

struct AmbrelRunTest : AmbrelFixture {
    std::vector<float> problems;  // IM at every entry into the answer driver

    AmbrelRunTest() {
        a.TimeOfDay = [] { return std::string("10:20:30"); };
        a.onAnswerDriver = [this] { problems.push_back(a.IM); };
    }
    int Count(const std::string& utf8, float y) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
            return c.kind == DrawCall::Symbol && c.y1 == y && ToUtf8(c.text) == utf8;
        }));
    }
};

std::vector<float> OneToSixteen() {
    std::vector<float> n;
    for (int i = 1; i <= 16; ++i) n.push_back(static_cast<float>(i));
    return n;
}

TEST_F(AmbrelRunTest, ViewModeStepsThroughAllSixteenProblemsToTheMainMenu) {
    std::string script = "2";
    for (int i = 0; i < 16; ++i) script += "{Enter}";
    host.SetScript(script);
    EXPECT_EQ(a.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(problems, OneToSixteen());
    EXPECT_EQ(a.place.where, Drill::Place::MainMenu);
    EXPECT_EQ(a.FMIRU, 0);
    EXPECT_EQ(Count("Enterキーを押す", 576), 16);
}

TEST_F(AmbrelRunTest, APracticeRunWithRightAnswersMarksSixteenCells) {
    std::vector<float> verdicts;
    a.onAnswerDriver = [&] {
        problems.push_back(a.IM);
        if (problems.size() > 16) return;  // a run that goes round again ends for want of keys
        // The learner types the first accepted answer and, after the stages, goes on; the last
        // problem's menu finds no key, which ends the run.
        for (char key : a.SKAI_s) a.keys.Push(static_cast<unsigned char>(key));
        a.keys.Push('\r');
        if (a.IM < 16) a.keys.Push('2');
    };
    a.onVerdict = [&] { verdicts.push_back(a.FF); };
    host.SetScript("11{Enter}");
    EXPECT_EQ(a.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(problems, OneToSixteen());
    EXPECT_EQ(verdicts, std::vector<float>(16, 2));
    EXPECT_EQ(a.place.where, Drill::Place::LastProblemMenu) << "the last problem's menu, not the error trap";
    EXPECT_EQ(Count("○", 18), 16);
    EXPECT_EQ(Count("×", 18), 0);
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(a.SFU[static_cast<size_t>(n)], 1) << n;
}

}  // namespace
