// Evrasse problems 5 to 7: products and quotients of powers of negative numbers, and a-b*c;
// injected draws in, exercise, keys, verdicts and the three stages out; the clock seeding of
// problems 5 and 6; every draw checked against exact arithmetic.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "tests/programs/evrasse/EvrasseFixture.h"

using namespace platform;
using namespace evrasse_test;

namespace {

// The u of each draw, from the numbers the learner sees.
float UExponent(float e) { return U(e, 2, 2); }          // 2 or 3
float UExponentFromOne(float e) { return U(e, 3, 1); }   // 1 to 3
float UBase(float b) { return U(-b, 4, 2); }             // -2 to -5
// Problem 5's four numbers, or problem 6's hidden four (second exponent 2 or 3) and shown four.
std::vector<float> UPowers(float e1, float b1, float e2, float b2, bool secondFromOne = true) {
    return {UExponent(e1), UBase(b1), secondFromOne ? UExponentFromOne(e2) : UExponent(e2), UBase(b2)};
}

struct ProblemCase {
    int problem;
    float fmaesu;
    std::vector<float> us;   // the draws, in order
    float first;             // T(1) as the set-up leaves it, and in FMAESU
    std::vector<ScreenRow> exercise;
    const char *skai, *tkai1;
    std::vector<const char*> right, wrong;
    std::vector<ScreenRow> stage1, stage2, stage3;
};

const std::vector<ProblemCase> kCases = {
    // Problem 5: the worked example; a negative product has no "+" form and its plain copy.
    {5, 0, UPowers(2, -3, 3, -2), -3,
     {{64, 72, 15, "次の計算をしなさい。"}, {64, 99, 15, "①　（－３）^2×（－２）^3"}}, "-72", "-72",
     {"-72"}, {"72", "+72", "(-72)", "-072", "-(-3),(-3)", "--72"},
     {{64, 180, 13, "まず、（－３）^2と（－２）^3を計算する。"}, {64, 252, 15, "①　（－３）^2×（－２）^3"}},
     {{80, 306, 15, "＝９×（－８）"}},
     {{80, 360, 13, "＝－７２"}}},
    // An exponent of 1 is not written.
    {5, 0, UPowers(3, -2, 1, -5), -2,
     {{64, 99, 15, "①　（－２）^3×（－５）"}}, "40", "+40",
     {"40", "+40"}, {"-40", "(+40)", "040", "+-40"},
     {{64, 180, 13, "まず、（－２）^3と（－５）を計算する。"}, {64, 252, 15, "①　（－２）^3×（－５）"}},
     {{80, 306, 15, "＝（－８）×（－５）"}},
     {{80, 360, 13, "＝４０"}}},
    // The repeat guard draws all four again; the largest product.
    {5, -3, Joined(UPowers(2, -3, 3, -2), UPowers(3, -5, 3, -5)), -5,
     {{64, 99, 15, "①　（－５）^3×（－５）^3"}}, "15625", "+15625",
     {"15625", "+15625"}, {"-15625", "1.5625E+04"},
     {{64, 180, 13, "まず、（－５）^3と（－５）^3を計算する。"}, {64, 252, 15, "①　（－５）^3×（－５）^3"}},
     {{80, 306, 15, "＝（－１２５）×（－１２５）"}},
     {{80, 360, 13, "＝１５６２５"}}},
    // Problem 6: the worked example, labelled ② over the answer label ①.
    {6, 0, Joined(UPowers(2, -4, 2, -2, false), UPowers(3, -3, 2, -2)), -4,
     {{64, 72, 15, "次の計算をしなさい。"}, {64, 99, 15, "②　（－３）^3÷（－２）^2"}}, "-27/4", "-27/4",
     {"-27/4"}, {"27/-4", "(-27)/4", "-6.75", "+-27/4", "-(-4),(-4)", "-27/04"},
     {{64, 180, 13, "まず、（－３）^3と（－２）^2を計算する。"}, {64, 252, 15, "②　（－３）^3÷（－２）^2"}},
     {{80, 306, 15, "＝（－２７）÷４"}},
     {{80, 360, 13, "＝―――＝－――"}, {96, 348, 13, "－２７　　２７"}, {112, 375, 13, "４　　　４"}}},
    // e2 = 1; both powers negative, the quotient positive.
    {6, 0, Joined(UPowers(2, -4, 2, -2, false), UPowers(3, -2, 1, -3)), -4,
     {{64, 99, 15, "②　（－２）^3÷（－３）"}}, "8/3", "+8/3",
     {"8/3", "+8/3"}, {"-8/-3", "2.66667", "(8/3)"},
     {{64, 180, 13, "まず、（－２）^3と（－３）を計算する。"}, {64, 252, 15, "②　（－２）^3÷（－３）"}},
     {{80, 306, 15, "＝（－８）÷（－３）"}},
     {{80, 360, 13, "＝――＝―"}, {96, 348, 13, "－８　８"}, {96, 375, 13, "－３　３"}}},
    // A whole quotient, and one already in lowest terms (shown once, no "=").
    {6, 0, Joined(UPowers(2, -4, 2, -2, false), UPowers(2, -2, 2, -2)), -4,
     {{64, 99, 15, "②　（－２）^2÷（－２）^2"}}, "1", "+1",
     {"1", "+1"}, {"4/4", "1/1", "01"},
     {{64, 180, 13, "まず、（－２）^2と（－２）^2を計算する。"}},
     {{80, 306, 15, "＝４÷４"}},
     {{80, 360, 13, "＝―＝１"}, {96, 348, 13, "４"}, {96, 375, 13, "４"}}},
    {6, 0, Joined(UPowers(2, -4, 2, -2, false), UPowers(2, -3, 2, -2)), -4,
     {{64, 99, 15, "②　（－３）^2÷（－２）^2"}}, "9/4", "+9/4",
     {"9/4", "+9/4"}, {"2.25", "-9/4"},
     {},
     {{80, 306, 15, "＝９÷４"}},
     {{80, 360, 13, "＝―"}, {96, 348, 13, "９"}, {96, 375, 13, "４"}}},
    // The guard redraws the hidden four only; the shown base may repeat the previous problem's
    // first number.
    {6, -4, Joined(Joined(UPowers(2, -4, 2, -2, false), UPowers(3, -5, 3, -3, false)), UPowers(2, -4, 3, -4)), -5,
     {{64, 99, 15, "②　（－４）^2÷（－４）^3"}}, "-1/4", "-1/4",
     {"-1/4"}, {"1/-4", "+-1/4", "16/-64", "-(-5),(-5)"},
     {},
     {{80, 306, 15, "＝１６÷（－６４）"}},
     {{80, 360, 13, "＝―――＝－―"}, {104, 348, 13, "１６　　１"}, {96, 375, 13, "－６４　　４"}}},
    // Problem 7: the worked examples, a zero and a negative answer, the longest rows.
    {7, 0, {U(5, 9, 2), U(3, 6, 2), U(2, 2, 2)}, -5,
     {{96, 81, 15, "次の計算をしなさい。"}, {96, 108, 13, "①　－５－（－３）×２"}}, "1", "+1",
     {"1", "+1"}, {"--5,-5", "(1)", "01", "-1"},
     {{96, 180, 11, "かけ算、割り算から先に計算します。"}, {48, 216, 15, "①　－５－（－３）×２"}},
     {{64, 252, 15, "＝－５－（－６）"}},
     {{64, 288, 15, "＝－５＋６"}, {64, 324, 13, "＝１"}}},
    {7, 0, {U(9, 9, 2), U(2, 6, 2), U(2, 2, 2)}, -9,
     {{96, 108, 13, "①　－９－（－２）×２"}}, "-5", "",
     {"-5"}, {"+-5", "(-5)", "5", "--9,-9"},
     {{48, 216, 15, "①　－９－（－２）×２"}},
     {{64, 252, 15, "＝－９－（－４）"}},
     {{64, 288, 15, "＝－９＋４"}, {64, 324, 13, "＝－５"}}},
    {7, 0, {U(6, 9, 2), U(3, 6, 2), U(2, 2, 2)}, -6,
     {{96, 108, 13, "①　－６－（－３）×２"}}, "0", "",
     {"0"}, {"+0", "-0", "00", "(0)"},
     {},
     {{64, 252, 15, "＝－６－（－６）"}},
     {{64, 288, 15, "＝－６＋６"}, {64, 324, 13, "＝０"}}},
    {7, 0, {U(10, 9, 2), U(7, 6, 2), U(3, 2, 2)}, -10,
     {{96, 108, 13, "①　－１０－（－７）×３"}}, "11", "+11",
     {"11", "+11"}, {"-11"},
     {{48, 216, 15, "①　－１０－（－７）×３"}},
     {{64, 252, 15, "＝－１０－（－２１）"}},
     {{64, 288, 15, "＝－１０＋２１"}, {64, 324, 13, "＝１１"}}},
    // The repeat guard draws a alone again.
    {7, -5, {U(5, 9, 2), U(5, 9, 2), U(2, 9, 2), U(7, 6, 2), U(3, 2, 2)}, -2,
     {{96, 108, 13, "①　－２－（－７）×３"}}, "19", "+19",
     {"19", "+19"}, {"-19"},
     {},
     {{64, 252, 15, "＝－２－（－２１）"}},
     {{64, 288, 15, "＝－２＋２１"}, {64, 324, 13, "＝１９"}}},
};

class EvrasseProblems05to07Test : public EvrasseFixture {};

TEST_F(EvrasseProblems05to07Test, ProblemsShowCheckAndExplain) {
    for (const ProblemCase& c : kCases) {
        SCOPED_TRACE("problem " + std::to_string(c.problem) + ": " + c.skai);
        SetUpOnDraws(c.problem, c.fmaesu, c.us, c.first);
        ExpectRows(c.exercise);
        EXPECT_EQ(e.JYOU, 0);

        ExpectOneFieldKey(c.skai, c.tkai1, c.right, c.wrong);

        Stage(1);
        ExpectRows(c.stage1);
        Stage(2);
        ExpectRows(c.stage2);
        Stage(3);
        ExpectRows(c.stage3);
        EXPECT_EQ(e.JYOU, 0);
    }
}

// What the learner types on the answer line reaches the comparison as typed: a fraction keyed
// either way is the same text, and nothing wrong is cut into something right.
TEST_F(EvrasseProblems05to07Test, AnswersTypedOnTheAnswerLine) {
    const std::vector<float> workedSix = Joined(UPowers(2, -4, 2, -2, false), UPowers(3, -3, 2, -2));
    const std::vector<float> zeroSeven = {U(6, 9, 2), U(3, 6, 2), U(2, 2, 2)};
    const TypedAnswer cases[] = {
        {6, workedSix, "-27/4{Enter}", "-27/4", true},
        {6, workedSix, "-{F1}4{Enter}27{Enter}{Enter}", "-27/4", true},
        {6, workedSix, "{F1}4{Enter}-27{Enter}{Enter}", "-27/4", true},
        {6, workedSix, "27/-4{Enter}", "27/-4", false},
        {6, workedSix, "{F1}-4{Enter}27{Enter}{Enter}", "27/-4", false},
        {7, zeroSeven, "-0{Enter}", "-0", false},
        {7, zeroSeven, "(0){Enter}", "(0)", false},
        {7, zeroSeven, "09{BS}{Enter}", "0", true},
    };
    for (const TypedAnswer& c : cases) ExpectTypedAnswer(c);
}

// The clock seeds the generator once the guarded numbers are drawn: in problem 5 after its four,
// in problem 6 between its hidden and its shown four.
TEST_F(EvrasseProblems05to07Test, ClockSeedsWhatIsDrawnAfterTheGuardedNumbers) {
    const struct {
        const char* clock;
        float seed;
    } clocks[] = {{"10:20:30", 60}, {"23:59:59", 141}, {"00:00:00", 0}};
    for (const auto& clock : clocks) {
        SCOPED_TRACE(clock.clock);
        e.TimeOfDay = [&] { return std::string(clock.clock); };
        Random before, after;
        before.RANDOMIZE(7);
        after.RANDOMIZE(clock.seed);

        e.RANDOMIZE(7);
        e.FMAESU = 0;
        SetUpProblem(5);
        EXPECT_EQ(e.A, clock.seed);
        EXPECT_EQ(e.F[1], before.Draw(2, 2));
        EXPECT_EQ(e.T[1], -before.Draw(4, 2));
        EXPECT_EQ(e.F[2], before.Draw(3, 1));
        EXPECT_EQ(e.T[2], -before.Draw(4, 2));
        EXPECT_EQ(e.RND(), after.RND()) << "the next set-up's first draw";

        before.RANDOMIZE(7);
        after.RANDOMIZE(clock.seed);
        e.RANDOMIZE(7);
        e.FMAESU = 0;
        SetUpProblem(6);
        EXPECT_EQ(e.F[1], before.Draw(2, 2));
        EXPECT_EQ(e.T[1], -before.Draw(4, 2));
        EXPECT_EQ(e.F[2], before.Draw(2, 2));
        EXPECT_EQ(e.T[2], -before.Draw(4, 2));
        EXPECT_EQ(e.F[11], after.Draw(2, 2));
        EXPECT_EQ(e.T[11], -after.Draw(4, 2));
        EXPECT_EQ(e.F[12], after.Draw(3, 1));
        EXPECT_EQ(e.T[12], -after.Draw(4, 2));
        EXPECT_EQ(e.RND(), after.RND());
    }
}

// ---- Every draw against exact arithmetic -------------------------------------------------------

int64_t Power(int64_t base, int64_t exponent) {
    int64_t power = 1;
    for (int64_t i = 0; i < exponent; ++i) power *= base;
    return power;
}

class EvrasseExactnessTest : public EvrasseFixture {
protected:
    // The number and key step alone, on exactly these draws, drawing nothing.
    template <class Step>
    void RunStep(const std::vector<float>& us, Step step) {
        e.FMAESU = 0;
        Inject(us);
        calls.clear();
        (e.*step)();
        ASSERT_TRUE(UsedExactlyTheDraws());
        ASSERT_TRUE(calls.empty()) << "the number and key step drew";
    }
    // The accepted texts of a one-field answer: written plainly, and with "+" only when positive.
    void ExpectKey(const std::string& text, bool positive) {
        EXPECT_EQ(e.SKAI_s, text);
        EXPECT_EQ(e.TKAI_s[1][1], text);
        if (positive)
            EXPECT_EQ(e.TKAI1_s, "+" + text);
        else
            EXPECT_TRUE(e.TKAI1_s.empty() || e.TKAI1_s == text) << e.TKAI1_s;
        EXPECT_EQ(e.TKAI2_s, "");
    }
};

TEST_F(EvrasseExactnessTest, ProblemFiveEveryProduct) {
    int draws = 0;
    for (int64_t e1 = 2; e1 <= 3; ++e1)
        for (int64_t b1 = -2; b1 >= -5; --b1)
            for (int64_t e2 = 1; e2 <= 3; ++e2)
                for (int64_t b2 = -2; b2 >= -5; --b2) {
                    const int64_t value = Power(b1, e1) * Power(b2, e2);
                    SCOPED_TRACE(std::to_string(value));
                    const std::vector<float> us = UPowers(e1, b1, e2, b2);
                    RunStep(us, &Evrasse::EvrasseProblem05NumbersAndKey);
                    ExpectKey(std::to_string(value), value > 0);
                    ExpectNoExponentLeftOver(5, us);
                    ++draws;
                }
    EXPECT_EQ(draws, 96);
}

TEST_F(EvrasseExactnessTest, ProblemSixEveryQuotientInLowestTerms) {
    int draws = 0, whole = 0, alreadyLowest = 0;
    const std::vector<float> hidden = UPowers(2, -2, 2, -2, false);
    for (int64_t e1 = 2; e1 <= 3; ++e1)
        for (int64_t b1 = -2; b1 >= -5; --b1)
            for (int64_t e2 = 1; e2 <= 3; ++e2)
                for (int64_t b2 = -2; b2 >= -5; --b2) {
                    const int64_t dividend = Power(b1, e1), divisor = Power(b2, e2);
                    const int64_t common = std::gcd(dividend, divisor);
                    const int64_t sign = (dividend < 0) != (divisor < 0) ? -1 : 1;
                    const int64_t numerator = sign * std::abs(dividend) / common, denominator = std::abs(divisor) / common;
                    const std::string text = std::to_string(numerator) + (denominator == 1 ? "" : "/" + std::to_string(denominator));
                    SCOPED_TRACE(std::to_string(dividend) + " / " + std::to_string(divisor));
                    const std::vector<float> us = Joined(hidden, UPowers(e1, b1, e2, b2));
                    RunStep(us, &Evrasse::EvrasseProblem06NumbersAndKey);
                    ExpectKey(text, numerator > 0);
                    EXPECT_EQ(e.DS, numerator);
                    EXPECT_EQ(e.DB, denominator);
                    whole += denominator == 1;
                    alreadyLowest += e.RAB_sa[1].find('=') == std::string::npos;
                    ExpectNoExponentLeftOver(6, us);
                    ++draws;
                }
    EXPECT_EQ(draws, 96);
    EXPECT_EQ(whole, 28);
    EXPECT_EQ(alreadyLowest, 10);
}

TEST_F(EvrasseExactnessTest, ProblemSevenEveryDifference) {
    int draws = 0, zeros = 0;
    for (int64_t a = -2; a >= -10; --a)
        for (int64_t b = -2; b >= -7; --b)
            for (int64_t c = 2; c <= 3; ++c) {
                const int64_t value = a - b * c;
                SCOPED_TRACE(std::to_string(a) + " - " + std::to_string(b) + " * " + std::to_string(c));
                const std::vector<float> us = {U(-a, 9, 2), U(-b, 6, 2), U(c, 2, 2)};
                RunStep(us, &Evrasse::EvrasseProblem07NumbersAndKey);
                ExpectKey(std::to_string(value), value > 0);
                if (value <= 0) {
                    EXPECT_EQ(e.TKAI1_s, "");
                }
                zeros += value == 0;
                ExpectNoExponentLeftOver(7, us);
                ++draws;
            }
    EXPECT_EQ(draws, 108);
    EXPECT_GT(zeros, 0);
}

}  // namespace
