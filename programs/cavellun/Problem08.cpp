// ② (+a/p)-(+b/p), worked as (+a/p)+(-b/p): the difference of the numerators, larger first, with
// the sign of the larger; the result may be 0.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem08SetUp() { return SetUpLikeDenominatorSubtraction(2); }

void Cavellun::CavellunProblem08Stage1() { LikeSubtractionStage1(2); }

void Cavellun::CavellunProblem08Stage2() { LikeSubtractionStage2(2); }

void Cavellun::CavellunProblem08Stage3() { DrawLikeSubtractionResult(2); }
