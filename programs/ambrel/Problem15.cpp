// ③ (-a)-(-b): a from 11.1 to 13.4, b from 1.1 to 2.5; the subtraction becomes (-a)+(+b), and
// the column subtracts b from the larger a.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem15SetUp() {
    BeginSetUp(15, 48, 63, 304, 99);
    DrawAmbrelHundredthsSubtractionSets();
    WriteAmbrelSubtractionTexts();
    DrawAmbrelSubtractionExercise(J("③ (-") + T_s[24] + ")-(-" + T_s[25] + ")");
    FillAmbrelAnswerKey(J(" ③ "), 23, AmbrelSumText::Signed);
    return EndSetUp();
}

void Ambrel::AmbrelProblem15Stage1() {
    DrawAmbrelWorkingRow(1, 15, "=(-" + T_s[24] + ")+(+" + T_s[25] + ")");
    DrawSubtractionRule();
    DrawAdditionRules();
}

// The larger absolute value goes first and on top, and gives the sign. It has two digits before
// the point, so the lower row takes a second blank.
void Ambrel::AmbrelProblem15Stage2() {
    const auto [larger, smaller] = OrderAmbrelDifference(2);
    DrawAmbrelWorkingRow(2, 15, "=" + F_s + "(" + larger + "-" + smaller + ")");
    DrawAmbrelColumnWithHeading(kAmbrelColumns[2], larger, "-  " + smaller);
}

// A difference under 10 takes a blank in the tens cell, so its units stand under the others'.
void Ambrel::AmbrelProblem15Stage3() {
    DrawAmbrelWorkingRow(3, 13, "=" + TKAI_s[1][2]);
    const std::string tens = T[26] < 10 ? " " : "";
    DrawAmbrelColumnResult(kAmbrelColumns[2], tens + T_s[26]);
}
