#pragma once
// A drill on a headless host whose drawing calls are recorded, with readable views of them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "shell/Drill.h"

// One glyph drawn: its text in UTF-8, top-left corner and scale.
struct Glyph {
    std::string text;
    float x = 0, y = 0;
    float sx = 1, sy = 1;
    bool operator==(const Glyph&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Glyph& g) {
    os << '"' << g.text << "\"@(" << g.x << ", " << g.y << ")";
    if (g.sx != 1 || g.sy != 1) os << "x" << g.sx << "x" << g.sy;
    return os;
}

// One line or box drawn: its corners and shape.
struct Stroke {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    platform::Shape shape = platform::Shape::Line;
    bool operator==(const Stroke&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Stroke& s) {
    static const char* kShapes[] = {"line", "box", "filled"};
    return os << kShapes[static_cast<int>(s.shape)] << " (" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", "
              << s.y2 << ")";
}

// The library's drill with no program around it.
class LibraryDrill : public Drill {
public:
    using Drill::Drill;
    void SetProgramConstants() override {}
};

class DisplayTest : public ::testing::Test {
protected:
    explicit DisplayTest(const std::string& script = "") : host(script) {}

    void SetUp() override {
        drill.canvas.record = &calls;
        drill.CCC1 = 15;
    }

    // The visible glyphs drawn so far; the empty cells of blanks draw no glyph.
    std::vector<Glyph> Glyphs() const {
        std::vector<Glyph> out;
        for (const auto& c : calls) {
            if (c.kind == platform::DrawCall::Symbol && !c.text.empty())
                out.push_back({platform::ToUtf8(c.text), c.x1, c.y1, c.x2, c.y2});
        }
        return out;
    }

    std::vector<Stroke> Strokes() const {
        std::vector<Stroke> out;
        for (const auto& c : calls) {
            if (c.kind == platform::DrawCall::Line) out.push_back({c.x1, c.y1, c.x2, c.y2, c.shape});
        }
        return out;
    }

    void Clear() { calls.clear(); }

    // A fresh drawing from the pen at (x, y): nothing recorded yet, the root and exponent flags
    // as given. The caller puts the text where the routine reads it.
    void PenAt(float x, float y, float nroot = 0, float jyou = 0) {
        Clear();
        drill.X = x;
        drill.Y = y;
        drill.NROOT = nroot;
        drill.JYOU = jyou;
    }

    // The same for the framed-text routines: a frame of haba x tate with its top-left corner at the pen.
    void FrameAt(float x, float y, float haba, float tate) {
        PenAt(x, y);
        drill.HABA = haba;
        drill.TATE = tate;
    }

    platform::HeadlessHost host;
    LibraryDrill drill{host};
    std::vector<platform::DrawCall> calls;
};

// Texts in tests: marks and CP932 pieces joined.
inline std::string Cp(const char* utf8) { return platform::J(utf8); }
inline const std::string kFrac = Drill::kFractionMark;
inline const std::string kBox = Drill::kBoxMark;
inline const std::string kEnd = Drill::kEndMark;
