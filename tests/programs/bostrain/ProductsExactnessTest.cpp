// Every exercise problems 1 to 4 can draw: the accepted key is the exact product of the two
// fractions shown, in lowest terms, and the exercises reached are exactly those the draws allow.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "tests/programs/bostrain/BostrainFixture.h"
#include "tests/programs/bostrain/ExactFractions.h"

using namespace platform;
using namespace bostrain_test;

namespace {

Reachable ProblemTwoExercises() {
    Reachable r;
    for (long long p : {2, 3, 5})
        for (long long c : kSmallPrimes)
            if (c != p)
                for (long long b = 1; b < p; ++b)
                    for (long long a = 1; a < c; ++a) r[{a * p, c, b, p}] = false;
    return r;
}

// A numerator that its cross denominator divides is shown divided, over 17 in place of 1.
Reachable ProblemThreeExercises() {
    Reachable r;
    const std::vector<long long> primes = {2, 3, 5, 7, 11, 13};
    for (long long c : primes)
        for (long long d : primes)
            if (d != c)
                for (long long b = 1; b < d; ++b)
                    for (long long a = 1; a < c; ++a) {
                        long long na = a, nb = b, dc = c, dd = d;
                        if (na % dd == 0) {
                            na /= dd;
                            dd = 17;
                        }
                        if (nb % dc == 0) {
                            nb /= dc;
                            dc = 17;
                        }
                        r[{na, dc, nb, dd}] = false;
                    }
    return r;
}

struct Problem {
    int number;
    void (Bostrain::*make)();
    long long sign1, sign2;    // the signs the exercise shows before its fractions
    std::vector<int> slots;    // per random number, how many values it is split into
    Reachable reachable;
    size_t products;           // how many different products the Part counts, 0 where it gives none
};

class BostrainProductsExactnessTest : public BostrainFixture {};

TEST_F(BostrainProductsExactnessTest, EveryKeyIsTheExactProductOfWhatIsShown) {
    const std::vector<Problem> problems = {
        {1, &Bostrain::MakeProblem01Fractions, 1, 1, {3, 4, 4, 6}, ProblemOneExercises(), 0},
        {2, &Bostrain::MakeProblem02Fractions, 1, -1, {3, 4, 4, 6}, ProblemTwoExercises(), 0},
        {3, &Bostrain::MakeProblem03Fractions, -1, 1, {6, 5, 12, 12}, ProblemThreeExercises(), 0},
        {4, &Bostrain::MakeProblem04Fractions, -1, -1, {3, 3, 3, 3, 6, 6}, ProblemFourExercises(), 64},
    };
    EXPECT_EQ(problems[0].reachable.size(), 70u);
    EXPECT_EQ(problems[1].reachable.size(), 70u);
    const std::string labels[5] = {"", " ① ", " ② ", " ③ ", " ④ "};

    for (const Problem& problem : problems) {
        SCOPED_TRACE(problem.number);
        const int base = 10 * (problem.number - 1);
        std::set<Shown> reached;
        std::set<std::pair<long long, long long>> products;
        ForEveryDraw({}, problem.slots, {}, [&](const std::vector<float>& us) {
            b.FMAESU = 0;
            Inject(us);
            (b.*problem.make)();
            b.NumbersToStrings();
            b.FillPlainFirstAnswerKey(J(labels[problem.number].c_str()), b.TKAI_s[1][1]);
            ASSERT_TRUE(UsedExactlyTheDraws());

            const Shown shown = {Digits(b.T_s[base + 2]), Digits(b.T_s[base + 1]), Digits(b.T_s[base + 4]),
                                 Digits(b.T_s[base + 3])};
            SCOPED_TRACE(std::to_string(shown[0]) + "/" + std::to_string(shown[1]) + " * " + std::to_string(shown[2]) +
                         "/" + std::to_string(shown[3]));
            const auto expected = problem.reachable.find(shown);
            ASSERT_NE(expected, problem.reachable.end()) << "an exercise the draws do not allow";
            reached.insert(shown);

            EXPECT_EQ(std::gcd(shown[0], shown[1]), 1);
            EXPECT_EQ(std::gcd(shown[2], shown[3]), expected->second ? 7 : 1);

            const Fraction product =
                Reduced(problem.sign1 * problem.sign2 * shown[0] * shown[2], shown[1] * shown[3]);
            products.insert({product.num, product.den});
            ASSERT_EQ(b.SKAI_s, Plain(product));
            ASSERT_EQ(b.TKAI1_s, product.num > 0 ? "+" + Plain(product) : Plain(product));
            ASSERT_EQ(b.TKAI2_s, "");
            ASSERT_EQ(b.RAB_sa[problem.number], Markup(product));
        });
        EXPECT_EQ(reached.size(), problem.reachable.size()) << "exercises the draws allow but none reached";
        if (problem.products != 0) {
            EXPECT_EQ(products.size(), problem.products);
        }
    }
}

}  // namespace
