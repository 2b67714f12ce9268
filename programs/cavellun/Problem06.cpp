// ② (±a/p)+(∓b/q), opposite signs: the difference of the absolute values over p·q, with the sign
// of the larger. Set 1 is drawn first and not shown; its p is the one the repeat guard keeps.
#include "programs/cavellun/Cavellun.h"

using namespace platform;

Drill::Place Cavellun::CavellunProblem06SetUp() { return SetUpUnlikeDenominatorSum(2); }

void Cavellun::CavellunProblem06Stage1() { UnlikeDenominatorStage1(2); }

void Cavellun::CavellunProblem06Stage2() { DrawCommonDenominatorSum(2); }

// The two numerators over p·q are never equal; the texts themselves are exchanged so that the
// larger comes first (nothing draws them after this stage).
void Cavellun::CavellunProblem06Stage3() {
    DrawSignNotes(2, F_sa[4], J("絶対値の差を求める。"));
    DrawAt(15, X_a[33] + 16, Y_a[33], "=" + F_sa[4]);
    if (T[26] < T[27]) SWAP(T_s[26], T_s[27]);
    DrawAt(15, X_a[33] + 48, Y_a[33], Fraction(T_s[26] + "-" + T_s[27], T_s[25]));
    DrawAt(13, X_a[33] + 16, Y_a[34], "=" + RAB_sa[2]);
}
