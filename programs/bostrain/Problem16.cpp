// ① (±a·b) ÷ (±b) × (±c): a is 2 or 3, b and c different primes from 5 to 17; b cancels, so the
// result is the whole number ±a·c.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::MakeProblem16Numbers() {
    DrawUnderRepeatGuard(T[1], [&] {
        FillPool({2, 3, 5, 7, 11, 13, 17, 19});
        T[1] = DrawEitherOrder(2, 3);  // a
    });
    DrawDistinctPoolPrimes(2, 2);  // b, c
    T[5] = T[1] * T[2];
    T[6] = T[1] * T[3];
    DrawFactorSigns(1, 3, 10);
    KeepResult(1, ReduceSignedFraction(F[10] * T[6], 1));
}

std::string Bostrain::Problem16Exercise() {
    return InBrackets(F_sa[1], T_s[5]) + "/" + InBrackets(F_sa[2], T_s[2]) + "*" + InBrackets(F_sa[3], T_s[3]);
}

Drill::Place Bostrain::BostrainProblem16SetUp() {
    BeginSetUp(16, 48, 63, 304, 99);
    MakeProblem16Numbers();
    WriteNumberTexts();
    ShowReciprocalProduct(kProblem16Frame, Problem16Exercise());
    return EndSetUp();
}

void Bostrain::BostrainProblem16Stage1() {
    ReciprocalProductStage1(kProblem16Frame, "=" + InBrackets(F_sa[1], T_s[5]) + "*" +
                                                 InBrackets(F_sa[2], FractionText("1", T_s[2])) + "*" +
                                                 InBrackets(F_sa[3], T_s[3]));
}

void Bostrain::BostrainProblem16Stage2() {
    ReciprocalProductStage2(kProblem16Frame, "=" + F_sa[10] + FractionText(T_s[5] + "*" + T_s[3], T_s[2]),
                            "=" + F_sa[10] + FractionText(T_s[1] + "*" + T_s[3], "1"));
}

void Bostrain::BostrainProblem16Stage3() { ReciprocalProductStage3(kProblem16Frame); }
