#pragma once
// Fennowy: multiplication and division of signed integers and decimals, with column
// multiplication and long division.
#include "shell/Drill.h"

class Fennowy : public Drill {
public:
    explicit Fennowy(platform::Host& host);
    void SetProgramConstants() override;
};
