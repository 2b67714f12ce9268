// The operand sets ① to ④ that Ambrel's set-ups draw into T(), and the texts made of them.
#include <algorithm>
#include <cmath>

#include "programs/ambrel/Ambrel.h"

using namespace platform;

// One drawn operand as a signed whole number of tenths or hundredths. No operand ends in 0:
// a multiple of 10 is raised by 1, once.
float Ambrel::DrawRaisedWhole(const AmbrelOperandRule& rule) {
    float r = Draw(rule.n, rule.m);
    if (rule.signedAtDraw) r = rule.sign * r;
    if (MOD(r, 10.0f) == 0.0f) r = r + 1.0f;
    if (!rule.signedAtDraw) r = rule.sign * r;
    return r;
}

// Set s into T(10s+1) to T(10s+6): operands, sum, the operands' absolute values, the sum's.
void Ambrel::MakeAmbrelOperandSet(int s, const AmbrelSetRule& rule) {
    const int b = 10 * s;
    const float r1 = DrawRaisedWhole(rule.first);
    const float r2 = DrawRaisedWhole(rule.second);
    // The sum is added in whole numbers of the finer unit and divided once, so it is the float
    // nearest the exact decimal: summing the scaled operands stores -1.1 + 2.1 below 1.
    const float unit = std::max(rule.first.scale, rule.second.scale);
    T[b + 1] = r1 / rule.first.scale;
    T[b + 2] = r2 / rule.second.scale;
    T[b + 3] = (r1 * (unit / rule.first.scale) + r2 * (unit / rule.second.scale)) / unit;
    T[b + 4] = std::fabs(T[b + 1]);
    T[b + 5] = std::fabs(T[b + 2]);
    T[b + 6] = std::fabs(T[b + 3]);
    if (rule.largerFirst && T[b + 4] < T[b + 5]) SWAP(T[b + 4], T[b + 5]);
}

// All four sets. Set ① is drawn again while its first operand repeats the one the previous
// set-up kept; the other sets are drawn once, after it, so a run takes 8 + 2k random numbers.
void Ambrel::MakeAmbrelOperandSets(const AmbrelSetRules& rules) {
    DrawUnderRepeatGuard(T[1], [&] { MakeAmbrelOperandSet(0, rules[0]); });
    for (int s = 1; s <= 3; ++s) MakeAmbrelOperandSet(s, rules[s]);
}

// Problems 1 to 4: one-decimal operands, positive + positive, positive + negative,
// negative + positive and negative + negative.
void Ambrel::DrawAmbrelOperandSets() {
    static const AmbrelSetRules kSignedTenths = {{
        {{25, 11, 1, 10}, {15, 11, 1, 10}, false},
        {{35, 11, 1, 10}, {15, 11, -1, 10, true}, true},
        {{25, 11, -1, 10}, {15, 11, 1, 10}, true},
        {{15, 11, -1, 10}, {15, 11, -1, 10}, true},
    }};
    MakeAmbrelOperandSets(kSignedTenths);
}

// Problems 5 to 8: set ① as the problem gives it, then the sets they all share: a one-decimal
// plus a two-decimal negative number, a negative with two digits before the point plus a
// positive, and two negatives. Problems 5 to 8 put the larger absolute value first in sets ② to
// ④; problems 13 to 16, which show these sets as subtractions, keep the drawn order.
void Ambrel::DrawAmbrelHundredthsOperandSets(const AmbrelSetRule& setOne, bool largerFirst) {
    const AmbrelSetRules rules = {{
        setOne,
        {{35, 11, 1, 10}, {15, 511, -1, 100}, largerFirst},
        {{25, 110, -1, 10}, {15, 11, 1, 10}, largerFirst},
        {{15, 11, -1, 10}, {15, 100, -1, 10}, largerFirst},
    }};
    MakeAmbrelOperandSets(rules);
}

// A sum between -1 and 1 gets its "0" before the point, and so does an absolute sum below 1.
// The sum's text is built from the absolute sum's before that gets its own zero.
void Ambrel::AddAmbrelLeadingZeros() {
    for (int s = 0; s <= 3; ++s) {
        const int b = 10 * s;
        if (T[b + 3] > 0 && T[b + 3] < 1) T_s[b + 3] = "0" + T_s[b + 6];
        if (T[b + 3] < 0 && T[b + 3] > -1) T_s[b + 3] = "-0" + T_s[b + 6];
        if (T[b + 6] > 0 && T[b + 6] < 1) T_s[b + 6] = "0" + T_s[b + 6];
    }
}

// Negative operands and sums are written in brackets; absolute values never are.
void Ambrel::BracketAmbrelNegatives() {
    for (int s = 0; s <= 3; ++s) {
        for (int k = 1; k <= 3; ++k) {
            const int i = 10 * s + k;
            if (T[i] < 0) T_s[i] = "(" + T_s[i] + ")";
        }
    }
}

void Ambrel::WriteAmbrelOperandTexts() {
    NumbersToStrings();
    AddAmbrelLeadingZeros();
    BracketAmbrelNegatives();
}
