// The short fraction reduction Dorvik carries: the reduced value and its answer text, without
// the "+"-signed forms. No Dorvik problem has a fractional answer, so nothing calls it.
#include <cmath>

#include "programs/dorvik/Dorvik.h"

using namespace platform;

void Dorvik::ReduceFractionShort() {
    DB1 = DB;
    DS1 = DS;
    YAK1 = DB * DS < 0 ? -1.0f : 1.0f;
    if (DB == 0) {
        E1 = DS;
        E2 = 0;
        YAK = 0;
    } else if (DB == 1) {
        E1 = DS;
        E2 = 1;
        YAK = 1;
    } else {
        DS = std::fabs(DS);
        DB = std::fabs(DB);
        GcdLcm();
        E1 = DIV(YAK1 * DS, X3);
        E2 = DIV(DB, X3);
        if (E1 == 0 || E2 == 1)
            YAK = 1;
        else if (E2 == DB1)
            YAK = 3;  // unlike ReduceFraction, also a negative fraction already in lowest terms
        else
            YAK = 2;
    }
    DS = E1;
    DB = E2;

    DS1_s = PlainNumberText(DS1);
    DB1_s = PlainNumberText(DB1);
    DB_s = PlainNumberText(DB);
    DS_s = PlainNumberText(DS);
    A1_s = FractionText(DS1_s, DB1_s);
    LEM = static_cast<float>(KLEN(DS_s));
    A_s = KLEFT(DS_s, 1);
    if (A_s == "-") DS_s = KRIGHT(DS_s, static_cast<int>(LEM) - 1);

    const std::string sign = YAK1 < 0 ? "-" : "";
    const std::string reduced = FractionText(DS_s, DB_s);
    if (YAK == 1)
        A2_s = sign + DS_s;
    else if (YAK == 2)
        A2_s = sign + reduced;
    else if (YAK == 3)
        A2_s = YAK1 < 0 ? sign + reduced : A1_s;
    else
        A2_s = "";  // a zero denominator has no value: no result, and no accepted answer
    A3_s = (YAK == 3 || YAK == 0) ? A1_s : A1_s + "=" + A2_s;

    A_s = A2_s;
    StripDisplayMarkup();
    TKAI1_s = A_s;
}
