// Evrasse problem 12: a^3-b/c^3 with a from -5 to -2, c -2 or -3 and b a negative multiple of
// c^3; both cubes first, then the quotient; the answer is always negative.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// T(1) is not shown: it carries the repeat guard alone. T(11) = a, T(12) = b (the quotient drawn
// first, then times c^3), T(13) = c, T(14) = a^3, T(15) = c^3, T(16) the quotient, T(17) its
// opposite, T(18) the answer. a, b, c and c^3 show in brackets, a^3 plain, the quotient with its
// "+".
void Evrasse::EvrasseProblem12NumbersAndKey() {
    DrawUnderRepeatGuard(T[1], [this] { T[1] = -Draw(7, 2); });
    T[11] = -Draw(4, 2);
    T[12] = Draw(6, 2);
    T[13] = -Draw(2, 2);
    T[14] = XY(T[11], 3);
    T[15] = XY(T[13], 3);
    T[12] = T[12] * T[15];
    T[16] = T[12] / T[15];
    T[17] = -T[16];
    T[18] = T[14] + T[17];
    NumbersToStrings();
    DecorateSignedTexts(11, 16);
    CleanTexts({14});
    FillEvrasseAnswerKey(T_s[18], T[18]);
}

std::string Evrasse::EvrasseProblem12Exercise() {
    return J("② ") + PowerText(T_s[11], "3") + "-" + T_s[12] + "/" + PowerText(T_s[13], "3");
}

Drill::Place Evrasse::EvrasseProblem12SetUp() {
    BeginSetUp(12, 48, 63, 400, 144);
    EvrasseProblem12NumbersAndKey();
    return EndSetUpWithExercise(64, EvrasseProblem12Exercise());
}

void Evrasse::EvrasseProblem12Stage1() {
    DrawProductsFirstRule(true);
    XI = 0;
    DrawExerciseCopy(XI, EvrasseProblem12Exercise());
}

void Evrasse::EvrasseProblem12Stage2() { DrawWorkingRow(XI, 1, T_s[14] + "-" + T_s[12] + "/" + T_s[15]); }

// The quotient first in brackets with its "+", then subtracted plainly.
void Evrasse::EvrasseProblem12Stage3() {
    DrawWorkingRow(XI, 2, T_s[14] + "-(" + T_s[16] + ")");
    DrawWorkingRow(XI, 3, T_s[14] + T_s[17]);
    DrawResultRow(XI, 4, T_s[18]);
}
