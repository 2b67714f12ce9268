// ② (+a)-(+b): a from 3.1 to 4.5, b from 1.2 to 2.6; the subtraction becomes (+a)+(-b), and the
// column subtracts b from the larger a.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem10SetUp() {
    BeginSetUp(10, 48, 63, 304, 99);
    DrawAmbrelSubtractionSets();
    WriteAmbrelSubtractionTexts();
    DrawAmbrelSubtractionExercise(J("② (+") + T_s[14] + ")-(+" + T_s[15] + ")");
    FillAmbrelAnswerKey(J(" ② "), 13, AmbrelSumText::Signed);
    return EndSetUp();
}

void Ambrel::AmbrelProblem10Stage1() {
    DrawAmbrelWorkingRow(1, 15, "=(+" + T_s[14] + ")+(-" + T_s[15] + ")");
    DrawSubtractionRule();
}

void Ambrel::AmbrelProblem10Stage2() {
    F_s = std::string("+");  // a, the larger absolute value, is positive
    DrawAmbrelWorkingRow(2, 15, "=" + F_s + "(" + T_s[14] + "-" + T_s[15] + ")");
    DrawAdditionRules();
    DrawAmbrelColumnWithHeading(kAmbrelColumns[1], T_s[14], "- " + T_s[15]);
}

// The result row shows the answer without its "+".
void Ambrel::AmbrelProblem10Stage3() {
    DrawAmbrelColumnResult(kAmbrelColumns[1], T_s[16]);
    DrawAmbrelWorkingRow(3, 13, "=" + TKAI_s[1][2]);
}
