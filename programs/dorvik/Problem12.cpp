// Dorvik problem 12: (+a)-(-b)+(-c) with a, b and c from 1 to 15, written short: a+b-c, without
// the first term's "+", the addition signs and the brackets. The short form is the answer.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

Drill::Place Dorvik::DorvikProblem12SetUp() { return SetUpSeveralTerms(12); }

// The hints of stages 1 and 2 start at x 352: the longest lines just above them end at x 336.
void Dorvik::DorvikProblem12Stage1() {
    RewriteAsAdditions(12, 216, 352, 225);
    SetDiagramGrid();
    StartTermDiagram(12);
}

void Dorvik::DorvikProblem12Stage2() {
    DrawAt(15, 48, 252, "=" + T_s[1] + "+" + T_s[5] + "+" + T_s[3]);
    DrawAt(11, 352, 261, J("最初の項の+ 、加法の記号+ 、()を省く。"));
    SetOperatorTexts({"=", "+", "+"});
    TermBoxRow(X_a[32] - 16, Y_a[31] + 40, 4, 6, F_sa);
}

// The boxes of the addends touch, so that their texts read as the short form.
void Dorvik::DorvikProblem12Stage3() {
    DrawAt(13, 48, 288, "=" + JoinTerms(F_sa, 4, 6, ""));
    SetOperatorTexts({"=", "", ""});
    TermBoxRow(X_a[32] - 16, Y_a[31] + 80, 4, 6, F_sa);
}
