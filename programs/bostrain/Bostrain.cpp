#include "programs/bostrain/Bostrain.h"

using namespace platform;

Bostrain::Bostrain(platform::Host& host) : Drill(host) {
    // Each problem at the position of its number, for example:
    //   AddProblem(1, {&Bostrain::Problem01SetUp, &Bostrain::Problem01Stage1, &Bostrain::Problem01Stage2, &Bostrain::Problem01Stage3});
}

void Bostrain::SetProgramConstants() {
    TITLE_s = J("Bostrain");
    SAIGO = 19;
}
