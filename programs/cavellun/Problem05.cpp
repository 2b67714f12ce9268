// ① (±a/p)+(±b/q), both signs F(1): the sum of the absolute values over p·q, with their sign.
#include "programs/cavellun/Cavellun.h"

Drill::Place Cavellun::CavellunProblem05SetUp() { return SetUpUnlikeDenominatorSum(1); }

void Cavellun::CavellunProblem05Stage1() { UnlikeDenominatorStage1(1); }

void Cavellun::CavellunProblem05Stage2() {
    DrawCommonDenominatorStep(1);
    DrawAt(15, X_a[31] + 16, Y_a[33], "=" + F_sa[1]);
}

// The fraction completes the "=" and sign of stage 2's last row.
void Cavellun::CavellunProblem05Stage3() {
    DrawAt(15, X_a[31] + 48, Y_a[33], UnlikeSetWorkedFraction(1));
    DrawUnlikeResult(1);
}
