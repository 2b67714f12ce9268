// Fraction reduction: lowest terms with the sign on the numerator, and every text built from it.
#include "tests/answer/AnswerFixture.h"

namespace {

class ReduceFractionTest : public AnswerTest {};

const std::string f = Drill::kFractionMark;
std::string Frac(const char* parts) { return f + parts + f; }

TEST_F(ReduceFractionTest, WorkedCalls) {
    struct Case {
        float ds, db;
        float outDs, outDb, yak, yak1, x3;  // x3 -1: left as an earlier call left it
        const char *dsText, *dbText, *ds1Text, *db1Text, *fds1;
        std::string a2, a21, a3, a31;
        const char *tkai1, *tkai2;
    };
    const Case cases[] = {
        {3, 4, 3, 4, 3, 1, 1, "3", "4", "3", "4", "+", Frac("3/4"), "+" + Frac("3/4"), Frac("3/4"),
         "+" + Frac("3/4"), "3/4", "+3/4"},
        {6, 8, 3, 4, 2, 1, 2, "3", "4", "6", "8", "+", Frac("3/4"), "+" + Frac("3/4"),
         Frac("6/8") + "=" + Frac("3/4"), "+" + Frac("6/8") + "=+" + Frac("3/4"), "3/4", "+3/4"},
        {6, -4, -3, 2, 2, -1, 2, "3", "2", "6", "-4", "", "-" + Frac("3/2"), "-" + Frac("3/2"),
         Frac("6/-4") + "=-" + Frac("3/2"), Frac("6/-4") + "=-" + Frac("3/2"), "-3/2", "-3/2"},
        {-3, 4, -3, 4, 2, -1, 1, "3", "4", "-3", "4", "", "-" + Frac("3/4"), "-" + Frac("3/4"),
         Frac("-3/4") + "=-" + Frac("3/4"), Frac("-3/4") + "=-" + Frac("3/4"), "-3/4", "-3/4"},
        {-3, -4, 3, 4, 2, 1, 1, "3", "4", "-3", "-4", "+", Frac("3/4"), "+" + Frac("3/4"),
         Frac("-3/-4") + "=" + Frac("3/4"), "+" + Frac("-3/-4") + "=+" + Frac("3/4"), "3/4", "+3/4"},
        {12, 4, 3, 1, 1, 1, 4, "3", "1", "12", "4", "+", "3", "+3", Frac("12/4") + "=3",
         "+" + Frac("12/4") + "=+3", "3", "+3"},
        {-12, 4, -3, 1, 1, -1, 4, "3", "1", "-12", "4", "", "-3", "-3", Frac("-12/4") + "=-3",
         Frac("-12/4") + "=-3", "-3", "-3"},
        {5, 1, 5, 1, 1, 1, -1, "5", "1", "5", "1", "+", "5", "+5", Frac("5/1") + "=5", "+" + Frac("5/1") + "=+5",
         "5", "+5"},
        {-5, 1, -5, 1, 1, -1, -1, "5", "1", "-5", "1", "", "-5", "-5", Frac("-5/1") + "=-5",
         Frac("-5/1") + "=-5", "-5", "-5"},
        {5, -1, -5, 1, 1, -1, 1, "5", "1", "5", "-1", "", "-5", "-5", Frac("5/-1") + "=-5",
         Frac("5/-1") + "=-5", "-5", "-5"},
        {0, 7, 0, 1, 1, 1, 7, "0", "1", "0", "7", "+", "0", "+0", Frac("0/7") + "=0", "+" + Frac("0/7") + "=+0",
         "0", "+0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ds << " over " << c.db);
        drill.X3 = 99;
        drill.DS = c.ds;
        drill.DB = c.db;
        drill.ReduceFraction();
        EXPECT_EQ(drill.DS, c.outDs);
        EXPECT_EQ(drill.DB, c.outDb);
        EXPECT_EQ(drill.E1, c.outDs);
        EXPECT_EQ(drill.E2, c.outDb);
        EXPECT_EQ(drill.DS1, c.ds);
        EXPECT_EQ(drill.DB1, c.db);
        EXPECT_EQ(drill.YAK, c.yak);
        EXPECT_EQ(drill.YAK1, c.yak1);
        EXPECT_EQ(drill.X3, c.x3 == -1 ? 99 : c.x3);
        EXPECT_EQ(drill.DS_s, c.dsText);
        EXPECT_EQ(drill.DB_s, c.dbText);
        EXPECT_EQ(drill.DS1_s, c.ds1Text);
        EXPECT_EQ(drill.DB1_s, c.db1Text);
        EXPECT_EQ(drill.FDS1_s, c.fds1);
        EXPECT_EQ(drill.A1_s, f + c.ds1Text + "/" + c.db1Text + f);  // the given fraction, signs as given
        EXPECT_EQ(drill.A2_s, c.a2);
        EXPECT_EQ(drill.A21_s, c.a21);
        EXPECT_EQ(drill.A3_s, c.a3);
        EXPECT_EQ(drill.A31_s, c.a31);
        EXPECT_EQ(drill.TKAI1_s, c.tkai1);
        EXPECT_EQ(drill.TKAI2_s, c.tkai2);
        EXPECT_EQ(drill.A_s, drill.TKAI2_s);
    }
}

// Leaving the signed forms changes nothing else: every other result is the full reduction's, and
// A_s ends as the plain answer.
TEST_F(ReduceFractionTest, SignedFormsLeftAsTheyWere) {
    platform::HeadlessHost fullHost;
    AnswerDrill full(fullHost);
    const std::pair<float, float> fractions[] = {{6, 8}, {3, 4}, {-3, -4}, {6, -4}, {-12, 4}, {5, 1}, {0, 7}, {5, 0}};
    for (const auto& [ds, db] : fractions) {
        SCOPED_TRACE(testing::Message() << ds << " over " << db);
        full.DS = drill.DS = ds;
        full.DB = drill.DB = db;
        full.ReduceFraction();
        drill.A21_s = "a21";
        drill.A31_s = "a31";
        drill.FDS1_s = "fds1";
        drill.TKAI2_s = "tkai2";
        drill.ReduceFraction(Drill::SignedForms::Leave);
        EXPECT_EQ(drill.A21_s, "a21");
        EXPECT_EQ(drill.A31_s, "a31");
        EXPECT_EQ(drill.FDS1_s, "fds1");
        EXPECT_EQ(drill.TKAI2_s, "tkai2");
        EXPECT_EQ(drill.A_s, drill.TKAI1_s);
        EXPECT_EQ(drill.DS, full.DS);
        EXPECT_EQ(drill.DB, full.DB);
        EXPECT_EQ(drill.DS1, full.DS1);
        EXPECT_EQ(drill.DB1, full.DB1);
        EXPECT_EQ(drill.E1, full.E1);
        EXPECT_EQ(drill.E2, full.E2);
        EXPECT_EQ(drill.YAK, full.YAK);
        EXPECT_EQ(drill.YAK1, full.YAK1);
        EXPECT_EQ(drill.LEM, full.LEM);
        EXPECT_EQ(drill.DS_s, full.DS_s);
        EXPECT_EQ(drill.DB_s, full.DB_s);
        EXPECT_EQ(drill.DS1_s, full.DS1_s);
        EXPECT_EQ(drill.DB1_s, full.DB1_s);
        EXPECT_EQ(drill.A1_s, full.A1_s);
        EXPECT_EQ(drill.A2_s, full.A2_s);
        EXPECT_EQ(drill.A3_s, full.A3_s);
        EXPECT_EQ(drill.TKAI1_s, full.TKAI1_s);
    }
}

TEST_F(ReduceFractionTest, ZeroDenominatorDividesNothingAndAcceptsNothing) {
    drill.A2_s = "old";
    drill.DS = 5;
    drill.DB = 0;
    drill.ReduceFraction();
    EXPECT_EQ(drill.YAK, 0);
    EXPECT_EQ(drill.YAK1, 1);
    EXPECT_EQ(drill.DS, 5);
    EXPECT_EQ(drill.DB, 0);
    EXPECT_EQ(drill.DS_s, "5");
    EXPECT_EQ(drill.DB_s, "0");
    EXPECT_EQ(drill.FDS1_s, "+");
    // A fraction without a value leaves no answer text that could be accepted.
    EXPECT_EQ(drill.A1_s, Frac("5/0"));
    EXPECT_EQ(drill.A2_s, "");
    EXPECT_EQ(drill.A3_s, Frac("5/0"));
    EXPECT_EQ(drill.TKAI1_s, "");
    EXPECT_EQ(drill.TKAI2_s, "");
}

TEST_F(ReduceFractionTest, RemainderAndDivisor) {
    struct Remainder {
        float a, b, r;
    };
    for (const Remainder& c : {Remainder{7, 2, 1}, {-7, 2, 1}, {7, -2, -1}, {-7, -2, -1}, {0, 5, 0}})
        EXPECT_EQ(Drill::FloorRemainder(c.a, c.b), c.r) << c.a << " mod " << c.b;

    struct Divisor {
        float ds, db, x3;
    };
    for (const Divisor& c : {Divisor{6, 8, 2}, {0, 7, 7}, {9, 0, 9}, {6, -4, -2}, {1071, 462, 21}}) {
        drill.DS = c.ds;
        drill.DB = c.db;
        drill.GcdLcm();
        EXPECT_EQ(drill.X3, c.x3) << c.ds << ", " << c.db;
        EXPECT_EQ(drill.X2, 0);
    }
}

}  // namespace
