#include "programs/fennowy/Fennowy.h"

using namespace platform;

Fennowy::Fennowy(platform::Host& host) : Drill(host) {
    // Each problem at the position of its number, for example:
    //   AddProblem(1, {&Fennowy::Problem01SetUp, &Fennowy::Problem01Stage1, &Fennowy::Problem01Stage2, &Fennowy::Problem01Stage3});
}

void Fennowy::SetProgramConstants() {
    TITLE_s = J("Fennowy");
    SAIGO = 16;
}
