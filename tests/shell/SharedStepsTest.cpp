// The steps several programs' problem sections share: the random sign.
#include "tests/shell/ShellFixture.h"

namespace {

// A sign takes one random number: the lower half of its range is plus, the upper half minus,
// the largest u included.
TEST_F(ShellTest, DrawSignTakesOneNumberAndSplitsItsRangeInHalves) {
    const struct {
        float u, sign;
    } cases[] = {{0.0f, 1}, {0.4999f, 1}, {0.5f, -1}, {0.9999f, -1}, {1.0f, -1}};
    for (const auto& c : cases) {
        program.random.Inject({c.u});
        EXPECT_EQ(program.DrawSign(), c.sign) << "u " << c.u;
        EXPECT_FALSE(program.random.HasInjected());
    }
}

}  // namespace
