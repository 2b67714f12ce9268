// ① a/p × (b·p)/q: two positive fractions; the prime p cancels crosswise, so the product is
// a·b/q, in lowest terms or the whole number 1 or 2.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::DrawProblem01Set(Numbers<41>& cross) {
    FillPrimePool();
    cross[2] = DrawFromPrimePool(3, 2);  // p: 2, 3 or 5
    cross[1] = 1;
    TakeOutOfPrimePool(4);
    T[6] = DrawFromPrimePool(4, 2);  // q: the other two of 2, 3, 5, and 7 twice
    T[5] = 1;
    T[7] = Draw(cross[2] - 1, 1);
    T[8] = Draw(T[6] - 1, 1);
    ComposeFractionProduct(1, cross);
}

void Bostrain::MakeProblem01Fractions() {
    DrawUnderRepeatGuard(T[1], [&] { DrawProblem01Set(F); });
    KeepResult(1, ReduceFractionProduct(1, 1));
}

Drill::Place Bostrain::BostrainProblem01SetUp() {
    BeginSetUp(1, 48, 63, 304, 99);
    MakeProblem01Fractions();
    NumbersToStrings();
    DrawExercise(J("① ") + FractionText(T_s[2], T_s[1]) + " * " + FractionText(T_s[4], T_s[3]), XI1, YI1);
    FillPlainFirstAnswerKey(J(" ① "), TKAI_s[1][1]);
    return EndSetUp();
}

void Bostrain::BostrainProblem01Stage1() { ProductStage1("+", XI1, YI1); }

void Bostrain::BostrainProblem01Stage2() {
    DrawProductOverOneBar(1, XI1, YI1);
    DrawCancelledProduct(1, "+", XI1, YI1);
}

void Bostrain::BostrainProblem01Stage3() { DrawProductResult(1, XI1, YI1); }
