// Dorvik problem 5: (+a)-(+b) with a and b from 1 to 9, a subtraction as the addition of the opposite.
#include "programs/dorvik/Dorvik.h"

Drill::Place Dorvik::DorvikProblem05SetUp() { return SetUpSubtraction(5); }
void Dorvik::DorvikProblem05Stage1() { SubtractionStage1(); }
void Dorvik::DorvikProblem05Stage2() { SubtractionStage2(); }
void Dorvik::DorvikProblem05Stage3() { SubtractionStage3(); }
