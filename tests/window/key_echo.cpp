// A real window with a known picture that echoes every key it receives: the real-window test
// types into it and checks the log and the screen; the benchmarks time and measure it.
//
// Usage: key_echo LOG
// LOG gets "probe edge|middle X Y R G B" lines (canvas pixels and the colours they must show on
// screen), then
// "ready", then one "key CODE" line per key, each flushed at once. Closing the window ends it
// with status 0.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "platform/Palette.h"
#include "platform/Runtime.h"
#include "platform/SdlHost.h"

using namespace platform;

namespace {

struct Box {
    float x1, y1, x2, y2;
    int colour;
};

// Boxes of distinct colours in the corners and the middle, so placement, scale and crisp edges
// show wherever they are looked at.
constexpr Box kBoxes[] = {
    {0, 0, 159, 89, 4},         // top left, touching the canvas edges
    {1120, 590, 1279, 679, 2},  // bottom right, touching the canvas edges
    {600, 300, 679, 379, 13},   // middle
    {1000, 60, 1099, 159, 9},   // top right
};

// A cursor dot that blinks while no key comes, as the answer line's does.
constexpr float kDotX = 200, kDotY = 500;

const char* const kFunctionKeyTexts[12] = {"\\", "^", "!", "@", "[", "]", "&", "%", "'", "$", "?", "~"};

void DrawPattern(Runtime& rt) {
    rt.CLS();
    for (const Box& b : kBoxes) rt.LINE(b.x1, b.y1, b.x2, b.y2, b.colour, Shape::FilledBox);
    rt.SYMBOL(200, 40, 2, 2, 15, J("キーを押して下さい"));
}

void WriteProbe(std::ofstream& log, const char* kind, const Canvas& canvas, int x, int y) {
    if (x < 0 || y < 0 || x >= kCanvasWidth || y >= kCanvasHeight) return;
    const Rgb& c = kPalette[canvas.At(x, y)];
    log << "probe " << kind << ' ' << x << ' ' << y << ' ' << int(c.r) << ' ' << int(c.g) << ' ' << int(c.b) << '\n';
}

// Each box's corner pixels and the pixels diagonally outside them, where a blurred or shifted
// edge shows, and its middle, which keeps its colour at any scale.
void WriteProbes(std::ofstream& log, const Canvas& canvas) {
    for (const Box& b : kBoxes) {
        const int x1 = int(b.x1), y1 = int(b.y1), x2 = int(b.x2), y2 = int(b.y2);
        WriteProbe(log, "edge", canvas, x1, y1);
        WriteProbe(log, "edge", canvas, x2, y2);
        WriteProbe(log, "edge", canvas, x1 - 1, y1 - 1);
        WriteProbe(log, "edge", canvas, x2 + 1, y2 + 1);
        WriteProbe(log, "middle", canvas, (x1 + x2) / 2, (y1 + y2) / 2);
    }
    log << "ready" << std::endl;
}

[[noreturn]] void EchoKeys(Runtime& rt, std::ofstream& log) {
    for (int count = 0;; ++count) {
        auto dot = [&](int colour) { rt.CIRCLE(kDotX, kDotY, 4, colour, 1, 0, 0, true); };
        std::string key;
        while (key.empty()) key = rt.BlinkCursorForKey([&] { dot(15); }, [&] { dot(0); });
        const int code = static_cast<unsigned char>(key[0]);
        log << "key " << code << std::endl;
        rt.LINE(200, 560, 1000, 620, 0, Shape::FilledBox);
        rt.SYMBOL(240, 560, 2, 2, 14, J("コード") + STR(float(code)));
        rt.LOCATE(20 + count % 12 * 5, 37 + count / 12 % 4);
        rt.PRINT(STR(float(code)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: key_echo LOG\n");
        return 2;
    }
    std::ofstream log(argv[1]);
    try {
        SdlHost host;
        Runtime rt(host);
        host.SetTitle(J("key_echo キー確認"));
        for (int n = 1; n <= 12; ++n) rt.KEY(n, kFunctionKeyTexts[n - 1]);
        DrawPattern(rt);
        WriteProbes(log, rt.canvas);
        EchoKeys(rt, log);
    } catch (const WindowClosed&) {
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "key_echo: %s\n", e.what());
        return 1;
    }
}
