// ② (+a/p)+(-b/p): the difference of the numerators, larger first, with the sign of the larger;
// the sum may be 0.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem02SetUp() { return SetUpLikeDenominatorSum(2); }

void Cavellun::CavellunProblem02Stage1() {
    DrawSumRulesPanel(336);
    DrawSignStep(2);
}

void Cavellun::CavellunProblem02Stage2() { DrawAtAnchor(2, 15, LikeSetWorkedFraction(2)); }

void Cavellun::CavellunProblem02Stage3() { DrawLikeDenominatorResult(2); }
