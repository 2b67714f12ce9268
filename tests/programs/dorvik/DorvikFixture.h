#pragma once
// Dorvik on a headless host with its drawing calls recorded, and the ways its tests read them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "programs/dorvik/Dorvik.h"

// The u that makes INT(u * 9 + 1) give the whole number v from 1 to 9.
inline float U9(float v) { return (v - 0.5f) / 9; }

// One text as the learner sees it: its first cell, its colour and its characters in UTF-8.
struct ScreenText {
    float x, y;
    int colour;
    std::string text;
};

class DorvikTest : public ::testing::Test {
protected:
    DorvikTest() { d.canvas.record = &calls; }

    // The cells from (x, y) onwards, one per character of the expected text: the glyph drawn in
    // that cell in the colour, "　" for an empty cell, "?" for a glyph in another colour.
    std::string CellsAt(const ScreenText& expected) const {
        std::string cells;
        const int count = static_cast<int>(platform::KLEN(platform::J(expected.text.c_str())));
        for (int i = 0; i < count; ++i) {
            std::string cell = "　";
            for (const platform::DrawCall& c : calls) {
                if (c.kind != platform::DrawCall::Symbol || c.text.empty()) continue;
                if (std::fabs(c.y1 - expected.y) > 0.01f || std::fabs(c.x1 - (expected.x + 16 * i)) > 0.01f) continue;
                cell = c.colour == expected.colour ? platform::ToUtf8(c.text) : "?";
            }
            cells += cell;
        }
        return cells;
    }

    void ExpectOnScreen(const std::vector<ScreenText>& texts) const {
        for (const ScreenText& t : texts)
            EXPECT_EQ(CellsAt(t), t.text) << "at (" << t.x << ", " << t.y << ") colour " << t.colour;
    }

    platform::HeadlessHost host;
    Dorvik d{host};
    std::vector<platform::DrawCall> calls;
};
