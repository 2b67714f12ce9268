// Dorvik problem 15, the last: the value of a-b-c+d, written short, with a from 3 to 22, b from
// 1 to 15, c from 7 to 26 and d from 5 to 19: the positive and the negative terms gathered,
// each group added, then the two sums.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

Drill::Place Dorvik::DorvikProblem15SetUp() { return SetUpSeveralTerms(15); }

void Dorvik::DorvikProblem15Stage1() {
    DrawAt(15, 32, 342, SeveralTermsExercise(15));
    DrawAt(11, 320, 369, J("正の数、負の数をそれぞれ集める。"));
    SetDiagramGrid();
    StartTermDiagram(15);
    SetOperatorTexts({"=", "", "", ""});
    TermBoxRow(X_a[32] - 16, Y_a[33] + 40, 25, 28, T_s);
}

// Each formula stands on the row of the heading before it, left of it.
void Dorvik::DorvikProblem15Stage2() {
    DrawAt(15, 48, 369, "=" + JoinTerms(T_s, 25, 28, ""));
    DrawAt(11, 320, 396, J("正の数の和、負の数の和をそれぞれ求める。"));
}

// Rows 3 and 4 reuse the operator texts that stage 1 left: "=" and an empty one.
void Dorvik::DorvikProblem15Stage3() {
    DrawAt(15, 48, 396, "=" + JoinTerms(T_s, 29, 30, ""));
    DrawAt(13, 48, 423, "=" + T_s[31]);
    TermBoxRow(X_a[32] - 16, Y_a[33] + 80, 29, 30, T_s);
    TermBoxRow(X_a[32] - 16, Y_a[33] + 120, 31, 31, F_sa);
}
