// Saves PNGs of sample formulas drawn by the display engine, for looking at them by eye.
//
//   formula_review [dir]     (default out/formulas)
//
// One PNG per sample, each a whole screen with the sample in an exercise frame, and all.png
// with every sample on one screen.
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "tools/ReviewTool.h"

using namespace platform;

namespace {

const std::string kFrac = Drill::kFractionMark;
const std::string kBox = Drill::kBoxMark;
const std::string kEnd = Drill::kEndMark;

struct Sample {
    const char* name;
    const char* caption;
    std::function<void(Drill&)> draw;  // draws with the pen's row at the drill's Y
};

// A display text at the pen in the exercise colour.
void Formula(Drill& d, const std::string& text) {
    d.CCC1 = 15;
    d.AA_s = text;
    d.DrawFormula();
}

const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = {
        {"decimal", "text with decimals", [](Drill& d) {
             Formula(d, J("次の計算をしなさい。") + "  (-3.5)+(+1.25)=-2.25");
         }},
        {"root", "roots with overlines", [](Drill& d) {
             Formula(d, "!12" + kEnd + "=2!3" + kEnd + ",  !2" + kEnd + "x+!50" + kEnd + "=6!2" + kEnd + "x");
         }},
        {"big_root", "big root over a fraction", [](Drill& d) {
             Formula(d, "#" + kFrac + "12/25" + kFrac + "=" + kFrac + "2!3" + kEnd + "/5" + kFrac);
         }},
        {"exponent", "exponents", [](Drill& d) {
             Formula(d, "x^2+2^3=(-2)^2*a^3");
         }},
        {"fractions", "stacked fractions of unequal part lengths", [](Drill& d) {
             Formula(d, kFrac + "1/100" + kFrac + "+" + kFrac + "123/4" + kFrac + "-" + kFrac + "12/5" + kFrac +
                            "=" + kFrac + "x+1/2" + kFrac);
         }},
        {"typed_fraction", "typed fractions with roots (answer line)", [](Drill& d) {
             const float row = d.Y;
             d.CCC1 = 15;
             d.A_s = "!2" + kEnd + "/3" + kEnd;
             d.DrawStackedFraction();
             d.X = d.XT + 32;
             d.Y = row;
             d.A_s = "!2/3" + kEnd + "/5" + kEnd;  // a "/" typed after the root sign
             d.DrawStackedFraction();
             d.X = d.XT + 32;
             d.Y = row;
             d.A_s = "-12/5";
             d.DrawSignedStackedFraction();
         }},
        {"boxed", "boxed characters", [](Drill& d) {
             d.HABA = 32;
             d.TATE = 27;
             d.CCC2 = 13;
             d.CCC3 = 4;
             Formula(d, "3+" + kBox + "5=8,  " + kBox + "x" + kBox + "y");
         }},
        {"frames", "formula box, diamond, ellipse, cell box", [](Drill& d) {
             d.CCC1 = 13;
             d.CCC2 = 13;
             d.CCC3 = 4;
             d.TATE = 32;
             d.HABA = 96;
             d.A_s = J("自然数");
             d.DrawFormulaInBox();
             d.X = d.X + 16;
             d.A_s = "!2" + kEnd;
             d.DrawFormulaInDiamond();
             d.X = d.X + 16;
             d.A_s = "-5";
             d.DrawFormulaInEllipse();
             d.X = d.X + 16;
             d.HABA = 5;
             d.TATE = 2;
             d.A_s = J("整数");
             d.DrawTextInCellBox();
         }},
    };
    return samples;
}

// The exercise frame and badge of problem 7 around a sample, as a problem set-up draws them.
void DrawFramed(Drill& d, const Sample& sample) {
    d.CLS();
    d.IM = 7;
    d.ClearWorkArea();
    d.WX1 = 48;
    d.WY1 = 63;
    d.WX2 = 720;
    d.WY2 = 180;
    d.DrawProblemNumberBox();
    d.NROOT = 0;
    d.JYOU = 0;
    d.X = 64;
    d.Y = 120;
    sample.draw(d);
    d.LOCATE(6, 14);
    d.PRINT(sample.caption);
}

bool Save(const Canvas& canvas, const std::string& path) { return SaveReview(canvas, path, "formula_review"); }

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "out/formulas";
    std::filesystem::create_directories(dir);
    bool ok = true;

    for (const auto& sample : Samples()) {
        HeadlessHost host;
        LibraryDrill drill(host);
        DrawFramed(drill, sample);
        ok = Save(drill.canvas, dir + "/" + sample.name + ".png") && ok;
    }

    // The press-any-key box shows only while it waits: take the screen then.
    {
        HeadlessHost host("k");
        LibraryDrill drill(host);
        DrawFramed(drill, Samples()[0]);
        bool saved = false;
        host.onWait = [&](const Canvas& canvas) {
            if (!saved) ok = Save(canvas, dir + "/press_any_key.png") && ok;
            saved = true;
        };
        drill.WaitAnyKeyPrompt();
    }

    // Every sample on one screen.
    {
        HeadlessHost host;
        LibraryDrill drill(host);
        drill.CLS();
        float y = 40;
        for (const auto& sample : Samples()) {
            drill.LOCATE(1, static_cast<int>(y / 16) - 2);
            drill.PRINT(sample.caption);
            drill.X = 16;
            drill.Y = y + 8;
            drill.NROOT = 0;
            drill.JYOU = 0;
            sample.draw(drill);
            y += 84;
        }
        ok = Save(drill.canvas, dir + "/all.png") && ok;
    }

    std::cout << "formula_review: PNGs in " << dir << "\n";
    return ok ? 0 : 1;
}
