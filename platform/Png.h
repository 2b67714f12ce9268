#pragma once
#include <string>

#include "platform/Canvas.h"

namespace platform {

// Saves the composited canvas (text layer over pixels) as an RGB PNG; false on failure.
bool SavePng(const Canvas& canvas, const std::string& path);

}  // namespace platform
