// ① (+a)-(-b): a from 1.11 to 1.34 with two decimal places, b from 1.1 to 2.5; the subtraction
// becomes (+a)+(+b), and the column adds the absolute values, a's hundredths standing alone.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem13SetUp() {
    BeginSetUp(13, 48, 63, 304, 99);
    DrawAmbrelHundredthsSubtractionSets();
    WriteAmbrelSubtractionTexts();
    DrawAmbrelSubtractionExercise(J("① (+") + T_s[4] + ")-(-" + T_s[5] + ")");
    FillAmbrelAnswerKey(J(" ① "), 3, AmbrelSumText::Signed);
    return EndSetUp();
}

void Ambrel::AmbrelProblem13Stage1() {
    DrawSubtractionRule();
    DrawAdditionRules();
    DrawAmbrelWorkingRow(1, 15, "=(+" + T_s[4] + ")+(+" + T_s[5] + ")");
}

void Ambrel::AmbrelProblem13Stage2() {
    DrawAmbrelWorkingRow(2, 15, "=+(" + T_s[4] + "+" + T_s[5] + ")");
    DrawAmbrelColumnWithHeading(kAmbrelColumns[0], T_s[4], "+ " + T_s[5]);
}

// The answer row shows the sum without its "+".
void Ambrel::AmbrelProblem13Stage3() {
    DrawAmbrelColumnResult(kAmbrelColumns[0], T_s[6]);
    DrawAmbrelWorkingRow(3, 13, "=" + TKAI_s[1][2]);
}
