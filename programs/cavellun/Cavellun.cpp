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
    AddProblem(8, {&Cavellun::CavellunProblem08SetUp, &Cavellun::CavellunProblem08Stage1, &Cavellun::CavellunProblem08Stage2, &Cavellun::CavellunProblem08Stage3});
    AddProblem(9, {&Cavellun::CavellunProblem09SetUp, &Cavellun::CavellunProblem09Stage1, &Cavellun::CavellunProblem09Stage2, &Cavellun::CavellunProblem09Stage3});
    AddProblem(10, {&Cavellun::CavellunProblem10SetUp, &Cavellun::CavellunProblem10Stage1, &Cavellun::CavellunProblem10Stage2, &Cavellun::CavellunProblem10Stage3});
    AddProblem(11, {&Cavellun::CavellunProblem11SetUp, &Cavellun::CavellunProblem11Stage1, &Cavellun::CavellunProblem11Stage2, &Cavellun::CavellunProblem11Stage3});
    AddProblem(12, {&Cavellun::CavellunProblem12SetUp, &Cavellun::CavellunProblem12Stage1, &Cavellun::CavellunProblem12Stage2, &Cavellun::CavellunProblem12Stage3});
    AddProblem(13, {&Cavellun::CavellunProblem13SetUp, &Cavellun::CavellunProblem13Stage1, &Cavellun::CavellunProblem13Stage2, &Cavellun::CavellunProblem13Stage3});
    AddProblem(14, {&Cavellun::CavellunProblem14SetUp, &Cavellun::CavellunProblem14Stage1, &Cavellun::CavellunProblem14Stage2, &Cavellun::CavellunProblem14Stage3});
    // Positions 15 and 16 keep the library's empty slots: nothing reaches them.
}

void Cavellun::SetProgramConstants() {
    TITLE_s = J("Cavellun");
    SAIGO = 14;
}
