// Evrasse problem 17: which of the four operations can always be carried out in the natural
// numbers, the integers and all numbers; a table to copy, answered by 1 (the answer) or 0 (a
// hint). No random number is drawn and the previous problem's first number stays.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// Only "1" is accepted: the pen's position, which the road into the set-up decides, and "-,"
// answer nothing.
Drill::Place Evrasse::EvrasseProblem17SetUp() {
    BeginSetUp(17, 48, 63, 720, 180);
    NumbersToStrings();
    DrawAt(15, 64, 72, J("次の問題と答えをノートに書きなさい。"));
    DrawAt(15, 64, 108, J("問　加減乗除のそれぞれの計算が、いつでもできるときは○、"));
    DrawAt(15, 80, 144, J("そうでないときは△を書き入れなさい。ただし、０でわる場合を除きます。"));
    StoreClosureTable();
    DrawClosureTable(false);
    FillOneFieldAnswerKey("  ", "1", "");
    return EndSetUp(J("解答なら１、ヒントなら０を入力"));
}

void Evrasse::EvrasseProblem17Stage1() { DrawAt(13, 480, 288, J("減法では、2-5=-3　の場合がある。")); }

void Evrasse::EvrasseProblem17Stage2() { DrawAt(13, 480, 342, J("除法では、2/5=0.4　の場合がある。")); }

void Evrasse::EvrasseProblem17Stage3() { DrawClosureTable(true); }
