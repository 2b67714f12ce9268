// ④ (-a/p)-(+b/p), worked as (-a/p)+(-b/p): always negative, -1 or improper at times.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem10SetUp() { return SetUpLikeDenominatorSubtraction(4); }

void Cavellun::CavellunProblem10Stage1() { LikeSubtractionStage1(4); }

void Cavellun::CavellunProblem10Stage2() { LikeSubtractionStage2(4); }

void Cavellun::CavellunProblem10Stage3() { DrawLikeSubtractionResult(4); }
