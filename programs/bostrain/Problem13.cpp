// ② (±a)×(±5)×(±b)×(±2): a one of 11, 13, 17, 19 and b 3 or 7; 5×2 is worked out first.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

std::string Bostrain::Problem13Exercise() {
    return InBrackets(F_sa[11], T_s[11]) + "*" + InBrackets(F_sa[12], T_s[12]) + "*" + InBrackets(F_sa[13], T_s[13]) +
           "*" + InBrackets(F_sa[14], T_s[14]);
}

Drill::Place Bostrain::BostrainProblem13SetUp() {
    BeginSetUp(13, 48, 63, 304, 99);
    DrawIntegerFactorSets();
    WriteNumberTexts();
    DrawExercise(J("② ") + Problem13Exercise(), XI2, YI2);
    FillSignedFirstAnswerKey(J(" ② "), F_sa[20] + T_s[16]);
    return EndSetUp();
}

void Bostrain::BostrainProblem13Stage1() {
    SignCountStage1(F_sa[20],
                    "=" + F_sa[20] + "(" + T_s[11] + "*" + T_s[12] + "*" + T_s[13] + "*" + T_s[14] + ")", "", XI2, YI2);
}

void Bostrain::BostrainProblem13Stage2() {
    PairFirstStage2(T_s[12] + "*" + T_s[14], "=" + F_sa[20] + "(" + T_s[11] + "*" + T_s[13] + "*" + T_s[15] + ")", XI2,
                    YI2);
}

void Bostrain::BostrainProblem13Stage3() { DrawResultRow(F_sa[20] + T_s[16]); }
