// Dorvik problems 1 to 4, the sums of two signed numbers: injected draws in; exercise, answer key, typed answers judged, and the
// three stages laid out.
#include <string>
#include <vector>

#include "tests/programs/dorvik/DorvikFixture.h"

using namespace platform;

namespace {

// The rows every sum problem's stages share, for the exercise shown again, the sign and the
// result.
std::vector<ScreenText> SumStages(const char* again, const char* sign, const char* working, const char* reason,
                                  const char* absolute, const char* result) {
    return {
        {368, 144, 11, "同符号の和…絶対値の和に、２数と同じ符号"},
        {368, 171, 11, "異符号の和…絶対値の差に、絶対値の大きい方の符号"},
        {64, 198, 15, again},
        {64, 234, 15, sign},
        {96, 234, 15, working},
        {208, 234, 13, reason},
        {400, 234, 13, absolute},
        {64, 270, 15, "＝"},
        {80, 270, 13, result},
    };
}

const std::vector<ProblemCase> kCases = {
    // Problem 1, the one road's numbers; the smallest and the largest sums.
    {1, {3, 4}, 0, 3, "①　（＋３）＋（＋４）", {"+7", "7"}, {"(+7)", "+07", "07", "7.0", "-7", "-(+3),(+3)", "+7,7"},
     SumStages("　（＋３）＋（＋４）", "＝＋", "（３＋４）", "同符号だから　＋", "絶対値は　７", "＋７")},
    {1, {1, 1}, 0, 1, "①　（＋１）＋（＋１）", {"+2", "2"}, {"(+2)", "-2", "11"},
     SumStages("　（＋１）＋（＋１）", "＝＋", "（１＋１）", "同符号だから　＋", "絶対値は　２", "＋２")},
    {1, {9, 9}, 0, 9, "①　（＋９）＋（＋９）", {"+18", "18"}, {"(+18)", "18.0", "-18", "99"},
     SumStages("　（＋９）＋（＋９）", "＝＋", "（９＋９）", "同符号だから　＋", "絶対値は　１８", "＋１８")},
    // Problem 2: a positive and a negative sum; the stage keeps the larger absolute value first.
    {2, {7, 3}, 0, 7, "①　（＋７）＋（－３）", {"+4", "4"}, {"-4", "(+4)", "-(+7),(+7)"},
     SumStages("　（＋７）＋（－３）", "＝＋", "（７－３）", "７＞３だから　符号は＋", "絶対値は　４", "＋４")},
    {2, {2, 6}, 0, 2, "①　（＋２）＋（－６）", {"-4"}, {"4", "+4", "(-4)", "-(+2),(+2)"},
     SumStages("　（＋２）＋（－６）", "＝－", "（６－２）", "２＜６だから　符号は－", "絶対値は　４", "－４")},
    {2, {9, 1}, 0, 9, "①　（＋９）＋（－１）", {"+8", "8"}, {"-8"},
     SumStages("　（＋９）＋（－１）", "＝＋", "（９－１）", "９＞１だから　符号は＋", "絶対値は　８", "＋８")},
    {2, {1, 9}, 0, 1, "①　（＋１）＋（－９）", {"-8"}, {"8", "+8"},
     SumStages("　（＋１）＋（－９）", "＝－", "（９－１）", "１＜９だから　符号は－", "絶対値は　８", "－８")},
    // Problem 3: the mirror image.
    {3, {3, 5}, 0, 3, "①　（－３）＋（＋５）", {"+2", "2"}, {"(+2)", "-2", "-(-3),(-3)"},
     SumStages("　（－３）＋（＋５）", "＝＋", "（５－３）", "３＜５だから　符号は＋", "絶対値は　２", "＋２")},
    {3, {7, 4}, 0, 7, "①　（－７）＋（＋４）", {"-3"}, {"3", "+3", "(-3)", "-(-7),(-7)"},
     SumStages("　（－７）＋（＋４）", "＝－", "（７－４）", "７＞４だから　符号は－", "絶対値は　３", "－３")},
    // The repeat guards: problem 1 draws only its first addend again; problems 2 and 3 draw
    // both again while a repeats FMAESU or equals b.
    {1, {3, 3, 5, 4}, 3, 5, "①　（＋５）＋（＋４）", {"+9", "9"}, {"+7"},
     SumStages("　（＋５）＋（＋４）", "＝＋", "（５＋４）", "同符号だから　＋", "絶対値は　９", "＋９")},
    {2, {3, 4, 5, 5, 6, 2}, 3, 6, "①　（＋６）＋（－２）", {"+4", "4"}, {"-1"},
     SumStages("　（＋６）＋（－２）", "＝＋", "（６－２）", "６＞２だから　符号は＋", "絶対値は　４", "＋４")},
    {3, {3, 4, 5, 5, 6, 2}, 3, 6, "①　（－６）＋（＋２）", {"-4"}, {"4", "+1"},
     SumStages("　（－６）＋（＋２）", "＝－", "（６－２）", "６＞２だから　符号は－", "絶対値は　４", "－４")},
    // A guard value outside 1 to 9 excludes nothing.
    {3, {3, 5}, 12, 3, "①　（－３）＋（＋５）", {"+2"}, {"-2"},
     SumStages("　（－３）＋（＋５）", "＝＋", "（５－３）", "３＜５だから　符号は＋", "絶対値は　２", "＋２")},
    // Problem 4: like negative signs; the stage writes the larger absolute value first; the
    // smallest and the largest sums.
    {4, {3, 5}, 0, 3, "①　（－３）＋（－５）", {"-8"}, {"8", "+8", "(-8)", "-08", "-(-3),(-3)", "-(-3),(-5)"},
     SumStages("　（－３）＋（－５）", "＝－", "（５＋３）", "同符号だから　符号は－", "絶対値は　８", "－８")},
    {4, {9, 8}, 0, 9, "①　（－９）＋（－８）", {"-17"}, {"17", "+17", "-(-9),(-9)"},
     SumStages("　（－９）＋（－８）", "＝－", "（９＋８）", "同符号だから　符号は－", "絶対値は　１７", "－１７")},
    {4, {1, 2}, 0, 1, "①　（－１）＋（－２）", {"-3"}, {"3", "+3", "(-3)"},
     SumStages("　（－１）＋（－２）", "＝－", "（２＋１）", "同符号だから　符号は－", "絶対値は　３", "－３")},
    // Its guard draws both again while a repeats FMAESU or equals b, and keeps a's magnitude; a
    // negative FMAESU, left by problems 7 and 8, excludes nothing.
    {4, {3, 5, 4, 4, 6, 2}, 3, 6, "①　（－６）＋（－２）", {"-8"}, {"8"},
     SumStages("　（－６）＋（－２）", "＝－", "（６＋２）", "同符号だから　符号は－", "絶対値は　８", "－８")},
    {4, {3, 5}, -3, 3, "①　（－３）＋（－５）", {"-8"}, {"+8"},
     SumStages("　（－３）＋（－５）", "＝－", "（５＋３）", "同符号だから　符号は－", "絶対値は　８", "－８")},
};

}  // namespace

