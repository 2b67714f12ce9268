#include "programs/dorvik/Dorvik.h"

using namespace platform;

Dorvik::Dorvik(platform::Host& host) : FramedTextBoxes(host) {
    // Each problem at the position of its number; positions without a problem stay empty slots.
    AddProblem(1, {&Dorvik::DorvikProblem01SetUp, &Dorvik::DorvikProblem01Stage1, &Dorvik::DorvikProblem01Stage2, &Dorvik::DorvikProblem01Stage3});
    AddProblem(2, {&Dorvik::DorvikProblem02SetUp, &Dorvik::DorvikProblem02Stage1, &Dorvik::DorvikProblem02Stage2, &Dorvik::DorvikProblem02Stage3});
    AddProblem(3, {&Dorvik::DorvikProblem03SetUp, &Dorvik::DorvikProblem03Stage1, &Dorvik::DorvikProblem03Stage2, &Dorvik::DorvikProblem03Stage3});
    AddProblem(4, {&Dorvik::DorvikProblem04SetUp, &Dorvik::DorvikProblem04Stage1, &Dorvik::DorvikProblem04Stage2, &Dorvik::DorvikProblem04Stage3});
    AddProblem(5, {&Dorvik::DorvikProblem05SetUp, &Dorvik::DorvikProblem05Stage1, &Dorvik::DorvikProblem05Stage2, &Dorvik::DorvikProblem05Stage3});
    AddProblem(6, {&Dorvik::DorvikProblem06SetUp, &Dorvik::DorvikProblem06Stage1, &Dorvik::DorvikProblem06Stage2, &Dorvik::DorvikProblem06Stage3});
    AddProblem(7, {&Dorvik::DorvikProblem07SetUp, &Dorvik::DorvikProblem07Stage1, &Dorvik::DorvikProblem07Stage2, &Dorvik::DorvikProblem07Stage3});
    AddProblem(8, {&Dorvik::DorvikProblem08SetUp, &Dorvik::DorvikProblem08Stage1, &Dorvik::DorvikProblem08Stage2, &Dorvik::DorvikProblem08Stage3});
    AddProblem(9, {&Dorvik::DorvikProblem09SetUp, &Dorvik::DorvikProblem09Stage1, &Dorvik::DorvikProblem09Stage2, &Dorvik::DorvikProblem09Stage3});
}

void Dorvik::SetProgramConstants() {
    TITLE_s = J("Dorvik");
    SAIGO = 15;
}
