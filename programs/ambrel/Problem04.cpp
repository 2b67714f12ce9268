// ④ (-a)+(-b): two negative numbers with one decimal place; the column adds the absolute
// values, the larger on top.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem04SetUp() {
    BeginSetUp(4, 48, 63, 352, 126);
    DrawAmbrelOperandSets();
    WriteAmbrelOperandTexts();
    DrawAmbrelExercise(J("④ ") + T_s[31] + "+" + T_s[32]);
    FillAmbrelAnswerKey(J(" ④ "), 33);
    return EndSetUp();
}

void Ambrel::AmbrelProblem04Stage1() { DrawSumRulesPanel(448); }

void Ambrel::AmbrelProblem04Stage2() { DrawAmbrelColumn(kAmbrelColumns[3], T_s[34], "+ " + T_s[35]); }

void Ambrel::AmbrelProblem04Stage3() { FinishAmbrelColumn(kAmbrelColumns[3], T_s[36], TKAI_s[1][1]); }
