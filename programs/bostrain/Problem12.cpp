// ① (±a)×(±b)×(−5): a one of 3, 7, 11, 13, 17 and b one of 2, 4, 8; b×5 is worked out first.
#include "programs/bostrain/Bostrain.h"

#include <cmath>

using namespace platform;

// Problem 12's factors under the repeat guard, then problem 13's four (11 to 19, 5, 3 or 7, 2):
// both problems draw both sets and show their own, so problem 13 guards a number it never shows.
void Bostrain::DrawIntegerFactorSets() {
    DrawUnderRepeatGuard(T[1], [&] {
        FillPool({3, 7, 11, 13, 17, 19});
        T[1] = DrawFromPrimePool(5, 1);
    });
    P = Draw(3, 1);
    T[2] = std::ldexp(1.0f, static_cast<int>(P));  // 2 to the power P
    T[3] = 5;
    DrawFactorSigns(1, 2, 10);
    F[3] = -1;
    F[10] = F[10] * F[3];
    T[4] = T[2] * T[3];
    T[6] = T[1] * T[2] * T[3];

    FillPool({3, 7, 11, 13, 17, 19});
    T[12] = 5;
    T[14] = 2;
    T[11] = DrawFromPrimePool(4, 3);
    T[13] = DrawFromPrimePool(2, 1);
    DrawFactorSigns(11, 4, 20);
    T[15] = T[12] * T[14];
    T[16] = T[11] * T[12] * T[13] * T[14];
}

std::string Bostrain::Problem12Exercise() {
    return InBrackets(F_sa[1], T_s[1]) + "*" + InBrackets(F_sa[2], T_s[2]) + "*" + InBrackets(F_sa[3], T_s[3]);
}

Drill::Place Bostrain::BostrainProblem12SetUp() {
    BeginSetUp(12, 48, 63, 304, 99);
    DrawIntegerFactorSets();
    WriteNumberTexts();
    DrawExercise(J("① ") + Problem12Exercise(), XI1, YI1);
    FillSignedFirstAnswerKey(J(" ① "), F_sa[10] + T_s[6]);
    return EndSetUp();
}

void Bostrain::BostrainProblem12Stage1() {
    SignCountStage1(F_sa[10], "=" + F_sa[10] + "(" + T_s[1] + "*" + T_s[2] + "*" + T_s[3] + ")", "", XI1, YI1);
}

void Bostrain::BostrainProblem12Stage2() {
    PairFirstStage2(T_s[2] + "*" + T_s[3], "=" + F_sa[10] + "(" + T_s[1] + "*" + T_s[4] + ")", XI1, YI1);
}

void Bostrain::BostrainProblem12Stage3() { DrawResultRow(F_sa[10] + T_s[6]); }
