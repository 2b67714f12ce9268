// Text drawing: the pen (X, Y) is the top-left corner of a 16-pixel cell; DrawString leaves the
// pen after the text in XT and never moves X or Y.
#include <algorithm>

#include "shell/Drill.h"

using namespace platform;

void Drill::StripSpaces() {
    KB8 = LEN(A_s);
    // Byte-wise is exact: the blank byte never occurs inside a double-byte character. One pass,
    // leaving the counter and the last byte looked at as a byte-by-byte loop from 1 would.
    X9_s.clear();
    for (const char c : A_s)
        if (c != ' ') X9_s += c;
    IB8 = std::max(KB8, 1.0f) + 1;
    X8_s = A_s.empty() ? std::string() : A_s.substr(A_s.size() - 1);
    A_s = X9_s;
}

void Drill::DrawString() {
    StripSpaces();
    LE = KLEN(A_s);
    XT = X;
    // An empty text still takes one pass: one empty cell, and it spends a pending exponent.
    // B_s is KMID(A_s, I, 1), taken by walking the text once rather than from its start each time.
    size_t at = 0;
    I = 1;
    do {
        const size_t bytes = CharBytes(A_s, at);
        B_s.assign(A_s, std::min(at, A_s.size()), bytes);
        at += bytes;
        if (JYOU != 1) {
            ToDisplayChar();
        } else {
            JYOU = 0;  // the exponent is drawn as typed
        }
        L = LEN(B_s) == 1 ? 4 : 0;  // half-width glyphs sit 4 pixels higher
        static const std::string& kPoint = J("．");
        static const std::string& kRoot = J("√");
        const bool point = B_s == kPoint;
        const bool root = B_s == kRoot;
        if (point) XT = XT - 4;  // the point reaches back into the cell before it
        if (NROOT == 22 && root) {
            DrawBigRootSign();
        } else {
            SYMBOL(XT, Y - L, 1, 1, CCC1, B_s);
        }
        if (point) XT = XT - 12;  // no width of its own
        if (root) XT = XT - 8;    // half a cell
        XT = XT + 16;
        I = I + 1;
    } while (I <= LE);
}

void Drill::DrawBigRootSign() {
    XXT = XT;
    YYT = Y - 24;
    SYMBOL(XXT, YYT, 2, 3, CCC1, J("√"));  // 32 x 48, from 24 above the row to 24 below it
    if (NROOT == 22) NROOT = 2;
    XT = XXT + 16;  // with DrawString's -8 and +16: 24 in all
}
