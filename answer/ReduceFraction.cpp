// Fraction reduction: DS over DB to lowest terms, the sign on the numerator, with the markup
// and answer texts the fraction drills build from it: first the texts of the value as it is
// written, then, unless the caller leaves them, the forms whose sign is always written.
#include <cmath>

#include "shell/Drill.h"

using namespace platform;

float Drill::FloorRemainder(float a, float b) { return MOD(a, b); }

void Drill::GcdLcm() {
    X1 = DS;
    X2 = DB;
    // Euclid's algorithm; on whole numbers every remainder is smaller than the last, so it ends.
    while (X2 != 0) {
        X1 = FloorRemainder(X1, X2);
        SWAP(X1, X2);
    }
    X3 = X1;
}

void Drill::ReduceFraction() { ReduceFraction(SignedForms::Build); }

void Drill::ReduceFraction(SignedForms signedForms) {
    DB1 = DB;
    DS1 = DS;
    YAK1 = (DB * DS < 0) ? -1.0f : 1.0f;

    if (DB == 0) {
        E1 = DS;
        E2 = DB;
        YAK = 0;
    } else if (DB == 1) {
        E1 = DS;
        E2 = DB;
        YAK = 1;
    } else {
        DS = std::abs(DS);
        DB = std::abs(DB);
        GcdLcm();
        E1 = YAK1 * DS / X3;
        E2 = DB / X3;
        if (E1 == 0 || E2 == 1)
            YAK = 1;
        else if (E2 == DB1 && YAK1 == 1)
            YAK = 3;
        else
            YAK = 2;
    }
    DS = E1;
    DB = E2;

    DS1_s = PlainNumberText(DS1);
    DB1_s = PlainNumberText(DB1);
    DB_s = PlainNumberText(DB);
    DS_s = PlainNumberText(DS);
    LEM = static_cast<float>(KLEN(DS_s));
    if (KLEFT(DS_s, 1) == "-") DS_s = KRIGHT(DS_s, static_cast<int>(LEM) - 1);

    const std::string sign = (YAK1 == -1) ? "-" : "";
    const std::string reduced = FractionText(DS_s, DB_s);
    A1_s = FractionText(DS1_s, DB1_s);
    if (YAK == 1) {
        A2_s = sign + DS_s;
    } else if (YAK == 2) {
        A2_s = sign + reduced;
    } else if (YAK == 3) {
        A2_s = A1_s;
    } else {
        // A zero denominator has no value: no result text, so no accepted answer either.
        A2_s = "";
    }
    if (YAK == 3)
        A3_s = A2_s;
    else if (YAK == 0)
        A3_s = A1_s;
    else
        A3_s = A1_s + "=" + A2_s;
    A_s = A2_s;
    StripDisplayMarkup();
    TKAI1_s = A_s;
    if (signedForms == SignedForms::Leave) return;

    A21_s = (YAK != 0 && YAK1 == 1) ? "+" + A2_s : A2_s;
    FDS1_s = (YAK1 == 1) ? "+" : "";
    if (YAK == 3)
        A31_s = A21_s;
    else if (YAK == 0)
        A31_s = FDS1_s + A1_s;
    else
        A31_s = FDS1_s + A1_s + "=" + A21_s;
    A_s = A21_s;
    StripDisplayMarkup();
    TKAI2_s = A_s;
}
