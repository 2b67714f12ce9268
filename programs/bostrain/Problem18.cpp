// ① (±a/c) ÷ (±a·d/(e·b)) × (±c/e): five different primes, a and b of 2, 3, 5; a, c and e
// cancel, so the result is ±b/d, in lowest terms.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::MakeProblem18Numbers() {
    DrawFivePrimes(1);  // a, b, c, d, e
    T[6] = T[1] * T[4];
    T[7] = T[5] * T[2];
    DrawFactorSigns(1, 3, 10);
    KeepResult(1, ReduceSignedFraction(F[10] * T[2], T[4]));
}

std::string Bostrain::Problem18Exercise() {
    return InBrackets(F_sa[1], FractionText(T_s[1], T_s[3])) + "/" + InBrackets(F_sa[2], FractionText(T_s[6], T_s[7])) + "*" +
           InBrackets(F_sa[3], FractionText(T_s[3], T_s[5]));
}

Drill::Place Bostrain::BostrainProblem18SetUp() {
    BeginSetUp(18, 48, 63, 304, 99);
    MakeProblem18Numbers();
    WriteNumberTexts();
    ShowReciprocalProduct(kProblem18Frame, Problem18Exercise());
    return EndSetUp();
}

void Bostrain::BostrainProblem18Stage1() {
    ReciprocalProductStage1(kProblem18Frame, "=" + InBrackets(F_sa[1], FractionText(T_s[1], T_s[3])) + "*" +
                                                 InBrackets(F_sa[2], FractionText(T_s[7], T_s[6])) + "*" +
                                                 InBrackets(F_sa[3], FractionText(T_s[3], T_s[5])));
}

void Bostrain::BostrainProblem18Stage2() {
    const std::string top = T_s[1] + "*" + T_s[7] + "*" + T_s[3], bottom = T_s[3] + "*" + T_s[6] + "*" + T_s[5];
    ReciprocalProductStage2(kProblem18Frame, "=" + F_sa[10] + FractionText(top, bottom),
                            "=" + F_sa[10] + FractionText("1*" + T_s[2] + "*1", "1*" + T_s[4] + "*1"));
}

void Bostrain::BostrainProblem18Stage3() { ReciprocalProductStage3(kProblem18Frame); }
