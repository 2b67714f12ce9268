// The long division of problems 13 and 14, drawn from each problem's texts: divisor, bracket
// and dividend on the row y 198; both decimal points moved T(12) places to the right; the
// quotient above the bracket bar, product, rule and remainder below, each number ending at TE.
// T(14) is the dividend's number of decimal places.
#include "programs/fennowy/Fennowy.h"

using namespace platform;

// The dividend T$(1) starts at x 128 and its point takes no cell, so its digits end at TE.
void Fennowy::DrawLongDivisionLayout(const std::string& divisor) {
    TM = 112;
    TE = TM + 16 * static_cast<float>(LEN(T_s[1]));
    DrawAt(13, 80, 198, divisor);
    CCC1 = 15;
    X = 120;
    Y = 198;
    A_s = std::string(")");  // not the bare literal, which sets off a false -Wrestrict in GCC 12
    DrawString();
    DrawFennowyBar(120, 189, LEN(T_s[1]));
    DrawAt(13, 128, 198, T_s[1]);
    StrikeDecimalPoint(96);  // the divisor's point, after its "0" at x 80
    StrikeDecimalPoint(TE - 16 * T[14]);
    DrawAt(13, TE - 16 * (T[14] - T[12]), 198, ".");
    DrawAt(11, 272, 198, J("わる数の小数点を右にうつして、整数になおす。"));
    DrawAt(11, 272, 216, J("わられる数の小数点も、わる数の小数点をうつした数だけ右にうつす。"));
}

// A point drawn with the pen at x stands in the cell from x - 4; the stroke rises across that
// cell's lower left corner.
void Fennowy::StrikeDecimalPoint(float x) {
    CCC1 = 11;
    X = x;
    Y = 198;
    LINE_STEP(X - 4, Y + 14, 4, -4, static_cast<int>(CCC1));
}

void Fennowy::DrawLongDivisionWorking(const std::string& quotientDigit, const std::string& product) {
    DrawAt(11, 272, 252, J("わる数が整数のときと同じように計算する。"));
    DrawAt(11, TE - 16, 180, quotientDigit);
    DrawAt(13, TE - 16 * static_cast<float>(LEN(product)), 216, product);
    DrawFennowyBar(128, 234, LEN(T_s[1]));
    DrawAt(13, TE - 16 * static_cast<float>(LEN(T_s[11])), 252, T_s[11]);
}

// The quotient's point stands over the dividend's moved point; a quotient below 1 brings its
// "0" one cell further left, over the dividend's first digit.
void Fennowy::DrawLongDivisionAnswer(const std::string& quotientPoint, const std::string& answer) {
    DrawAt(11, 272, 288, J("商の小数点は、わられる数の右にうつした小数点にそろえてうつ。"));
    const float cellsBeforePoint = static_cast<float>(LEN(quotientPoint) - 1);
    DrawAt(11, TE - 16 * (T[14] - T[12] + cellsBeforePoint), 180, quotientPoint);
    DrawAt(5, 32, 360, J("答えは　") + answer);
}
