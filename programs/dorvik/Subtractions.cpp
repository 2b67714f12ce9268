// Dorvik problems 5 to 8: the subtraction of two signed one-digit numbers, one sign pattern per
// problem, explained as the addition of the opposite number.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

namespace {

// The signs of the first number and of the number subtracted, problems 5 to 8.
struct SubtractionSigns {
    float first, second;
};
constexpr SubtractionSigns kSubtractionSigns[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

void Dorvik::DrawSubtractionOperands(int n) {
    const SubtractionSigns& signs = kSubtractionSigns[n - 5];
    // The guard compares signed values, so a negative first number never repeats a positive one.
    DrawUnderRepeatGuard(T[1], [&] { T[1] = signs.first * Draw(9, 1); });
    T[2] = signs.second * Draw(9, 1);
    T[3] = T[1] - T[2];
    T[21] = T[1];
    T[22] = -T[2];
}

Drill::Place Dorvik::SetUpSubtraction(int n) {
    BeginSetUp(static_cast<float>(n), 48, 63, 400, 126);
    DrawSubtractionOperands(n);
    WriteIntegerTexts(40);
    DrawIntegerExercise("-");
    FillIntegerAnswerKey();
    return EndSetUp();
}

void Dorvik::SubtractionStage1() {
    DrawAt(11, 48, 180, J("たし算（加法）になおす。"));
    DrawAt(11, 48, 207, J("そのとき、ひく数の符号を変える。"));
    DrawAt(15, 64, 234, ExerciseText("-"));
}

// The opposite number follows the first addend on the same row, in its own colour.
void Dorvik::SubtractionStage2() {
    DrawAt(15, 64, 261, " =" + T_s[21]);
    CCC1 = 7;
    AA_s = "+" + T_s[22];
    DrawFormula();
}

void Dorvik::SubtractionStage3() { DrawAt(13, 64, 288, " =" + T_s[3]); }
