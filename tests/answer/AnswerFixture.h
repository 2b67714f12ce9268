#pragma once
// A drill with an answer line: the shell's answer origin and function keys, a problem with
// one answer field, keys from a script, and readable views of what was drawn.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/HeadlessHost.h"
#include "shell/Drill.h"

class AnswerDrill : public Drill {
public:
    using Drill::Drill;
    void SetProgramConstants() override {}
};

// A glyph drawn: its text in UTF-8 and its top-left corner.
struct DrawnGlyph {
    std::string text;
    float x = 0, y = 0;
    float sx = 1, sy = 1;
    bool operator==(const DrawnGlyph&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const DrawnGlyph& g) {
    return os << '"' << g.text << "\"@(" << g.x << ", " << g.y << ")x" << g.sx << "x" << g.sy;
}

inline std::string Cp(const char* utf8) { return platform::J(utf8); }
inline const std::string kEnd = Drill::kEndMark;

class AnswerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // What the shell sets up at start and a set-up leaves for the answer line.
        const char* keys[] = {"\\", "^", "!", "@", "[", "]", "&", "%", "'", "$", "?", "~"};
        for (int n = 1; n <= 12; ++n) drill.KEY(n, keys[n - 1]);
        drill.KAIX = 480;
        drill.KAIY = 576;
        drill.KOTAE_SU = 1;
        drill.TANI_s[0] = Cp(" ① ");
        drill.TANI_s[1] = Cp("　　");
        drill.TANI_s[2] = "  ";
        drill.TANI_s[3] = drill.TANI_s[4] = Cp(" 　");
        drill.canvas.record = &calls;
    }

    // One field whose plain and alternative texts are accepted.
    void OneField(const std::string& plain, const std::string& alternative = "") {
        drill.KOTAE_SU = drill.KOTAE_SU1 = 1;
        drill.TKAI_s[1][1] = plain;
        drill.TKAI_s[1][2] = alternative;
        drill.SKAI_s = plain;
        drill.TKAI1_s = alternative;
        drill.TKAI2_s = "";
    }

    // Two fields, as the two-answer problems set them.
    void TwoFields(const std::string& first, const std::string& firstPlus, const std::string& second,
                   const std::string& secondPlus) {
        drill.KOTAE_SU = drill.KOTAE_SU1 = 2;
        drill.TANI_s[1] = Cp("　②　");
        drill.TKAI_s[1][1] = first;
        drill.TKAI_s[1][2] = firstPlus;
        drill.TKAI_s[2][1] = second;
        drill.TKAI_s[2][2] = secondPlus;
        drill.SKAI_s = first + second;
        drill.TKAI1_s = drill.TKAI2_s = "";
    }

    // Runs EnterAnswer on the keys of script. True when it returned; false when it was still
    // waiting for a key as the script ran out, the editor's state then left as it stands.
    bool Answer(const std::string& script) {
        host.SetScript(script);
        try {
            drill.EnterAnswer();
            return true;
        } catch (const platform::KeysExhausted&) {
            return false;
        }
    }

    std::vector<DrawnGlyph> Glyphs() const {
        std::vector<DrawnGlyph> out;
        for (const auto& c : calls)
            if (c.kind == platform::DrawCall::Symbol && !c.text.empty())
                out.push_back({platform::ToUtf8(c.text), c.x1, c.y1, c.x2, c.y2});
        return out;
    }

    // The last glyph drawn with this text, or an empty one.
    DrawnGlyph Last(const char* utf8) const {
        DrawnGlyph found;
        for (const auto& g : Glyphs())
            if (g.text == utf8) found = g;
        return found;
    }

    bool Drawn(const DrawnGlyph& glyph) const {
        for (const auto& g : Glyphs())
            if (g == glyph) return true;
        return false;
    }

    // Calls of a kind in a colour, for marks and erases.
    std::vector<platform::DrawCall> Calls(platform::DrawCall::Kind kind, int colour) const {
        std::vector<platform::DrawCall> out;
        for (const auto& c : calls)
            if (c.kind == kind && c.colour == colour) out.push_back(c);
        return out;
    }

    platform::HeadlessHost host;
    AnswerDrill drill{host};
    std::vector<platform::DrawCall> calls;
};
