// ③ (-a/p)-(-b/p), worked as (-a/p)+(+b/p): the mirror of problem 8.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem09SetUp() { return SetUpLikeDenominatorSubtraction(3); }

void Cavellun::CavellunProblem09Stage1() { LikeSubtractionStage1(3); }

void Cavellun::CavellunProblem09Stage2() { LikeSubtractionStage2(3); }

void Cavellun::CavellunProblem09Stage3() { DrawLikeSubtractionResult(3); }
