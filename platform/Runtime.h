#pragma once
// The runtime operations the drill routines call, under the runtime's own names, over one
// canvas, key queue, random generator and host. The drill state derives from it.
#include <string>
#include <utility>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Errors.h"
#include "platform/Host.h"
#include "platform/Keys.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace platform {

class Runtime {
public:
    explicit Runtime(Host& host) : host(host) {}
    virtual ~Runtime() = default;

    // Drawing.
    void LINE(float x1, float y1, float x2, float y2, int colour, Shape shape = Shape::Line,
              int style = kSolid, int fill = kNoFill) {
        canvas.Line(x1, y1, x2, y2, colour, shape, style, fill);
    }
    void LINE_STEP(float x1, float y1, float dx, float dy, int colour, Shape shape = Shape::Line,
                   int style = kSolid, int fill = kNoFill) {
        canvas.Line(x1, y1, x1 + dx, y1 + dy, colour, shape, style, fill);
    }
    void LINE_FROM_LAST(float x2, float y2, int colour, int style = kSolid) {
        canvas.LineFromLast(x2, y2, colour, style);
    }
    void POINT(float x, float y) { canvas.Point(x, y); }
    void CIRCLE(float x, float y, float r, int colour, float aspect = 1, float start = 0, float end = 0,
                bool filled = false, int fill = kNoFill) {
        canvas.Circle(x, y, r, colour, aspect, start, end, filled, fill);
    }
    void CONNECT(float x0, float y0, const std::vector<std::pair<float, float>>& steps, int colour,
                 bool paint = false, int fill = kNoFill) {
        canvas.Connect(x0, y0, steps, colour, paint, fill);
    }
    void SYMBOL(float x, float y, float sx, float sy, int colour, const std::string& text) {
        canvas.Symbol(x, y, sx, sy, colour, text);
    }
    void CLS() { canvas.Cls(); }
    void COLOR(int colour) { canvas.Color(colour); }

    // Text layer.
    void LOCATE(int column, int row) { canvas.Locate(column, row); }
    void PRINT(const std::string& text) { canvas.Print(text); }
    void PRINT_USING(const std::string& format, float value) { canvas.PrintUsing(format, value); }

    // Keys. INKEY never blocks for long: with no key waiting it lets the host present and
    // service the window, then returns "" if still nothing came.
    std::string INKEY() { return WaitKey(kIdlePollMs); }
    // The next key, or "" when none came within timeoutMs.
    std::string WaitKey(int timeoutMs) {
        if (keys.Empty()) host.Poll(keys, canvas, timeoutMs);
        return keys.Pop();
    }
    // One blink of a cursor while waiting for a key: show draws it for one timed wait, hide erases
    // it for the next. The key that came, the cursor left as it stood then; "" after a whole blink.
    template <class Show, class Hide>
    std::string BlinkCursorForKey(Show show, Hide hide) {
        show();
        std::string key = WaitKey(kCursorBlinkMs);
        if (!key.empty()) return key;
        hide();
        return WaitKey(kCursorBlinkMs);
    }
    void KEY(int n, const std::string& text) { keys.Bind(n, text); }
    // Drops every key typed so far, including those still in the window's event queue.
    void FlushKeyQueue() {
        host.Pump(keys);
        keys.Clear();
    }

    // Random numbers.
    float RND() { return random.RND(); }
    void RANDOMIZE(float seed) { random.RANDOMIZE(seed); }
    float Draw(float n, float m) { return random.Draw(n, m); }

    Host& host;
    Canvas canvas;
    KeyQueue keys;
    Random random;
};

}  // namespace platform
