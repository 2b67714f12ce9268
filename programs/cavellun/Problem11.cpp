// ① (±a/p)-(∓b/q), worked as (±a/p)+(±b/q): the sum of the absolute values over p·q, with the
// common sign. The result never cancels.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem11SetUp() {
    BeginSetUp(11, 48, 63, 304, 99);
    DrawGuardedUnlikeDenominatorSet();
    SignSetOneAlike();
    NumbersToStrings();
    WriteSetOneSignTexts();
    return ShowUnlikeDenominatorSubtraction(1, F[1] > 0);
}

void Cavellun::CavellunProblem11Stage1() { UnlikeSubtractionStage1(1); }

void Cavellun::CavellunProblem11Stage2() { DrawCommonDenominatorStep(1); }

void Cavellun::CavellunProblem11Stage3() {
    DrawUnlikeWorkedRow(1);
    DrawUnlikeResult(1);
}
