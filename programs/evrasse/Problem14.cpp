// Evrasse problem 14: a-{b+(c+d)}*e with a from 5 to 15 and b from 1 to 8, each with a random
// sign, c from 2 to 7, d from -10 to -3 and e 2, 3 or 5: parentheses, braces, product, difference.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// T(1) = a, T(2) = b, T(3) = c, T(4) = d, T(5) = e, T(6) the parentheses, T(7) the braces, T(8)
// their product with e, T(9) its opposite, T(10) the answer. The worked values carry their "+",
// a zero included, so the braces of value 0 read "+0".
void Evrasse::EvrasseProblem14NumbersAndKey() {
    DrawUnderRepeatGuard(T[1], [this] { T[1] = DrawWithSign(11, 5); });
    T[2] = DrawWithSign(8, 1);
    T[3] = Draw(6, 2);
    T[4] = -Draw(8, 3);
    T[5] = Draw(3, 2);
    if (T[5] == 4) T[5] = 5;
    T[6] = T[3] + T[4];
    T[7] = T[2] + T[6];
    T[8] = T[7] * T[5];
    T[9] = -1 * T[8];
    T[10] = T[1] + T[9];
    NumbersToStrings();
    PlusSignTexts(6, 9, true);
    FillEvrasseAnswerKey(T_s[10], T[10]);
}

std::string Evrasse::EvrasseProblem14Exercise() {
    return "  " + T_s[1] + J("-｛") + T_s[2] + "+(" + T_s[3] + T_s[4] + J(")｝*") + T_s[5];
}

Drill::Place Evrasse::EvrasseProblem14SetUp() {
    BeginSetUp(14, 48, 63, 400, 144);
    EvrasseProblem14NumbersAndKey();
    return EndSetUpWithExercise(64, EvrasseProblem14Exercise());
}

void Evrasse::EvrasseProblem14Stage1() { DrawBracketRule(); }

void Evrasse::EvrasseProblem14Stage2() {
    DrawExerciseCopy(0, EvrasseProblem14Exercise());
    DrawWorkingRow(0, 1, T_s[1] + J("-｛") + T_s[2] + T_s[6] + J("｝*") + T_s[5]);
    DrawWorkingRow(0, 2, T_s[1] + J("-｛") + T_s[7] + J("｝*") + T_s[5]);
    DrawWorkingRow(0, 3, T_s[1] + J("-｛") + T_s[8] + J("｝"));
}

void Evrasse::EvrasseProblem14Stage3() {
    DrawWorkingRow(0, 4, T_s[1] + T_s[9]);
    DrawResultRow(0, 5, T_s[10]);
}
