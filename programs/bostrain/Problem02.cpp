// ② (a·p)/c × (−b/p): a positive fraction times a negative one; the prime p cancels crosswise,
// so the product is −a·b/c, in lowest terms or the whole number −1 or −2.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::DrawProblem02Set(Numbers<41>& cross) {
    FillPrimePool();
    cross[1] = DrawFromPrimePool(3, 2);  // p: 2, 3 or 5
    cross[2] = 1;
    TakeOutOfPrimePool(4);
    T[15] = DrawFromPrimePool(4, 2);  // c: the other two of 2, 3, 5, and 7 twice
    T[16] = 1;
    T[18] = Draw(cross[1] - 1, 1);  // b before a
    T[17] = Draw(T[15] - 1, 1);
    ComposeFractionProduct(2, cross);
}

void Bostrain::MakeProblem02Fractions() {
    DrawUnderRepeatGuard(T[11], [&] { DrawProblem02Set(F); });
    KeepResult(2, ReduceFractionProduct(2, -1));
}

Drill::Place Bostrain::BostrainProblem02SetUp() {
    BeginSetUp(2, 48, 63, 304, 99);
    MakeProblem02Fractions();
    NumbersToStrings();
    DrawExercise(J("② ") + FractionText(T_s[12], T_s[11]) + " *(-" + FractionText(T_s[14], T_s[13]) + ")", XI2, YI2);
    FillPlainFirstAnswerKey(J(" ② "), TKAI_s[1][1]);
    return EndSetUp();
}

void Bostrain::BostrainProblem02Stage1() { ProductStage1("-", XI2, YI2); }

void Bostrain::BostrainProblem02Stage2() {
    DrawProductOverOneBar(2, XI2, YI2);
    DrawCancelledProduct(2, "-", XI2, YI2);
}

void Bostrain::BostrainProblem02Stage3() { DrawProductResult(2, XI2, YI2); }
