// Every problem of the six programs, shown in order through view mode: each set-up fills the whole
// answer key, so nothing of the problem before (a second field's texts after a two-field problem)
// is left in it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "platform/Text.h"
#include "programs/Programs.h"

namespace {

// What the answer key holds beyond its fields, as lines naming the problem; empty when whole.
std::vector<std::string> KeyFaults(const Drill& d) {
    std::vector<std::string> faults;
    const std::string problem = "problem " + std::to_string(static_cast<int>(d.IM)) + ": ";
    for (size_t k = 3; k <= 4; ++k)
        if (d.TANI_s[k] != platform::J(" 　"))
            faults.push_back(problem + "TANI$(" + std::to_string(k) + ") \"" + platform::ToUtf8(d.TANI_s[k]) + "\"");
    for (size_t k = static_cast<size_t>(d.KOTAE_SU) + 1; k <= 5; ++k)
        for (size_t j = 1; j <= 2; ++j)
            if (!d.TKAI_s[k][j].empty())
                faults.push_back(problem + "TKAI$(" + std::to_string(k) + "," + std::to_string(j) + ") \"" +
                                 d.TKAI_s[k][j] + "\"");
    return faults;
}

TEST(AnswerKeyBlockTest, EverySetUpLeavesOnlyItsOwnFieldsInTheKey) {
    for (const std::string& name : kProgramNames) {
        SCOPED_TRACE(name);
        platform::HeadlessHost host;
        std::unique_ptr<Drill> drill = MakeProgram(name, host);
        drill->canvas.drawPixels = false;
        drill->TimeOfDay = [] { return std::string("10:20:30"); };
        std::vector<float> shown;
        std::vector<std::string> faults;
        drill->onAnswerDriver = [&] {
            shown.push_back(drill->IM);
            for (const std::string& fault : KeyFaults(*drill)) faults.push_back(fault);
        };
        // View mode steps through every problem on Enter; a set-up that waits for any key takes
        // one more, and the main menu ignores what is left.
        std::string script = "2";
        for (int i = 0; i < 50; ++i) script += "{Enter}";
        host.SetScript(script);
        drill->Run();
        EXPECT_EQ(shown.size(), static_cast<size_t>(drill->SAIGO));
        EXPECT_EQ(faults, std::vector<std::string>{});
    }
}

}  // namespace
