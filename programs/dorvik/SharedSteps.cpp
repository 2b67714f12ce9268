// Steps that every Dorvik problem takes: the end of a set-up, and the number texts the
// exercises and explanations are written in.
#include "programs/dorvik/Dorvik.h"

using namespace platform;

// The prompt above the answer line (empty in most problems, and then nothing is drawn), the
// attempt count, and the jump into the answer driver.
Drill::Place Dorvik::EndSetUp(const std::string& prompt) {
    DrawAt(11, KAIX - 48, KAIY - 40, prompt);
    KAI = 0;
    return Place::AnswerDriver;
}

std::string Dorvik::SignedNumberText(float value) {
    std::string text = PlainNumberText(value);
    return value > 0 ? "+" + text : text;
}

// The text of a signed number as an exercise shows it; the text of a negative one already
// begins with its "-".
std::string Dorvik::Bracketed(float value, const std::string& text) {
    return value > 0 ? "(+" + text + ")" : "(" + text + ")";
}
