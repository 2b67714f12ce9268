// ① (+a/p)-(-b/p): the first subtraction, worked as the addition (+a/p)+(+b/p) in rows under the
// exercise. All four sets are drawn and keep their plain keys; the result is always positive.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem07SetUp() {
    BeginSetUp(7, 48, 63, 304, 99);
    LikeDenominatorSets(CavellunSetKey::Plain);
    NumbersToStrings();
    for (int k = 1; k <= 4; ++k) F_sa[kLikeSets[k].sumSign] = SignText(T[kLikeSets[k].sum]);
    return ShowLikeDenominatorSubtraction(1);
}

void Cavellun::CavellunProblem07Stage1() { LikeSubtractionStage1(1); }

// The sign and the fraction are two texts here; they join as one row.
void Cavellun::CavellunProblem07Stage2() {
    DrawAt(15, X_a[31] + 16, Y_a[32], "=" + F_sa[1]);
    DrawAt(15, X_a[31] + 48, Y_a[32], LikeSetWorkedFraction(1));
}

void Cavellun::CavellunProblem07Stage3() { DrawLikeSubtractionResult(1); }
