#pragma once
// What the runtime needs from the machine: key events and somewhere to show the canvas.
// The window host (SDL) and the headless host (scripted keys) implement it.
#include "platform/Canvas.h"
#include "platform/Keys.h"

namespace platform {

// How long a poll that only services the window waits for a key before it returns empty.
constexpr int kIdlePollMs = 200;
// Each half of a cursor's blink: shown for one timed wait, hidden for the next.
constexpr int kCursorBlinkMs = 250;

class Host {
public:
    virtual ~Host() = default;
    // The one wait of every program: called when the key queue is empty, it gathers pending events
    // into keys and returns as soon as a key came, or when timeoutMs have passed without one.
    // While it waits it presents the canvas if it changed and sleeps in the event wait, so an idle
    // program uses no CPU. Throws WindowClosed when the window was closed.
    virtual void Poll(KeyQueue& keys, Canvas& canvas, int timeoutMs) = 0;
    // Move pending window events into the queue without waiting (before a flush).
    virtual void Pump(KeyQueue& keys) = 0;
    virtual void SetTitle(const std::string& cp932Title) { (void)cp932Title; }
};

}  // namespace platform
