#include "programs/bostrain/Bostrain.h"

using namespace platform;

Bostrain::Bostrain(platform::Host& host) : Drill(host) {
    // Each problem at the position of its number.
    AddProblem(1, {&Bostrain::BostrainProblem01SetUp, &Bostrain::BostrainProblem01Stage1, &Bostrain::BostrainProblem01Stage2, &Bostrain::BostrainProblem01Stage3});
    AddProblem(2, {&Bostrain::BostrainProblem02SetUp, &Bostrain::BostrainProblem02Stage1, &Bostrain::BostrainProblem02Stage2, &Bostrain::BostrainProblem02Stage3});
    AddProblem(3, {&Bostrain::BostrainProblem03SetUp, &Bostrain::BostrainProblem03Stage1, &Bostrain::BostrainProblem03Stage2, &Bostrain::BostrainProblem03Stage3});
    AddProblem(4, {&Bostrain::BostrainProblem04SetUp, &Bostrain::BostrainProblem04Stage1, &Bostrain::BostrainProblem04Stage2, &Bostrain::BostrainProblem04Stage3});
    AddProblem(5, {&Bostrain::BostrainProblem05SetUp, &Bostrain::BostrainProblem05Stage1, &Bostrain::BostrainProblem05Stage2, &Bostrain::BostrainProblem05Stage3});
    AddProblem(6, {&Bostrain::BostrainProblem06SetUp, &Bostrain::BostrainProblem06Stage1, &Bostrain::BostrainProblem06Stage2, &Bostrain::BostrainProblem06Stage3});
    AddProblem(7, {&Bostrain::BostrainProblem07SetUp, &Bostrain::BostrainProblem07Stage1, &Bostrain::BostrainProblem07Stage2, &Bostrain::BostrainProblem07Stage3});
    AddProblem(8, {&Bostrain::BostrainProblem08SetUp, &Bostrain::BostrainProblem08Stage1, &Bostrain::BostrainProblem08Stage2, &Bostrain::BostrainProblem08Stage3});
    AddProblem(9, {&Bostrain::BostrainProblem09SetUp, &Bostrain::BostrainProblem09Stage1, &Bostrain::BostrainProblem09Stage2, &Bostrain::BostrainProblem09Stage3});
    AddProblem(10, {&Bostrain::BostrainProblem10SetUp, &Bostrain::BostrainProblem10Stage1, &Bostrain::BostrainProblem10Stage2, &Bostrain::BostrainProblem10Stage3});
    AddProblem(11, {&Bostrain::BostrainProblem11SetUp, &Bostrain::BostrainProblem11Stage1, &Bostrain::BostrainProblem11Stage2, &Bostrain::BostrainProblem11Stage3});
    AddProblem(12, {&Bostrain::BostrainProblem12SetUp, &Bostrain::BostrainProblem12Stage1, &Bostrain::BostrainProblem12Stage2, &Bostrain::BostrainProblem12Stage3});
    AddProblem(13, {&Bostrain::BostrainProblem13SetUp, &Bostrain::BostrainProblem13Stage1, &Bostrain::BostrainProblem13Stage2, &Bostrain::BostrainProblem13Stage3});
    AddProblem(14, {&Bostrain::BostrainProblem14SetUp, &Bostrain::BostrainProblem14Stage1, &Bostrain::BostrainProblem14Stage2, &Bostrain::BostrainProblem14Stage3});
    AddProblem(15, {&Bostrain::BostrainProblem15SetUp, &Bostrain::BostrainProblem15Stage1, &Bostrain::BostrainProblem15Stage2, &Bostrain::BostrainProblem15Stage3});
    AddProblem(16, {&Bostrain::BostrainProblem16SetUp, &Bostrain::BostrainProblem16Stage1, &Bostrain::BostrainProblem16Stage2, &Bostrain::BostrainProblem16Stage3});
    AddProblem(17, {&Bostrain::BostrainProblem17SetUp, &Bostrain::BostrainProblem17Stage1, &Bostrain::BostrainProblem17Stage2, &Bostrain::BostrainProblem17Stage3});
    AddProblem(18, {&Bostrain::BostrainProblem18SetUp, &Bostrain::BostrainProblem18Stage1, &Bostrain::BostrainProblem18Stage2, &Bostrain::BostrainProblem18Stage3});
    AddProblem(19, {&Bostrain::BostrainProblem19SetUp, &Bostrain::BostrainProblem19Stage1, &Bostrain::BostrainProblem19Stage2, &Bostrain::BostrainProblem19Stage3});
}

void Bostrain::SetProgramConstants() {
    TITLE_s = J("Bostrain");
    SAIGO = 19;
}
