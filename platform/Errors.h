#pragma once
// The two ways control leaves a drill routine other than by returning.
#include <stdexcept>
#include <string>

namespace platform {

// An arithmetic fault (division by zero, a non-finite result) or an empty problem slot:
// the program's trampoline turns it into the error-trap screen.
struct RuntimeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The learner closed the window: the program ends cleanly from whatever wait it was in.
struct WindowClosed {};

// The headless host ran out of scripted keys: a test or tool run ends here, deterministically.
struct KeysExhausted {};

}  // namespace platform
