// ① (±a/7m)-(∓b/7n), worked as (±a/7m)+(±b/7n) over 49mn: the sum of the absolute values, with
// the common sign, then cancelled.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem13SetUp() {
    BeginSetUp(13, 48, 63, 304, 99);
    SevenfoldDenominatorSet(1);
    NumbersToStrings();
    WriteSetOneSignTexts();
    return ShowUnlikeDenominatorSubtraction(1, F[1] > 0);
}

void Cavellun::CavellunProblem13Stage1() { UnlikeSubtractionStage1(1); }

void Cavellun::CavellunProblem13Stage2() {
    DrawCommonDenominatorStep(1);
    DrawUnlikeWorkedRow(1);
}

void Cavellun::CavellunProblem13Stage3() { DrawReductionLine(1); }
