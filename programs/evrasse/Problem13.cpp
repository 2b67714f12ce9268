// Evrasse problem 13: a-(b-k)/d with a from 5 to 15 and d from 2 to 6, each with a random sign,
// b = q*|d| + k and k from 1 to 10 never a multiple of |d|: the bracket first, then the division.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// T(1) = a, T(4) = d, T(2) = b, T(3) = -k, T(5) = b-k, T(6) its quotient by d with the sign
// changed, T(7) the answer. d shows in brackets when negative, b-k and a positive quotient with
// their "+".
void Evrasse::EvrasseProblem13NumbersAndKey() {
    DrawUnderRepeatGuard(T[1], [this] { T[1] = DrawWithSign(11, 5); });
    T[4] = DrawWithSign(5, 2);
    const float divisor = T[4] < 0 ? -T[4] : T[4];
    A = Draw(5, 2);
    T[2] = A * divisor;
    A = Draw(10, 1);
    // k never a multiple of |d|, so neither is b, while b - k always is.
    if (MOD(A, divisor) == 0) A = A - 1;
    T[2] = T[2] + A;
    T[3] = -A;
    T[5] = T[2] + T[3];
    T[6] = -T[5] / T[4];
    T[7] = T[1] + T[6];
    NumbersToStrings();
    BracketNegativeTexts(4, 4);
    PlusSignTexts(5, 6, false);
    FillEvrasseAnswerKey(T_s[7], T[7]);
}

std::string Evrasse::EvrasseProblem13Exercise() { return "  " + T_s[1] + "-(" + T_s[2] + T_s[3] + ")/" + T_s[4]; }

Drill::Place Evrasse::EvrasseProblem13SetUp() {
    BeginSetUp(13, 48, 63, 360, 144);
    EvrasseProblem13NumbersAndKey();
    return EndSetUpWithExercise(64, EvrasseProblem13Exercise());
}

void Evrasse::EvrasseProblem13Stage1() { DrawBracketRule(); }

void Evrasse::EvrasseProblem13Stage2() {
    DrawExerciseCopy(0, EvrasseProblem13Exercise());
    DrawWorkingRow(0, 1, T_s[1] + "-(" + T_s[5] + ")/" + T_s[4]);
}

void Evrasse::EvrasseProblem13Stage3() {
    DrawWorkingRow(0, 2, T_s[1] + T_s[6]);
    DrawResultRow(0, 3, T_s[7]);
}
