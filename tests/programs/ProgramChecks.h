#pragma once
// Checks that hold for any drill program, headless: a one-field answer key, and whole runs through
// the shell (view mode over every problem, a practice run answering each right at once).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "platform/Text.h"
#include "shell/Drill.h"

namespace program_test {

// True when the answer typed is marked right.
inline bool Accepts(Drill& drill, const std::string& typed) {
    drill.AINP_s = typed;
    drill.CompareAnswer();
    return drill.FF == 2;
}

// One answer field: SKAI$ and TKAI1$ accepted, the third accepted text empty, the wrong forms not
// accepted.
inline void ExpectOneFieldAnswerKey(Drill& drill, const std::string& skai, const std::string& tkai1,
                                    const std::vector<const char*>& wrong) {
    EXPECT_EQ(drill.KOTAE_SU, 1);
    EXPECT_EQ(drill.SKAI_s, skai);
    EXPECT_EQ(drill.TKAI1_s, tkai1);
    EXPECT_EQ(drill.TKAI2_s, "");
    EXPECT_TRUE(Accepts(drill, skai));
    if (!tkai1.empty()) {
        EXPECT_TRUE(Accepts(drill, tkai1));
    }
    for (const char* typed : wrong) EXPECT_FALSE(Accepts(drill, typed)) << typed;
}

// An accepted text as the learner types it stacked: its sign, then F1, the denominator, Enter,
// the numerator, Enter. A text without "/" is typed as it stands.
struct Answer {
    std::string sign, numerator, denominator;
    bool fraction = false;

    explicit Answer(const std::string& text) {
        std::string rest = text;
        if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
            sign = rest.substr(0, 1);
            rest = rest.substr(1);
        }
        const size_t bar = rest.find('/');
        fraction = bar != std::string::npos;
        numerator = fraction ? rest.substr(0, bar) : rest;
        if (fraction) denominator = rest.substr(bar + 1);
    }
    // The same digits with one of them typed outside the fraction: a mixed number where the
    // numerator has a digit to spare (1 and 3/7 for 13/7), else a number after the fraction.
    Answer Split(std::string& before, std::string& after) const {
        Answer inside = *this;
        if (numerator.size() > 1) {
            before = numerator.substr(0, 1);
            inside.numerator = numerator.substr(1);
        } else if (denominator.size() > 1) {
            after = denominator.substr(denominator.size() - 1);
            inside.denominator = denominator.substr(0, denominator.size() - 1);
        } else {
            before = "1";
        }
        return inside;
    }
    // The keys that type it, with before and after typed against a fraction, and Enter.
    std::string Keys(const std::string& before = "", const std::string& after = "") const {
        std::string keys = sign + before;
        if (fraction)
            keys += "{F1}" + denominator + "{Enter}" + numerator + "{Enter}";
        else
            keys += numerator;
        return keys + after + "{Enter}";
    }
};

// A program run whole through the shell, with its drawing recorded.
class WholeRun {
public:
    WholeRun(Drill& drill, platform::HeadlessHost& host, const std::vector<platform::DrawCall>& calls, int problems)
        : drill_(drill), host_(host), calls_(calls), count_(problems) {
        drill_.TimeOfDay = [] { return std::string("10:20:30"); };
        drill_.onAnswerDriver = [this] { entered_.push_back(drill_.IM); };
    }

    // "2" and Enter at every problem: each is shown once, in order, and the main menu comes back.
    void ExpectViewModeShowsEveryProblem() {
        std::string script = "2";
        for (int i = 0; i < count_; ++i) script += "{Enter}";
        host_.SetScript(script);
        EXPECT_EQ(drill_.Run(), Drill::RunEnd::KeysExhausted);
        EXPECT_EQ(entered_, OneToCount());
        EXPECT_EQ(drill_.place.where, Drill::Place::MainMenu);
        EXPECT_EQ(drill_.FMIRU, 0);
        EXPECT_EQ(Count("Enterキーを押す", 576), count_);
    }

    // A practice run from problem 1 typing each first accepted answer: every answer right at once,
    // every cell of the progress bar circled, and the last problem's menu rather than the error trap.
    void ExpectRightAnswersMarkEveryCell() {
        std::vector<float> verdicts;
        drill_.onAnswerDriver = [&] {
            entered_.push_back(drill_.IM);
            if (static_cast<int>(entered_.size()) > count_) return;  // a second round ends for want of keys
            for (char key : drill_.SKAI_s) drill_.keys.Push(static_cast<unsigned char>(key));
            drill_.keys.Push('\r');
            if (drill_.IM < count_) drill_.keys.Push('2');
        };
        drill_.onVerdict = [&] { verdicts.push_back(drill_.FF); };
        host_.SetScript("11{Enter}");
        EXPECT_EQ(drill_.Run(), Drill::RunEnd::KeysExhausted);
        EXPECT_EQ(entered_, OneToCount());
        EXPECT_EQ(verdicts, std::vector<float>(static_cast<size_t>(count_), 2));
        EXPECT_EQ(drill_.place.where, Drill::Place::LastProblemMenu) << "the last problem's menu, not the error trap";
        EXPECT_EQ(Count("○", 18), count_);
        EXPECT_EQ(Count("×", 18), 0);
        for (int n = 1; n <= count_; ++n) EXPECT_EQ(drill_.SFU[static_cast<size_t>(n)], 1) << n;
    }

private:
    int Count(const std::string& utf8, float y) const {
        return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const platform::DrawCall& c) {
            return c.kind == platform::DrawCall::Symbol && c.y1 == y && platform::ToUtf8(c.text) == utf8;
        }));
    }
    std::vector<float> OneToCount() const {
        std::vector<float> n;
        for (int i = 1; i <= count_; ++i) n.push_back(static_cast<float>(i));
        return n;
    }

    Drill& drill_;
    platform::HeadlessHost& host_;
    const std::vector<platform::DrawCall>& calls_;
    int count_;
    std::vector<float> entered_;  // IM at every entry into the answer driver
};

}  // namespace program_test
