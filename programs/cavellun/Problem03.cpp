// ③ (-a/p)+(+b/p): the mirror of problem 2.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem03SetUp() { return SetUpLikeDenominatorSum(3); }

void Cavellun::CavellunProblem03Stage1() {
    DrawSumRulesPanel(336);
    DrawSignStep(3);
}

void Cavellun::CavellunProblem03Stage2() { DrawAtAnchor(3, 15, LikeSetWorkedFraction(3)); }

void Cavellun::CavellunProblem03Stage3() { DrawLikeDenominatorResult(3); }
