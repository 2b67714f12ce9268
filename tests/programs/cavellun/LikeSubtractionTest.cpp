// Cavellun problems 8 to 10: subtracting fractions over one prime denominator. Injected draws in;
// exercise, accepted answers and the three stages out; every draw checked against exact
// differences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/cavellun/CavellunFixture.h"

using namespace platform;
using namespace cavellun_test;

namespace {

struct LikeSubtractionCase {
    int problem;
    float fmaesu;              // FMAESU before the set-up
    std::vector<int> rejected;  // the primes the repeat guard draws again
    int p, a, b;
    const char* exercise;  // the row at (64, 234)
    const char* skai;
    const char* tkai1;
    std::vector<const char*> right, wrong;
    const char* rows[3];  // the working rows at (80, 306), (80, 378) and, in colour 13, (80, 450)
};

// p drawn again alone for every rejected prime, then the two numerators.
std::vector<float> SubtractionDraws(const std::vector<int>& rejected, int p, int a, int b) {
    std::vector<float> us;
    for (int r : rejected) us.push_back(UPrime(r));
    us.insert(us.end(), {UPrime(p), U(a, p - 1, 1), U(b, p - 1, 1)});
    return us;
}

const std::vector<LikeSubtractionCase> kCases = {
    // Problem 8: the worked example, its mirror, zero, numerators compared as numbers, the widest row.
    {8, 0, {}, 7, 2, 5, "②　（＋{２/７}）－（＋{５/７}）", "-3/7", "",
     {"-3/7"}, {"3/7", "+-3/7", "+3/7", "-6/14", "-7,7"},
     {"＝（＋{２/７}）＋（－{５/７}）", "＝－{５－２/７}", "＝{－３/７}＝－{３/７}"}},
    {8, 0, {}, 7, 5, 2, "②　（＋{５/７}）－（＋{２/７}）", "3/7", "+3/7",
     {"3/7", "+3/7"}, {"-3/7", "6/14", "-7,7"},
     {"＝（＋{５/７}）＋（－{２/７}）", "＝＋{５－２/７}", "＝＋{３/７}"}},
    {8, 7, {7, 7}, 11, 6, 6, "②　（＋{６/１１}）－（＋{６/１１}）", "0", "",
     {"0"}, {"+0", "-0", "0/11", "-11,11"},
     {"＝（＋{６/１１}）＋（－{６/１１}）", "＝　{６－６/１１}", "＝＋{０/１１}＝＋０"}},
    {8, 0, {}, 13, 9, 12, "②　（＋{９/１３}）－（＋{１２/１３}）", "-3/13", "",
     {"-3/13"}, {"3/13", "+-3/13", "-13,13"},
     {"＝（＋{９/１３}）＋（－{１２/１３}）", "＝－{１２－９/１３}", "＝{－３/１３}＝－{３/１３}"}},
    {8, 0, {}, 17, 16, 3, "②　（＋{１６/１７}）－（＋{３/１７}）", "13/17", "+13/17",
     {"13/17", "+13/17"}, {"-13/17", "26/34"},
     {"＝（＋{１６/１７}）＋（－{３/１７}）", "＝＋{１６－３/１７}", "＝＋{１３/１７}"}},
    // Problem 9: a > b gives the negative result, a < b the positive one (exchanged), zero.
    {9, 0, {}, 7, 5, 2, "③　（－{５/７}）－（－{２/７}）", "-3/7", "",
     {"-3/7"}, {"3/7", "+3/7", "+-3/7", "-7,7"},
     {"＝（－{５/７}）＋（＋{２/７}）", "＝－{５－２/７}", "＝{－３/７}＝－{３/７}"}},
    {9, 0, {}, 13, 9, 12, "③　（－{９/１３}）－（－{１２/１３}）", "3/13", "+3/13",
     {"3/13", "+3/13"}, {"-3/13", "6/26", "-13,13"},
     {"＝（－{９/１３}）＋（＋{１２/１３}）", "＝＋{１２－９/１３}", "＝＋{３/１３}"}},
    {9, 0, {}, 7, 4, 4, "③　（－{４/７}）－（－{４/７}）", "0", "",
     {"0"}, {"+0", "-0", "0/7"},
     {"＝（－{４/７}）＋（＋{４/７}）", "＝　{４－４/７}", "＝＋{０/７}＝＋０"}},
    // Problem 10: always negative; -1; improper; the largest numerators.
    {10, 0, {}, 11, 4, 7, "④　（－{４/１１}）－（＋{７/１１}）", "-1", "",
     {"-1"}, {"-11/11", "1", "+1", "+-1", "-11,11"},
     {"＝（－{４/１１}）＋（－{７/１１}）", "＝－{４＋７/１１}", "＝{－１１/１１}＝－１"}},
    {10, 0, {}, 7, 6, 5, "④　（－{６/７}）－（＋{５/７}）", "-11/7", "",
     {"-11/7"}, {"11/7", "+11/7", "-1 4/7", "-22/14", "-7,7"},
     {"＝（－{６/７}）＋（－{５/７}）", "＝－{６＋５/７}", "＝{－１１/７}＝－{１１/７}"}},
    {10, 13, {13}, 17, 16, 16, "④　（－{１６/１７}）－（＋{１６/１７}）", "-32/17", "",
     {"-32/17"}, {"32/17", "-64/34", "-17,17"},
     {"＝（－{１６/１７}）＋（－{１６/１７}）", "＝－{１６＋１６/１７}", "＝{－３２/１７}＝－{３２/１７}"}},
};

class CavellunLikeSubtractionTest : public CavellunFixture {};

TEST_F(CavellunLikeSubtractionTest, ProblemsShowCheckAndExplainTheirSet) {
    for (const LikeSubtractionCase& lc : kCases) {
        SCOPED_TRACE("problem " + std::to_string(lc.problem) + " " + lc.exercise);
        c.FMAESU = lc.fmaesu;
        c.X_a[5] = 0;  // the guard fills the pool again on every draw
        Inject(SubtractionDraws(lc.rejected, lc.p, lc.a, lc.b));
        SetUpProblem(lc.problem);
        EXPECT_TRUE(UsedExactlyTheDraws());
        EXPECT_EQ(c.IM, lc.problem);
        EXPECT_EQ(c.FMAESU, lc.p);
        EXPECT_EQ(c.X_a[5], 11);
        const long frames = std::count_if(calls.begin(), calls.end(), [](const DrawCall& d) {
            return d.kind == DrawCall::Line && d.shape == Shape::FilledBox && d.x1 == 48 && d.y1 == 59;
        });
        EXPECT_EQ(frames, 1) << "the guard draws numbers again, not the screen";

        const char* const labels[] = {" ② ", " ③ ", " ④ "};
        const std::vector<RowAt> stages[3] = {
            SubtractionRulesAnd({{80, 306, 15, lc.rows[0]}}),
            {{80, 378, 15, lc.rows[1]}},
            {{80, 450, 13, lc.rows[2]}}};
        ExpectShown({lc.exercise, labels[lc.problem - 8], lc.skai, lc.tkai1, lc.right, lc.wrong, stages});
    }
}

// The worked example of problem 8 ends its last row at x 176; the exercise's numerators stay in
// their first order after stage 2 has put the larger first.
TEST_F(CavellunLikeSubtractionTest, ProblemEightWorkedExampleEndsWhereItShould) {
    Inject(SubtractionDraws({}, 7, 2, 5));
    SetUpProblem(8);
    Stage(1);
    Stage(2);
    Stage(3);
    EXPECT_EQ(c.X, 176);
    EXPECT_EQ(c.T_s[12], "2");
    EXPECT_EQ(c.T_s[13], "5");
}

// Every (p, a, b) of the three problems: the keys are exactly the reduced difference ("+" as
// well when positive, zero only as "0"), the worked result ends in it, and the faulty forms are
// refused.
TEST_F(CavellunLikeSubtractionTest, EveryDrawOfEveryProblemKeysItsExactDifference) {
    int combinations = 0;
    for (int problem = 8; problem <= 10; ++problem) {
        const int k = problem - 6;
        for (int p : {7, 11, 13, 17}) {
            for (int a = 1; a < p; ++a) {
                for (int b = 1; b < p; ++b) {
                    c.FMAESU = 0;
                    Inject(SubtractionDraws({}, p, a, b));
                    c.DrawUnderRepeatGuard(c.T[1], [&] { c.DrawLikeDenominator(); });
                    c.DrawLikeSetNumerators(k);
                    c.ReduceLikeSet(k, CavellunSetKey::Plain);
                    c.FillCavellunAnswerKey(k, CavellunPlusRule::BeforePositive, c.T[10 * k - 5] > 0);
                    ASSERT_TRUE(UsedExactlyTheDraws());

                    const long n = problem == 8 ? a - b : problem == 9 ? -a + b : -a - b;
                    const std::string exact = Reduced(n, p);
                    SCOPED_TRACE("problem " + std::to_string(problem) + ": " + std::to_string(n) + "/" + std::to_string(p));
                    ASSERT_EQ(c.T[10 * k - 6], static_cast<float>(n));
                    const Texts expected = n > 0 ? Texts{exact, "+" + exact} : Texts{exact};
                    ASSERT_EQ(AcceptedTexts(), expected);
                    ASSERT_EQ(WorkedResultValue(c.RAB_sa[k]), n >= 0 ? "+" + exact : exact);
                    std::vector<std::string> wrong = WrongForms(n, p, p);
                    if (n == 0) wrong.push_back("+0");
                    for (const std::string& typed : wrong) ASSERT_FALSE(Accepts(typed)) << typed;
                    ++combinations;
                }
            }
        }
    }
    EXPECT_EQ(combinations, 3 * (36 + 100 + 144 + 256));
}

}  // namespace
