// Every draw of every problem through its number and answer-key steps, without drawing: the
// accepted answer and every text the explanation shows are the exact decimals worked out here in
// whole numbers of units, tenths, hundredths. Draws a problem refuses are followed by one it
// takes, which must be the one used.
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/programs/fennowy/FennowyFixture.h"

using namespace platform;
using namespace fennowy_test;

namespace {

// The signs of the two operands that each flag pair (first, second) stands for.
const std::map<std::pair<int, int>, std::pair<int, int>> kSignsOfFlags = {
    {{0, 0}, {-1, -1}}, {{0, 1}, {-1, 1}}, {{1, 0}, {1, -1}}, {{1, 1}, {1, -1}}};

// value / 10^places as a decimal: "-" for a negative value, "0" before the point below 1, no
// trailing zero, no point for a whole number.
std::string Decimal(long value, int places) {
    long scale = 1;
    for (int k = 0; k < places; ++k) scale *= 10;
    const long magnitude = std::labs(value);
    std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude / scale);
    if (places == 0) return text;
    std::string digits = std::to_string(magnitude % scale);
    digits = std::string(static_cast<size_t>(places) - digits.size(), '0') + digits;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits.empty() ? text : text + "." + digits;
}

std::string Operand(const std::string& text) { return text[0] == '-' ? "(" + text + ")" : text; }

}  // namespace

class FennowyExactnessTest : public FennowyFixture {
protected:
    // Forms of an answer that must be wrong: without its sign or with "+" before a negative one,
    // bracketed, without the "0" before its point, with a trailing zero.
    void ExpectOnlyThisForm(const std::string& answer) {
        const bool negative = answer[0] == '-';
        const std::string magnitude = negative ? answer.substr(1) : answer;
        std::vector<std::string> wrong = {"(" + answer + ")", answer + (answer.find('.') == std::string::npos ? ".0" : "0")};
        if (negative) wrong.insert(wrong.end(), {magnitude, "+" + answer, "+" + magnitude});
        if (magnitude.rfind("0.", 0) == 0) wrong.push_back((negative ? "-" : "") + magnitude.substr(1));
        ASSERT_TRUE(Accepts(answer)) << answer;
        for (const std::string& typed : wrong) ASSERT_FALSE(Accepts(typed)) << typed;
    }
};

