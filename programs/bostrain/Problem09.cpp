// ② (±a·s/(c·t)) ÷ (±d·s/(b·t)): two primes cancel crosswise, s from the numerators and t from
// the denominators, so the quotient is ±a·b/(c·d), never whole.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

// Problem 4's operand set, shown as a quotient, with a sign on each fraction. No repeat guard:
// FMAESU stays as the problem before left it. With t = d = 7 the divisor keeps a common 7 in
// both terms; the quotient and the working still come out right.
void Bostrain::MakeProblem09Fractions() {
    DrawFactorSigns(4, 2, 6);
    DrawProblem04Set(Y_a);
    KeepResult(2, ReduceQuotient(4, F[6]));
}

Drill::Place Bostrain::BostrainProblem09SetUp() {
    BeginSetUp(9, 48, 63, 304, 99);
    MakeProblem09Fractions();
    NumbersToStrings();
    WriteSignTexts(6);
    DrawExercise(J("② ") + QuotientOfFractions(4, 4), XI2, YI2);
    FillSignedFirstAnswerKey(J(" ② "), TKAI_s[1][1]);
    return EndSetUp();
}

void Bostrain::BostrainProblem09Stage1() { QuotientStage1(ProductWithReciprocal(4, 4), F_sa[6], XI2, YI2); }

void Bostrain::BostrainProblem09Stage2() { QuotientStage2("=" + F_sa[6] + ProductOverOneBar(4), XI2, YI2); }

void Bostrain::BostrainProblem09Stage3() { QuotientStage3("=" + F_sa[6] + CancelledProduct(4), 2); }
