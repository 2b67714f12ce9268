// Evrasse problem 3: -a^2 and -(-a)^2 with a from 1 to 5: the minus in front is not squared, so
// both values are -a^2.
#include "programs/evrasse/Evrasse.h"

Drill::Place Evrasse::EvrasseProblem03SetUp() { return SetUpPowerPair(kEvrassePowerPairs[2]); }
void Evrasse::EvrasseProblem03Stage1() { PowerPairStage1(kEvrassePowerPairs[2]); }
void Evrasse::EvrasseProblem03Stage2() { PowerPairStage2(kEvrassePowerPairs[2]); }
void Evrasse::EvrasseProblem03Stage3() { PowerPairStage3(kEvrassePowerPairs[2]); }
