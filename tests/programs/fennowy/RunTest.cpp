// Fennowy through the shell, headless: view mode over all sixteen problems, and a practice run
// that answers each of them right at once.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/programs/fennowy/FennowyFixture.h"

using namespace platform;
using namespace fennowy_test;

namespace {

class FennowyRunTest : public FennowyFixture {
protected:
    FennowyRunTest() {
        f.TimeOfDay = [] { return std::string("10:20:30"); };
        f.onAnswerDriver = [this] { problems.push_back(f.IM); };
    }
    int Count(const std::string& utf8, float y) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
            return c.kind == DrawCall::Symbol && c.y1 == y && ToUtf8(c.text) == utf8;
        }));
    }
    static std::vector<float> OneToSixteen() {
        std::vector<float> n;
        for (int i = 1; i <= 16; ++i) n.push_back(static_cast<float>(i));
        return n;
    }
    std::vector<float> problems;  // IM at every entry into the answer driver
};

TEST_F(FennowyRunTest, ViewModeShowsAllSixteenProblemsAndReturnsToTheMainMenu) {
    std::string script = "2";
    for (int i = 0; i < 16; ++i) script += "{Enter}";
    host.SetScript(script);
    EXPECT_EQ(f.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(problems, OneToSixteen());
    EXPECT_EQ(f.place.where, Drill::Place::MainMenu);
    EXPECT_EQ(Count("Enterキーを押す", 576), 16);
}

TEST_F(FennowyRunTest, APracticeRunWithRightAnswersMarksSixteenCells) {
    std::vector<float> verdicts;
    f.onAnswerDriver = [&] {
        problems.push_back(f.IM);
        if (problems.size() > 16) return;  // a second round ends for want of keys
        for (char key : f.SKAI_s) f.keys.Push(static_cast<unsigned char>(key));
        f.keys.Push('\r');
        if (f.IM < 16) f.keys.Push('2');
    };
    f.onVerdict = [&] { verdicts.push_back(f.FF); };
    host.SetScript("11{Enter}");
    EXPECT_EQ(f.Run(), Drill::RunEnd::KeysExhausted);
    EXPECT_EQ(problems, OneToSixteen());
    EXPECT_EQ(verdicts, std::vector<float>(16, 2));
    EXPECT_EQ(f.place.where, Drill::Place::LastProblemMenu) << "the last problem's menu, not the error trap";
    EXPECT_EQ(Count("○", 18), 16);
    EXPECT_EQ(Count("×", 18), 0);
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(f.SFU[static_cast<size_t>(n)], 1) << n;
}

}  // namespace
