#pragma once
// Cavellun: addition and subtraction of signed fractions with like and unlike denominators.
#include "shell/Drill.h"

class Cavellun : public Drill {
public:
    explicit Cavellun(platform::Host& host);
    void SetProgramConstants() override;
};
