#pragma once
// Number functions of the runtime. Every number of the drills is a float.
#include <string>

namespace platform {

float INT(float x);                 // floor
float CHS(float x);                 // sign change
float XY(float base, float power);  // power; negative bases with whole powers; exact powers of ten
void SWAP(float& a, float& b);
void SWAP(std::string& a, std::string& b);

// Whole-number remainder a - b*INT(a/b); a zero divisor raises the runtime error.
float MOD(float a, float b);
// Quotient that raises the runtime error on a zero divisor or a non-finite result.
float DIV(float a, float b);
// Passes a finite result through; raises the runtime error for infinity or NaN.
float Checked(float x);

}  // namespace platform
