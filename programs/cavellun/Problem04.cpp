// ④ (-a/p)+(-b/p): two negative fractions; the sum may be -1 or improper. The numerators are
// added in the exercise's order, the sign standing before the fraction.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem04SetUp() { return SetUpLikeDenominatorSum(4); }

void Cavellun::CavellunProblem04Stage1() {
    DrawSumRulesPanel(336);
    DrawSignStep(4);
}

void Cavellun::CavellunProblem04Stage2() { DrawAtAnchor(4, 15, LikeSetWorkedFraction(4)); }

void Cavellun::CavellunProblem04Stage3() { DrawLikeDenominatorResult(4); }
