// Every draw of problems 1 to 8 through the number and answer-key steps, without drawing: the
// accepted answer is the product or quotient worked out here in integers, and problems 4 and 8
// give each sign pair its share of the four flag pairs.
#include <cstdlib>
#include <map>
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

std::string Operand(int value) { return value < 0 ? "(" + std::to_string(value) + ")" : std::to_string(value); }

}  // namespace

class FennowyExactnessTest : public FennowyFixture {};

TEST_F(FennowyExactnessTest, EveryDrawGivesTheExactSignedResult) {
    using SignPairs = std::map<std::pair<int, int>, int>;
    struct Expected {
        FennowyWholeProblem problem;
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
    };
    for (const Expected& e : problems) {
        SCOPED_TRACE("problem " + std::to_string(static_cast<int>(e.problem.number)));
        std::vector<std::pair<int, int>> flagPairs = {{static_cast<int>(e.problem.p1), static_cast<int>(e.problem.p2)}};
        if (e.problem.drawsSigns) flagPairs = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        SignPairs signPairs;
        for (int a = 2; a <= 9; ++a) {
            for (int b = 2; b <= 9; ++b) {
                for (const auto& [flag1, flag2] : flagPairs) {
                    std::vector<float> draws = {static_cast<float>(a), static_cast<float>(b)};
                    if (e.problem.drawsSigns) draws.insert(draws.end(), {static_cast<float>(flag1), static_cast<float>(flag2)});
                    InjectDraws(draws, e.problem.drawsSigns);
                    f.FMAESU = 0;
                    f.MakeSignedWholeNumbers(e.problem);
                    f.FillFennowyAnswerKey(e.problem.secondForm);
                    ASSERT_TRUE(UsedExactlyTheDraws());

                    const auto [sign1, sign2] = kSignsOfFlags.at({flag1, flag2});
                    ++signPairs[{sign1, sign2}];
                    const int first = e.quotient ? sign1 * a * b : sign1 * a, second = sign2 * b;
                    ASSERT_TRUE(!e.quotient || first % second == 0) << "the division is not exact";
                    const int result = e.quotient ? first / second : first * second;
                    const std::string text = std::to_string(result);
                    SCOPED_TRACE(Operand(first) + (e.quotient ? " / " : " * ") + Operand(second));

                    ASSERT_EQ(f.FMAESU, a);
                    ASSERT_EQ(f.T[1], first);
                    ASSERT_EQ(f.T[2], second);
                    ASSERT_EQ(f.T[3], result);
                    ASSERT_EQ(f.T_s[1], Operand(first));
                    ASSERT_EQ(f.T_s[2], Operand(second));
                    ASSERT_EQ(f.T_s[3], text);
                    ASSERT_EQ(f.F_sa[1], std::to_string(std::abs(first)));
                    ASSERT_EQ(f.F_sa[2], std::to_string(std::abs(second)));
                    ASSERT_EQ(f.F_sa[3], std::to_string(std::abs(result)));
                    ASSERT_EQ(f.F_s, result > 0 ? "+" : "-");

                    ASSERT_EQ(f.SKAI_s, text);
                    ASSERT_EQ(f.TKAI1_s, e.problem.secondForm == FennowySecondForm::Normalized ? text
                                         : result > 0                                           ? "+" + text
                                                                                                : "");
                    ASSERT_EQ(f.TKAI2_s, "");
                    ASSERT_TRUE(Accepts(text));
                    ASSERT_EQ(Accepts("+" + text), result > 0);
                    ASSERT_FALSE(Accepts(std::to_string(-result)));
                    ASSERT_FALSE(Accepts("(" + text + ")"));
                    ASSERT_FALSE(Accepts("-" + Operand(first) + "," + Operand(first)));
                }
            }
        }
        EXPECT_EQ(signPairs, e.signPairs);
    }
}
