// ① (+a)-(-b): a and b from 1.1 to 2.5; the subtraction becomes (+a)+(+b), and the column adds
// the absolute values.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem09SetUp() {
    BeginSetUp(9, 48, 63, 304, 99);
    DrawAmbrelSubtractionSets();
    WriteAmbrelSubtractionTexts();
    DrawAmbrelSubtractionExercise(J("① (+") + T_s[4] + ")-(-" + T_s[5] + ")");
    FillAmbrelAnswerKey(J(" ① "), 3, AmbrelSumText::Signed);
    return EndSetUp();
}

void Ambrel::AmbrelProblem09Stage1() {
    DrawSubtractionRule();
    DrawAmbrelWorkingRow(1, 15, "=(+" + T_s[4] + ")+(+" + T_s[5] + ")");
}

void Ambrel::AmbrelProblem09Stage2() {
    DrawAmbrelWorkingRow(2, 15, "=+(" + T_s[4] + "+" + T_s[5] + ")");
    DrawAdditionRules();
    DrawAmbrelColumnWithHeading(kAmbrelColumns[0], T_s[4], "+ " + T_s[5]);
}

void Ambrel::AmbrelProblem09Stage3() {
    DrawAmbrelColumnResult(kAmbrelColumns[0], T_s[6]);
    DrawAmbrelWorkingRow(3, 13, "=" + T_s[3]);
}
