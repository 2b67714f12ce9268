#pragma once
// The six programs by name, for the headless runner and the tests.
#include <array>
#include <memory>
#include <string>

#include "programs/ambrel/Ambrel.h"
#include "programs/bostrain/Bostrain.h"
#include "programs/cavellun/Cavellun.h"
#include "programs/dorvik/Dorvik.h"
#include "programs/evrasse/Evrasse.h"
#include "programs/fennowy/Fennowy.h"

inline const std::array<std::string, 6> kProgramNames = {"ambrel", "bostrain", "cavellun", "dorvik", "evrasse", "fennowy"};

// The program of that name on the given host, or null for an unknown name.
inline std::unique_ptr<Drill> MakeProgram(const std::string& name, platform::Host& host) {
    if (name == "ambrel") return std::make_unique<Ambrel>(host);
    if (name == "bostrain") return std::make_unique<Bostrain>(host);
    if (name == "cavellun") return std::make_unique<Cavellun>(host);
    if (name == "dorvik") return std::make_unique<Dorvik>(host);
    if (name == "evrasse") return std::make_unique<Evrasse>(host);
    if (name == "fennowy") return std::make_unique<Fennowy>(host);
    return nullptr;
}
