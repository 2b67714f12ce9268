// ① (±a/p)+(±b/q), both signs F(1): the sum of the absolute values over p·q, with their sign.
#include "programs/cavellun/Cavellun.h"

using namespace platform;

Drill::Place Cavellun::CavellunProblem05SetUp() { return SetUpUnlikeDenominatorSum(1); }

void Cavellun::CavellunProblem05Stage1() { UnlikeDenominatorStage1(1); }

void Cavellun::CavellunProblem05Stage2() {
    DrawCommonDenominatorSum(1);
    DrawSignNotes(1, F_sa[1], J("絶対値の和を求める。"));
    DrawAt(15, X_a[31] + 16, Y_a[33], "=" + F_sa[1]);
}

// The fraction completes the "=" and sign of stage 2's last row.
void Cavellun::CavellunProblem05Stage3() {
    DrawAt(15, X_a[31] + 48, Y_a[33], Fraction(T_s[6] + "+" + T_s[7], T_s[5]));
    DrawAt(13, X_a[31] + 16, Y_a[34], "=" + RAB_sa[1]);
}
