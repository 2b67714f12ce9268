// What Bostrain's products of three and four signed factors share (problems 12 to 15): the sign
// settled by counting the negative factors, then the working row by row under the exercise.
#include "programs/bostrain/Bostrain.h"

using namespace platform;

void Bostrain::SignCountStage1(const std::string& sign, const std::string& row, const std::string& note, float& xi,
                               float& yi) {
    DrawSignCountPanel();
    DrawAt(13, xi + 48, yi, J("符号は、") + sign);
    DrawWorkingRow(1, 15, row);
    xi = X;
    yi = Y;
    DrawAt(13, xi + 48, yi, note);
}

void Bostrain::PairFirstStage2(const std::string& pair, const std::string& row, float xi, float yi) {
    DrawAt(13, xi + 48, yi, pair + J(" から計算する。"));
    DrawWorkingRow(2, 15, row);
}

void Bostrain::DrawResultRow(const std::string& result) { DrawWorkingRow(3, 13, "=" + result); }
