// The answer key of the problems that ask for one answer.
#include "shell/Drill.h"

using namespace platform;

// The texts are copies: a caller may pass a field text that the routine empties.
void Drill::FillOneFieldAnswerKey(std::string label, std::string expected, std::string alternative,
                                  SecondAnswer second) {
    KOTAE_SU = 1;
    KOTAE_SU1 = KOTAE_SU;
    TANI_s[0] = label;
    TANI_s[1] = J("　　");
    TANI_s[2] = "  ";
    // The texts after a second and a third field: one field shows neither.
    TANI_s[3] = J(" 　");
    TANI_s[4] = J(" 　");
    TKAI_s[1][1] = expected;
    for (int k = 2; k <= 5; ++k) TKAI_s[k][1] = "";
    TKAI_s[1][2] = alternative;
    for (int k = 2; k <= 5; ++k) TKAI_s[k][2] = "";
    TKAI1_s = second == SecondAnswer::Alternative ? TKAI_s[1][2] : "";
    // "-" + T$(1) + "," + T$(1) answers no exercise, so the third accepted text stays empty.
    TKAI2_s = "";
    SKAI_s = TKAI_s[1][1] + TKAI_s[2][1] + TKAI_s[3][1] + TKAI_s[4][1] + TKAI_s[5][1];
}
