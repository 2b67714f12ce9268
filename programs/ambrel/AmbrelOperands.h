#pragma once
// How Ambrel's problems draw the operands of their four operand sets, and where stages 2 and 3
// set out a set's column.
#include <array>

// One operand: the whole number INT(RND * n + m), raised by 1 when it is a multiple of 10, signed
// and divided by its scale. An operand signed at the draw is raised as a negative number, so a
// drawn 20 becomes -19; every other operand takes its sign after the raise (20 gives -2.1).
struct AmbrelOperandRule {
    float n, m;                 // the draw gives m to m + n - 1
    float sign;                 // 1 or -1
    float scale;                // 10 or 100
    bool signedAtDraw = false;
};

// One operand set: its two operands, and whether the larger absolute value is put first.
struct AmbrelSetRule {
    AmbrelOperandRule first, second;
    bool largerFirst;
};

using AmbrelSetRules = std::array<AmbrelSetRule, 4>;

// Set ① of problems 5, 7 and 8: 1.11 to 1.34 plus 1.1 to 2.5. Problem 6 draws one whole number
// more for each operand, up to 1.35 and 2.6. Set ① is never exchanged.
inline constexpr AmbrelSetRule kAmbrelHundredthsSetOne = {{25, 110, 1, 100}, {15, 11, 1, 10}, false};
inline constexpr AmbrelSetRule kAmbrelProblem06SetOne = {{26, 110, 1, 100}, {16, 11, 1, 10}, false};

// The column of one operand set in stages 2 and 3: its circled label's cell (x, y), the first
// row at y, the second row at secondY; the rule lies 45 px and the result 54 px below y, and the
// numbers start 48 px right of the label.
struct AmbrelColumn {
    float x, y, secondY;
    const char* label;
};

inline constexpr std::array<AmbrelColumn, 4> kAmbrelColumns = {{
    {64, 288, 313.2f, "①"},
    {352, 288, 313.2f, "②"},
    {64, 378, 403.2f, "③"},
    {352, 378, 403.2f, "④"},
}};
