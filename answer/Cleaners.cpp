// Answer-text cleaners: each deletes chosen single-byte characters from A_s and keeps every
// other byte in its order. They search bytes, as the texts given to them are single-byte.
#include "shell/Drill.h"

using namespace platform;

namespace {

// Deletes every byte c from text, each time searching again from the first byte; position is
// left at the last byte deleted.
void DeleteEvery(std::string& text, const std::string& c, float& position) {
    for (int p = INSTR(text, c); p != 0; p = INSTR(text, c)) {
        position = static_cast<float>(p);
        text = LEFT(text, p - 1) + MID(text, p + 1);
    }
}

}  // namespace

void Drill::StripDisplayMarkup() {
    DeleteEvery(A_s, "^", TA1);
    DeleteEvery(A_s, kEndMark, TA2);
    DeleteEvery(A_s, kFractionMark, TA3);
    DeleteEvery(A_s, "=", TA3);
}

void Drill::StripPlusSigns() { DeleteEvery(A_s, "+", TA1); }

void Drill::NormalizeAnswerKey() {
    DeleteEvery(A_s, "(", TA1);
    DeleteEvery(A_s, ")", TA2);
    DeleteEvery(A_s, "+", TA3);
}
