// ① (+a/p)+(+b/p): two positive fractions over one prime; the sum may be 1 or improper.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem01SetUp() { return SetUpLikeDenominatorSum(1); }

void Cavellun::CavellunProblem01Stage1() {
    DrawSumRulesPanel(336);
    DrawSignStep(1);
}

void Cavellun::CavellunProblem01Stage2() { DrawAtAnchor(1, 15, LikeSetWorkedFraction(1)); }

void Cavellun::CavellunProblem01Stage3() { DrawLikeDenominatorResult(1); }
