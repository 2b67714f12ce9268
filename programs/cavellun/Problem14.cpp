// ② (±a/7m)-(±b/7n), worked as (±a/7m)+(∓b/7n) over 49mn: the difference of the absolute values,
// with the sign of the larger, then cancelled. Set 1 is drawn first and not shown; its 7m is
// the one the repeat guard keeps.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem14SetUp() {
    BeginSetUp(14, 48, 63, 304, 99);
    SevenfoldDenominatorSet(1);
    SevenfoldDenominatorSet(2);
    NumbersToStrings();
    WriteSetOneSignTexts();
    WriteSetTwoSignTexts();
    return ShowUnlikeDenominatorSubtraction(2, T[28] > 0);
}

void Cavellun::CavellunProblem14Stage1() { UnlikeSubtractionStage1(2); }

void Cavellun::CavellunProblem14Stage2() {
    DrawCommonDenominatorStep(2);
    DrawUnlikeWorkedRow(2);
}

void Cavellun::CavellunProblem14Stage3() { DrawReductionLine(2); }
