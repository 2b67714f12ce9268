// Evrasse problem 10: a/b-c*d with b from -7 to -2, a a negative multiple of b, c from 2 to 7
// and d -2 or -3; the answer is always positive.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// T(1) is not shown: it carries the repeat guard alone. T(11) = a (the quotient drawn first, then
// times b), T(12) = b, T(13) = c, T(14) = d, T(15) the quotient, T(16) the product, T(17) its
// opposite, T(18) the answer. a shows plain, b and d in brackets, c, the quotient and the answer
// bare, the opposite with its "+".
void Evrasse::EvrasseProblem10NumbersAndKey() {
    DrawUnderRepeatGuard(T[1], [this] { T[1] = -Draw(7, 2); });
    T[11] = Draw(7, 2);
    T[12] = -Draw(6, 2);
    T[11] = T[11] * T[12];
    T[13] = Draw(6, 2);
    T[14] = -Draw(2, 2);
    T[15] = T[11] / T[12];
    T[16] = T[13] * T[14];
    T[17] = -T[16];
    T[18] = T[15] + T[17];
    NumbersToStrings();
    DecorateSignedTexts(2, 20);
    CleanTexts({11, 13, 15, 18});
    FillEvrasseAnswerKey(T_s[18], T[18]);
}

std::string Evrasse::EvrasseProblem10Exercise() {
    return J("② ") + T_s[11] + "/" + T_s[12] + "-" + T_s[13] + "*" + T_s[14];
}

Drill::Place Evrasse::EvrasseProblem10SetUp() {
    BeginSetUp(10, 48, 63, 400, 144);
    EvrasseProblem10NumbersAndKey();
    return EndSetUpWithExercise(64, EvrasseProblem10Exercise());
}

void Evrasse::EvrasseProblem10Stage1() {
    DrawProductsFirstRule(false);
    XI = 0;
    DrawExerciseCopy(XI, EvrasseProblem10Exercise());
}

// The quotient's value, and the negative product subtracted written at once as its opposite added.
void Evrasse::EvrasseProblem10Stage2() { DrawWorkingRow(XI, 1, T_s[15] + T_s[17]); }

void Evrasse::EvrasseProblem10Stage3() { DrawResultRow(XI, 2, T_s[18]); }
