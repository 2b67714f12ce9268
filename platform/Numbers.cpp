// Number functions: float in, float out; faults raise the runtime error.
#include "platform/Numbers.h"

#include <cmath>
#include <utility>

#include "platform/Errors.h"

namespace platform {

float INT(float x) { return std::floor(x); }

float CHS(float x) { return -x; }

float XY(float base, float power) {
    bool wholePower = std::floor(power) == power;
    if (base == 0 && power < 0) throw RuntimeError("zero to a negative power");
    if (base < 0 && !wholePower) throw RuntimeError("negative base to a fractional power");
    // In double, 10^k comes out as the float nearest the decimal for every k a float can hold.
    return Checked(static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(power))));
}

void SWAP(float& a, float& b) { std::swap(a, b); }

void SWAP(std::string& a, std::string& b) { a.swap(b); }

float MOD(float a, float b) {
    if (b == 0) throw RuntimeError("remainder by zero");
    float whole = INT(a / b);
    return Checked(a - b * whole);
}

float DIV(float a, float b) {
    if (b == 0) throw RuntimeError("division by zero");
    return Checked(a / b);
}

float Checked(float x) {
    if (!std::isfinite(x)) throw RuntimeError("arithmetic overflow");
    return x;
}

}  // namespace platform
