#pragma once
// What the review tools share: the library's drill with no program around it, and saving a screen.
#include <iostream>
#include <string>

#include "platform/Png.h"
#include "shell/Drill.h"

class LibraryDrill : public Drill {
public:
    using Drill::Drill;
    void SetProgramConstants() override {}
};

// Saves the canvas as a PNG; says so on stderr when it cannot.
inline bool SaveReview(const platform::Canvas& canvas, const std::string& path, const char* tool) {
    if (platform::SavePng(canvas, path)) return true;
    std::cerr << tool << ": cannot write " << path << "\n";
    return false;
}
