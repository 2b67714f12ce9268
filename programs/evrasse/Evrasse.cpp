#include "programs/evrasse/Evrasse.h"

using namespace platform;

Evrasse::Evrasse(platform::Host& host) : Drill(host) {
    // Each problem at the position of its number, for example:
    //   AddProblem(1, {&Evrasse::Problem01SetUp, &Evrasse::Problem01Stage1, &Evrasse::Problem01Stage2, &Evrasse::Problem01Stage3});
}

void Evrasse::SetProgramConstants() {
    TITLE_s = J("Evrasse");
    SAIGO = 17;
}
