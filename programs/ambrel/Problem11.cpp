// ③ (-a)-(-b): a from 1.1 to 2.5, b from 3.1 to 4.5; the subtraction becomes (-a)+(+b), and the
// column subtracts a from the larger b.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem11SetUp() {
    BeginSetUp(11, 48, 63, 304, 99);
    DrawAmbrelSubtractionSets();
    WriteAmbrelSubtractionTexts();
    DrawAmbrelSubtractionExercise(J("③ (-") + T_s[24] + ")-(-" + T_s[25] + ")");
    FillAmbrelAnswerKey(J(" ③ "), 23, AmbrelSumText::Signed);
    return EndSetUp();
}

void Ambrel::AmbrelProblem11Stage1() {
    DrawAmbrelWorkingRow(1, 15, "=(-" + T_s[24] + ")+(+" + T_s[25] + ")");
    DrawSubtractionRule();
}

// The larger absolute value goes first and on top, and gives the sign.
void Ambrel::AmbrelProblem11Stage2() {
    const auto [larger, smaller] = OrderAmbrelDifference(2);
    DrawAmbrelWorkingRow(2, 15, "=" + F_s + "(" + larger + "-" + smaller + ")");
    DrawAdditionRules();
    DrawAmbrelColumnWithHeading(kAmbrelColumns[2], larger, "- " + smaller);
}

void Ambrel::AmbrelProblem11Stage3() {
    DrawAmbrelColumnResult(kAmbrelColumns[2], T_s[26]);
    DrawAmbrelWorkingRow(3, 13, "=" + T_s[23]);
}
