#pragma once
// What the runtime needs from the machine: key events and somewhere to show the canvas.
// The window host (SDL) and the headless host (scripted keys) implement it.
#include "platform/Canvas.h"
#include "platform/Keys.h"

namespace platform {

class Host {
public:
    virtual ~Host() = default;
    // Called by every wait when the key queue is empty: gather pending events into keys. When
    // none arrive, present the canvas if it changed and wait briefly for events, so an idle
    // program uses no CPU. Throws WindowClosed when the window was closed.
    virtual void Poll(KeyQueue& keys, Canvas& canvas) = 0;
    // Move pending window events into the queue without waiting (before a flush).
    virtual void Pump(KeyQueue& keys) = 0;
    virtual void SetTitle(const std::string& cp932Title) { (void)cp932Title; }
};

}  // namespace platform
