// Saves PNGs of sample figures drawn by the figure and graph library, for looking at them by eye.
//
//   figure_review [dir]     (default out/figures)
//
// One PNG per sample, each a whole screen with a caption in the top row.
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/HeadlessHost.h"
#include "tools/ReviewTool.h"

using namespace platform;

namespace {

struct Sample {
    const char* name;
    const char* caption;
    const char* keys;  // the key script the sample's point entry reads
    std::function<void(Drill&)> draw;
};

// A triangle in pixels, the figure most marks are shown on.
constexpr float kAx = 120, kAy = 560, kBx = 520, kBy = 560, kCx = 220, kCy = 200;

void Segment(Drill& d, float x1, float y1, float x2, float y2, float colour) { d.LINE(x1, y1, x2, y2, colour); }

void Triangle(Drill& d) {
    Segment(d, kAx, kAy, kBx, kBy, 15);
    Segment(d, kBx, kBy, kCx, kCy, 15);
    Segment(d, kCx, kCy, kAx, kAy, 15);
}

void Points(Drill& d, float ax, float ay, float bx, float by) {
    d.AX = ax;
    d.AY = ay;
    d.BX = bx;
    d.BY = by;
}

const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = {
        {"grid", "coordinate grid", "", [](Drill& d) { d.DrawCoordinateGrid(); }},
        {"point_entry", "point entry: A(3,-2), B(-4,5), C(6,6) with labels and list rows",
         "{Right}{Right}{Right}{Down}{Down}{Enter}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Up}{Up}{Up}{Up}{Up}{Up}{Up}"
         "{Enter}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Up}{Enter}",
         [](Drill& d) {
             d.GX = 800;
             d.GY = 340;
             d.KOSUU = 3;
             d.P1 = 0;
             d.HYOUJI = 1;
             d.T_s[11] = "A";
             d.T_s[12] = "B";
             d.T_s[13] = "C";
             d.EnterGridPoints();
         }},
        {"walk", "cursor walk: trail, two marked spots, plotted point P(-6,-3)",
         "{Right}{Right}{Up}{Up}{BS}{Right}{Right}{Right}{Down}{BS}{Down}{Enter}", [](Drill& d) {
             d.XG = -6;
             d.YG = -3;
             d.AAA_s = "P";
             d.CCC2 = 13;
             d.PlotGridPoint();
             d.GX = 800;
             d.GY = 340;
             d.WalkGridCursor();
         }},
        {"graphs", "y=0.5x+2 across the grid; y=0.4x-1 (numbered label) and y=-2x-5 (lifted label) as dots", "",
         [](Drill& d) {
             d.AA = 0.5f;
             d.BB = 2;
             d.AAA_s = "y=0.5x+2";
             d.DrawLineAcrossGrid();
             d.AA = 0.4f;
             d.BB = -1;
             d.KOSUU = 10;
             d.KASANARI = 0;
             d.HYOUJI = 1;
             d.AAA_s = ":y=0.4x-1";
             d.DrawLineAsDots();
             d.AA = -2;
             d.BB = -5;
             d.KOSUU = 8;
             d.KASANARI = 1;
             d.HYOUJI = 0;
             d.AAA_s = "y=-2x-5";
             d.DrawLineAsDots();
         }},
        {"graphs_general", "2x+3y=6 and x=7 (general form), x=-7 (vertical), y=x-3 solid on 0..4", "",
         [](Drill& d) {
             d.DrawCoordinateGrid();
             d.AA = 2;
             d.BB = 3;
             d.CC = 6;
             d.CCC2 = 11;
             d.AAA_s = "2x+3y=6";
             d.DrawGeneralFormLine();
             d.AA = 1;
             d.BB = 0;
             d.CC = 7;
             d.CCC2 = 12;
             d.AAA_s = "";
             d.DrawGeneralFormLine();
             d.CC = -7;
             d.DrawVerticalLine();
             d.AA = 1;
             d.BB = -3;
             d.KOSUU = 0;
             d.DrawLineAsDots();  // one dot; leaves the line's ends for the domain's label
             d.AA1 = 4;
             d.AA2 = 0;
             d.CCC2 = 9;
             d.KASANARI = 0;
             d.HYOUJI = 0;
             d.AAA_s = "y=x-3";
             d.DrawLineOnDomain();
         }},
        {"segment_marks", "arrow, chevrons 1:1 and 1:3, midpoint ticks, right-angle marks", "", [](Drill& d) {
             Triangle(d);
             d.CCC2 = 13;
             d.NAGASA = 12;
             d.ZX = 640;
             d.ZY = 560;
             d.ZX0 = 900;
             d.ZY0 = 300;
             d.DrawArrow();
             Points(d, kAx, kAy, kBx, kBy);
             d.A = d.B = 1;
             d.NAGASA = 8;
             d.HONSU = 2;
             d.DrawChevronMarks();
             Points(d, kBx, kBy, kCx, kCy);
             d.A = 1;
             d.B = 3;
             d.HONSU = 3;
             d.DrawChevronMarks();
             Points(d, kCx, kCy, kAx, kAy);
             d.NAGASA = -0.5f;
             d.HONSU = 2;
             d.DrawMidpointTicks();
             // The height from C onto AB, and from A onto BC.
             Points(d, kAx, kAy, kBx, kBy);
             d.CX = kCx;
             d.CY = kCy;
             d.DrawPerpendicularFoot();
             Segment(d, kCx, kCy, d.EX, d.EY, 10);
             d.ITI = 1;
             d.NAGASA = 14;
             d.DrawRightAngleMark();
             Points(d, kBx, kBy, kCx, kCy);
             d.CX = kAx;
             d.CY = kAy;
             d.DrawPerpendicularFoot();
             Segment(d, kAx, kAy, d.EX, d.EY, 10);
             d.ITI = 1;
             d.DrawRightAngleMark();
         }},
        {"constructions", "angle arcs and a sector, parallel and perpendicular through C, circles, intersection", "",
         [](Drill& d) {
             Triangle(d);
             d.CCC2 = 13;
             d.CCC3 = 9;
             d.NAGASA = 24;
             // The mark runs clockwise on the screen from the direction of Z1 to that of Z2.
             d.ZX0 = kAx;
             d.ZY0 = kAy;
             d.ZX1 = kCx;
             d.ZY1 = kCy;
             d.ZX2 = kBx;
             d.ZY2 = kBy;
             d.HONSU = 2;
             d.DrawAngleMark();
             d.ZX0 = kBx;
             d.ZY0 = kBy;
             d.ZX1 = kAx;
             d.ZY1 = kAy;
             d.ZX2 = kCx;
             d.ZY2 = kCy;
             d.HONSU = 0;
             d.CCC3 = 4;
             d.DrawAngleMark();
             d.CCC2 = 13;
             d.DrawSquareFrame();
             Points(d, 900, 500, 1100, 400);
             Segment(d, d.AX, d.AY, d.BX, d.BY, 15);
             d.CX = 960;
             d.CY = 250;
             d.CCC2 = 11;
             d.DrawParallelThroughPoint();
             d.CCC2 = 12;
             d.DrawPerpendicularThroughPoint();
             Points(d, 900, 500, 1100, 400);
             d.CCC2 = 5;
             d.DD = 40;
             d.DrawCircleThroughTwoPoints();
             Points(d, 900, 500, 1100, 400);
             d.DD = -40;
             d.CCC2 = 3;
             d.DrawCircleThroughTwoPoints();
             // Where the perpendicular through C meets AB.
             Points(d, d.AX1, d.AY1, d.BX1, d.BY1);
             d.CX = 900;
             d.CY = 500;
             d.DX = 1100;
             d.DY = 400;
             d.ComputeLineIntersection();
             if (d.KOUTEN == 1) d.CIRCLE(d.AX2, d.AY2, 4, 15, 1, 0, 0, true);
         }},
        {"lines_through_points", "lines through two points across the square frame; one that misses it is a point at (612, 144)", "",
         [](Drill& d) {
             d.CCC2 = 13;
             d.DrawSquareFrame();
             const float pairs[][4] = {
                 {992, 336, 1008, 304}, {992, 336, 1024, 320}, {900, 200, 900, 260}, {850, 400, 950, 400}, {700, 100, 720, 90},
             };
             float colour = 9;
             for (const auto& p : pairs) {
                 Points(d, p[0], p[1], p[2], p[3]);
                 d.CCC2 = colour++;
                 d.DrawLineThroughTwoPoints();
                 d.CIRCLE(p[0], p[1], 3, 15, 1, 0, 0, true);
                 d.CIRCLE(p[2], p[3], 3, 15, 1, 0, 0, true);
             }
         }},
        {"labels_and_arcs", "labels beyond and beside points, bisector labels, dotted half-ellipses", "", [](Drill& d) {
             Triangle(d);
             d.CCC1 = 15;
             const float corners[][4] = {{kAx, kAy, kBx, kBy}, {kBx, kBy, kCx, kCy}, {kCx, kCy, kAx, kAy}};
             const char* names[] = {"A", "B", "C"};
             for (int i = 0; i < 3; ++i) {
                 d.ZX0 = corners[i][0];
                 d.ZY0 = corners[i][1];
                 d.ZX1 = corners[i][2];
                 d.ZY1 = corners[i][3];
                 d.NAGASA = 20;
                 d.AA_s = names[i];
                 d.CCC1 = 15;
                 d.DrawLabelBeyondPoint();
             }
             d.ZX0 = kAx;
             d.ZY0 = kAy;
             d.ZX1 = kBx;
             d.ZY1 = kBy;
             d.ZX2 = kCx;
             d.ZY2 = kCy;
             d.NAGASA = 56;
             d.ITI = 0;
             d.XITI = 0;
             d.YITI = 4;
             d.AA_s = "40^o";
             d.CCC1 = 9;
             d.DrawBisectorLabel();
             d.ComputeBisectorPoint();
             d.CIRCLE(d.AX, d.AY, 2, 9, 1, 0, 0, true);
             const float beside[][2] = {{700, 300}, {900, 300}, {700, 450}, {900, 450}};
             for (int i = 0; i < 4; ++i) {
                 d.CIRCLE(beside[i][0], beside[i][1], 3, 15, 1, 0, 0, true);
                 d.X = beside[i][0];
                 d.Y = beside[i][1];
                 d.ITI = static_cast<float>(i + 1);
                 d.YITI = i < 2 ? 0 : 1;
                 d.AA_s = "P" + std::to_string(i + 1);
                 d.CCC1 = 13;
                 d.DrawLabelBesidePoint();
             }
             d.CCC2 = 11;
             d.ZX0 = kAx;
             d.ZY0 = kAy;
             d.ZX1 = kBx;
             d.ZY1 = kBy;
             d.TAKASA = -3;
             d.HOUKOU = 0;
             d.HABA = 4;
             d.DrawDottedSemiEllipse();
             d.ZX0 = kBx;
             d.ZY0 = kBy;
             d.ZX1 = kCx;
             d.ZY1 = kCy;
             d.TAKASA = 2;
             d.HOUKOU = 1;
             d.HABA = 5;
             d.DrawDottedSemiEllipse();
             d.ZX0 = 1000;
             d.ZY0 = 200;
             d.ZX1 = 1000;
             d.ZY1 = 500;
             d.TAKASA = 4;
             d.HOUKOU = 0;
             d.HABA = 3;
             d.DrawDottedSemiEllipse();
         }},
    };
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "out/figures";
    std::filesystem::create_directories(dir);
    bool ok = true;
    for (const auto& sample : Samples()) {
        HeadlessHost host(sample.keys);
        LibraryDrill drill(host);
        drill.CLS();
        drill.LOCATE(1, 0);
        drill.PRINT(sample.caption);
        try {
            sample.draw(drill);
        } catch (const KeysExhausted&) {
            std::cerr << "figure_review: " << sample.name << " ran out of keys\n";
            ok = false;
        }
        ok = SaveReview(drill.canvas, dir + "/" + sample.name + ".png", "figure_review") && ok;
    }
    std::cout << "figure_review: PNGs in " << dir << "\n";
    return ok ? 0 : 1;
}
