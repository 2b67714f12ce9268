// RND from a Mersenne Twister, with a queue of injected values that tests use to fix the draws.
#include "platform/Random.h"

#include <cmath>

namespace platform {

namespace {

constexpr float kLargestU = 1.0f - 0x1p-24f;

}  // namespace

float Random::RND() {
    if (!injected_.empty()) {
        float u = injected_.front();
        injected_.pop_front();
        return u;
    }
    // The top 24 bits of the 32-bit output, scaled exactly into [0, 1 - 2^-24].
    return static_cast<float>(generator_() >> 8) * 0x1p-24f;
}

void Random::RANDOMIZE(float seed) {
    double whole = std::isfinite(seed) ? std::floor(static_cast<double>(seed)) : 0.0;
    // Wrap into the generator's 32-bit seed, negative seeds included.
    long long wide = static_cast<long long>(std::fmod(whole, 4294967296.0));
    generator_.seed(static_cast<std::uint32_t>(wide));
}

float Random::Draw(float n, float m) {
    return static_cast<float>(std::floor(static_cast<double>(RND()) * n + m));
}

void Random::Inject(const std::vector<float>& values) {
    for (float u : values) injected_.push_back(u >= 0 ? (u > kLargestU ? kLargestU : u) : 0.0f);  // NaN reads as 0
}

}  // namespace platform
