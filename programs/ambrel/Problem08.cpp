// ④ (-a)+(-b): two negative numbers with one decimal place, the second with two digits before
// the point; the column adds the absolute values, the larger on top. The frame is wider, for
// the longer exercise and its answer.
#include "programs/ambrel/Ambrel.h"

using namespace platform;

Drill::Place Ambrel::AmbrelProblem08SetUp() {
    BeginSetUp(8, 48, 63, 400, 126);
    DrawAmbrelHundredthsOperandSets(kAmbrelHundredthsSetOne);
    WriteAmbrelOperandTexts();
    DrawAmbrelExercise(J("④ ") + T_s[31] + "+" + T_s[32]);
    FillAmbrelAnswerKey(J(" ④ "), 33);
    return EndSetUp();
}

void Ambrel::AmbrelProblem08Stage1() { DrawSumRulesPanel(448); }

// The upper number has two digits before the point, so the lower row takes a second blank.
void Ambrel::AmbrelProblem08Stage2() { DrawAmbrelColumn(kAmbrelColumns[3], T_s[34], "+  " + T_s[35]); }

// The sum is always 10 or more, so it needs no blank in the tens cell.
void Ambrel::AmbrelProblem08Stage3() { FinishAmbrelColumn(kAmbrelColumns[3], T_s[36], TKAI_s[1][1]); }
