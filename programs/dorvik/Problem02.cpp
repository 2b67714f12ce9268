// Dorvik problem 2: (+a)+(-b) with a ≠ b from 1 to 9; the addend with the larger absolute
// value gives the sign.
#include "programs/dorvik/Dorvik.h"

Drill::Place Dorvik::DorvikProblem02SetUp() {
    BeginSetUp(2, 48, 63, 400, 126);
    SetUpUnlikeSignSum(1);
    return EndSetUp();
}

void Dorvik::DorvikProblem02Stage1() { SumSignStage(); }
void Dorvik::DorvikProblem02Stage2() { SumAbsoluteStage("-"); }
void Dorvik::DorvikProblem02Stage3() { DrawSumResult(); }
