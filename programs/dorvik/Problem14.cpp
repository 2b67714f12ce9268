// Dorvik problem 14: the value of a-b-c, written short, with a from 5 to 24, b from 1 to 15 and
// c from 7 to 31: the sum of the negative terms, then the two sums.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

Drill::Place Dorvik::DorvikProblem14SetUp() { return SetUpSeveralTerms(14); }

void Dorvik::DorvikProblem14Stage1() {
    DrawAt(15, 32, 216, SeveralTermsExercise(14));
    DrawAt(11, 320, 216, J("正の数の和、負の数の和をそれぞれ求める。"));
    SetDiagramGrid();
    StartTermDiagram(14);
}

void Dorvik::DorvikProblem14Stage2() {
    DrawAt(15, 48, 243, "=" + JoinTerms(T_s, 4, 5, ""));
    SetOperatorTexts({"=", "", ""});
    TermBoxRow(X_a[32] - 16, Y_a[31] + 40, 4, 5, T_s);
}

// The result's row reuses the "=" that stage 2 left in X$(1).
void Dorvik::DorvikProblem14Stage3() {
    DrawAt(13, 48, 270, "=" + T_s[6]);
    TermBoxRow(X_a[32] - 16, Y_a[31] + 80, 6, 6, T_s);
}
