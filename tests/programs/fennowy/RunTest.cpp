// Fennowy through the shell, headless: view mode over all sixteen problems, and a practice run
// that answers each of them right at once.
#include "tests/programs/ProgramChecks.h"
#include "tests/programs/fennowy/FennowyFixture.h"

using namespace fennowy_test;

namespace {

class FennowyRunTest : public FennowyFixture {
protected:
    program_test::WholeRun run{f, host, calls, 16};
};

TEST_F(FennowyRunTest, ViewModeShowsAllSixteenProblemsAndReturnsToTheMainMenu) {
    run.ExpectViewModeShowsEveryProblem();
}

TEST_F(FennowyRunTest, APracticeRunWithRightAnswersMarksSixteenCells) { run.ExpectRightAnswersMarkEveryCell(); }

}  // namespace
