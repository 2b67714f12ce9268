// Evrasse problem 4: -a^3 and -(-a)^3 with a from 1 to 5: one minus sign and four, values of
// opposite signs.
#include "programs/evrasse/Evrasse.h"

Drill::Place Evrasse::EvrasseProblem04SetUp() { return SetUpPowerPair(kEvrassePowerPairs[3]); }
void Evrasse::EvrasseProblem04Stage1() { PowerPairStage1(kEvrassePowerPairs[3]); }
void Evrasse::EvrasseProblem04Stage2() { PowerPairStage2(kEvrassePowerPairs[3]); }
void Evrasse::EvrasseProblem04Stage3() { PowerPairStage3(kEvrassePowerPairs[3]); }
