// ② (+a)-(+b): a from 1.1 to 4.5, b from 5.11 to 5.25 with two decimal places; the subtraction
// becomes (+a)+(-b), and the column subtracts a from the larger b, points lined up.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem14SetUp() {
    BeginSetUp(14, 48, 63, 304, 99);
    DrawAmbrelHundredthsSubtractionSets();
    WriteAmbrelSubtractionTexts();
    DrawAmbrelSubtractionExercise(J("② (+") + T_s[14] + ")-(+" + T_s[15] + ")");
    FillAmbrelAnswerKey(J(" ② "), 13, AmbrelSumText::Signed);
    return EndSetUp();
}

void Ambrel::AmbrelProblem14Stage1() {
    DrawAmbrelWorkingRow(1, 15, "=(+" + T_s[14] + ")+(-" + T_s[15] + ")");
    DrawSubtractionRule();
    DrawAdditionRules();
}

// The larger absolute value goes first and on top, and gives the sign.
void Ambrel::AmbrelProblem14Stage2() {
    const auto [larger, smaller] = OrderAmbrelDifference(1);
    DrawAmbrelWorkingRow(2, 15, "=" + F_s + "(" + larger + "-" + smaller + ")");
    DrawAmbrelColumnWithHeading(kAmbrelColumns[1], larger, "- " + smaller);
}

// A difference below 1 shows its "0" in the units cell, under the others' units.
void Ambrel::AmbrelProblem14Stage3() {
    DrawAmbrelColumnResult(kAmbrelColumns[1], T_s[16]);
    DrawAmbrelWorkingRow(3, 13, "=" + TKAI_s[1][2]);
}
