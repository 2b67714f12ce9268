// Dorvik problems 1 to 3: injected draws in; exercise, answer key, typed answers judged, and the
// three stages laid out.
#include <string>
#include <vector>

#include "tests/programs/dorvik/DorvikFixture.h"

using namespace platform;

namespace {

struct ProblemCase {
    int problem;
    std::vector<float> draws;       // the whole numbers drawn, in order
    float fmaesu;                   // FMAESU before the set-up
    float a;                        // the guarded first operand the set-up settles on
    const char* exercise;           // the row at (64, 99)
    std::vector<const char*> right, wrong;
    std::vector<ScreenText> stages;  // the rows the three stages add
};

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
};

}  // namespace

class DorvikProblemsTest : public DorvikTest {
protected:
    DorvikProblemsTest() {
        d.KAIX = 480;
        d.KAIY = 576;
    }

    // Types the answer on the answer line and returns the verdict.
    bool Judged(const std::string& typed) {
        host.SetScript(typed + "{Enter}");
        d.EnterAnswer();
        return d.FF == 2;
    }
};

TEST_F(DorvikProblemsTest, SetUpsJudgeAndExplainTheirSums) {
    constexpr float kSentinel = 0.99f;
    for (const ProblemCase& c : kCases) {
        SCOPED_TRACE("problem " + std::to_string(c.problem) + " " + c.exercise);
        std::vector<float> us;
        for (float v : c.draws) us.push_back(U9(v));
        us.push_back(kSentinel);
        d.random.Inject(us);
        d.FMAESU = c.fmaesu;
        d.KAI = 5;
        calls.clear();

        const Drill::Place next = d.ProblemStart(c.problem);
        EXPECT_EQ((d.*d.ProblemStartTable[next.position])().where, Drill::Place::AnswerDriver);
        EXPECT_EQ(d.RND(), kSentinel) << "the set-up used other draws than those listed";
        EXPECT_EQ(d.IM, c.problem);
        EXPECT_EQ(d.KAI, 0);
        EXPECT_EQ(d.FMAESU, c.a);
        ExpectOnScreen({{64, 72, 15, "次の計算をしなさい。"}, {64, 99, 15, c.exercise}});
        for (const DrawCall& call : calls) EXPECT_LT(call.y1, 131) << "the set-up drew below its frame";

        EXPECT_EQ(d.KOTAE_SU, 1);
        EXPECT_EQ(d.TANI_s[0], J(" ① "));
        EXPECT_EQ(d.TKAI2_s, "");
        EXPECT_EQ(d.SKAI_s, c.right.front());
        for (const char* typed : c.right) EXPECT_TRUE(Judged(typed)) << typed;
        for (const char* typed : c.wrong) EXPECT_FALSE(Judged(typed)) << typed;

        calls.clear();
        d.ShowStage1();
        d.ShowStage2();
        d.ShowStage3();
        ExpectOnScreen(c.stages);
        EXPECT_EQ(d.IM, c.problem);
    }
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
