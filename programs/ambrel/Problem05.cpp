// ① a+b: a positive number with two decimal places plus one with one; the column adds the
// absolute values in the exercise's order, the first's hundredths standing alone.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem05SetUp() {
    BeginSetUp(5, 48, 63, 352, 126);
    DrawAmbrelHundredthsOperandSets(kAmbrelHundredthsSetOne);
    WriteAmbrelOperandTexts();
    DrawAmbrelExercise(J("① ") + T_s[1] + "+" + T_s[2]);
    FillAmbrelAnswerKey(J(" ① "), 3);
    return EndSetUp();
}

void Ambrel::AmbrelProblem05Stage1() { DrawSumRulesPanel(448); }

void Ambrel::AmbrelProblem05Stage2() { DrawAmbrelColumn(kAmbrelColumns[0], T_s[4], "+ " + T_s[5]); }

void Ambrel::AmbrelProblem05Stage3() { FinishAmbrelColumn(kAmbrelColumns[0], T_s[6], TKAI_s[1][1]); }
