// Dorvik problem 3: (-a)+(+b) with a ≠ b from 1 to 9; the addend with the larger absolute
// value gives the sign.
#include "programs/dorvik/Dorvik.h"

Drill::Place Dorvik::DorvikProblem03SetUp() {
    BeginSetUp(3, 48, 63, 400, 126);
    SetUpUnlikeSignSum(-1);
    return EndSetUp();
}

void Dorvik::DorvikProblem03Stage1() { SumSignStage(); }
void Dorvik::DorvikProblem03Stage2() { SumAbsoluteStage("-"); }
void Dorvik::DorvikProblem03Stage3() { DrawSumResult(); }
