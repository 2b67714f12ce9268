// Dorvik problem 11: the value of (+a)-(+b)-(-c)-(+d) with a, b, c and d from 1 to 15. The
// subtractions become additions, the positive terms are gathered before the negative ones, each
// group is added, then the two sums.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

// The only set-up that lays out the diagram grid itself; its stages find it in place.
Drill::Place Dorvik::DorvikProblem11SetUp() { return SetUpSeveralTerms(11); }

void Dorvik::DorvikProblem11Stage1() {
    RewriteAsAdditions(11, 351, 320, 369);
    DrawAt(15, 48, 396, "=" + JoinTerms(T_s, 25, 28, "+"));
    StartTermDiagram(11);
    SetOperatorTexts({"=", "+", "+", "+"});
    TermBoxRow(X_a[32] - 16, Y_a[33] + 40, 25, 28, F_sa);
}

void Dorvik::DorvikProblem11Stage2() {
    DrawAt(11, 320, 423, J("正の数、負の数をそれぞれ集める。"));
    DrawAt(15, 48, 450, "=" + JoinTerms(T_s, 29, 32, "+"));
    DrawAt(11, 320, 477, J("正の数の和、負の数の和をそれぞれ求める。"));
    SetOperatorTexts({"=", "+", "+", "+"});
    // The row goes on in the colour of the heading before it, so its "=" is drawn in 11.
    TermBoxRow(X_a[32] - 16, Y_a[33] + 80, 29, 32, F_sa, false, 11);
}

void Dorvik::DorvikProblem11Stage3() { PartialSumsAndValue(33, 504, Y_a[33] + 120); }
