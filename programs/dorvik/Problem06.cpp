// Dorvik problem 6: (+a)-(-b) with a and b from 1 to 9, a subtraction as the addition of the opposite.
#include "programs/dorvik/Dorvik.h"

Drill::Place Dorvik::DorvikProblem06SetUp() { return SetUpSubtraction(6); }
void Dorvik::DorvikProblem06Stage1() { SubtractionStage1(); }
void Dorvik::DorvikProblem06Stage2() { SubtractionStage2(); }
void Dorvik::DorvikProblem06Stage3() { SubtractionStage3(); }
