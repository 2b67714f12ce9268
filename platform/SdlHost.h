#pragma once
// The window host: one maximised, resizable SDL2 window showing the canvas scaled to fit with its
// aspect kept, the keyboard mapped to the drills' byte codes, and waits that sleep in the event
// wait so an idle program uses no CPU.
//
// DRILLS_EXIT_AFTER_FIRST_PRESENT set in the environment makes the first present print the clock
// and end the program as if the window were closed (for the start-up benchmark).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Host.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// Where the 1280x680 canvas goes in a window of the given drawable size: centred, aspect kept,
// by the largest whole factor that fits, or shrunk by a fraction when even factor 1 does not fit.
struct CanvasPlacement {
    int x, y, width, height;
    bool wholeFactor;
};
CanvasPlacement PlaceCanvas(int windowWidth, int windowHeight);

class SdlHost : public Host {
public:
    // Opens the window; throws std::runtime_error when SDL cannot.
    SdlHost();
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    void Poll(KeyQueue& keys, Canvas& canvas, int timeoutMs) override;
    void Pump(KeyQueue& keys) override;
    void SetTitle(const std::string& cp932Title) override;

    // Shows the canvas now: composites it and draws the rows that differ from the picture on
    // screen (all of them after an expose or resize); clears canvas.dirty.
    void Present(Canvas& canvas);

private:
    bool DrainEvents(KeyQueue& keys);  // true when a key arrived
    bool HandleEvent(const SDL_Event& event, KeyQueue& keys);
    // Draws rows firstRow to lastRow of shown_ into the window; windowBlack when the window shows
    // its black background alone.
    void Draw(int firstRow, int lastRow, bool windowBlack);
    void Release();  // closes the window and shuts SDL down

    SDL_Window* window_ = nullptr;
    std::vector<uint8_t> shown_;    // the frame on screen
    std::vector<uint32_t> shrunk_;  // the frame at canvas size, when the window is too small for it
    bool repaintAll_ = true;        // nothing shown yet, or the window was exposed or resized
    bool cleared_ = false;          // the black background was asked for (at the first present)
    bool exitAfterFirstPresent_ = false;
    bool windowDestroyed_ = false;  // by another client
};

}  // namespace platform
