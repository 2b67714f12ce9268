// Dorvik problem 8: (-a)-(-b) with a and b from 1 to 9, a subtraction as the addition of the opposite.
#include "programs/dorvik/Dorvik.h"

Drill::Place Dorvik::DorvikProblem08SetUp() { return SetUpSubtraction(8); }
void Dorvik::DorvikProblem08Stage1() { SubtractionStage1(); }
void Dorvik::DorvikProblem08Stage2() { SubtractionStage2(); }
void Dorvik::DorvikProblem08Stage3() { SubtractionStage3(); }
