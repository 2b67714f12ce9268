// Fraction reduction as Bostrain runs it: the sign fixed before the zero and denominator-1
// shortcuts, and every text its problems take back, the given fraction in A1$ included.
#include <gtest/gtest.h>

#include <string>

#include "tests/programs/bostrain/BostrainFixture.h"

using namespace bostrain_test;

namespace {

std::string Frac(const std::string& parts) { return Drill::kFractionMark + parts + Drill::kFractionMark; }

class BostrainReductionTest : public BostrainFixture {};

TEST_F(BostrainReductionTest, SignFirstThenShortcutsThenTexts) {
    struct Case {
        float ds, db;
        float outDs, outDb, yak, yak1;
        std::string a1, a2, a21, a3, a31;
        const char *fds1, *tkai1, *tkai2;
    };
    const Case cases[] = {
        // The denominator-1 shortcut keeps the sign of its own numerator, whatever came before.
        {-5, 1, -5, 1, 1, -1, Frac("-5/1"), "-5", "-5", Frac("-5/1") + "=-5", Frac("-5/1") + "=-5", "", "-5", "-5"},
        {5, 1, 5, 1, 1, 1, Frac("5/1"), "5", "+5", Frac("5/1") + "=5", "+" + Frac("5/1") + "=+5", "+", "5", "+5"},
        {0, 7, 0, 1, 1, 1, Frac("0/7"), "0", "+0", Frac("0/7") + "=0", "+" + Frac("0/7") + "=+0", "+", "0", "+0"},
        {0, -7, 0, 1, 1, 1, Frac("0/-7"), "0", "+0", Frac("0/-7") + "=0", "+" + Frac("0/-7") + "=+0", "+", "0", "+0"},
        {3, 7, 3, 7, 3, 1, Frac("3/7"), Frac("3/7"), "+" + Frac("3/7"), Frac("3/7"), "+" + Frac("3/7"), "+", "3/7",
         "+3/7"},
        {-3, 7, -3, 7, 2, -1, Frac("-3/7"), "-" + Frac("3/7"), "-" + Frac("3/7"), Frac("-3/7") + "=-" + Frac("3/7"),
         Frac("-3/7") + "=-" + Frac("3/7"), "", "-3/7", "-3/7"},
        {3, -7, -3, 7, 2, -1, Frac("3/-7"), "-" + Frac("3/7"), "-" + Frac("3/7"), Frac("3/-7") + "=-" + Frac("3/7"),
         Frac("3/-7") + "=-" + Frac("3/7"), "", "-3/7", "-3/7"},
        {-3, -7, 3, 7, 2, 1, Frac("-3/-7"), Frac("3/7"), "+" + Frac("3/7"), Frac("-3/-7") + "=" + Frac("3/7"),
         "+" + Frac("-3/-7") + "=+" + Frac("3/7"), "+", "3/7", "+3/7"},
        {6, 14, 3, 7, 2, 1, Frac("6/14"), Frac("3/7"), "+" + Frac("3/7"), Frac("6/14") + "=" + Frac("3/7"),
         "+" + Frac("6/14") + "=+" + Frac("3/7"), "+", "3/7", "+3/7"},
        {-12, 4, -3, 1, 1, -1, Frac("-12/4"), "-3", "-3", Frac("-12/4") + "=-3", Frac("-12/4") + "=-3", "", "-3", "-3"},
        {2, 2, 1, 1, 1, 1, Frac("2/2"), "1", "+1", Frac("2/2") + "=1", "+" + Frac("2/2") + "=+1", "+", "1", "+1"},
        // No Bostrain problem passes a zero denominator; the fraction has no value, so no
        // result text of the call before (2 over 2) is handed on as an answer.
        {5, 0, 5, 0, 0, 1, Frac("5/0"), "", "", Frac("5/0"), "+" + Frac("5/0"), "+", "", ""},
        {0, 0, 0, 0, 0, 1, Frac("0/0"), "", "", Frac("0/0"), "+" + Frac("0/0"), "+", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ds << " over " << c.db);
        b.DS = c.ds;
        b.DB = c.db;
        b.ReduceFraction();
        EXPECT_EQ(b.DS, c.outDs);
        EXPECT_EQ(b.DB, c.outDb);
        EXPECT_EQ(b.YAK, c.yak);
        EXPECT_EQ(b.YAK1, c.yak1);
        EXPECT_EQ(b.A1_s, c.a1);
        EXPECT_EQ(b.A2_s, c.a2);
        EXPECT_EQ(b.A21_s, c.a21);
        EXPECT_EQ(b.A3_s, c.a3);
        EXPECT_EQ(b.A31_s, c.a31);
        EXPECT_EQ(b.FDS1_s, c.fds1);
        EXPECT_EQ(b.TKAI1_s, c.tkai1);
        EXPECT_EQ(b.TKAI2_s, c.tkai2);
    }
}

}  // namespace
