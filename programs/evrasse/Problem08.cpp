// Evrasse problem 8: a-b/c with a from 2 to 10, c 2 or 3 and b a negative multiple of c; the
// quotient first, and subtracting the negative quotient is adding its opposite.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// T(1) is not shown: it carries the repeat guard alone. T(11) = a, T(12) = b, T(13) = c, T(14)
// the quotient, T(15) its opposite, T(16) the answer (always positive). a, c and the answer show
// bare, b and the quotient in brackets, the opposite with its "+".
void Evrasse::EvrasseProblem08NumbersAndKey() {
    DrawUnderRepeatGuard(T[1], [this] { T[1] = -Draw(9, 2); });
    T[11] = Draw(9, 2);
    T[12] = -Draw(6, 2);
    T[13] = Draw(2, 2);
    T[12] = T[12] * T[13];
    T[14] = T[12] / T[13];
    T[15] = -T[14];
    T[16] = T[11] + T[15];
    NumbersToStrings();
    DecorateSignedTexts(2, 26);
    CleanTexts({11, 13, 16});
    FillEvrasseAnswerKey(T_s[16], T[16]);
}

std::string Evrasse::EvrasseProblem08Exercise() { return J("② ") + T_s[11] + "-" + T_s[12] + "/" + T_s[13]; }

Drill::Place Evrasse::EvrasseProblem08SetUp() {
    BeginSetUp(8, 48, 63, 640, 144);
    EvrasseProblem08NumbersAndKey();
    return EndSetUpWithExercise(192, EvrasseProblem08Exercise());
}

void Evrasse::EvrasseProblem08Stage1() {
    DrawProductsFirstRule(false);
    XI = 0;
    DrawExerciseCopy(XI, EvrasseProblem08Exercise());
}

void Evrasse::EvrasseProblem08Stage2() { DrawWorkingRow(XI, 1, T_s[11] + "-" + T_s[14]); }

void Evrasse::EvrasseProblem08Stage3() {
    DrawWorkingRow(XI, 2, T_s[11] + T_s[15]);
    DrawResultRow(XI, 3, T_s[16]);
}
