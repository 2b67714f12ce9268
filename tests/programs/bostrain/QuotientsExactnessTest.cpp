// Every exercise problems 5 to 11 can draw: the accepted key is the exact reciprocal or quotient
// of what is shown, in lowest terms and signed as it must be typed; and the exercises reached are
// exactly those the draws allow.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tests/programs/bostrain/BostrainFixture.h"
#include "tests/programs/bostrain/ExactFractions.h"

using namespace platform;
using namespace bostrain_test;

namespace {

// Runs `check` once for every combination of the values each random number can pick (a u in
// the middle of each of n equal parts, n the widest range that number is drawn from), after the
// fixed random numbers `prefix`.
template <class Check>
void ForEveryDraw(const std::vector<float>& prefix, const std::vector<int>& slots, Check check) {
    std::vector<int> at(slots.size(), 0);
    for (;;) {
        std::vector<float> us = prefix;
        for (size_t i = 0; i < at.size(); ++i) us.push_back((at[i] + 0.5f) / slots[i]);
        check(us);
        size_t i = 0;
        while (i < at.size() && ++at[i] == slots[i]) at[i++] = 0;
        if (i == at.size()) return;
    }
}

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
        ForEveryDraw({}, problem.slots, [&](const std::vector<float>& us) {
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

}  // namespace
