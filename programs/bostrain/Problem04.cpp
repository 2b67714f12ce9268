// ④ (−(a·s)/(c·t)) × (−(b·t)/(d·s)): two negative fractions; s and t cancel crosswise, so the
// product is a·b/(c·d), a proper fraction.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::DrawProblem04Set(Numbers<41>& cross) {
    FillPrimePool();
    cross[1] = DrawFromPrimePool(3, 2);  // s: 2, 3 or 5
    TakeOutOfPrimePool(4);
    cross[2] = DrawFromPrimePool(3, 2);  // t: the other two of 2, 3, 5, or 7
    TakeOutOfPrimePool(4);
    T[35] = DrawFromPrimePool(3, 2);  // c and d from the same pool: they may be equal
    T[36] = DrawFromPrimePool(3, 2);
    // b before a; a factor that the cross factor in its own fraction's denominator divides
    // is lowered by one, so neither fraction can be reduced by s or t.
    T[38] = Draw(T[36] - 1, 1);
    if (MOD(T[38], cross[1]) == 0) T[38] = T[38] - 1;
    T[37] = Draw(T[35] - 1, 1);
    if (MOD(T[37], cross[2]) == 0) T[37] = T[37] - 1;
    ComposeFractionProduct(4, cross);
}

void Bostrain::MakeProblem04Fractions() {
    DrawUnderRepeatGuard(T[31], [&] { DrawProblem04Set(F); });
    KeepResult(4, ReduceFractionProduct(4, 1));
}

Drill::Place Bostrain::BostrainProblem04SetUp() {
    BeginSetUp(4, 48, 63, 304, 99);
    MakeProblem04Fractions();
    NumbersToStrings();
    DrawExercise(J("④ (-") + FractionText(T_s[32], T_s[31]) + ")*(-" + FractionText(T_s[34], T_s[33]) + ")", XI4, YI4);
    FillPlainFirstAnswerKey(J(" ④ "), TKAI_s[1][1]);
    return EndSetUp();
}

void Bostrain::BostrainProblem04Stage1() { ProductStage1("+", XI4, YI4); }

void Bostrain::BostrainProblem04Stage2() {
    DrawProductOverOneBar(4, XI4, YI4);
    DrawCancelledProduct(4, "+", XI4, YI4);
}

void Bostrain::BostrainProblem04Stage3() { DrawProductResult(4, XI4, YI4); }
