// Evrasse problem 15: (b/a-d/c)*N with a and c two different primes from 3 to 13, b/a and d/c
// proper fractions and N = k*a*c: N multiplied into both fractions, each product cancelled.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// X(1) to X(8) the pool of primes, P the index drawn from it. T(1) = a, T(2) = b, T(3) = c,
// T(4) = d, T(5) = k (not shown), T(6) = N, T(7) = N/a, T(8) = N/c, T(9) and T(10) the two
// products, T(11) the answer, never 0.
void Evrasse::EvrasseProblem15NumbersAndKey() {
    // A repeated a draws all four again, from the whole pool.
    DrawUnderRepeatGuard(T[1], [this] {
        const float pool[8] = {2, 3, 5, 7, 11, 13, 17, 0};
        for (int i = 1; i <= 8; ++i) X_a[i] = pool[i - 1];
        // 2 and 17 stand outside the indices drawn: a is 3 to 13.
        P = Draw(5, 2);
        T[1] = X_a[static_cast<int>(P)];
        for (II = P; II <= 7; II = II + 1) X_a[static_cast<int>(II)] = X_a[static_cast<int>(II) + 1];
        T[2] = Draw(T[1] - 1, 1);
        // The pool without a: c is one of the other four of 3 to 13.
        P = Draw(4, 2);
        T[3] = X_a[static_cast<int>(P)];
        T[4] = Draw(T[3] - 1, 1);
    });
    T[5] = Draw(3, 1);
    T[6] = T[5] * T[1] * T[3];
    T[7] = T[6] / T[1];
    T[8] = T[6] / T[3];
    T[9] = T[2] * T[7];
    T[10] = T[4] * T[8];
    T[11] = T[9] - T[10];
    NumbersToStrings();
    FillEvrasseAnswerKey(T_s[11], T[11]);
}

std::string Evrasse::EvrasseProblem15Exercise() {
    return "(" + FractionText(T_s[2], T_s[1]) + "-" + FractionText(T_s[4], T_s[3]) + ")*" + T_s[6];
}

Drill::Place Evrasse::EvrasseProblem15SetUp() {
    BeginSetUp(15, 48, 63, 400, 162);
    EvrasseProblem15NumbersAndKey();
    return EndDistributiveSetUp(EvrasseProblem15Exercise());
}

// The copy's blank cell stands over the "=" of the rows below.
void Evrasse::EvrasseProblem15Stage1() {
    XI = 400;
    YI = 162;
    DrawDistributiveLaw();
    DrawAt(15, 64, 216, " " + EvrasseProblem15Exercise());
    DrawAt(15, 64, 270, "=" + FractionText(T_s[2], T_s[1]) + "*" + T_s[6] + "-" + FractionText(T_s[4], T_s[3]) + "*" + T_s[6]);
}

void Evrasse::EvrasseProblem15Stage2() {
    DrawAt(15, 64, 324, "=" + T_s[2] + "*" + T_s[7] + "-" + T_s[4] + "*" + T_s[8]);
    DrawAt(11, XI + 48, YI + 126, J("約分して、計算する"));
}

void Evrasse::EvrasseProblem15Stage3() {
    DrawAt(15, 64, 378, "=" + T_s[9] + "-" + T_s[10]);
    DrawAt(13, 64, 414, "=" + T_s[11]);
}
