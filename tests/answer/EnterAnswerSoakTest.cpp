// Soak: long runs of random keys through EnterAnswer, one and two answer fields. Every answer
// must end, nothing may crash, and the line must stay in step with the typed text.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tests/answer/AnswerFixture.h"

namespace {

// Every key the keyboard gives: printable 32 to 126, the control keys and F1 to F12. Enter,
// Backspace and F1 come more often, so that fields end and fractions are built and taken back.
std::vector<std::string> KeyPool() {
    std::vector<std::string> pool;
    for (int c = 32; c <= 126; ++c) pool.push_back(c == '{' ? "{{" : std::string(1, static_cast<char>(c)));
    for (const char* named : {"{BS}", "{Del}", "{Esc}", "{Enter}", "{Left}", "{Right}", "{Up}", "{Down}"})
        pool.push_back(named);
    for (int n = 1; n <= 12; ++n) pool.push_back("{F" + std::to_string(n) + "}");
    for (int i = 0; i < 8; ++i) pool.push_back("{Enter}");
    for (int i = 0; i < 6; ++i) pool.push_back("{BS}");
    for (int i = 0; i < 3; ++i) pool.push_back("{F1}");
    return pool;
}

class EnterAnswerSoakTest : public AnswerTest {
protected:
    // The first cell of the field being typed.
    float FieldStart() const { return drill.KOTAE_SU1 == drill.KOTAE_SU ? drill.XW + 16 : drill.XW; }

    // Checked at every wait for a key, where the editor stands between two keys.
    void CheckBetweenKeys(const platform::Canvas& canvas) {
        if (HasFatalFailure()) throw platform::KeysExhausted{};  // stop the run at the first fault
        ASSERT_TRUE(drill.FF == 1 || drill.FF == 2 || drill.FF == 3) << drill.FF;
        ASSERT_TRUE(drill.NROOT == 0 || drill.NROOT == 1 || drill.NROOT == 2 || drill.NROOT == 22) << drill.NROOT;
        ASSERT_EQ(drill.AAY, 576);
        ASSERT_GE(drill.X, FieldStart());
        // Typing stops at 1120; the widest step is the big root sign. A "/" typed into a
        // numerator can make the finished fraction wider than its parts were.
        const bool afterFraction = !drill.TypedGlyphs.empty() && drill.TypedGlyphs.back().stacked;
        if (!afterFraction) {
            ASSERT_LE(drill.X, std::max(FieldStart(), 1144.0f)) << RecentKeys();
        }
        if (drill.FF == 2) {
            ASSERT_EQ(drill.Y, drill.AAY);
        }

        // The typed text and the glyphs on the line describe the same entry.
        const auto& glyphs = drill.TypedGlyphs;
        if (glyphs.empty()) {
            ASSERT_EQ(drill.AINP_s, "");
        } else {
            ASSERT_LT(glyphs.back().inputLength, drill.AINP_s.size());
            ASSERT_GE(drill.X, glyphs.back().x);
        }
        if (drill.FF != 2) {
            // The bar, then one glyph per character typed into the parts.
            size_t characters = drill.UB_s.size() - std::count(drill.UB_s.begin(), drill.UB_s.end(), kEnd[0]);
            if (drill.FF == 1) characters += drill.UC_s.size();
            ASSERT_EQ(drill.FractionGlyphs.size(), 1 + characters) << RecentKeys();
        }

        // Just emptied: nothing typed may be left on the answer line right of the field's start,
        // from 24 px above the row (a big root sign's top) to below the denominators.
        const bool empty = drill.FF == 2 && drill.AINP_s.empty();
        if (empty && !wasEmpty) {
            const int x0 = static_cast<int>(FieldStart()), y0 = static_cast<int>(drill.AAY);
            const int dotX = static_cast<int>(drill.X) + 8, dotY = y0 + 8;
            for (int y = y0 - 24; y <= y0 + 47; ++y)
                for (int x = x0; x < platform::kCanvasWidth; ++x) {
                    if (std::abs(x - dotX) <= 5 && std::abs(y - dotY) <= 5) continue;
                    ASSERT_EQ(canvas.At(x, y), 0) << "left on the line at (" << x << ", " << y << ") after "
                                                  << RecentKeys();
                }
            ++emptiedChecks;
        }
        wasEmpty = empty;
    }

    // The keys that led here, for the failure message.
    std::string RecentKeys() const {
        std::string recent;
        for (int i = std::max(0, host.delivered - runStart - 40); i < host.delivered - runStart; ++i) recent += keys[i];
        return recent;
    }

    std::vector<std::string> keys;  // the run's keys, one script token each
    int runStart = 0;
    bool wasEmpty = true;
    int emptiedChecks = 0;
};

TEST_F(EnterAnswerSoakTest, RandomKeysAlwaysEndCleanly) {
    const std::vector<std::string> pool = KeyPool();
    constexpr int kRuns = 20, kKeysPerRun = 5000;
    int answers = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        std::mt19937 random(1234 + run);
        keys.clear();
        std::string script;
        for (int i = 0; i < kKeysPerRun; ++i) {
            keys.push_back(pool[random() % pool.size()]);
            script += keys.back();
        }

        if (run % 2 == 0) {
            OneField("12", "+12");
        } else {
            TwoFields("8", "+8", "-8", "");
            drill.TANI_s[1] = Cp("　　");  // blank, so an emptied line shows nothing at all
        }
        wasEmpty = true;
        host.onWait = [this](const platform::Canvas& canvas) { CheckBetweenKeys(canvas); };
        host.SetScript(script);
        runStart = host.delivered;
        try {
            for (;;) {
                drill.EnterAnswer();
                ++answers;
                ASSERT_TRUE(drill.FF == 1 || drill.FF == 2);
                ASSERT_EQ(drill.AINP_s, "");
                ASSERT_EQ(drill.I_s, "");
                ASSERT_EQ(drill.NROOT, 0);
                ASSERT_EQ(drill.KOTAE_SU1, 1);
                // The verdict agrees with the fields as they were kept.
                const bool right = drill.KOTAE_SU == 1 ? drill.A_s == "12" || drill.A_s == "+12"
                                                       : drill.KKAI_s[1] == "8" && drill.KKAI_s[2] == "-8";
                ASSERT_EQ(drill.FF, right ? 2 : 1) << drill.A_s;
                wasEmpty = true;
                if (HasFatalFailure()) return;
            }
        } catch (const platform::KeysExhausted&) {
        }
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(host.delivered - runStart, kKeysPerRun);
    }
    EXPECT_GT(answers, 100);
    EXPECT_GT(emptiedChecks, 100);
}

}  // namespace
