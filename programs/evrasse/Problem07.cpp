// Evrasse problem 7: a-b*c with a from -10 to -2, b from -7 to -2 and c 2 or 3; the product
// first, and subtracting the negative product is adding its absolute value.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// T(1) = a, drawn again alone while it repeats the previous problem's first number; T(2) = b,
// T(3) = c, T(4) the product, T(5) its opposite, T(6) the answer. a shows plain, c bare, the
// answer as typed.
void Evrasse::EvrasseProblem07NumbersAndKey() {
    DrawUnderRepeatGuard(T[1], [this] { T[1] = -Draw(9, 2); });
    T[2] = -Draw(6, 2);
    T[3] = Draw(2, 2);
    T[4] = T[2] * T[3];
    T[5] = -T[4];
    T[6] = T[1] + T[5];
    NumbersToStrings();
    DecorateSignedTexts(2, 26);
    CleanTexts({3, 6});
    FillEvrasseAnswerKey(T_s[6], T[6]);
}

std::string Evrasse::EvrasseProblem07Exercise() { return J("① ") + T_s[1] + "-" + T_s[2] + "*" + T_s[3]; }

Drill::Place Evrasse::EvrasseProblem07SetUp() {
    BeginSetUp(7, 48, 63, 640, 144);
    EvrasseProblem07NumbersAndKey();
    return EndSetUpWithExercise(96, EvrasseProblem07Exercise());
}

void Evrasse::EvrasseProblem07Stage1() {
    DrawProductsFirstRule(false);
    DrawExerciseCopy(0, EvrasseProblem07Exercise());
}

void Evrasse::EvrasseProblem07Stage2() { DrawWorkingRow(0, 1, T_s[1] + "-" + T_s[4]); }

void Evrasse::EvrasseProblem07Stage3() {
    DrawWorkingRow(0, 2, T_s[1] + T_s[5]);
    DrawResultRow(0, 3, T_s[6]);
}
