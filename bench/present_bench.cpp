// What one present costs the window host: composite the canvas and its text layer, compare with
// the picture on screen, convert the changed rows to the window's pixels at the window's scale and
// hand them to the display. Runs in a real window when DISPLAY is set (e.g. under Xvfb); else on
// SDL's offscreen driver, whose 1024x768 display makes every present take the shrinking path.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/Canvas.h"
#include "platform/SdlHost.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// A practice screen's worth of drawing: a frame, a row of boxes, lines of Japanese text, and on
// the text layer a run counter and a line of text (the drills use the text layer that lightly).
void DrawBusyScreen(Canvas& canvas, int colour) {
    canvas.Line(0, 0, kCanvasWidth - 1, kCanvasHeight - 1, colour, Shape::FilledBox);
    canvas.Line(16, 54, kCanvasWidth - 17, kCanvasHeight - 17, 15, Shape::Box);
    for (int i = 0; i < 10; ++i) canvas.Line(40 + i * 120, 100, 140 + i * 120, 160, i + 2, Shape::FilledBox);
    for (int i = 0; i < 8; ++i) canvas.Symbol(40, 200 + 40 * i, 2, 2, 13, J("次の計算をしなさい。（－３）＋（＋５）"));
    canvas.Locate(150, 1);
    canvas.PrintUsing("##", 12);
    canvas.Locate(0, kTextRows - 1);
    canvas.Print(std::string(kTextColumns - 1, 'A'));
}

// A busy screen already on show, for the benchmarks of what follows it.
struct ShownScreen {
    ShownScreen() {
        DrawBusyScreen(canvas, 0);
        host.Present(canvas);
    }
    SdlHost host;
    Canvas canvas;
};

// Every pixel changes: the whole canvas is drawn and sent.
void BM_PresentFullCanvas(benchmark::State& state) {
    SdlHost host;
    Canvas canvas;
    int colour = 1;
    for (auto _ : state) {
        state.PauseTiming();
        colour = colour == 1 ? 8 : 1;
        DrawBusyScreen(canvas, colour);
        state.ResumeTiming();
        host.Present(canvas);
    }
}
BENCHMARK(BM_PresentFullCanvas)->Unit(benchmark::kMillisecond);

// A typed key: one glyph appears on the answer line.
void BM_PresentOneKey(benchmark::State& state) {
    ShownScreen screen;
    int column = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (column == 38) {
            screen.canvas.Line(496, 560, 1120, 630, 0, Shape::FilledBox);
            column = 0;
        }
        screen.canvas.Symbol(496 + 16 * column++, 576, 1, 1, 15, J("５"));
        state.ResumeTiming();
        screen.host.Present(screen.canvas);
    }
}
BENCHMARK(BM_PresentOneKey)->Unit(benchmark::kMicrosecond);

// One half of the answer line's cursor blink: the dot appears or goes.
void BM_PresentBlink(benchmark::State& state) {
    ShownScreen screen;
    int colour = 15;
    for (auto _ : state) {
        screen.canvas.Circle(504, 584, 4, colour, 1, 0, 0, true);
        colour = 15 - colour;
        screen.host.Present(screen.canvas);
    }
}
BENCHMARK(BM_PresentBlink)->Unit(benchmark::kMicrosecond);

// A drawing that leaves the picture as it was: the dot drawn and erased between two presents, so
// the canvas is marked changed but the rows compare equal; nothing is sent.
void BM_PresentUnchanged(benchmark::State& state) {
    ShownScreen screen;
    for (auto _ : state) {
        screen.canvas.Circle(504, 584, 4, 15, 1, 0, 0, true);
        screen.canvas.Circle(504, 584, 4, 0, 1, 0, 0, true);
        screen.host.Present(screen.canvas);
    }
}
BENCHMARK(BM_PresentUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
