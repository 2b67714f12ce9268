#include "programs/ambrel/Ambrel.h"

using namespace platform;

Ambrel::Ambrel(platform::Host& host) : Drill(host) {
    // Each problem at the position of its number.
    AddProblem(1, {&Ambrel::AmbrelProblem01SetUp, &Ambrel::AmbrelProblem01Stage1, &Ambrel::AmbrelProblem01Stage2, &Ambrel::AmbrelProblem01Stage3});
    AddProblem(2, {&Ambrel::AmbrelProblem02SetUp, &Ambrel::AmbrelProblem02Stage1, &Ambrel::AmbrelProblem02Stage2, &Ambrel::AmbrelProblem02Stage3});
    AddProblem(3, {&Ambrel::AmbrelProblem03SetUp, &Ambrel::AmbrelProblem03Stage1, &Ambrel::AmbrelProblem03Stage2, &Ambrel::AmbrelProblem03Stage3});
    AddProblem(4, {&Ambrel::AmbrelProblem04SetUp, &Ambrel::AmbrelProblem04Stage1, &Ambrel::AmbrelProblem04Stage2, &Ambrel::AmbrelProblem04Stage3});
    AddProblem(5, {&Ambrel::AmbrelProblem05SetUp, &Ambrel::AmbrelProblem05Stage1, &Ambrel::AmbrelProblem05Stage2, &Ambrel::AmbrelProblem05Stage3});
    AddProblem(6, {&Ambrel::AmbrelProblem06SetUp, &Ambrel::AmbrelProblem06Stage1, &Ambrel::AmbrelProblem06Stage2, &Ambrel::AmbrelProblem06Stage3});
    AddProblem(7, {&Ambrel::AmbrelProblem07SetUp, &Ambrel::AmbrelProblem07Stage1, &Ambrel::AmbrelProblem07Stage2, &Ambrel::AmbrelProblem07Stage3});
    AddProblem(8, {&Ambrel::AmbrelProblem08SetUp, &Ambrel::AmbrelProblem08Stage1, &Ambrel::AmbrelProblem08Stage2, &Ambrel::AmbrelProblem08Stage3});
    AddProblem(9, {&Ambrel::AmbrelProblem09SetUp, &Ambrel::AmbrelProblem09Stage1, &Ambrel::AmbrelProblem09Stage2, &Ambrel::AmbrelProblem09Stage3});
    AddProblem(10, {&Ambrel::AmbrelProblem10SetUp, &Ambrel::AmbrelProblem10Stage1, &Ambrel::AmbrelProblem10Stage2, &Ambrel::AmbrelProblem10Stage3});
    AddProblem(11, {&Ambrel::AmbrelProblem11SetUp, &Ambrel::AmbrelProblem11Stage1, &Ambrel::AmbrelProblem11Stage2, &Ambrel::AmbrelProblem11Stage3});
    AddProblem(12, {&Ambrel::AmbrelProblem12SetUp, &Ambrel::AmbrelProblem12Stage1, &Ambrel::AmbrelProblem12Stage2, &Ambrel::AmbrelProblem12Stage3});
    AddProblem(13, {&Ambrel::AmbrelProblem13SetUp, &Ambrel::AmbrelProblem13Stage1, &Ambrel::AmbrelProblem13Stage2, &Ambrel::AmbrelProblem13Stage3});
    AddProblem(14, {&Ambrel::AmbrelProblem14SetUp, &Ambrel::AmbrelProblem14Stage1, &Ambrel::AmbrelProblem14Stage2, &Ambrel::AmbrelProblem14Stage3});
    AddProblem(15, {&Ambrel::AmbrelProblem15SetUp, &Ambrel::AmbrelProblem15Stage1, &Ambrel::AmbrelProblem15Stage2, &Ambrel::AmbrelProblem15Stage3});
    AddProblem(16, {&Ambrel::AmbrelProblem16SetUp, &Ambrel::AmbrelProblem16Stage1, &Ambrel::AmbrelProblem16Stage2, &Ambrel::AmbrelProblem16Stage3});
}

void Ambrel::SetProgramConstants() {
    TITLE_s = J("Ambrel");
    SAIGO = 16;
}
