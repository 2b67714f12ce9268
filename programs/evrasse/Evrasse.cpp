#include "programs/evrasse/Evrasse.h"

using namespace platform;

Evrasse::Evrasse(platform::Host& host) : Drill(host) {
    // Each problem at the position of its number; positions 18 to 24 stay empty slots.
    AddProblem(1, {&Evrasse::EvrasseProblem01SetUp, &Evrasse::EvrasseProblem01Stage1, &Evrasse::EvrasseProblem01Stage2, &Evrasse::EvrasseProblem01Stage3});
    AddProblem(2, {&Evrasse::EvrasseProblem02SetUp, &Evrasse::EvrasseProblem02Stage1, &Evrasse::EvrasseProblem02Stage2, &Evrasse::EvrasseProblem02Stage3});
    AddProblem(3, {&Evrasse::EvrasseProblem03SetUp, &Evrasse::EvrasseProblem03Stage1, &Evrasse::EvrasseProblem03Stage2, &Evrasse::EvrasseProblem03Stage3});
    AddProblem(4, {&Evrasse::EvrasseProblem04SetUp, &Evrasse::EvrasseProblem04Stage1, &Evrasse::EvrasseProblem04Stage2, &Evrasse::EvrasseProblem04Stage3});
    AddProblem(5, {&Evrasse::EvrasseProblem05SetUp, &Evrasse::EvrasseProblem05Stage1, &Evrasse::EvrasseProblem05Stage2, &Evrasse::EvrasseProblem05Stage3});
    AddProblem(6, {&Evrasse::EvrasseProblem06SetUp, &Evrasse::EvrasseProblem06Stage1, &Evrasse::EvrasseProblem06Stage2, &Evrasse::EvrasseProblem06Stage3});
    AddProblem(7, {&Evrasse::EvrasseProblem07SetUp, &Evrasse::EvrasseProblem07Stage1, &Evrasse::EvrasseProblem07Stage2, &Evrasse::EvrasseProblem07Stage3});
    AddProblem(8, {&Evrasse::EvrasseProblem08SetUp, &Evrasse::EvrasseProblem08Stage1, &Evrasse::EvrasseProblem08Stage2, &Evrasse::EvrasseProblem08Stage3});
    AddProblem(9, {&Evrasse::EvrasseProblem09SetUp, &Evrasse::EvrasseProblem09Stage1, &Evrasse::EvrasseProblem09Stage2, &Evrasse::EvrasseProblem09Stage3});
    AddProblem(10, {&Evrasse::EvrasseProblem10SetUp, &Evrasse::EvrasseProblem10Stage1, &Evrasse::EvrasseProblem10Stage2, &Evrasse::EvrasseProblem10Stage3});
    AddProblem(11, {&Evrasse::EvrasseProblem11SetUp, &Evrasse::EvrasseProblem11Stage1, &Evrasse::EvrasseProblem11Stage2, &Evrasse::EvrasseProblem11Stage3});
    AddProblem(12, {&Evrasse::EvrasseProblem12SetUp, &Evrasse::EvrasseProblem12Stage1, &Evrasse::EvrasseProblem12Stage2, &Evrasse::EvrasseProblem12Stage3});
    AddProblem(13, {&Evrasse::EvrasseProblem13SetUp, &Evrasse::EvrasseProblem13Stage1, &Evrasse::EvrasseProblem13Stage2, &Evrasse::EvrasseProblem13Stage3});
    AddProblem(14, {&Evrasse::EvrasseProblem14SetUp, &Evrasse::EvrasseProblem14Stage1, &Evrasse::EvrasseProblem14Stage2, &Evrasse::EvrasseProblem14Stage3});
    AddProblem(15, {&Evrasse::EvrasseProblem15SetUp, &Evrasse::EvrasseProblem15Stage1, &Evrasse::EvrasseProblem15Stage2, &Evrasse::EvrasseProblem15Stage3});
    AddProblem(16, {&Evrasse::EvrasseProblem16SetUp, &Evrasse::EvrasseProblem16Stage1, &Evrasse::EvrasseProblem16Stage2, &Evrasse::EvrasseProblem16Stage3});
    AddProblem(17, {&Evrasse::EvrasseProblem17SetUp, &Evrasse::EvrasseProblem17Stage1, &Evrasse::EvrasseProblem17Stage2, &Evrasse::EvrasseProblem17Stage3});
}

void Evrasse::SetProgramConstants() {
    TITLE_s = J("Evrasse");
    SAIGO = 17;
}

// Evrasse writes no fraction with its sign always shown, so its reduction builds none of those
// texts: whatever they held stays.
void Evrasse::ReduceFraction() { Drill::ReduceFraction(SignedForms::Leave); }
