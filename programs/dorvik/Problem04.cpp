// Dorvik problem 4: (-a)+(-b) with a ≠ b from 1 to 9, the sum of two negative numbers.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

Drill::Place Dorvik::DorvikProblem04SetUp() {
    BeginSetUp(4, 48, 63, 400, 126);
    DrawSumOperands(-1, -1);
    WriteIntegerTexts(40);
    F1_s = std::string("-");  // like negative signs: the sum is always negative
    F_s = J("同符号だから　符号は") + F1_s;
    DrawIntegerExercise("+");
    FillIntegerAnswerKey();
    return EndSetUp();
}

void Dorvik::DorvikProblem04Stage1() { SumSignStage(); }
void Dorvik::DorvikProblem04Stage2() { SumAbsoluteStage("+"); }
void Dorvik::DorvikProblem04Stage3() { DrawSumResult(); }
