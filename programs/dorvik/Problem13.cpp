// Dorvik problem 13: (+a)-(+b)-(-c)-(+d) with a, b, c and d from 1 to 15, written short:
// a-b+c-d. The short form is the answer.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

Drill::Place Dorvik::DorvikProblem13SetUp() { return SetUpSeveralTerms(13); }

void Dorvik::DorvikProblem13Stage1() {
    RewriteAsAdditions(13, 216, 320, 243);
    SetDiagramGrid();
    StartTermDiagram(13);
}

// The hint of stage 2 starts at x 304, leaving one free cell before the diagram's label at x 672;
// the sum above it reaches further right but ends at y 304, above the hint.
void Dorvik::DorvikProblem13Stage2() {
    DrawAt(15, 48, 288, "=" + T_s[21] + "+" + JoinTerms(T_s, 26, 28, "+"));
    DrawAt(11, 304, 315, J("最初の項の+ 、加法の記号+ 、()を省く。"));
}

void Dorvik::DorvikProblem13Stage3() { DrawAt(13, 48, 396, "=" + JoinTerms(F_sa, 25, 28, "")); }
