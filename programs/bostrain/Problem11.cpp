// ② (±a/(d·p)) ÷ (±1/(k·p·p)): turned over, the divisor is the whole number ±k·p·p, and p
// cancels, so the quotient is ±a·k·p/d, in lowest terms or a whole number.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

// Set 4: a first prime taken out of the pool only for the pool it leaves; p, then d, from what
// is left; a lowered by one where p divides it, so the dividend is in lowest terms.
void Bostrain::DrawUnitDivisorSet() {
    FillPrimePool();
    DrawFactorSigns(4, 2, 6);
    DrawFromPrimePool(3, 2);
    TakeOutOfPrimePool(4);
    Y_a[1] = 1;
    Y_a[2] = DrawFromPrimePool(3, 2);  // p
    TakeOutOfPrimePool(4);
    T[35] = DrawFromPrimePool(3, 2);  // d
    T[36] = 1;
    T[38] = Draw(3, 1) * Y_a[2];
    T[37] = Draw(T[35] - 1, 1);
    if (MOD(T[37], Y_a[2]) == 0) T[37] = T[37] - 1;
    ComposeFractionProduct(4, Y_a);
}

// Four operand sets in turn, A to D, shown only the last: A is problem 10's set under its guard,
// B and C are problems 2's and 3's without theirs (cross factors in Y(), so F(1) to F(3) keep
// set A's signs). The unseen sets decide FMAESU and the random numbers left for set D; they are
// reduced as their own problems reduce them, and their results are dropped: only set D's is kept.
void Bostrain::MakeProblem11Fractions() {
    DrawUnderRepeatGuard(T[1], [&] { DrawDividendOverInteger(); });
    ReduceQuotient(1, F[3]);
    DrawProblem02Set(Y_a);
    ReduceFractionProduct(2, -1);
    DrawProblem03Set(Y_a);
    ReduceFractionProduct(3, -1);
    DrawUnitDivisorSet();
    KeepResult(2, ReduceQuotient(4, F[6]));
}

Drill::Place Bostrain::BostrainProblem11SetUp() {
    BeginSetUp(11, 48, 63, 304, 99);
    MakeProblem11Fractions();
    NumbersToStrings();
    WriteSignTexts(6);
    DrawExercise(J("② ") + QuotientOfFractions(4, 4), XI2, YI2);
    FillSignedFirstAnswerKey(J(" ② "), TKAI_s[1][1]);
    return EndSetUp();
}

void Bostrain::BostrainProblem11Stage1() {
    QuotientStage1("=" + Dividend(4, 4) + "*(" + F_sa[5] + T_s[34] + ")", F_sa[6], XI2, YI2);
}

void Bostrain::BostrainProblem11Stage2() {
    QuotientStage2("=" + F_sa[6] + FractionText(T_s[32] + "*" + T_s[34], T_s[31]), XI2, YI2);
}

void Bostrain::BostrainProblem11Stage3() { QuotientStage3("=" + F_sa[6] + CancelledProduct(4), 2); }
