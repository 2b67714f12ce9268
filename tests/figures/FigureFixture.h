#pragma once
// A drill on a headless host whose drawing calls are recorded, and the figure read back from
// them as numbers: lines, dots and arcs, and the glyphs of the labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "shell/Drill.h"

// The library's drill with no program around it.
class LibraryDrill : public Drill {
public:
    using Drill::Drill;
    void SetProgramConstants() override {}
};

// The figures' values are single-precision results of the documented steps: compare them to the
// documented figures within a small tolerance.
constexpr float kNear = 0.01f;

struct Pt {
    float x, y;
};

struct FigureGlyph {
    std::string text;  // UTF-8
    float x, y;        // top-left corner
    int colour;
};

class FigureTest : public ::testing::Test {
protected:
    explicit FigureTest(const std::string& script = "") : host(script) { d.canvas.record = &calls; }

    std::vector<platform::DrawCall> Calls(platform::DrawCall::Kind kind) const {
        std::vector<platform::DrawCall> out;
        for (const auto& c : calls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }
    std::vector<platform::DrawCall> Lines() const { return Calls(platform::DrawCall::Line); }
    std::vector<platform::DrawCall> Circles() const { return Calls(platform::DrawCall::Circle); }

    // The visible glyphs, in UTF-8, each with its top-left corner.
    std::vector<FigureGlyph> Glyphs() const {
        std::vector<FigureGlyph> out;
        for (const auto& c : Calls(platform::DrawCall::Symbol))
            if (!c.text.empty()) out.push_back({platform::ToUtf8(c.text), c.x1, c.y1, c.colour});
        return out;
    }
    // The glyphs drawn in one colour, joined.
    std::string TextIn(int colour) const {
        std::string out;
        for (const auto& g : Glyphs())
            if (g.colour == colour) out += g.text;
        return out;
    }

    // The points the routines read.
    void SetAB(float ax, float ay, float bx, float by) {
        d.AX = ax;
        d.AY = ay;
        d.BX = bx;
        d.BY = by;
    }
    void SetZ(Pt z0, Pt z1, Pt z2 = {0, 0}) {
        d.ZX0 = z0.x;
        d.ZY0 = z0.y;
        d.ZX1 = z1.x;
        d.ZY1 = z1.y;
        d.ZX2 = z2.x;
        d.ZY2 = z2.y;
    }

    // A drawn line from (x1, y1) to (x2, y2), in that order.
    static void ExpectLine(const platform::DrawCall& c, float x1, float y1, float x2, float y2) {
        EXPECT_EQ(c.kind, platform::DrawCall::Line);
        EXPECT_NEAR(c.x1, x1, kNear);
        EXPECT_NEAR(c.y1, y1, kNear);
        EXPECT_NEAR(c.x2, x2, kNear);
        EXPECT_NEAR(c.y2, y2, kNear);
    }
    static void ExpectCentre(const platform::DrawCall& c, float x, float y) {
        EXPECT_EQ(c.kind, platform::DrawCall::Circle);
        EXPECT_NEAR(c.x1, x, kNear);
        EXPECT_NEAR(c.y1, y, kNear);
    }

    platform::HeadlessHost host;
    LibraryDrill d{host};
    std::vector<platform::DrawCall> calls;
};
