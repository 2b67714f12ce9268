#pragma once
// What Ambrel's problem tests read off the recorded drawing calls: a glyph row as the learner
// sees it.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Text.h"

namespace ambrel_test {

// One glyph row: the x of its first glyph and its glyphs left to right, in UTF-8, with "　" for
// every empty cell between them. A decimal point takes no cell.
struct Row {
    float x = -1;
    std::string text;
    bool operator==(const Row&) const = default;
};

inline void PrintTo(const Row& row, std::ostream* os) { *os << row.x << " \"" << row.text << "\""; }

// The glyphs of one colour drawn with their top at y.
inline Row RowAt(const std::vector<platform::DrawCall>& calls, float y, int colour) {
    std::vector<const platform::DrawCall*> glyphs;
    for (const platform::DrawCall& c : calls)
        if (c.kind == platform::DrawCall::Symbol && c.colour == colour && std::fabs(c.y1 - y) < 0.01f && !c.text.empty())
            glyphs.push_back(&c);
    std::stable_sort(glyphs.begin(), glyphs.end(), [](auto* a, auto* b) { return a->x1 < b->x1; });
    Row row;
    float next = 0;
    for (const platform::DrawCall* g : glyphs) {
        const bool point = g->text == platform::J("．");
        if (row.x < 0) {
            row.x = g->x1;
            next = g->x1;
        }
        for (; !point && g->x1 >= next + 16; next += 16) row.text += "　";
        row.text += platform::ToUtf8(g->text);
        if (!point) next = g->x1 + 16;
    }
    return row;
}

}  // namespace ambrel_test
