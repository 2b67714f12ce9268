// Steps that the problem sections of several programs share: the random sign of a number, the
// repeat guard that keeps a problem's first number apart from the previous problem's, and the
// rule panels of the sums and subtractions of signed numbers that their explanations show.
#include "shell/Drill.h"

using namespace platform;

// INT(RND * 2 + 1) is 1 or 2; 2 stands for minus.
float Drill::DrawSign() { return Draw(2, 1) == 2 ? -1.0f : 1.0f; }

void Drill::DrawUnderRepeatGuard(float& first, const std::function<void()>& draw) {
    do draw();
    while (first == FMAESU);
    FMAESU = first;
}

void Drill::DrawSumRulesPanel(float x) {
    DrawAt(11, x, 72, J("<同符号の和>"));
    DrawAt(13, x, 99, J("絶対値の和に、2数と同じ符号"));
    DrawAt(11, x, 135, J("<異符号の和>"));
    DrawAt(13, x, 162, J("絶対値の差に、絶対値の大きい方の符号"));
}

// Right of the problem frame, so it stands clear of the exercise below the frame.
void Drill::DrawSubtractionRule() {
    DrawAt(11, 320, 72, J("<減法を加法になおす>"));
    DrawAt(13, 320, 99, J("-(+)→+(-) ,-(-)→+(+)"));
}

// Under the problem frame, between it and the exercise.
void Drill::DrawAdditionRules() {
    DrawAt(11, 160, 108, J("<加法の計算>"));
    DrawAt(13, 48, 135, J("同符号の和…絶対値の和に、2数と同じ符号"));
    DrawAt(13, 48, 162, J("異符号の和…絶対値の差に、絶対値の大きい方の符号"));
}
