#pragma once
// Exact arithmetic for the exactness tests of Bostrain: fractions in lowest terms, the forms a
// learner types and stage 3 shows, the exercises the operand sets of two fractions allow,
// worked out here from the ranges of the draws rather than from the program, and a walk over
// every combination of draws.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <numeric>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "programs/bostrain/Bostrain.h"

namespace bostrain_test {

// A shown exercise: first numerator, first denominator, second numerator, second denominator.
using Shown = std::array<long long, 4>;
// Each exercise the problem may show, and whether its second fraction may share the factor 7.
using Reachable = std::map<Shown, bool>;

inline const std::vector<long long> kSmallPrimes = {2, 3, 5, 7};

inline Reachable ProblemOneExercises() {
    Reachable r;
    for (long long p : {2, 3, 5})
        for (long long q : kSmallPrimes)
            if (q != p)
                for (long long a = 1; a < p; ++a)
                    for (long long b = 1; b < q; ++b) r[{a, p, b * p, q}] = false;
    return r;
}

// c and d come from the primes of 2, 3, 5, 7 that are neither s nor t, and 7 always; a is no
// multiple of t, b none of s.
inline Reachable ProblemFourExercises() {
    Reachable r;
    for (long long s : {2, 3, 5})
        for (long long t : kSmallPrimes) {
            if (t == s) continue;
            std::set<long long> rest = {7};
            for (long long p : kSmallPrimes)
                if (p != s && p != t) rest.insert(p);
            for (long long c : rest)
                for (long long d : rest)
                    for (long long b = 1; b < d; ++b)
                        for (long long a = 1; a < c; ++a)
                            if (b % s != 0 && a % t != 0) r[{a * s, c * t, b * t, d * s}] = t == 7 && d == 7;
        }
    return r;
}

struct Fraction {
    long long num, den;  // lowest terms, den > 0
};

inline Fraction Reduced(long long num, long long den) {
    const long long g = std::gcd(std::llabs(num), den);
    return {num / g, den / g};
}

// The value as a learner types it: "-n/d", "n/d", or the whole number alone.
inline std::string Plain(Fraction f) {
    const std::string digits = std::to_string(std::llabs(f.num));
    return (f.num < 0 ? "-" : "") + (f.den == 1 ? digits : digits + "/" + std::to_string(f.den));
}

// Stage 3's result: the same, the fraction stacked.
inline std::string Markup(Fraction f) {
    const std::string digits = std::to_string(std::llabs(f.num));
    return (f.num < 0 ? "-" : "") + (f.den == 1 ? digits : Drill::FractionText(digits, std::to_string(f.den)));
}

inline long long Digits(const std::string& text) {
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
    return std::atoll(text.c_str());
}

// The signed number a display text shows: an optional sign, then a stacked fraction (whose
// numerator may carry the sign) or digits.
inline Fraction ValueOf(std::string text) {
    long long sign = 1;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        if (text[0] == '-') sign = -1;
        text.erase(0, 1);
    }
    const std::string mark = Drill::kFractionMark;
    if (text.size() < 2 || text.compare(0, 1, mark) != 0) return Reduced(sign * Digits(text), 1);
    EXPECT_EQ(text.substr(text.size() - 1), mark) << text;
    const std::string inner = text.substr(1, text.size() - 2);
    const size_t bar = inner.find('/');
    std::string top = inner.substr(0, bar);
    if (!top.empty() && top[0] == '-') {
        sign = -sign;
        top.erase(0, 1);
    }
    return Reduced(sign * Digits(top), Digits(inner.substr(bar + 1)));
}

inline bool operator==(Fraction a, Fraction b) { return a.num == b.num && a.den == b.den; }

// Runs `check` once for every combination of the values each random number can pick (a u in
// the middle of each of n equal parts, n the widest range that number is drawn from), between
// the fixed random numbers `prefix` and `suffix`.
template <class Check>
void ForEveryDraw(const std::vector<float>& prefix, const std::vector<int>& slots, const std::vector<float>& suffix,
                  Check check) {
    std::vector<int> at(slots.size(), 0);
    for (;;) {
        std::vector<float> us = prefix;
        for (size_t i = 0; i < at.size(); ++i) us.push_back((at[i] + 0.5f) / slots[i]);
        us.insert(us.end(), suffix.begin(), suffix.end());
        check(us);
        size_t i = 0;
        while (i < at.size() && ++at[i] == slots[i]) at[i++] = 0;
        if (i == at.size()) return;
    }
}

inline void PrintTo(Fraction f, std::ostream* os) { *os << f.num << "/" << f.den; }

}  // namespace bostrain_test