TEST_F(FennowyExactnessTest, EverySignProblemGivesTheExactSignedResult) {
    using SignPairs = std::map<std::pair<int, int>, int>;
    struct Expected {
        FennowySignProblem problem;
        bool quotient;
        SignPairs signPairs;  // how often each operand sign pair comes over all draws
    };
    const Expected problems[] = {
        {kFennowyProblem01, false, {{{-1, 1}, 64}}},
        {kFennowyProblem02, false, {{{1, -1}, 64}}},
        {kFennowyProblem03, false, {{{-1, -1}, 64}}},
        {kFennowyProblem04, false, {{{-1, -1}, 64}, {{-1, 1}, 64}, {{1, -1}, 128}}},
        {kFennowyProblem05, true, {{{-1, 1}, 64}}},
        {kFennowyProblem06, true, {{{1, -1}, 64}}},
        {kFennowyProblem07, true, {{{-1, -1}, 64}}},
        {kFennowyProblem08, true, {{{-1, -1}, 64}, {{-1, 1}, 64}, {{1, -1}, 128}}},
        {kFennowyProblem11, false, {{{-1, 1}, 64}, {{1, -1}, 64}}},
        {kFennowyProblem12, false, {{{-1, -1}, 64}}},
        {kFennowyProblem15, true, {{{-1, 1}, 64}, {{1, -1}, 64}}},
        {kFennowyProblem16, true, {{{-1, -1}, 64}}},
    };
    for (const Expected& e : problems) {
        const FennowySignProblem& p = e.problem;
        SCOPED_TRACE("problem " + std::to_string(static_cast<int>(p.number)));
        std::vector<std::pair<int, int>> flagPairs = {{static_cast<int>(p.p1), static_cast<int>(p.p2)}};
        std::vector<Range> pass = {kDigit, kDigit};
        if (p.signDraw == FennowySignDraw::Both) {
            flagPairs = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
            pass = {kDigit, kDigit, kFlag, kFlag};
        } else if (p.signDraw == FennowySignDraw::First) {
            flagPairs = {{0, static_cast<int>(p.p2)}, {1, static_cast<int>(p.p2)}};
            pass = {kDigit, kDigit, kFlag};
        }
        // Decimal places of the first operand, the second and the result: whole numbers, or tenths
        // whose product has two places and whose quotient (a·b/100) ÷ (b/10) one.
        const int places1 = p.tenths ? (e.quotient ? 2 : 1) : 0, places2 = p.tenths ? 1 : 0;
        const int places3 = p.tenths ? (e.quotient ? 1 : 2) : 0;
        SignPairs signPairs;
        for (int a = 2; a <= 9; ++a) {
            for (int b = 2; b <= 9; ++b) {
                for (const auto& [flag1, flag2] : flagPairs) {
                    std::vector<float> draws = {static_cast<float>(a), static_cast<float>(b), static_cast<float>(flag1),
                                                static_cast<float>(flag2)};
                    draws.resize(pass.size());
                    InjectPasses(draws, pass);
                    f.FMAESU = 0;
                    f.MakeSignedNumbers(p);
                    f.FillFennowyAnswerKey(3, p.secondForm);
                    ASSERT_TRUE(UsedExactlyTheDraws());

                    const auto [sign1, sign2] = kSignsOfFlags.at({flag1, flag2});
                    ++signPairs[{sign1, sign2}];
                    const long first = e.quotient ? sign1 * a * b : sign1 * a, second = sign2 * b;
                    const long result = e.quotient ? sign1 * sign2 * a : first * second;
                    const std::string firstText = Decimal(first, places1), secondText = Decimal(second, places2);
                    const std::string text = Decimal(result, places3);
                    SCOPED_TRACE(firstText + (e.quotient ? " / " : " * ") + secondText);

                    ASSERT_EQ(f.FMAESU, a);
                    // The signs stay in the drill state's P1 and P2, where every routine reads them.
                    const Drill& state = f;
                    ASSERT_EQ(state.P1, sign1);
                    ASSERT_EQ(state.P2, sign2);
                    ASSERT_FLOAT_EQ(f.T[1], std::strtof(firstText.c_str(), nullptr));
                    ASSERT_FLOAT_EQ(f.T[2], std::strtof(secondText.c_str(), nullptr));
                    ASSERT_FLOAT_EQ(f.T[3], std::strtof(text.c_str(), nullptr));
                    ASSERT_EQ(f.T_s[1], Operand(firstText));
                    ASSERT_EQ(f.T_s[2], Operand(secondText));
                    ASSERT_EQ(f.T_s[3], text);
                    ASSERT_EQ(f.F_sa[1], Decimal(std::labs(first), places1));
                    ASSERT_EQ(f.F_sa[2], Decimal(std::labs(second), places2));
                    ASSERT_EQ(f.F_sa[3], Decimal(std::labs(result), places3));
                    ASSERT_EQ(f.F_s, result > 0 ? "+" : "-");

                    ASSERT_EQ(f.SKAI_s, text);
                    ASSERT_EQ(f.TKAI1_s, p.secondForm == FennowySecondForm::Normalized ? text : result > 0 ? "+" + text : "");
                    ASSERT_EQ(f.TKAI2_s, "");
                    ASSERT_NO_FATAL_FAILURE(ExpectOnlyThisForm(text));
                    ASSERT_EQ(Accepts("+" + text), result > 0);
                    ASSERT_FALSE(Accepts(Decimal(-result, places3)));
                    ASSERT_FALSE(Accepts("-" + Operand(firstText) + "," + Operand(firstText)));
                }
            }
        }
        EXPECT_EQ(signPairs, e.signPairs);
    }
}

