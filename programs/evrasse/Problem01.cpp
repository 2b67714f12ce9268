// Evrasse problem 1: a^2 and (-a)^2 with a from 1 to 5: both squares positive and equal.
#include "programs/evrasse/Evrasse.h"

Drill::Place Evrasse::EvrasseProblem01SetUp() { return SetUpPowerPair(kEvrassePowerPairs[0]); }
void Evrasse::EvrasseProblem01Stage1() { PowerPairStage1(kEvrassePowerPairs[0]); }
void Evrasse::EvrasseProblem01Stage2() { PowerPairStage2(kEvrassePowerPairs[0]); }
void Evrasse::EvrasseProblem01Stage3() { PowerPairStage3(kEvrassePowerPairs[0]); }
