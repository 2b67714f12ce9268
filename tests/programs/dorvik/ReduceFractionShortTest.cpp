// Dorvik's short fraction reduction: the reduced value and its answer text, and what it leaves
// alone.
#include <string>
#include <vector>

#include "tests/programs/dorvik/DorvikFixture.h"

using namespace platform;

namespace {

struct Case {
    float ds, db;
    float yak1, yak;
    float dsAfter, dbAfter;
    const char *a1, *a2, *a3, *tkai1;  // "ﾀ" written as "|"
};

const std::vector<Case> kCases = {
    {6, 14, 1, 2, 3, 7, "|6/14|", "|3/7|", "|6/14|=|3/7|", "3/7"},
    {-6, 14, -1, 2, -3, 7, "|-6/14|", "-|3/7|", "|-6/14|=-|3/7|", "-3/7"},
    {3, 7, 1, 3, 3, 7, "|3/7|", "|3/7|", "|3/7|", "3/7"},
    {-3, 7, -1, 3, -3, 7, "|-3/7|", "-|3/7|", "|-3/7|", "-3/7"},
    {3, -7, -1, 2, -3, 7, "|3/-7|", "-|3/7|", "|3/-7|=-|3/7|", "-3/7"},
    {-6, -4, 1, 2, 3, 2, "|-6/-4|", "|3/2|", "|-6/-4|=|3/2|", "3/2"},
    {-6, 3, -1, 1, -2, 1, "|-6/3|", "-2", "|-6/3|=-2", "-2"},
    {-5, 1, -1, 1, -5, 1, "|-5/1|", "-5", "|-5/1|=-5", "-5"},
    {7, 7, 1, 1, 1, 1, "|7/7|", "1", "|7/7|=1", "1"},
    {0, 7, 1, 1, 0, 1, "|0/7|", "0", "|0/7|=0", "0"},
    {0, -7, 1, 1, 0, 1, "|0/-7|", "0", "|0/-7|=0", "0"},
    // A zero denominator has no value: the fraction as given, no result, nothing accepted.
    {5, 0, 1, 0, 5, 0, "|5/0|", "", "|5/0|", ""},
    {-5, 0, 1, 0, -5, 0, "|-5/0|", "", "|-5/0|", ""},
};

std::string Marked(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '|') c = '\xC0';
    return out;
}

}  // namespace

TEST_F(DorvikTest, ReduceFractionShortTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.ds) + " / " + std::to_string(c.db));
        d.DS = c.ds;
        d.DB = c.db;
        d.TKAI2_s = "kept";
        d.X1 = d.X2 = d.X3 = 99;
        d.ReduceFractionShort();
        EXPECT_EQ(d.DS1, c.ds);
        EXPECT_EQ(d.DB1, c.db);
        EXPECT_EQ(d.YAK1, c.yak1);
        EXPECT_EQ(d.YAK, c.yak);
        EXPECT_EQ(d.DS, c.dsAfter);
        EXPECT_EQ(d.DB, c.dbAfter);
        EXPECT_EQ(d.A1_s, Marked(c.a1));
        EXPECT_EQ(d.A2_s, Marked(c.a2));
        EXPECT_EQ(d.A3_s, Marked(c.a3));
        EXPECT_EQ(d.TKAI1_s, c.tkai1);
        EXPECT_EQ(d.A_s, c.tkai1);
        EXPECT_EQ(d.TKAI2_s, "kept");
        if (c.db == 0 || c.db == 1) {
            EXPECT_EQ(d.X3, 99) << "the divisor was worked out for a denominator of 0 or 1";
        }
    }
}
