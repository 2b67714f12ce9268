#pragma once
// Bostrain: multiplication and division with signed fractions and integers, reciprocals,
// products of several factors.
#include "shell/Drill.h"

class Bostrain : public Drill {
public:
    explicit Bostrain(platform::Host& host);
    void SetProgramConstants() override;
};
