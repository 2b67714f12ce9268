#include <gtest/gtest.h>

#include <cmath>

#include "platform/Random.h"

using namespace platform;

namespace {

constexpr float kLargestU = 1.0f - 0x1p-24f;

std::vector<float> Take(Random& random, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(random.RND());
    return values;
}

}  // namespace

TEST(RandomTest, RndStaysOnTheGridBelowOne) {
    Random random;
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        float u = random.RND();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, kLargestU);
        ASSERT_EQ(u * 0x1p24f, std::floor(u * 0x1p24f)) << u;
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(RandomTest, RandomizeRepeatsTheSequenceOfAWholeSeed) {
    Random a, b;
    a.RANDOMIZE(5);
    b.RANDOMIZE(5.7f);
    EXPECT_EQ(Take(a, 20), Take(b, 20));
    a.RANDOMIZE(6);
    b.RANDOMIZE(5);
    EXPECT_NE(Take(a, 20), Take(b, 20));
    a.RANDOMIZE(-3);
    b.RANDOMIZE(-3);
    EXPECT_EQ(Take(a, 5), Take(b, 5));
}

TEST(RandomTest, InjectedValuesComeFirstClampedThenTheGeneratorGoesOn) {
    Random plain, injected;
    plain.RANDOMIZE(42);
    injected.RANDOMIZE(42);
    injected.Inject({0.25f, 1.0f, -0.5f, 2.0f, NAN});
    injected.RANDOMIZE(42);  // seeding keeps the injected values
    EXPECT_TRUE(injected.HasInjected());
    EXPECT_EQ(Take(injected, 5), (std::vector<float>{0.25f, kLargestU, 0, kLargestU, 0}));
    EXPECT_FALSE(injected.HasInjected());
    EXPECT_EQ(Take(injected, 10), Take(plain, 10));
}

TEST(RandomTest, DrawNeverReachesMPlusN) {
    const struct {
        float u, n, m, drawn;
    } cases[] = {
        {kLargestU, 25, 11, 35},  // in float, u * 25 + 11 would round up to 36
        {kLargestU, 9, 1, 9},
        {0, 25, 11, 11},
        {0.5f, 9, 1, 5},
        {0.5f, 10, -5, 0},
        {kLargestU, 19, -9, 9},
    };
    for (const auto& c : cases) {
        Random random;
        random.Inject({c.u});
        EXPECT_EQ(random.Draw(c.n, c.m), c.drawn) << c.u << " * " << c.n << " + " << c.m;
    }
}
