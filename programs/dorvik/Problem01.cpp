// Dorvik problem 1: (+a)+(+b) with a and b from 1 to 9, the sum of two positive numbers.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

Drill::Place Dorvik::DorvikProblem01SetUp() {
    BeginSetUp(1, 48, 63, 400, 126);
    DrawUnderRepeatGuard(T[1], [&] { T[1] = Draw(9, 1); });
    T[2] = Draw(9, 1);
    T[3] = T[1] + T[2];
    F[1] = T[1];
    F[2] = T[2];
    F[3] = T[3];
    WriteIntegerTexts(2);
    F_s = std::string("+");
    DrawIntegerExercise("+");
    FillIntegerAnswerKey();
    return EndSetUp();
}

// The sign rules; like signs give the sum their sign.
void Dorvik::DorvikProblem01Stage1() {
    DrawSumRules();
    DrawSumSign("+");
    DrawAt(13, 208, YI1, J("同符号だから ") + F_s);
}

// The sum of the absolute values.
void Dorvik::DorvikProblem01Stage2() {
    DrawAt(15, XI1, YI1, "(" + F_sa[1] + "+" + F_sa[2] + ")");
    DrawAbsoluteValueOfSum();
}

void Dorvik::DorvikProblem01Stage3() { DrawSumResult(); }
