// Display characters: every typed single-byte character that has a maths glyph is shown as that
// full-width glyph ("*" as "×", "!" as "√", the fraction mark as a bar cell).
#include "shell/Drill.h"

using namespace platform;

void Drill::ToDisplayChar() {
    // The tables are built once: this runs for every character drawn. The blank and the
    // capitals first, so "A" and "X" are told from "a" and "x".
    static const std::string& kWideLetters = J("　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ");
    HENK2_s = kWideLetters;
    HENK1_s = " XYABCDEFGHIJKLMNOPQRSTUVWZ";
    // The empty cell of a blank stays empty, so it draws nothing.
    N1 = B_s.empty() ? 0 : INSTR(HENK1_s, B_s);
    if (N1 != 0) B_s = KMID(HENK2_s, N1, 1);

    static const std::string& kWideSigns =
        J("　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｚ△：");
    static const std::string kTypedSigns =
        " 0123456789 */+-" + kFractionMark + "=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvwz~:";
    HENK3_s = kWideSigns;
    HENK_s = kTypedSigns;
    // Keys are single bytes that never open a double-byte character, so a double-byte B_s is
    // never found and comes back unchanged.
    N = B_s.empty() ? 0 : INSTR(HENK_s, B_s);
    if (N != 0) B_s = KMID(HENK3_s, N, 1);
}
