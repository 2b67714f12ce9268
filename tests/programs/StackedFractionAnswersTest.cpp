// The programs with fraction answers, over every seed the clock can give: each accepted answer
// typed as a stacked fraction, with its sign before it, is right; a digit typed against the
// fraction, so that the learner sees a mixed number or a second number, is wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "programs/Programs.h"
#include "tests/programs/ProgramChecks.h"

namespace {

using platform::HeadlessHost;
using program_test::Answer;

class FractionRun {
public:
    FractionRun(const std::string& program, int seed) : drill_(MakeProgram(program, host_)) {
        drill_->canvas.drawPixels = false;
        const std::string clock = ClockForSeed(seed);
        drill_->TimeOfDay = [clock] { return clock; };
        drill_->onAnswerDriver = [this] { FirstAttempt(); };
        drill_->onVerdict = [this] { Verdict(); };
    }

    // Each problem three times: its plain accepted text, its second accepted text, and the split
    // form followed by the plain text. The verdicts that came out otherwise, as readable lines.
    std::vector<std::string> Play() {
        host_.SetScript("11{Enter}");
        drill_->Run();
        if (drill_->IM != drill_->SAIGO || showing_ != 3) wrong_.push_back("the run ended early");
        return wrong_;
    }
    int FractionShowings() const { return fractionShowings_; }

private:
    // The accepted texts of each field for this showing.
    std::vector<Answer> Fields(bool second) const {
        const Drill& d = *drill_;
        std::vector<Answer> fields;
        if (d.KOTAE_SU <= 1) {
            fields.emplace_back(second && !d.TKAI1_s.empty() ? d.TKAI1_s : d.SKAI_s);
        } else {
            for (int k = 1; k <= static_cast<int>(d.KOTAE_SU); ++k) {
                const auto& key = d.TKAI_s[static_cast<size_t>(k)];
                fields.emplace_back(second && !key[2].empty() ? key[2] : key[1]);
            }
        }
        return fields;
    }

    // Key scripts: the keys of one attempt are given when the attempt begins, since the waits
    // between attempts flush whatever was typed ahead.
    static std::string Typed(const std::vector<Answer>& fields) {
        std::string keys;
        for (const Answer& field : fields) keys += field.Keys();
        return keys;
    }

    void FirstAttempt() {
        if (drill_->IM != im_) {
            im_ = drill_->IM;
            showing_ = 0;
        }
        ++showing_;
        std::vector<Answer> fields = Fields(showing_ == 2);
        split_ = showing_ == 3 && fields[0].fraction;
        if (!split_) return host_.SetScript(Typed(fields));
        ++fractionShowings_;
        std::string before, after;
        const Answer inside = fields[0].Split(before, after);
        fields.erase(fields.begin());
        host_.SetScript(inside.Keys(before, after) + Typed(fields));
    }

    void Verdict() {
        const Drill& d = *drill_;
        const bool expectRight = !(split_ && d.KAI == 1);
        if ((d.FF == 2) != expectRight) {
            wrong_.push_back("problem " + std::to_string(static_cast<int>(d.IM)) + ", showing " +
                             std::to_string(showing_) + ", attempt " + std::to_string(static_cast<int>(d.KAI)) +
                             ": marked " + (d.FF == 2 ? "right" : "wrong") + " (accepted " + d.SKAI_s + " " +
                             d.TKAI1_s + ")");
        }
        if (d.FF != 2 && d.KAI < 3)
            host_.SetScript("{Space}" + Typed(Fields(false)));
        else if (showing_ < 3)
            host_.SetScript("1");  // the same problem again
        else
            host_.SetScript(d.IM == d.SAIGO ? "3" : "2");
    }

    HeadlessHost host_;
    std::unique_ptr<Drill> drill_;
    float im_ = 0;
    int showing_ = 0;
    bool split_ = false;
    int fractionShowings_ = 0;
    std::vector<std::string> wrong_;
};

TEST(StackedFractionAnswersTest, EveryAcceptedFractionStackedIsRightAndEverySplitOneWrong) {
    for (const char* program : {"bostrain", "cavellun", "evrasse"}) {
        int fractions = 0;
        for (int seed = 0; seed <= 141; ++seed) {
            SCOPED_TRACE(std::string(program) + " seed " + std::to_string(seed));
            FractionRun run(program, seed);
            const std::vector<std::string> wrong = run.Play();
            EXPECT_TRUE(wrong.empty()) << wrong.size() << " verdicts, the first: " << wrong.front();
            fractions += run.FractionShowings();
            if (!wrong.empty()) break;
        }
        // Evrasse has the fewest fraction answers: 115 over these seeds.
        EXPECT_GT(fractions, 100) << program;
        std::printf("%s: %d showings with a fraction answer typed split\n", program, fractions);
    }
}

}  // namespace
