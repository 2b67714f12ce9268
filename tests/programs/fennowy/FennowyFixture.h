#pragma once
// Fennowy on a headless host with its drawing calls recorded, its draws injected as the whole
// numbers and sign flags a set-up makes, and the glyphs its tests read off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "platform/Text.h"
#include "programs/fennowy/Fennowy.h"

namespace fennowy_test {

// The u that makes INT(u * 8 + 2) give the whole number v from 2 to 9.
inline float U8(float v) { return (v - 1.5f) / 8; }
// The u that makes INT(u * 2) give the sign flag 0 or 1.
inline float UFlag(float flag) { return (flag + 0.5f) / 2; }

// Injected after the draws a set-up should make: RND gives it next only when it made exactly those.
inline constexpr float kSentinel = 0.99f;

// A text as a table of the screen gives it: the top-left corner of its first cell, its colour,
// its cells in UTF-8 ("　" for an empty cell).
struct Shown {
    float x, y;
    int colour;
    std::string text;
};

// Lines sorted and joined, so that two screens compare as one text and a failure shows the diff.
inline std::string Joined(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Each visible glyph as one line "y x colour glyph".
inline std::string GlyphLines(const std::vector<Shown>& texts) {
    std::vector<std::string> lines;
    for (const Shown& t : texts) {
        const std::string cp932 = platform::J(t.text.c_str());
        for (int i = 0; i < platform::KLEN(cp932); ++i) {
            const std::string cell = platform::ToUtf8(platform::KMID(cp932, i + 1, 1));
            if (cell != "　")
                lines.push_back(std::to_string(static_cast<int>(t.y)) + " " + std::to_string(static_cast<int>(t.x) + 16 * i) +
                                " " + std::to_string(t.colour) + " " + cell);
        }
    }
    return Joined(lines);
}

// The glyphs the calls drew right of the problem-number badge, in the same lines; a full-width
// blank is drawn as a glyph that shows nothing, an empty cell like a half-width blank.
inline std::string GlyphLines(const std::vector<platform::DrawCall>& calls) {
    std::vector<std::string> lines;
    for (const platform::DrawCall& c : calls)
        if (c.kind == platform::DrawCall::Symbol && !c.text.empty() && c.text != platform::J("　") && c.x1 >= 48)
            lines.push_back(std::to_string(static_cast<int>(std::lround(c.y1))) + " " +
                            std::to_string(static_cast<int>(std::lround(c.x1))) + " " + std::to_string(c.colour) + " " +
                            platform::ToUtf8(c.text));
    return Joined(lines);
}

class FennowyFixture : public ::testing::Test {
protected:
    FennowyFixture() {
        f.canvas.record = &calls;
        f.KAIX = 480;
        f.KAIY = 576;
    }

    // The magnitudes a, b and (where the problem draws them) the flags, pass after pass, then the sentinel.
    void InjectDraws(const std::vector<float>& draws, bool withFlags) {
        std::vector<float> us;
        const size_t perPass = withFlags ? 4 : 2;
        for (size_t i = 0; i < draws.size(); ++i) us.push_back(i % perPass < 2 ? U8(draws[i]) : UFlag(draws[i]));
        us.push_back(kSentinel);
        f.random.Inject(us);
    }
    bool UsedExactlyTheDraws() { return f.RND() == kSentinel && !f.random.HasInjected(); }

    bool Accepts(const std::string& typed) {
        f.AINP_s = typed;
        f.CompareAnswer();
        return f.FF == 2;
    }

    platform::HeadlessHost host;
    Fennowy f{host};
    std::vector<platform::DrawCall> calls;
};

}  // namespace fennowy_test
