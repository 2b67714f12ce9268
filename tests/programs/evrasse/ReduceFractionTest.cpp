// Evrasse's fraction reduction: the library's reduction with the given fraction as markup, and
// the "+"-signed texts left as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/evrasse/EvrasseFixture.h"

using namespace evrasse_test;

namespace {

struct Case {
    float ds, db;
    float yak1, yak;
    float dsAfter, dbAfter;
    const char *a1, *a2, *a3, *tkai1;  // "ﾀ" written as "|"
};

const std::vector<Case> kCases = {
    {-27, 4, -1, 2, -27, 4, "|-27/4|", "-|27/4|", "|-27/4|=-|27/4|", "-27/4"},
    {9, 4, 1, 3, 9, 4, "|9/4|", "|9/4|", "|9/4|", "9/4"},
    {4, -8, -1, 2, -1, 2, "|4/-8|", "-|1/2|", "|4/-8|=-|1/2|", "-1/2"},
    {-8, -27, 1, 2, 8, 27, "|-8/-27|", "|8/27|", "|-8/-27|=|8/27|", "8/27"},
    {16, -2, -1, 1, -8, 1, "|16/-2|", "-8", "|16/-2|=-8", "-8"},
    {-27, -3, 1, 1, 9, 1, "|-27/-3|", "9", "|-27/-3|=9", "9"},
    {25, 25, 1, 1, 1, 1, "|25/25|", "1", "|25/25|=1", "1"},
};

std::string Marked(const char* text) {
    std::string out = text;
    for (char& c : out)
        if (c == '|') c = '\xC0';
    return out;
}

class EvrasseReduceFractionTest : public EvrasseFixture {};

TEST_F(EvrasseReduceFractionTest, ReducesAndLeavesTheSignedTextsAlone) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.ds) + " / " + std::to_string(c.db));
        e.A21_s = "a21";
        e.A31_s = "a31";
        e.FDS1_s = "fds1";
        e.TKAI2_s = "tkai2";
        e.DS = c.ds;
        e.DB = c.db;
        e.ReduceFraction();
        EXPECT_EQ(e.DS1, c.ds);
        EXPECT_EQ(e.DB1, c.db);
        EXPECT_EQ(e.YAK1, c.yak1);
        EXPECT_EQ(e.YAK, c.yak);
        EXPECT_EQ(e.DS, c.dsAfter);
        EXPECT_EQ(e.DB, c.dbAfter);
        EXPECT_EQ(e.A1_s, Marked(c.a1));
        EXPECT_EQ(e.A2_s, Marked(c.a2));
        EXPECT_EQ(e.A3_s, Marked(c.a3));
        EXPECT_EQ(e.TKAI1_s, c.tkai1);
        EXPECT_EQ(e.A_s, c.tkai1);
        EXPECT_EQ(e.A21_s, "a21");
        EXPECT_EQ(e.A31_s, "a31");
        EXPECT_EQ(e.FDS1_s, "fds1");
        EXPECT_EQ(e.TKAI2_s, "tkai2");
    }
}

}  // namespace
