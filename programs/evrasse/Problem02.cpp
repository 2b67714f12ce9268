// Evrasse problem 2: a^3 and (-a)^3 with a from 1 to 5: three minus signs leave the cube of -a
// negative.
#include "programs/evrasse/Evrasse.h"

Drill::Place Evrasse::EvrasseProblem02SetUp() { return SetUpPowerPair(kEvrassePowerPairs[1]); }
void Evrasse::EvrasseProblem02Stage1() { PowerPairStage1(kEvrassePowerPairs[1]); }
void Evrasse::EvrasseProblem02Stage2() { PowerPairStage2(kEvrassePowerPairs[1]); }
void Evrasse::EvrasseProblem02Stage3() { PowerPairStage3(kEvrassePowerPairs[1]); }
