// ③ (-a)+b: a negative number with two digits before the point plus a positive one with one;
// the column subtracts the second's absolute value from the first's.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem07SetUp() {
    BeginSetUp(7, 48, 63, 352, 126);
    DrawAmbrelHundredthsOperandSets(kAmbrelHundredthsSetOne);
    WriteAmbrelOperandTexts();
    DrawAmbrelExercise(J("③ ") + T_s[21] + "+" + T_s[22]);
    FillAmbrelAnswerKey(J(" ③ "), 23);
    return EndSetUp();
}

void Ambrel::AmbrelProblem07Stage1() { DrawSumRulesPanel(448); }

// The upper number has two digits before the point, so the lower row takes a second blank.
void Ambrel::AmbrelProblem07Stage2() { DrawAmbrelColumn(kAmbrelColumns[2], T_s[24], "-  " + T_s[25]); }

// A difference under 10 takes a blank in the tens cell, so its units stand under the others'.
void Ambrel::AmbrelProblem07Stage3() {
    const std::string tens = T[26] < 10 ? " " : "";
    FinishAmbrelColumn(kAmbrelColumns[2], tens + T_s[26], TKAI_s[1][1]);
}
