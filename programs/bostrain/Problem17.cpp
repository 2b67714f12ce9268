// ② (±10·d) ÷ (±b) ÷ (±a·c): a and b are 2 and 5, c and d different primes of 3, 7, 11, 13, 17;
// a·b = 10 cancels, so the result is ±d/c, in lowest terms.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::MakeProblem17Numbers() {
    DrawUnderRepeatGuard(T[11], [&] {
        FillPool({2, 5, 3, 7, 11, 13, 17, 19});  // 2 and 5 in front, where no draw reaches
        T[11] = DrawEitherOrder(2, 5);            // a
        T[12] = 7 - T[11];                        // b, the other of 2 and 5
    });
    DrawDistinctPoolPrimes(13, 2);  // c, d
    T[16] = T[11] * T[12] * T[14];
    T[17] = T[13] * T[11];
    DrawFactorSigns(11, 3, 20);
    KeepResult(2, ReduceSignedFraction(F[20] * T[14], T[13]));
}

std::string Bostrain::Problem17Exercise() {
    return InBrackets(F_sa[11], T_s[16]) + "/" + InBrackets(F_sa[12], T_s[12]) + "/" + InBrackets(F_sa[13], T_s[17]);
}

Drill::Place Bostrain::BostrainProblem17SetUp() {
    BeginSetUp(17, 48, 63, 304, 99);
    MakeProblem17Numbers();
    WriteNumberTexts();
    ShowReciprocalProduct(kProblem17Frame, Problem17Exercise());
    return EndSetUp();
}

void Bostrain::BostrainProblem17Stage1() {
    ReciprocalProductStage1(kProblem17Frame, "=" + InBrackets(F_sa[11], T_s[16]) + "*" +
                                                 InBrackets(F_sa[12], FractionText("1", T_s[12])) + "*" +
                                                 InBrackets(F_sa[13], FractionText("1", T_s[17])));
}

void Bostrain::BostrainProblem17Stage2() {
    ReciprocalProductStage2(kProblem17Frame, "=" + F_sa[20] + FractionText(T_s[16], T_s[12] + "*" + T_s[17]),
                            "=" + F_sa[20] + FractionText(T_s[14], "1*" + T_s[13]));
}

void Bostrain::BostrainProblem17Stage3() { ReciprocalProductStage3(kProblem17Frame); }
