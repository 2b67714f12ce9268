// The part of start-up that belongs to SDL and the display rather than to the drills: the same
// SDL calls the window host makes, timed one by one, with a plain fill for a picture. Prints
// "init window first_frame second_frame" in milliseconds; bench/startup.sh runs it.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point& mark) {
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - mark).count();
    mark = now;
    return ms;
}

// Fills the whole window surface and shows it, as the first present does.
void Frame(SDL_Window* window, Uint32 colour) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, colour);
    SDL_UpdateWindowSurface(window);
}

}  // namespace

int main() {
    Clock::time_point mark = Clock::now();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const double init = Since(mark);
    SDL_Rect usable{0, 0, 1280, 680};
    SDL_GetDisplayUsableBounds(0, &usable);
    SDL_Window* window = SDL_CreateWindow("", usable.x, usable.y, std::max(usable.w, 1), std::max(usable.h, 1),
                                          SDL_WINDOW_MAXIMIZED | SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    SDL_StartTextInput();
    const double open = Since(mark);
    Frame(window, 0);
    const double first = Since(mark);
    Frame(window, 0x203040);
    const double second = Since(mark);
    std::printf("%.1f %.1f %.1f %.1f\n", init, open, first, second);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
