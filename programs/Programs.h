#pragma once
// The six programs by name, for the headless runner and the tests.
#include <algorithm>
#include <array>
#include <cstdio>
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

// A clock whose hours, minutes and seconds add up to seed (0 to 141): the program seeds its random
// numbers with that sum.
inline std::string ClockForSeed(int seed) {
    const int hours = std::min(seed, 23);
    const int minutes = std::min(seed - hours, 59);
    const int seconds = seed - hours - minutes;
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
    return text;
}
