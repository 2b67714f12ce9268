// Steps that every Fennowy set-up takes: the opening with the frame, the instruction and the
// exercise, the one-field answer key and the hand-over to the answer driver.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

// Every problem has the same exercise frame.
void Fennowy::BeginFennowySetUp(float n) { BeginSetUp(n, 48, 63, 400, 126); }

void Fennowy::DrawFennowyExercise(const std::string& exercise) {
    DrawAt(15, 64, 72, J("次の計算をしなさい。"));
    DrawAt(15, 64, 99, exercise);
}

// The answer T$(3) in one field after "答 ① ", and its second form (FennowySecondForm).
void Fennowy::FillFennowyAnswerKey(FennowySecondForm form) {
    KOTAE_SU = 1;
    KOTAE_SU1 = KOTAE_SU;
    TANI_s[0] = J(" ① ");
    TANI_s[1] = J("　　");
    TANI_s[2] = "  ";
    TKAI_s[1][1] = T_s[3];
    for (int k = 2; k <= 5; ++k) TKAI_s[k][1] = "";
    TKAI_s[1][2] = "";
    if (form == FennowySecondForm::Normalized) {
        for (int k = 1; k <= 4; ++k) {
            A_s = TKAI_s[k][1];
            NormalizeAnswerKey();
            TKAI_s[k][2] = A_s;
        }
    } else if (T[3] > 0) {
        TKAI_s[1][2] = "+" + TKAI_s[1][1];
    }
    TKAI1_s = TKAI_s[1][2];
    // "-" + T$(1) + "," + T$(1) answers no exercise, so the third accepted text stays empty.
    TKAI2_s = "";
    SKAI_s = TKAI_s[1][1] + TKAI_s[2][1] + TKAI_s[3][1] + TKAI_s[4][1] + TKAI_s[5][1];
}

void Fennowy::FillSpareAnswerTexts() {
    TANI_s[3] = J(" 　");
    TANI_s[4] = J(" 　");
    TKAI_s[2][2] = "";
}

// The prompt above the answer line has no text, so nothing is drawn there.
Drill::Place Fennowy::EndFennowySetUp() {
    DrawAt(11, KAIX - 48, KAIY - 40, "");
    KAI = 0;
    return Place::AnswerDriver;
}
