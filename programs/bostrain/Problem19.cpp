// ② (±e/a) ÷ (±c/(a·d)) ÷ (±d/(c·b)): five different primes, a and b of 2, 3, 5; every factor
// below cancels, so the result is the whole number ±e·b. The last problem of the program.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::MakeProblem19Numbers() {
    DrawFivePrimes(11);  // a, b, c, d, e
    T[16] = T[11] * T[14];
    T[17] = T[13] * T[12];
    T[18] = T[15] * T[12];
    DrawFactorSigns(11, 3, 20);
    KeepResult(2, ReduceSignedFraction(F[20] * T[18], 1));
}

std::string Bostrain::Problem19Exercise() {
    return InBrackets(F_sa[11], FractionText(T_s[15], T_s[11])) + "/" + InBrackets(F_sa[12], FractionText(T_s[13], T_s[16])) +
           "/" + InBrackets(F_sa[13], FractionText(T_s[14], T_s[17]));
}

Drill::Place Bostrain::BostrainProblem19SetUp() {
    BeginSetUp(19, 48, 63, 304, 99);
    MakeProblem19Numbers();
    WriteNumberTexts();
    ShowReciprocalProduct(kProblem19Frame, Problem19Exercise());
    return EndSetUp();
}

void Bostrain::BostrainProblem19Stage1() {
    ReciprocalProductStage1(kProblem19Frame, "=" + InBrackets(F_sa[11], FractionText(T_s[15], T_s[11])) + "*" +
                                                 InBrackets(F_sa[12], FractionText(T_s[16], T_s[13])) + "*" +
                                                 InBrackets(F_sa[13], FractionText(T_s[17], T_s[14])));
}

void Bostrain::BostrainProblem19Stage2() {
    const std::string top = T_s[15] + "*" + T_s[16] + "*" + T_s[17], bottom = T_s[11] + "*" + T_s[13] + "*" + T_s[14];
    ReciprocalProductStage2(kProblem19Frame, "=" + F_sa[20] + FractionText(top, bottom),
                            "=" + F_sa[20] + FractionText(T_s[15] + "*1*" + T_s[12], "1*1*1"));
}

void Bostrain::BostrainProblem19Stage3() { ReciprocalProductStage3(kProblem19Frame); }
