// ② (±a/p)-(±b/q), worked as (±a/p)+(∓b/q): the difference of the absolute values over p·q, with
// the sign of the larger. Set 1 is drawn first and not shown; its p is the one the repeat guard
// keeps.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem12SetUp() {
    BeginSetUp(12, 48, 63, 304, 99);
    DrawGuardedUnlikeDenominatorSet();
    DrawUnlikeDenominatorSet(2);
    SignSetTwoOppositely();
    NumbersToStrings();
    WriteSetTwoSignTexts();
    return ShowUnlikeDenominatorSubtraction(2, T[28] > 0);
}

void Cavellun::CavellunProblem12Stage1() { UnlikeSubtractionStage1(2); }

void Cavellun::CavellunProblem12Stage2() { DrawCommonDenominatorStep(2); }

void Cavellun::CavellunProblem12Stage3() {
    DrawUnlikeWorkedRow(2);
    DrawUnlikeResult(2);
}