using DorvikProblemsTest = DorvikTest;

TEST_F(DorvikProblemsTest, SetUpsJudgeAndExplainTheirSums) {
    for (const ProblemCase& c : kCases) ExpectProblem(c);
}

// Every pair of magnitudes problem 4 can draw: the answers are the sum worked out here in
// whole numbers, in the forms the learner types.
TEST_F(DorvikProblemsTest, EveryNegativeSumIsExact) {
    int pairs = 0;
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b) {
            if (a == b) continue;
            ++pairs;
            d.FMAESU = 0;
            d.random.Inject({U9(a), U9(b)});
            d.DrawSumOperands(-1, -1);
            d.WriteIntegerTexts(40);
            d.FillIntegerAnswerKey();
            const std::string sum = std::to_string(-(a + b));
            ASSERT_EQ(d.SKAI_s, sum) << a << " " << b;
            ASSERT_EQ(d.TKAI1_s, sum) << a << " " << b;
            ASSERT_EQ(d.T_s[1], "(-" + std::to_string(a) + ")");
            ASSERT_EQ(d.T_s[2], "(-" + std::to_string(b) + ")");
            ASSERT_EQ(d.F_sa[3], std::to_string(a + b));
        }
    EXPECT_EQ(pairs, 72);
}

// After a wrong first answer stage 1 stands alone; stage 2 then goes on in its row.
TEST_F(DorvikProblemsTest, StageOneAloneLeavesTheRowOpenForStageTwo) {
    d.random.Inject({U9(2), U9(6)});
    d.DorvikProblem02SetUp();
    calls.clear();
    d.ShowStage1();
    ExpectOnScreen({{64, 234, 15, "＝－　　　　　　"}, {64, 270, 15, "　"}});
    d.ShowStage2();
    ExpectOnScreen({{64, 234, 15, "＝－（６－２）"}, {64, 270, 15, "　"}});
}

TEST_F(DorvikProblemsTest, PositionsAfterTheFifteenthAreEmptySlots) {
    for (int n = 16; n <= Drill::kTablePositions; ++n) {
        SCOPED_TRACE(n);
        calls.clear();
        d.IM = static_cast<float>(n);
        d.ShowStage1();
        d.ShowStage2();
        d.ShowStage3();
        EXPECT_THROW((d.*d.ProblemStartTable[n])(), RuntimeError);
        EXPECT_EQ(d.IM, n);
        EXPECT_EQ(d.CCC1, 7);
        EXPECT_TRUE(calls.empty());
    }
}
