#include "programs/dorvik/Dorvik.h"

using namespace platform;

Dorvik::Dorvik(platform::Host& host) : FramedTextBoxes(host) {
    // Each problem at the position of its number; position 16 and above stay empty slots.
    AddProblem(1, {&Dorvik::DorvikProblem01SetUp, &Dorvik::DorvikProblem01Stage1, &Dorvik::DorvikProblem01Stage2, &Dorvik::DorvikProblem01Stage3});
    AddProblem(2, {&Dorvik::DorvikProblem02SetUp, &Dorvik::DorvikProblem02Stage1, &Dorvik::DorvikProblem02Stage2, &Dorvik::DorvikProblem02Stage3});
    AddProblem(3, {&Dorvik::DorvikProblem03SetUp, &Dorvik::DorvikProblem03Stage1, &Dorvik::DorvikProblem03Stage2, &Dorvik::DorvikProblem03Stage3});
}

void Dorvik::SetProgramConstants() {
    TITLE_s = J("Dorvik");
    SAIGO = 15;
}
