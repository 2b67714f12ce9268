// Evrasse problem 17: which of the four operations can always be carried out in the natural
// numbers, the integers and all numbers; a table to copy, answered by 1 (the answer) or 0 (a
// hint). No random number is drawn and the previous problem's first number stays.
#include "programs/evrasse/Evrasse.h"

using namespace platform;

// Row r, column c at T$(10 r + c); the corner (row 0, column 1) stays empty. Stored after
// NumbersToStrings, which rewrites T$().
void Evrasse::StoreClosureTable() {
    static const char* const kCells[4][5] = {
        {"", "加法", "減法", "乗法", "除法"},
        {"自然数", "○", "△", "○", "△"},
        {"整数", "○", "○", "○", "△"},
        {"数全体", "○", "○", "○", "○"},
    };
    for (int r = 0; r <= 3; ++r)
        for (int c = 1; c <= 5; ++c) T_s[10 * r + c] = J(kCells[r][c - 1]);
}

// Each box starts where the one before ended; the first column is wider for the set names.
void Evrasse::DrawClosureTable(bool answers) {
    XI1 = 160;
    YI1 = 270;
    for (int r = 0; r <= 3; ++r) {
        X = XI1 + 16;
        for (II = 1; II <= 5; II = II + 1) {
            const int c = static_cast<int>(II);
            Y = YI1 + 27 * static_cast<float>(r);
            HABA = MOD(II, 5) == 1 ? 64 : 48;
            A_s = answers || r == 0 || c == 1 ? T_s[10 * r + c] : "";
            CCC1 = 13;
            CCC2 = 15;
            CCC3 = 6;
            TATE = 27;
            DrawFormulaInBox();
        }
    }
}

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
