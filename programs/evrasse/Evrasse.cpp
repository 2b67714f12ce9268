#include "programs/evrasse/Evrasse.h"

using namespace platform;

Evrasse::Evrasse(platform::Host& host) : Drill(host) {
    // Each problem at the position of its number; the positions not yet written stay empty slots.
    AddProblem(1, {&Evrasse::EvrasseProblem01SetUp, &Evrasse::EvrasseProblem01Stage1, &Evrasse::EvrasseProblem01Stage2, &Evrasse::EvrasseProblem01Stage3});
    AddProblem(2, {&Evrasse::EvrasseProblem02SetUp, &Evrasse::EvrasseProblem02Stage1, &Evrasse::EvrasseProblem02Stage2, &Evrasse::EvrasseProblem02Stage3});
    AddProblem(3, {&Evrasse::EvrasseProblem03SetUp, &Evrasse::EvrasseProblem03Stage1, &Evrasse::EvrasseProblem03Stage2, &Evrasse::EvrasseProblem03Stage3});
    AddProblem(4, {&Evrasse::EvrasseProblem04SetUp, &Evrasse::EvrasseProblem04Stage1, &Evrasse::EvrasseProblem04Stage2, &Evrasse::EvrasseProblem04Stage3});
    AddProblem(5, {&Evrasse::EvrasseProblem05SetUp, &Evrasse::EvrasseProblem05Stage1, &Evrasse::EvrasseProblem05Stage2, &Evrasse::EvrasseProblem05Stage3});
    AddProblem(6, {&Evrasse::EvrasseProblem06SetUp, &Evrasse::EvrasseProblem06Stage1, &Evrasse::EvrasseProblem06Stage2, &Evrasse::EvrasseProblem06Stage3});
    AddProblem(7, {&Evrasse::EvrasseProblem07SetUp, &Evrasse::EvrasseProblem07Stage1, &Evrasse::EvrasseProblem07Stage2, &Evrasse::EvrasseProblem07Stage3});
}

void Evrasse::SetProgramConstants() {
    TITLE_s = J("Evrasse");
    SAIGO = 17;
}
