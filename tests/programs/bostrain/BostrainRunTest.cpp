// Bostrain through the shell, headless, all nineteen problems: view mode from the first to the
// last, and a practice run answering each right at once.
#include "tests/programs/ProgramChecks.h"
#include "tests/programs/bostrain/BostrainFixture.h"

using namespace bostrain_test;

namespace {

class BostrainRunTest : public BostrainFixture {
protected:
    program_test::WholeRun run{b, host, calls, 19};
};

TEST_F(BostrainRunTest, ViewModeShowsAllNineteenProblemsAndReturnsToTheMainMenu) {
    run.ExpectViewModeShowsEveryProblem();
}

TEST_F(BostrainRunTest, APracticeRunWithRightAnswersMarksNineteenCells) { run.ExpectRightAnswersMarkEveryCell(); }

}  // namespace
