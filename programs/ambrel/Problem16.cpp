// ④ (-a)-(+b): a from 1.1 to 2.5, b from 10.1 to 11.4; the subtraction becomes (-a)+(-b), and
// the column adds the absolute values. The last problem of the program.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem16SetUp() {
    BeginSetUp(16, 48, 63, 304, 99);
    DrawAmbrelHundredthsSubtractionSets();
    WriteAmbrelSubtractionTexts();
    DrawAmbrelSubtractionExercise(J("④ (-") + T_s[34] + ")-(+" + T_s[35] + ")");
    FillAmbrelAnswerKey(J(" ④ "), 33, AmbrelSumText::Signed);
    return EndSetUp();
}

void Ambrel::AmbrelProblem16Stage1() {
    DrawAmbrelWorkingRow(1, 15, "=(-" + T_s[34] + ")+(-" + T_s[35] + ")");
    DrawSubtractionRule();
    DrawAdditionRules();
}

// b has two digits before the point, so a's row takes a blank in the tens cell.
void Ambrel::AmbrelProblem16Stage2() {
    DrawAmbrelWorkingRow(2, 15, "=-(" + T_s[34] + "+" + T_s[35] + ")");
    DrawAmbrelColumnWithHeading(kAmbrelColumns[3], " " + T_s[34], "+ " + T_s[35]);
}

// The sum is always over 11, so it needs no blank in the tens cell.
void Ambrel::AmbrelProblem16Stage3() {
    DrawAmbrelWorkingRow(3, 13, "=" + TKAI_s[1][2]);
    DrawAmbrelColumnResult(kAmbrelColumns[3], T_s[36]);
}
