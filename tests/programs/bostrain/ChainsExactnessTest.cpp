// Every exercise problems 12 to 19 can draw: the accepted key is the exact value of the exercise
// shown, worked out here from its text, signed as it must be typed; stage 3's result row has the
// same value; and every combination of draws shows an exercise of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/programs/bostrain/BostrainFixture.h"
#include "tests/programs/bostrain/ExactFractions.h"

using namespace platform;
using namespace bostrain_test;

namespace {

// Reads an exercise body: signed factors in brackets joined by "*" and "/", each a whole number
// or a stacked fraction whose parts may be products.
class ExerciseValue {
public:
    explicit ExerciseValue(std::string text) : s(std::move(text)) {}

    Fraction Read() {
        Fraction value = Factor();
        while (i < s.size() && (s[i] == '*' || s[i] == '/')) {
            const char op = s[i++];
            const Fraction f = Factor();
            value = op == '*' ? Reduced(value.num * f.num, value.den * f.den)
                              : Reduced(value.num * f.den * (f.num < 0 ? -1 : 1), value.den * std::llabs(f.num));
        }
        EXPECT_EQ(i, s.size()) << s;
        return value;
    }

private:
    Fraction Factor() {
        Expect('(');
        EXPECT_TRUE(s[i] == '+' || s[i] == '-') << "every factor shows its sign: " << s;
        const long long sign = s[i++] == '-' ? -1 : 1;
        Fraction f{0, 1};
        if (s.compare(i, 1, Drill::kFractionMark) == 0) {
            ++i;
            const long long top = Product();
            Expect('/');
            const long long bottom = Product();
            EXPECT_EQ(std::gcd(top, bottom), 1) << "each fraction shown in lowest terms: " << s;
            Expect(Drill::kFractionMark[0]);
            f = Reduced(top, bottom);
        } else {
            f = {Product(), 1};
        }
        Expect(')');
        return {sign * f.num, f.den};
    }
    long long Product() {
        long long p = Number();
        while (i < s.size() && s[i] == '*') {
            ++i;
            p *= Number();
        }
        return p;
    }
    long long Number() {
        const size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return Digits(s.substr(from, i - from));
    }
    void Expect(char c) {
        EXPECT_EQ(i < s.size() ? s[i] : '\0', c) << s;
        ++i;
    }

    std::string s;
    size_t i = 0;
};

struct Problem {
    int number;
    void (Bostrain::*make)();  // the numbers and the result; none in problems 12 and 13, run whole
    std::string (Bostrain::*exercise)();
    std::vector<float> prefix;  // draws before the shown set: problem 13's unseen first set
    std::vector<int> slots;     // the shown set's draws
    std::vector<float> suffix;  // draws after it: problem 12's unseen second set
    bool whole;                 // the result is a whole number, else a fraction in lowest terms
    size_t magnitudes;          // how many different sizes of result the Part counts
};

class BostrainChainsExactnessTest : public BostrainFixture {};

TEST_F(BostrainChainsExactnessTest, EveryKeyIsTheExactValueOfWhatIsShown) {
    const std::vector<float> signs4 = {0.25f, 0.25f, 0.25f, 0.25f};
    const std::vector<Problem> problems = {
        {12, nullptr, &Bostrain::Problem12Exercise, {}, {5, 3, 2, 2},
         {0.5f, 0.5f, 0.25f, 0.25f, 0.25f, 0.25f}, true, 15},
        {13, nullptr, &Bostrain::Problem13Exercise, {0.5f, 0.5f, 0.25f, 0.25f},
         {4, 2, 2, 2, 2, 2}, {}, true, 8},
        {14, &Bostrain::MakeProblem14Fractions, &Bostrain::Problem14Exercise, {}, {2, 5, 4, 3, 2, 2, 2}, {}, false, 10},
        {15, &Bostrain::MakeProblem15Fractions, &Bostrain::Problem15Exercise, {}, {2, 5, 4, 3, 2, 2, 2}, {}, false, 40},
        {16, &Bostrain::MakeProblem16Numbers, &Bostrain::Problem16Exercise, {}, {2, 5, 4, 2, 2, 2}, {}, true, 10},
        {17, &Bostrain::MakeProblem17Numbers, &Bostrain::Problem17Exercise, {}, {2, 5, 4, 2, 2, 2}, {}, false, 20},
        {18, &Bostrain::MakeProblem18Numbers, &Bostrain::Problem18Exercise, {}, {3, 2, 5, 4, 3, 2, 2, 2}, {}, false, 18},
        {19, &Bostrain::MakeProblem19Numbers, &Bostrain::Problem19Exercise, {}, {3, 2, 5, 4, 3, 2, 2, 2}, {}, true, 15},
    };
    for (const Problem& problem : problems) {
        SCOPED_TRACE(problem.number);
        size_t combinations = 0;
        std::set<std::string> exercises;
        std::set<std::pair<long long, long long>> magnitudes;
        std::set<long long> signs;
        ForEveryDraw(problem.prefix, problem.slots, problem.suffix, [&](const std::vector<float>& us) {
            b.FMAESU = 0;
            Inject(us);
            if (problem.make) {
                (b.*problem.make)();
                b.WriteNumberTexts();
                b.FillSignedFirstAnswerKey(J(" ① "), b.TKAI_s[1][1]);
            } else {
                (b.*b.ProblemStartTable[problem.number])();  // the key is made from the texts
            }
            ASSERT_TRUE(UsedExactlyTheDraws());
            ++combinations;

            const std::string exercise = (b.*problem.exercise)();
            SCOPED_TRACE(exercise);
            exercises.insert(exercise);
            const Fraction value = ExerciseValue(exercise).Read();
            magnitudes.insert({std::llabs(value.num), value.den});
            signs.insert(value.num < 0 ? -1 : 1);
            EXPECT_EQ(value.den == 1, problem.whole);

            ASSERT_EQ(b.SKAI_s, (value.num > 0 ? "+" : "") + Plain(value));
            ASSERT_EQ(b.TKAI1_s, Plain(value));
            ASSERT_EQ(b.TKAI2_s, "");
            // Stage 3's row: each form between its "=" signs has the value, the last one reduced.
            if (problem.number >= 14) {
                const std::string& row = b.RAB_sa[problem.number % 2 == 0 ? 1 : 2];
                std::vector<std::string> forms(1);
                for (char c : row) {
                    if (c == '=')
                        forms.emplace_back();
                    else
                        forms.back().push_back(c);
                }
                for (const std::string& form : forms) EXPECT_EQ(ValueOf(form), value) << row;
                EXPECT_EQ(forms.back(), (value.num > 0 ? "+" : "") + Markup(value)) << row;
            }
        });
        EXPECT_EQ(exercises.size(), combinations) << "every combination of draws shows its own exercise";
        EXPECT_EQ(magnitudes.size(), problem.magnitudes);
        EXPECT_EQ(signs.size(), 2u);
    }
}

}  // namespace
