// Dorvik problem 10: the value of (+a)-(-b)+(-c) with a, b and c from 1 to 15. The subtraction
// becomes an addition, the positive and the negative terms are added apart, then the two sums.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

Drill::Place Dorvik::DorvikProblem10SetUp() { return SetUpSeveralTerms(10); }

// The hints of stages 1 and 2 start at x 352: the longest lines just above them end at x 336.
void Dorvik::DorvikProblem10Stage1() {
    RewriteAsAdditions(10, 216, 352, 225);
    SetDiagramGrid();
    StartTermDiagram(10);
}

void Dorvik::DorvikProblem10Stage2() {
    DrawAt(15, 48, 243, "=" + JoinTerms(T_s, 4, 6, "+"));
    DrawAt(11, 352, 252, J("正の数の和、負の数の和をそれぞれ求める。"));
    SetOperatorTexts({"=", "+", "+"});
    TermBoxRow(X_a[32] - 16, Y_a[31] + 40, 4, 6, F_sa);
}

void Dorvik::DorvikProblem10Stage3() { PartialSumsAndValue(7, 270, Y_a[31] + 80); }
