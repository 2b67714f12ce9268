// Dorvik problems 5 to 8, the subtractions rewritten as additions of the opposite: injected
// draws in; exercise, answer key, typed answers judged, and the three stages laid out.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/programs/dorvik/DorvikFixture.h"

using namespace platform;

namespace {

// The rows the three stages add: the rule, the exercise again, the addition with the opposite
// number in colour 7, the result.
std::vector<ScreenText> SubtractionStages(const std::string& exercise, const std::string& addend,
                                          const char* opposite, const std::string& result) {
    return {
        {48, 180, 11, "たし算（加法）になおす。"},
        {48, 207, 11, "そのとき、ひく数の符号を変える。"},
        {64, 234, 15, exercise},
        {64, 261, 15, "　＝" + addend},
        {160, 261, 7, opposite},
        {64, 288, 13, "　＝" + result},
    };
}

const std::vector<ProblemCase> kCases = {
    // Problem 5: negative, zero and positive differences.
    {5, {2, 7}, 0, 2, "①　（＋２）－（＋７）", {"-5"}, {"5", "+5", "(-5)", "-05", "-(+2),(+2)"},
     SubtractionStages("①　（＋２）－（＋７）", "（＋２）", "＋（－７）", "－５")},
    {5, {4, 4}, 0, 4, "①　（＋４）－（＋４）", {"0"}, {"+0", "-0", "(0)", "00", "-(+4),(+4)"},
     SubtractionStages("①　（＋４）－（＋４）", "（＋４）", "＋（－４）", "０")},
    {5, {9, 1}, 0, 9, "①　（＋９）－（＋１）", {"+8", "8"}, {"-8", "(+8)", "08", "+08"},
     SubtractionStages("①　（＋９）－（＋１）", "（＋９）", "＋（－１）", "＋８")},
    // Problem 6: only positive differences, up to two digits.
    {6, {3, 5}, 0, 3, "①　（＋３）－（－５）", {"+8", "8"}, {"-8", "(+8)", "-(+3),(+3)"},
     SubtractionStages("①　（＋３）－（－５）", "（＋３）", "＋（＋５）", "＋８")},
    {6, {9, 9}, 0, 9, "①　（＋９）－（－９）", {"+18", "18"}, {"-18", "018"},
     SubtractionStages("①　（＋９）－（－９）", "（＋９）", "＋（＋９）", "＋１８")},
    // Problem 7: only negative differences.
    {7, {9, 9}, 0, -9, "①　（－９）－（＋９）", {"-18"}, {"18", "+18", "(-18)", "-(-9),(-9)"},
     SubtractionStages("①　（－９）－（＋９）", "（－９）", "＋（－９）", "－１８")},
    {7, {1, 1}, 0, -1, "①　（－１）－（＋１）", {"-2"}, {"2", "+2"},
     SubtractionStages("①　（－１）－（＋１）", "（－１）", "＋（－１）", "－２")},
    // Problem 8: all three kinds again.
    {8, {2, 6}, 0, -2, "①　（－２）－（－６）", {"+4", "4"}, {"-4", "(+4)", "04", "-(-2),(-2)"},
     SubtractionStages("①　（－２）－（－６）", "（－２）", "＋（＋６）", "＋４")},
    {8, {5, 5}, 0, -5, "①　（－５）－（－５）", {"0"}, {"+0", "-0"},
     SubtractionStages("①　（－５）－（－５）", "（－５）", "＋（＋５）", "０")},
    {8, {6, 2}, 0, -6, "①　（－６）－（－２）", {"-4"}, {"4", "+4"},
     SubtractionStages("①　（－６）－（－２）", "（－６）", "＋（＋２）", "－４")},
    // The guard draws the first number alone again while it repeats FMAESU, compared signed;
    // the second number may equal it.
    {5, {2, 2, 3, 7}, 2, 3, "①　（＋３）－（＋７）", {"-4"}, {"4"},
     SubtractionStages("①　（＋３）－（＋７）", "（＋３）", "＋（－７）", "－４")},
    {6, {5, 6, 6}, 5, 6, "①　（＋６）－（－６）", {"+12", "12"}, {"-12"},
     SubtractionStages("①　（＋６）－（－６）", "（＋６）", "＋（＋６）", "＋１２")},
    {7, {4, 5, 1}, -4, -5, "①　（－５）－（＋１）", {"-6"}, {"6"},
     SubtractionStages("①　（－５）－（＋１）", "（－５）", "＋（－１）", "－６")},
    {7, {4, 6}, 4, -4, "①　（－４）－（＋６）", {"-10"}, {"10", "+10"},
     SubtractionStages("①　（－４）－（＋６）", "（－４）", "＋（－６）", "－１０")},
    {8, {3, 3, 7, 3}, -3, -7, "①　（－７）－（－３）", {"-4"}, {"4"},
     SubtractionStages("①　（－７）－（－３）", "（－７）", "＋（＋３）", "－４")},
};

// The texts of a whole number as the learner types it: with the sign always written, and plain.
std::string Signed(int n) { return n > 0 ? "+" + std::to_string(n) : std::to_string(n); }
std::string Operand(int n) { return "(" + Signed(n) + ")"; }

}  // namespace

