// ① (±b/(p·d)) × (±p/c) × (±c·q/b): p and q are 2 and 3, b, c, d different primes from 5 to 17;
// b, p and c cancel crosswise, so the product is ±q/d, in lowest terms.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::MakeProblem14Fractions() {
    DrawUnderRepeatGuard(T[1], [&] {
        FillPool({2, 3, 5, 7, 11, 13, 17, 19});
        T[1] = DrawEitherOrder(2, 3);  // p
        T[5] = 5 - T[1];               // q, the other of 2 and 3
    });
    DrawDistinctPoolPrimes(2, 3);  // b, c, d
    T[6] = T[1] * T[4];
    T[7] = T[3] * T[5];
    DrawFactorSigns(1, 3, 10);
    KeepResult(1, ReduceSignedFraction(F[10] * T[5], T[4]));
}

std::string Bostrain::Problem14Exercise() {
    return InBrackets(F_sa[1], FractionText(T_s[2], T_s[6])) + "*" + InBrackets(F_sa[2], FractionText(T_s[1], T_s[3])) + "*" +
           InBrackets(F_sa[3], FractionText(T_s[7], T_s[2]));
}

Drill::Place Bostrain::BostrainProblem14SetUp() {
    BeginSetUp(14, 48, 63, 304, 99);
    MakeProblem14Fractions();
    WriteNumberTexts();
    DrawExercise(J("① ") + Problem14Exercise(), XI1, YI1);
    FillSignedFirstAnswerKey(J(" ① "), TKAI_s[1][1]);
    return EndSetUp();
}

void Bostrain::BostrainProblem14Stage1() {
    const std::string top = T_s[2] + "*" + T_s[1] + "*" + T_s[7], bottom = T_s[6] + "*" + T_s[3] + "*" + T_s[2];
    SignCountStage1(F_sa[10], "=" + F_sa[10] + FractionText(top, bottom), J("約分する。"), XI1, YI1);
}

void Bostrain::BostrainProblem14Stage2() {
    DrawWorkingRow(2, 15, "=" + F_sa[10] + FractionText("1*1*" + T_s[5], T_s[4] + "*1*1"));
}

void Bostrain::BostrainProblem14Stage3() { DrawResultRow(RAB_sa[1]); }
