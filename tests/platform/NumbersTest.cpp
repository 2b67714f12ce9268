#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "platform/Errors.h"
#include "platform/Numbers.h"

using namespace platform;

TEST(NumbersTest, IntIsFloorAndChsNegates) {
    const struct {
        float x, whole;
    } cases[] = {{2.5f, 2}, {-2.5f, -3}, {-3, -3}, {0.999f, 0}, {-0.001f, -1}, {7, 7}};
    for (const auto& c : cases) EXPECT_EQ(INT(c.x), c.whole) << c.x;
    EXPECT_EQ(CHS(2.5f), -2.5f);
    EXPECT_EQ(CHS(-4), 4);
}

TEST(NumbersTest, XyRaisesToAPower) {
    const struct {
        float base, power, result;
    } cases[] = {
        {2, 3, 8},          {-2, 3, -8},         {-2, 2, 4},          {-1.5f, 2, 2.25f}, {4, 0.5f, 2},
        {0, 0, 1},          {0, 2, 0},           {2, -1, 0.5f},       {10, 3, 1000},     {10, 0, 1},
        // Powers of ten are the float nearest the decimal, as the literal gives it.
        {10, -1, 0.1f},     {10, -2, 0.01f},     {10, -3, 0.001f},    {10, -7, 1e-7f},   {10, 10, 1e10f},
    };
    for (const auto& c : cases) EXPECT_EQ(XY(c.base, c.power), c.result) << c.base << " ^ " << c.power;
}

TEST(NumbersTest, FaultsRaiseTheRuntimeError) {
    EXPECT_THROW(XY(-8, 1.0f / 3.0f), RuntimeError);
    EXPECT_THROW(XY(0, -1), RuntimeError);
    EXPECT_THROW(XY(10, 40), RuntimeError);
    EXPECT_THROW(XY(2, 200), RuntimeError);
    EXPECT_THROW(MOD(5, 0), RuntimeError);
    EXPECT_THROW(MOD(-5, -0.0f), RuntimeError);
    EXPECT_THROW(DIV(1, 0), RuntimeError);
    EXPECT_THROW(DIV(FLT_MAX, 0.5f), RuntimeError);
    EXPECT_THROW(Checked(INFINITY), RuntimeError);
    EXPECT_THROW(Checked(NAN), RuntimeError);
    EXPECT_EQ(Checked(-2.5f), -2.5f);
    EXPECT_EQ(DIV(1, 4), 0.25f);
}

TEST(NumbersTest, ModTakesTheSignOfTheDivisor) {
    const struct {
        float a, b, rest;
    } cases[] = {{7, 3, 1}, {-7, 3, 2}, {7, -3, -2}, {-7, -3, -1}, {6, 3, 0}, {7.5f, 2, 1.5f}, {0, 5, 0}};
    for (const auto& c : cases) EXPECT_EQ(MOD(c.a, c.b), c.rest) << c.a << " mod " << c.b;
}

TEST(NumbersTest, SwapExchangesNumbersAndTexts) {
    float a = 1, b = 2;
    SWAP(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    std::string s = "x", t = "long text";
    SWAP(s, t);
    EXPECT_EQ(s, "long text");
    EXPECT_EQ(t, "x");
}
