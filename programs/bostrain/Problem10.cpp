// ① (±c·a/d) ÷ (±c): the divisor c, a prime of 2, 3 and 5, divides the numerator, so the
// quotient is ±a/d, a proper fraction in lowest terms.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

// Set 1 with the cross factor c in the numerator and the divisor; the reciprocal is 1/c.
void Bostrain::DrawDividendOverInteger() {
    FillPrimePool();
    DrawFactorSigns(1, 2, 3);
    Y_a[1] = DrawFromPrimePool(3, 2);  // c: 2, 3 or 5
    Y_a[2] = 1;
    TakeOutOfPrimePool(5);
    T[5] = DrawFromPrimePool(5, 2);  // d: the other two of 2, 3, 5, then 7, and 11 twice
    T[6] = 1;
    T[7] = Draw(T[5] - 1, 1);
    T[8] = 1;
    ComposeFractionProduct(1, Y_a);
}

void Bostrain::MakeProblem10Fractions() {
    DrawUnderRepeatGuard(T[1], [&] { DrawDividendOverInteger(); });
    KeepResult(1, ReduceQuotient(1, F[3]));
}

Drill::Place Bostrain::BostrainProblem10SetUp() {
    BeginSetUp(10, 48, 63, 304, 99);
    MakeProblem10Fractions();
    NumbersToStrings();
    WriteSignTexts(3);
    DrawExercise(J("① ") + Dividend(1, 1) + "/(" + F_sa[2] + T_s[3] + ")", XI1, YI2);
    FillSignedFirstAnswerKey(J(" ① "), TKAI_s[1][1]);
    return EndSetUp();
}

void Bostrain::BostrainProblem10Stage1() { QuotientStage1(ProductWithReciprocal(1, 1), F_sa[3], XI1, YI2); }

void Bostrain::BostrainProblem10Stage2() { QuotientStage2("=" + F_sa[3] + ProductOverOneBar(1), XI1, YI2); }

void Bostrain::BostrainProblem10Stage3() { QuotientStage3("=" + F_sa[3] + CancelledProduct(1), 1); }