using DorvikSubtractionsTest = DorvikTest;

TEST_F(DorvikSubtractionsTest, SetUpsJudgeAndExplainTheirDifferences) {
    for (const ProblemCase& c : kCases) ExpectProblem(c);
}

// Every pair problems 5 to 8 can draw: the answers are the difference worked out here in whole
// numbers, in the forms the learner types; the addition shows the opposite of the number
// subtracted.
TEST_F(DorvikSubtractionsTest, EveryDifferenceIsExact) {
    const int signs[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    int pairs = 0;
    for (int n = 5; n <= 8; ++n)
        for (int a = 1; a <= 9; ++a)
            for (int b = 1; b <= 9; ++b) {
                ++pairs;
                const int first = signs[n - 5][0] * a, second = signs[n - 5][1] * b;
                const int difference = first - second;
                SCOPED_TRACE(std::to_string(first) + " - " + std::to_string(second));
                d.FMAESU = 0;
                d.random.Inject({U9(a), U9(b)});
                d.DrawSubtractionOperands(n);
                d.WriteIntegerTexts(40);
                d.FillIntegerAnswerKey();
                ASSERT_EQ(d.SKAI_s, Signed(difference));
                ASSERT_EQ(d.TKAI1_s, std::to_string(difference));
                ASSERT_EQ(d.TKAI2_s, "");
                ASSERT_EQ(d.T_s[1], Operand(first));
                ASSERT_EQ(d.T_s[2], Operand(second));
                ASSERT_EQ(d.T_s[21], Operand(first));
                ASSERT_EQ(d.T_s[22], Operand(-second));
                ASSERT_EQ(d.FMAESU, first);
            }
    EXPECT_EQ(pairs, 4 * 81);
}

// After a wrong first answer only stage 1's rows show; the addition and the result follow with
// the later stages.
TEST_F(DorvikSubtractionsTest, StagesAddTheirRowsOneAfterAnother) {
    d.random.Inject({U9(2), U9(7)});
    d.DorvikProblem05SetUp();
    calls.clear();
    d.ShowStage1();
    ExpectOnScreen({{64, 234, 15, "①　（＋２）－（＋７）"}, {64, 261, 15, "　　　　　　"}, {64, 288, 13, "　　　"}});
    d.ShowStage2();
    ExpectOnScreen({{64, 261, 15, "　＝（＋２）"}, {160, 261, 7, "＋（－７）"}, {64, 288, 13, "　　　"}});
    d.ShowStage3();
    ExpectOnScreen({{64, 288, 13, "　＝－５"}});
}