// Problems 9 and 10 over all 144 pairs: the 24 whose product ends in 0 are refused, the 120
// others give 85 products, each written exactly in the exercise, the column and the answer.
TEST_F(FennowyExactnessTest, EveryColumnProductIsItsExactDecimal) {
    for (const FennowyColumnProblem& p : {kFennowyProblem09, kFennowyProblem10}) {
        SCOPED_TRACE("problem " + std::to_string(static_cast<int>(p.number)));
        const int places1 = static_cast<int>(p.firstPlaces);
        int taken = 0;
        std::set<int> products;
        for (int a = 11; a <= 28; ++a) {
            for (int b = 2; b <= 9; ++b) {
                SCOPED_TRACE(std::to_string(a) + " * " + std::to_string(b));
                std::vector<float> draws = {static_cast<float>(a), static_cast<float>(b)};
                const bool refused = a * b % 10 == 0;
                int first = a, second = b;
                if (refused) {
                    first = a == 11 ? 12 : 11;  // the next pass's first number differs from the refused one
                    second = 3;
                    draws.insert(draws.end(), {static_cast<float>(first), static_cast<float>(second)});
                } else {
                    ++taken;
                    products.insert(a * b);
                }
                InjectPasses(draws, {{18, 11}, kDigit});
                f.FMAESU = 0;
                f.MakeColumnProduct(p);
                f.FillFennowyAnswerKey(30, FennowySecondForm::None);
                ASSERT_TRUE(UsedExactlyTheDraws());

                const std::string answer = Decimal(first * second, places1 + 1);
                ASSERT_EQ(f.FMAESU, first);
                ASSERT_EQ(f.T_s[11], Decimal(first, places1));
                ASSERT_EQ(f.T_s[12], Decimal(second, 1));
                ASSERT_EQ(f.T_s[1], std::to_string(first));
                ASSERT_EQ(f.T_s[15], std::to_string(second));
                ASSERT_EQ(f.T_s[3], std::to_string(first * second));
                ASSERT_EQ(f.T_s[7] + "+" + f.T_s[8] + "=" + f.T_s[9], places1 == 0 ? "0+1=1" : "1+1=2");
                ASSERT_EQ(f.T_s[30], answer);
                ASSERT_EQ(f.SKAI_s, answer);
                ASSERT_EQ(f.TKAI1_s, "");
                ASSERT_NO_FATAL_FAILURE(ExpectOnlyThisForm(answer));
            }
        }
        EXPECT_EQ(taken, 120);
        EXPECT_EQ(products.size(), 85u);
    }
}

// Problems 13 and 14 over every divisor digit b and quotient digit q: the pairs whose b·q ends in
// 0 are refused; the others give the dividend, divisor, quotient and the long division's texts.
TEST_F(FennowyExactnessTest, EveryLongDivisionIsExact) {
    struct Expected {
        int problem;
        int highestQ;
        int taken;
    };
    for (const Expected& e : {Expected{13, 9, 26}, Expected{14, 6, 15}}) {
        SCOPED_TRACE("problem " + std::to_string(e.problem));
        const bool whole = e.problem == 13;
        int taken = 0;
        for (int b = 5; b <= 8; ++b) {
            for (int q = 2; q <= e.highestQ; ++q) {
                SCOPED_TRACE(std::to_string(b) + " " + std::to_string(q));
                std::vector<float> draws = {static_cast<float>(b), static_cast<float>(q)};
                int divisor = b, quotient = q;
                if (b * q % 10 == 0) {
                    divisor = b == 7 ? 6 : 7;  // the next pass's b differs from the refused one
                    quotient = 3;
                    draws.insert(draws.end(), {static_cast<float>(divisor), static_cast<float>(quotient)});
                } else {
                    ++taken;
                }
                InjectPasses(draws, {{4, 5}, whole ? kDigit : Range{5, 2}});
                f.FMAESU = 0;
                if (whole) {
                    f.MakeWholeQuotientDivision();
                    f.FillFennowyAnswerKey(30, FennowySecondForm::Normalized, Drill::SecondAnswer::None);
                } else {
                    f.MakeDecimalQuotientDivision();
                    f.FillFennowyAnswerKey(3, FennowySecondForm::Normalized, Drill::SecondAnswer::None);
                }
                ASSERT_TRUE(UsedExactlyTheDraws());

                const int p = divisor * quotient;
                const std::string answer = whole ? std::to_string(quotient) : Decimal(quotient, 1);
                ASSERT_EQ(f.FMAESU, divisor);
                ASSERT_EQ(f.T_s[1], Decimal(p, whole ? 1 : 2));
                ASSERT_EQ(whole ? f.T_s[20] : f.T_s[2], Decimal(divisor, 1));
                ASSERT_EQ(whole ? f.T_s[5] : f.F_sa[3], std::to_string(quotient));  // the quotient's digit
                ASSERT_EQ(whole ? f.T_s[10] : f.F_sa[1], std::to_string(p));        // the product under the dividend
                ASSERT_EQ(f.T_s[11], "0");
                ASSERT_EQ(f.T[12], 1);
                ASSERT_EQ(f.T[14], whole ? 1 : 2);
                ASSERT_EQ(whole ? f.T_s[30] : f.T_s[3], answer);
                ASSERT_EQ(f.SKAI_s, answer);
                ASSERT_EQ(f.TKAI_s[1][2], answer);  // the field's alternative, the same text
                ASSERT_EQ(f.TKAI1_s, "");
                ASSERT_NO_FATAL_FAILURE(ExpectOnlyThisForm(answer));
            }
        }
        EXPECT_EQ(taken, e.taken);
    }
}
