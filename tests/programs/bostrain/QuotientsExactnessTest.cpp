// Every exercise problems 5 to 11 can draw: the accepted key is the exact reciprocal or quotient
// of what is shown, in lowest terms and signed as it must be typed; the working the stages show
// has the same value; and the exercises reached are exactly those the draws allow.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/programs/bostrain/BostrainFixture.h"
#include "tests/programs/bostrain/ExactFractions.h"

using namespace platform;
using namespace bostrain_test;

namespace {

class BostrainQuotientsExactnessTest : public BostrainFixture {};

// ---- Reciprocals ------------------------------------------------------------------------------

// The size of the negative number shown, as numerator and denominator.
using Magnitude = std::pair<long long, long long>;

struct ReciprocalProblem {
    int number;
    void (Bostrain::*make)();
    int shown;  // RAB$() of the number shown; its reciprocal follows
    std::vector<int> slots;
    std::set<Magnitude> reachable;
};

TEST_F(BostrainQuotientsExactnessTest, EveryReciprocalKeyIsTheExactReciprocalOfWhatIsShown) {
    std::set<Magnitude> fractions, unitFractions, wholes;
    for (long long a : {5, 7, 11, 13})
        for (long long b = 2; b < a; ++b) fractions.insert({b, a});
    for (long long n = 5; n <= 16; ++n) unitFractions.insert({1, n});
    for (long long n = 2; n <= 19; ++n) wholes.insert({n, 1});
    EXPECT_EQ(fractions.size(), 28u);
    const std::vector<ReciprocalProblem> problems = {
        {5, &Bostrain::MakeProblem05Fractions, 1, {4, 11}, fractions},
        {6, &Bostrain::MakeProblem06Fractions, 3, {12}, unitFractions},
        {7, &Bostrain::MakeProblem07Fractions, 5, {18}, wholes},
    };
    for (const ReciprocalProblem& problem : problems) {
        SCOPED_TRACE(problem.number);
        std::set<Magnitude> reached;
        ForEveryDraw({}, problem.slots, {}, [&](const std::vector<float>& us) {
            b.FMAESU = 0;
            Inject(us);
            (b.*problem.make)();
            b.NumbersToStrings();
            b.FillReciprocalAnswerKey(J(" ① "));
            ASSERT_TRUE(UsedExactlyTheDraws());

            const std::string& shownText = b.RAB_sa[problem.shown];
            SCOPED_TRACE(shownText);
            const Fraction shown = ValueOf(shownText);
            ASSERT_LT(shown.num, 0);
            reached.insert({-shown.num, shown.den});
            EXPECT_EQ(shownText, Markup(shown)) << "shown in lowest terms, the sign in front";

            const Fraction reciprocal = Reduced(-shown.den, -shown.num);
            EXPECT_EQ(b.SKAI_s, Plain(reciprocal));
            EXPECT_EQ(b.TKAI1_s, "");
            EXPECT_EQ(b.TKAI2_s, "");
            EXPECT_EQ(b.RAB_sa[problem.shown + 1], Markup(reciprocal));
            EXPECT_TRUE(Accepts(Plain(reciprocal)));
            const std::string unsignedKey = Plain(reciprocal).substr(1);
            for (const std::string& typed : {unsignedKey, "+" + unsignedKey, "mk" + Plain(reciprocal)})
                EXPECT_FALSE(Accepts(typed)) << typed;
        });
        EXPECT_EQ(reached, problem.reachable);
    }
}

// ---- Quotients --------------------------------------------------------------------------------

// A quotient as shown: the dividend's sign, numerator and denominator, then the divisor's.
using Quotient = std::tuple<long long, long long, long long, long long, long long, long long>;

// The exercises of a product set shown as quotients: the second fraction turned over, and every
// pair of signs.
std::set<Quotient> AsQuotients(const Reachable& products) {
    std::set<Quotient> q;
    for (const auto& [shown, sharesSeven] : products)
        for (long long s1 : {1, -1})
            for (long long s2 : {1, -1}) q.insert({s1, shown[0], shown[1], s2, shown[3], shown[2]});
    return q;
}

std::set<Quotient> WithSigns(const std::set<std::array<long long, 4>>& unsignedQuotients) {
    std::set<Quotient> q;
    for (const auto& [n1, d1, n2, d2] : unsignedQuotients)
        for (long long s1 : {1, -1})
            for (long long s2 : {1, -1}) q.insert({s1, n1, d1, s2, n2, d2});
    return q;
}

// (c·a/d) ÷ c: c one of 2, 3, 5; d another prime up to 11; a below d.
std::set<Quotient> ProblemTenExercises() {
    std::set<std::array<long long, 4>> r;
    for (long long c : {2, 3, 5})
        for (long long d : {2, 3, 5, 7, 11})
            if (d != c)
                for (long long a = 1; a < d; ++a) r.insert({c * a, d, c, 1});
    return WithSigns(r);
}

// (a/(d·p)) ÷ (1/(k·p·p)): a prime x of 2, 3, 5 is taken out first; p is another of 2, 3, 5, 7;
// d is the one of 2, 3, 5 left, or 7, or either of two left when p is 7; a below d and no
// multiple of p; k from 1 to 3.
std::set<Quotient> ProblemElevenExercises() {
    std::set<std::array<long long, 4>> r;
    for (long long x : {2, 3, 5})
        for (long long p : kSmallPrimes) {
            if (p == x) continue;
            std::set<long long> ds = {7};
            for (long long d : {2, 3, 5})
                if (d != x && d != p) ds.insert(d);
            for (long long d : ds)
                for (long long a = 1; a < d; ++a)
                    if (a % p != 0)
                        for (long long k = 1; k <= 3; ++k) r.insert({a, d * p, 1, k * p * p});
        }
    return WithSigns(r);
}

struct QuotientProblem {
    int number;
    void (Bostrain::*make)();
    int set, sign;              // the operand set shown, and F() of the dividend's sign
    bool wholeDivisor;          // the divisor is shown as a whole number
    std::vector<float> prefix;  // the random numbers of the unseen sets before the shown one
    std::vector<int> slots;
    std::set<Quotient> reachable;
};

TEST_F(BostrainQuotientsExactnessTest, EveryQuotientKeyAndItsWorkingIsTheExactQuotientOfWhatIsShown) {
    const std::vector<QuotientProblem> problems = {
        {8, &Bostrain::MakeProblem08Fractions, 1, 1, false, {}, {2, 2, 3, 4, 4, 6}, AsQuotients(ProblemOneExercises())},
        {9, &Bostrain::MakeProblem09Fractions, 4, 4, false, {}, {2, 2, 3, 3, 3, 3, 6, 6},
         AsQuotients(ProblemFourExercises())},
        {10, &Bostrain::MakeProblem10Fractions, 1, 1, true, {}, {2, 2, 3, 5, 10}, ProblemTenExercises()},
        // Sets A, B and C fixed (set A's first number 3), every draw of the shown set D.
        {11, &Bostrain::MakeProblem11Fractions, 4, 4, false, std::vector<float>(13, 0.1f), {2, 2, 3, 3, 3, 3, 6},
         ProblemElevenExercises()},
    };
    for (const QuotientProblem& problem : problems) {
        SCOPED_TRACE(problem.number);
        const int base = 10 * (problem.set - 1);
        std::set<Quotient> reached;
        ForEveryDraw(problem.prefix, problem.slots, {}, [&](const std::vector<float>& us) {
            b.FMAESU = 0;
            Inject(us);
            (b.*problem.make)();
            b.NumbersToStrings();
            b.WriteSignTexts(6);
            b.FillSignedFirstAnswerKey(J(" ① "), b.TKAI_s[1][1]);
            ASSERT_TRUE(UsedExactlyTheDraws());

            auto sign = [&](int f) { return b.F_sa[f] == "+" ? 1LL : (b.F_sa[f] == "-" ? -1LL : 0LL); };
            auto term = [&](int t) { return Digits(b.T_s[base + t]); };
            const Quotient shown = {sign(problem.sign),     term(2), term(1),
                                    sign(problem.sign + 1), term(3), problem.wholeDivisor ? 1 : term(4)};
            const auto [s1, n1, d1, s2, n2, d2] = shown;
            SCOPED_TRACE(testing::Message() << s1 * n1 << "/" << d1 << " : " << s2 * n2 << "/" << d2);
            ASSERT_TRUE(problem.reachable.count(shown)) << "an exercise the draws do not allow";
            reached.insert(shown);

            const Fraction quotient = Reduced(s1 * s2 * n1 * d2, d1 * n2);
            const std::string typed = Plain(quotient);
            ASSERT_EQ(b.SKAI_s, (quotient.num > 0 ? "+" : "") + typed);
            ASSERT_EQ(b.TKAI1_s, typed);
            ASSERT_EQ(b.TKAI2_s, "");
            if (quotient.num > 0) {
                EXPECT_TRUE(Accepts(typed) && Accepts("+" + typed)) << typed;
            } else {
                EXPECT_TRUE(Accepts(typed));
                EXPECT_FALSE(Accepts(typed.substr(1)) || Accepts("+" + typed.substr(1))) << typed;
            }

            // The working of stages 1 to 3: the quotient's sign, the product over one bar and
            // the product after cancelling are worth the quotient too.
            const Fraction size = Reduced(std::llabs(quotient.num), quotient.den);
            EXPECT_EQ(sign(problem.sign + 2), quotient.num > 0 ? 1 : -1);
            EXPECT_EQ(Reduced(term(2) * term(4), term(1) * term(3)), size);
            EXPECT_EQ(Reduced(term(7) * term(8), term(5) * term(6)), size);
            // Stage 3's last row: the quotient as it came out, then "=" and its lowest terms
            // with the sign in front, or those alone.
            const std::string& result = b.RAB_sa[problem.number == 8 || problem.number == 10 ? 1 : 2];
            const size_t equals = result.rfind('=');
            const std::string last = equals == std::string::npos ? result : result.substr(equals + 1);
            EXPECT_EQ(last, (quotient.num > 0 ? "+" : "") + Markup(quotient)) << result;
            if (equals != std::string::npos) {
                EXPECT_EQ(ValueOf(result.substr(0, equals)), quotient) << result;
            }
        });
        EXPECT_EQ(reached, problem.reachable) << "exercises the draws allow but none reached";
    }
}

}  // namespace
