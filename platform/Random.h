#pragma once
// The random numbers of the drills: RND gives u with 0 <= u <= 1 - 2^-24. Tests inject the
// sequence of u values that the next draws return.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace platform {

class Random {
public:
    float RND();
    void RANDOMIZE(float seed);
    // INT(RND * n + m), evaluated in double so that it never reaches m + n.
    float Draw(float n, float m);

    // The next draws return these values (each clamped to [0, 1 - 2^-24]); then the generator goes on.
    void Inject(const std::vector<float>& values);
    bool HasInjected() const { return !injected_.empty(); }

private:
    std::mt19937 generator_{1};
    std::deque<float> injected_;
};

}  // namespace platform
