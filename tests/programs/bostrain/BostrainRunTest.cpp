// Bostrain through the shell, headless, all nineteen problems: view mode from the first to the
// last, and a practice run answering each right at once.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/programs/bostrain/BostrainFixture.h"

using namespace platform;
using namespace bostrain_test;

namespace {

class BostrainRunTest : public BostrainFixture {
protected:
    BostrainRunTest() {
        b.TimeOfDay = [] { return std::string("10:20:30"); };
        b.onAnswerDriver = [this] { problems.push_back(b.IM); };
    }
    int Count(const std::string& utf8, float y) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
            return c.kind == DrawCall::Symbol && c.y1 == y && ToUtf8(c.text) == utf8;
        }));
    }
    static std::vector<float> OneToNineteen() {
        std::vector<float> n;
        for (int i = 1; i <= 19; ++i) n.push_back(static_cast<float>(i));
        return n;
    }
    std::vector<float> problems;  // IM at every entry into the answer driver
};

TEST_F(BostrainRunTest, ViewModeShowsAllNineteenProblemsAndReturnsToTheMainMenu) {
    std::string script = "2";
    for (int i = 0; i < 19; ++i) script += "{Enter}";
    host.SetScript(script);
    EXPECT_EQ(b.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(problems, OneToNineteen());
    EXPECT_EQ(b.place.where, Drill::Place::MainMenu);
    EXPECT_EQ(b.FMIRU, 0);
    EXPECT_EQ(Count("Enterキーを押す", 576), 19);
}

TEST_F(BostrainRunTest, APracticeRunWithRightAnswersMarksNineteenCells) {
    std::vector<float> verdicts;
    b.onAnswerDriver = [&] {
        problems.push_back(b.IM);
        if (problems.size() > 19) return;  // a second round ends for want of keys
        for (char key : b.SKAI_s) b.keys.Push(static_cast<unsigned char>(key));
        b.keys.Push('\r');
        if (b.IM < 19) b.keys.Push('2');
    };
    b.onVerdict = [&] { verdicts.push_back(b.FF); };
    host.SetScript("11{Enter}");
    EXPECT_EQ(b.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(problems, OneToNineteen());
    EXPECT_EQ(verdicts, std::vector<float>(19, 2));
    EXPECT_EQ(b.place.where, Drill::Place::LastProblemMenu) << "the last problem's menu, not the error trap";
    EXPECT_EQ(Count("○", 18), 19);
    EXPECT_EQ(Count("×", 18), 0);
    for (int n = 1; n <= 19; ++n) EXPECT_EQ(b.SFU[static_cast<size_t>(n)], 1) << n;
}

}  // namespace
