// Evrasse problem 11: a*b+c/(-d^2) with a from -8 to -2, b from 2 to 4, d 2 or 3 and c a
// multiple of d^2; the square binds d alone, and the answer is always negative.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// T(1) = a and T(2) = b, drawn again together while a repeats the previous problem's first
// number; T(3) = c (the quotient's size drawn first, then times d^2), T(4) = d, T(5) = d^2, T(6)
// the product, T(7) the quotient, T(8) the answer. Only c is signed, with its "+".
void Evrasse::EvrasseProblem11NumbersAndKey() {
    DrawUnderRepeatGuard(T[1], [this] {
        T[1] = -Draw(7, 2);
        T[2] = Draw(3, 2);
    });
    T[3] = Draw(6, 2);
    T[4] = Draw(2, 2);
    T[5] = XY(T[4], 2);
    T[3] = T[3] * T[5];
    T[6] = T[1] * T[2];
    T[7] = -T[3] / T[5];
    T[8] = T[6] + T[7];
    NumbersToStrings();
    DecorateSignedTexts(3, 3);
    FillEvrasseAnswerKey(T_s[8], T[8]);
}

std::string Evrasse::EvrasseProblem11Exercise() {
    return J("① ") + T_s[1] + "*" + T_s[2] + T_s[3] + "/(-" + PowerText(T_s[4], "2") + ")";
}

Drill::Place Evrasse::EvrasseProblem11SetUp() {
    BeginSetUp(11, 48, 63, 400, 144);
    EvrasseProblem11NumbersAndKey();
    return EndSetUpWithExercise(64, EvrasseProblem11Exercise());
}

void Evrasse::EvrasseProblem11Stage1() {
    DrawProductsFirstRule(true);
    DrawExerciseCopy(0, EvrasseProblem11Exercise());
}

void Evrasse::EvrasseProblem11Stage2() {
    DrawWorkingRow(0, 1, T_s[1] + "*" + T_s[2] + T_s[3] + "/(-" + T_s[5] + ")");
}

// The negative quotient's own sign stands as the operator.
void Evrasse::EvrasseProblem11Stage3() {
    DrawWorkingRow(0, 2, T_s[6] + T_s[7]);
    DrawResultRow(0, 3, T_s[8]);
}
