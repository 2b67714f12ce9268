// Dorvik problem 7: (-a)-(+b) with a and b from 1 to 9, a subtraction as the addition of the opposite.
#include "programs/dorvik/Dorvik.h"

Drill::Place Dorvik::DorvikProblem07SetUp() { return SetUpSubtraction(7); }
void Dorvik::DorvikProblem07Stage1() { SubtractionStage1(); }
void Dorvik::DorvikProblem07Stage2() { SubtractionStage2(); }
void Dorvik::DorvikProblem07Stage3() { SubtractionStage3(); }
