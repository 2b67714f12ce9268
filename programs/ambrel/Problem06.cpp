// ② a+(-b): a positive number with one decimal place plus a negative one with two; the column
// subtracts the first's absolute value from the second's, which is always the larger.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem06SetUp() {
    BeginSetUp(6, 48, 63, 352, 126);
    DrawAmbrelHundredthsOperandSets(kAmbrelProblem06SetOne);
    WriteAmbrelOperandTexts();
    DrawAmbrelExercise(J("② ") + T_s[11] + "+" + T_s[12]);
    FillAmbrelAnswerKey(J(" ② "), 13);
    return EndSetUp();
}

void Ambrel::AmbrelProblem06Stage1() { DrawSumRulesPanel(448); }

void Ambrel::AmbrelProblem06Stage2() { DrawAmbrelColumn(kAmbrelColumns[1], T_s[14], "- " + T_s[15]); }

void Ambrel::AmbrelProblem06Stage3() { FinishAmbrelColumn(kAmbrelColumns[1], T_s[16], TKAI_s[1][1]); }
