#include "programs/cavellun/Cavellun.h"

using namespace platform;

Cavellun::Cavellun(platform::Host& host) : Drill(host) {
    // Each problem at the position of its number.
    AddProblem(1, {&Cavellun::CavellunProblem01SetUp, &Cavellun::CavellunProblem01Stage1, &Cavellun::CavellunProblem01Stage2, &Cavellun::CavellunProblem01Stage3});
    AddProblem(2, {&Cavellun::CavellunProblem02SetUp, &Cavellun::CavellunProblem02Stage1, &Cavellun::CavellunProblem02Stage2, &Cavellun::CavellunProblem02Stage3});
    AddProblem(3, {&Cavellun::CavellunProblem03SetUp, &Cavellun::CavellunProblem03Stage1, &Cavellun::CavellunProblem03Stage2, &Cavellun::CavellunProblem03Stage3});
    AddProblem(4, {&Cavellun::CavellunProblem04SetUp, &Cavellun::CavellunProblem04Stage1, &Cavellun::CavellunProblem04Stage2, &Cavellun::CavellunProblem04Stage3});
    AddProblem(5, {&Cavellun::CavellunProblem05SetUp, &Cavellun::CavellunProblem05Stage1, &Cavellun::CavellunProblem05Stage2, &Cavellun::CavellunProblem05Stage3});
    AddProblem(6, {&Cavellun::CavellunProblem06SetUp, &Cavellun::CavellunProblem06Stage1, &Cavellun::CavellunProblem06Stage2, &Cavellun::CavellunProblem06Stage3});
    AddProblem(7, {&Cavellun::CavellunProblem07SetUp, &Cavellun::CavellunProblem07Stage1, &Cavellun::CavellunProblem07Stage2, &Cavellun::CavellunProblem07Stage3});
}

void Cavellun::SetProgramConstants() {
    TITLE_s = J("Cavellun");
    SAIGO = 14;
}
