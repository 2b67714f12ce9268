// ② (±a/(p·d)) × (±c·q) × (±p/c): p and q are 2 and 3, a, c, d different primes from 5 to 17;
// p and c cancel crosswise, so the product is ±a·q/d, in lowest terms.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::MakeProblem15Fractions() {
    DrawUnderRepeatGuard(T[11], [&] {
        FillPool({2, 3, 5, 7, 11, 13, 17, 19});
        T[11] = DrawEitherOrder(2, 3);  // p
        T[15] = 5 - T[11];              // q
    });
    DrawDistinctPoolPrimes(12, 3);  // a, c, d
    T[16] = T[11] * T[14];
    T[17] = T[13] * T[15];
    T[18] = T[12] * T[15];
    DrawFactorSigns(11, 3, 20);
    KeepResult(2, ReduceSignedFraction(F[20] * T[18], T[14]));
}

std::string Bostrain::Problem15Exercise() {
    return InBrackets(F_sa[11], FractionText(T_s[12], T_s[16])) + "*" + InBrackets(F_sa[12], T_s[17]) + "*" +
           InBrackets(F_sa[13], FractionText(T_s[11], T_s[13]));
}

Drill::Place Bostrain::BostrainProblem15SetUp() {
    BeginSetUp(15, 48, 63, 304, 99);
    MakeProblem15Fractions();
    WriteNumberTexts();
    DrawExercise(J("② ") + Problem15Exercise(), XI2, YI2);
    FillSignedFirstAnswerKey(J(" ② "), TKAI_s[1][1]);
    return EndSetUp();
}

void Bostrain::BostrainProblem15Stage1() {
    const std::string top = T_s[12] + "*" + T_s[17] + "*" + T_s[11], bottom = T_s[16] + "*" + T_s[13];
    SignCountStage1(F_sa[20], "=" + F_sa[20] + FractionText(top, bottom), J("約分する。"), XI2, YI2);
}

void Bostrain::BostrainProblem15Stage2() {
    DrawWorkingRow(2, 15, "=" + F_sa[20] + FractionText(T_s[12] + "*" + T_s[15] + "*1", T_s[14] + "*1"));
}

void Bostrain::BostrainProblem15Stage3() { DrawResultRow(RAB_sa[2]); }
