#include "programs/cavellun/Cavellun.h"

using namespace platform;

Cavellun::Cavellun(platform::Host& host) : Drill(host) {
    // Each problem at the position of its number, for example:
    //   AddProblem(1, {&Cavellun::Problem01SetUp, &Cavellun::Problem01Stage1, &Cavellun::Problem01Stage2, &Cavellun::Problem01Stage3});
}

void Cavellun::SetProgramConstants() {
    TITLE_s = J("Cavellun");
    SAIGO = 14;
}
