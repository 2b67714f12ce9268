// ④ (-a)-(+b): a from 2.1 to 3.5, b from 1.1 to 2.5; the subtraction becomes (-a)+(-b), and the
// column adds the absolute values.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem12SetUp() {
    BeginSetUp(12, 48, 63, 304, 99);
    DrawAmbrelSubtractionSets();
    WriteAmbrelSubtractionTexts();
    DrawAmbrelSubtractionExercise(J("④ (-") + T_s[34] + ")-(+" + T_s[35] + ")");
    FillAmbrelAnswerKey(J(" ④ "), 33, AmbrelSumText::Signed);
    return EndSetUp();
}

void Ambrel::AmbrelProblem12Stage1() {
    DrawAmbrelWorkingRow(1, 15, "=(-" + T_s[34] + ")+(-" + T_s[35] + ")");
    DrawSubtractionRule();
}

void Ambrel::AmbrelProblem12Stage2() {
    DrawAmbrelWorkingRow(2, 15, "=-(" + T_s[34] + "+" + T_s[35] + ")");
    DrawAdditionRules();
    DrawAmbrelColumnWithHeading(kAmbrelColumns[3], T_s[34], "+ " + T_s[35]);
}

void Ambrel::AmbrelProblem12Stage3() {
    DrawAmbrelColumnResult(kAmbrelColumns[3], T_s[36]);
    DrawAmbrelWorkingRow(3, 13, "=" + T_s[33]);
}
