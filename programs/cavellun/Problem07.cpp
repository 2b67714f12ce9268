// ① (+a/p)-(-b/p): the first subtraction, worked as the addition (+a/p)+(+b/p) in rows under the
// exercise. The sets keep their plain keys; the result is always positive.
#include "programs/cavellun/Cavellun.h"

using namespace platform;

Drill::Place Cavellun::CavellunProblem07SetUp() {
    BeginSetUp(7, 48, 63, 304, 99);
    LikeDenominatorSets(CavellunSetKey::Plain);
    NumbersToStrings();
    for (int k = 1; k <= 4; ++k) F_sa[k] = SignText(T[10 * k - 6]);
    SetWorkingLayout(0, 30);
    DrawCavellunExercise(J("① ") + Bracketed("+", T_s[2], T_s[1]) + "-" + Bracketed("-", T_s[3], T_s[1]));
    FillCavellunAnswerKey(1, CavellunPlusRule::BeforePositive, T[5] > 0);
    KAI = 0;
    return Place::AnswerDriver;
}

// The rewritten exercise stands under the exercise, its "=" under the blank after "①".
void Cavellun::CavellunProblem07Stage1() {
    DrawSubtractionAndAdditionRules();
    DrawAt(15, X_a[31] + 16, Y_a[31], "=" + Bracketed("+", T_s[2], T_s[1]) + "+" + Bracketed("+", T_s[3], T_s[1]));
}

void Cavellun::CavellunProblem07Stage2() {
    DrawAt(15, X_a[31] + 16, Y_a[32], "=" + F_sa[1]);
    DrawAt(15, X_a[31] + 48, Y_a[32], Fraction(T_s[2] + "+" + T_s[3], T_s[1]));
}

void Cavellun::CavellunProblem07Stage3() { DrawAt(13, X_a[31] + 16, Y_a[33], "=" + RAB_sa[1]); }
