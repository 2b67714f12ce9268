// The verdict on a typed answer: exact byte comparison with the accepted answers.
#include <algorithm>

#include "shell/Drill.h"

using namespace platform;

namespace {

// An empty accepted text stands for a form that does not exist, so it never matches.
bool Accepts(const std::string& accepted, const std::string& typed) {
    return !accepted.empty() && typed == accepted;
}

}  // namespace

bool Drill::AnswerFieldRight(int k) const {
    return Accepts(TKAI_s[k][1], KKAI_s[k]) || Accepts(TKAI_s[k][2], KKAI_s[k]);
}

void Drill::CompareAnswer() {
    A_s = AINP_s;
    StripSpaces();
    AINP_s = A_s;
    bool right;
    if (KOTAE_SU > 1) {
        // Several fields: each must match its own accepted texts; a join that equals SKAI_s
        // across wrong fields is no right answer.
        const int fields = std::min(static_cast<int>(KOTAE_SU), 5);
        right = true;
        for (int k = 1; k <= fields; ++k) right = right && AnswerFieldRight(k);
    } else {
        right = Accepts(SKAI_s, AINP_s) || Accepts(TKAI1_s, AINP_s) || Accepts(TKAI2_s, AINP_s);
    }
    FF = right ? 2.0f : 1.0f;
}
