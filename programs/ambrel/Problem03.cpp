// ③ (-a)+b: a negative plus a positive number with one decimal place; the column subtracts the
// smaller absolute value from the larger.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem03SetUp() {
    BeginSetUp(3, 48, 63, 352, 126);
    DrawAmbrelOperandSets();
    WriteAmbrelOperandTexts();
    DrawAmbrelExercise(J("③ ") + T_s[21] + "+" + T_s[22]);
    FillAmbrelAnswerKey(J(" ③ "), 23);
    return EndSetUp();
}

void Ambrel::AmbrelProblem03Stage1() { DrawSumRulesPanel(448); }

void Ambrel::AmbrelProblem03Stage2() { DrawAmbrelColumn(kAmbrelColumns[2], T_s[24], "- " + T_s[25]); }

void Ambrel::AmbrelProblem03Stage3() { FinishAmbrelColumn(kAmbrelColumns[2], T_s[26], TKAI_s[1][1]); }
