// Fennowy problems 13 and 14, divisions by a tenth worked as long divisions: injected draws in;
// the exercise, the accepted answer and the three stages with their strokes out.
#include <cmath>
#include <string>
#include <vector>

#include "tests/programs/fennowy/FennowyFixture.h"

using namespace platform;
using namespace fennowy_test;

namespace {

struct DivisionCase {
    int problem;
    std::vector<float> draws;  // the divisor's digit b and the quotient's digit q, pass after pass
    float fmaesu;              // FMAESU before the set-up; after it, the last pass's b
    const char *dividend, *divisor, *answer;
    std::vector<const char*> wrong;
    const char* digit;    // stage 2: the quotient's digit
    const char* product;  // stage 2: b·q under the dividend
};

const std::vector<DivisionCase> kCases = {
    {13, {7, 5}, 0, "3.5", "0.7", "5", {"+5", "5.0", "05", "mk", "mk5", "-3.5,3.5", "0.5"}, "5", "35"},
    {13, {6, 2}, 0, "1.2", "0.6", "2", {"2.0"}, "2", "12"},
    {13, {8, 9}, 0, "7.2", "0.8", "9", {"09"}, "9", "72"},
    // b = 6 repeats; 5·4 ends in 0 and leaves FMAESU at 5, so b = 6 is taken on the next pass.
    {13, {6, 3, 5, 4, 6, 3}, 6, "1.8", "0.6", "3", {}, "3", "18"},
    {14, {7, 5}, 0, "0.35", "0.7", "0.5", {".5", "+0.5", "0.50", "5", "mk", "mk0.5", "-0.35,0.35"}, "5", "35"},
    {14, {6, 2}, 0, "0.12", "0.6", "0.2", {".2"}, "2", "12"},
    {14, {5, 5}, 0, "0.25", "0.5", "0.5", {"0.50"}, "5", "25"},
    {14, {8, 6}, 0, "0.48", "0.8", "0.6", {"00.6"}, "6", "48"},
    // 6·5 ends in 0: FMAESU becomes 6, so the next b = 6 is refused by the guard.
    {14, {6, 5, 6, 2, 7, 4}, 5, "0.28", "0.7", "0.4", {}, "4", "28"},
    {14, {6, 5, 5, 3}, 5, "0.15", "0.5", "0.3", {}, "3", "15"},
};

// The layout by problem: TE, the right edge of the dividend's digits, is 160 with a dividend of
// three characters and 176 with four; the bars are that many cells long.
float TeOf(int problem) { return problem == 13 ? 160 : 176; }
std::string BarOf(int problem) { return problem == 13 ? "―――" : "――――"; }

std::vector<Shown> Stage1(const DivisionCase& c) {
    return {{80, 198, 13, Wide(c.divisor)},
            {120, 198, 15, "）"},
            {120, 189, 15, BarOf(c.problem)},
            {128, 198, 13, Wide(c.dividend)},
            {160, 198, 13, "．"},  // the dividend's point moved one place
            {272, 198, 11, "わる数の小数点を右にうつして、整数になおす。"},
            {272, 216, 11, "わられる数の小数点も、わる数の小数点をうつした数だけ右にうつす。"}};
}

std::vector<Shown> Stage2(const DivisionCase& c) {
    const float te = TeOf(c.problem);
    return {{272, 252, 11, "わる数が整数のときと同じように計算する。"},
            {te - 16, 180, 11, Wide(c.digit)},
            {te - 32, 216, 13, Wide(c.product)},
            {128, 234, 15, BarOf(c.problem)},
            {te - 16, 252, 13, "０"}};
}

// The quotient's point over the dividend's moved point; problem 14's "0" over its first digit.
std::vector<Shown> Stage3(const DivisionCase& c) {
    return {{272, 288, 11, "商の小数点は、わられる数の右にうつした小数点にそろえてうつ。"},
            c.problem == 13 ? Shown{160, 180, 11, "．"} : Shown{144, 180, 11, "０．"},
            {32, 360, 5, "答えは　" + Wide(c.answer)}};
}

// Each line drawn as "x1 y1 x2 y2 colour".
std::string LineLines(const std::vector<DrawCall>& calls) {
    std::vector<std::string> lines;
    for (const DrawCall& c : calls)
        if (c.kind == DrawCall::Line)
            lines.push_back(std::to_string(std::lround(c.x1)) + " " + std::to_string(std::lround(c.y1)) + " " +
                            std::to_string(std::lround(c.x2)) + " " + std::to_string(std::lround(c.y2)) + " " +
                            std::to_string(c.colour));
    return Joined(lines);
}

class FennowyLongDivisionTest : public FennowyFixture {};

TEST_F(FennowyLongDivisionTest, SetUpsShowJudgeAndWorkTheLongDivision) {
    for (const DivisionCase& c : kCases) {
        SCOPED_TRACE("problem " + std::to_string(c.problem) + " " + c.dividend + " / " + c.divisor);
        ExpectSetUp(c.problem, c.draws, {{4, 5}, c.problem == 13 ? kDigit : Range{5, 2}}, c.fmaesu,
                    Wide(c.dividend) + "÷" + Wide(c.divisor));
        EXPECT_EQ(f.FMAESU, c.draws[c.draws.size() - 2]);
        EXPECT_EQ(f.TANI_s[0], J(" ① "));
        ExpectAnswers(c.answer, "", c.wrong);
        EXPECT_EQ(f.TKAI_s[1][2], c.answer);  // the field's alternative, though no second answer

        EXPECT_EQ(StageGlyphs(1), GlyphLines(Stage1(c)));
        // The strokes across the old points of the divisor (after its "0") and of the dividend.
        EXPECT_EQ(LineLines(calls), Joined({"92 212 96 208 11", "140 212 144 208 11"}));
        EXPECT_EQ(f.TE, TeOf(c.problem));
        EXPECT_EQ(StageGlyphs(2), GlyphLines(Stage2(c)));
        EXPECT_EQ(StageGlyphs(3), GlyphLines(Stage3(c)));
        EXPECT_EQ(LineLines(calls), "");
    }
}

}  // namespace
