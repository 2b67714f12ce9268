// ① a+b: two positive numbers with one decimal place; the column adds the absolute values in
// the exercise's order.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem01SetUp() {
    BeginSetUp(1, 48, 63, 352, 126);
    DrawAmbrelOperandSets();
    WriteAmbrelOperandTexts();
    DrawAmbrelExercise(J("① ") + T_s[1] + "+" + T_s[2]);
    FillAmbrelAnswerKey(J(" ① "), 3);
    return EndSetUp();
}

void Ambrel::AmbrelProblem01Stage1() { DrawSumRulesPanel(448); }

void Ambrel::AmbrelProblem01Stage2() { DrawAmbrelColumn(kAmbrelColumns[0], T_s[4], "+ " + T_s[5]); }

void Ambrel::AmbrelProblem01Stage3() { FinishAmbrelColumn(kAmbrelColumns[0], T_s[6], T_s[3]); }
