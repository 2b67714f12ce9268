// ① (±a/p) ÷ (±q/(b·p)): the prime p cancels crosswise once the divisor is turned over, so the
// quotient is ±a·b/q, in lowest terms or a whole number.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

// Problem 1's operand set, shown as a quotient, with a sign on each fraction.
void Bostrain::MakeProblem08Fractions() {
    DrawUnderRepeatGuard(T[1], [&] {
        DrawFactorSigns(1, 2, 3);
        DrawProblem01Set(Y_a);
    });
    KeepResult(1, ReduceQuotient(1, F[3]));
}

Drill::Place Bostrain::BostrainProblem08SetUp() {
    BeginSetUp(8, 48, 63, 304, 99);
    MakeProblem08Fractions();
    NumbersToStrings();
    WriteSignTexts(3);
    DrawExercise(J("① ") + QuotientOfFractions(1, 1), XI1, YI2);
    FillSignedFirstAnswerKey(J(" ① "), TKAI_s[1][1]);
    return EndSetUp();
}

void Bostrain::BostrainProblem08Stage1() { QuotientStage1(ProductWithReciprocal(1, 1), F_sa[3], XI1, YI2); }

void Bostrain::BostrainProblem08Stage2() { QuotientStage2("=" + F_sa[3] + ProductOverOneBar(1), XI1, YI2); }

void Bostrain::BostrainProblem08Stage3() { QuotientStage3("=" + F_sa[3] + CancelledProduct(1), 1); }
