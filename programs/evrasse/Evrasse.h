#pragma once
// Evrasse: powers of signed numbers, order of operations, brackets, the distributive
// law, closure of the four operations on number sets.
#include "shell/Drill.h"

class Evrasse : public Drill {
public:
    explicit Evrasse(platform::Host& host);
    void SetProgramConstants() override;
};
