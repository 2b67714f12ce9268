// ② a+(-b): a positive plus a negative number with one decimal place; the column subtracts the
// smaller absolute value from the larger.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem02SetUp() {
    BeginSetUp(2, 48, 63, 352, 126);
    DrawAmbrelOperandSets();
    WriteAmbrelOperandTexts();
    DrawAmbrelExercise(J("② ") + T_s[11] + "+" + T_s[12]);
    FillAmbrelAnswerKey(J(" ② "), 13);
    return EndSetUp();
}

void Ambrel::AmbrelProblem02Stage1() { DrawSumRulesPanel(448); }

void Ambrel::AmbrelProblem02Stage2() { DrawAmbrelColumn(kAmbrelColumns[1], T_s[14], "- " + T_s[15]); }

void Ambrel::AmbrelProblem02Stage3() { FinishAmbrelColumn(kAmbrelColumns[1], T_s[16], TKAI_s[1][1]); }
