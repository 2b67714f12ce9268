// Evrasse's fraction reduction: the library's, plus the given fraction as markup in A1$. Evrasse
// writes no "+" form of a fraction, so the signed texts keep whatever they held.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

void Evrasse::ReduceFraction() {
    const std::string a21 = A21_s, a31 = A31_s, fds1 = FDS1_s, tkai2 = TKAI2_s;
    Drill::ReduceFraction();
    A21_s = a21;
    A31_s = a31;
    FDS1_s = fds1;
    TKAI2_s = tkai2;
    A1_s = FractionText(DS1_s, DB1_s);
    A_s = TKAI1_s;  // the last text made plain is the accepted answer
}
