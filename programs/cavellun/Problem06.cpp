// ② (±a/p)+(∓b/q), opposite signs: the difference of the absolute values over p·q, with the sign
// of the larger. Set 1 is drawn first and not shown; its p is the one the repeat guard keeps.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem06SetUp() { return SetUpUnlikeDenominatorSum(2); }

void Cavellun::CavellunProblem06Stage1() { UnlikeDenominatorStage1(2); }

void Cavellun::CavellunProblem06Stage2() { DrawCommonDenominatorSum(2); }

void Cavellun::CavellunProblem06Stage3() {
    DrawSignNotes(2);
    DrawUnlikeWorkedRow(2);
    DrawUnlikeResult(2);
}
