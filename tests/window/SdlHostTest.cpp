// The window host without a display: SDL's dummy video driver opens a window nowhere, and
// synthetic events stand in for the keyboard. The real keyboard and screen are checked by
// real_window_test.sh under Xvfb.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/SdlHost.h"

using namespace platform;

namespace {

SDL_Event KeyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event TextEvent(Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event Text(const char* utf8) { return TextEvent(SDL_TEXTINPUT, utf8); }

SDL_Event WindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

class SdlHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    SdlHostTest() {
        const char* texts[12] = {"\\", "^", "!", "@", "[", "]", "&", "%", "'", "$", "?", "~"};
        for (int n = 1; n <= 12; ++n) keys.Bind(n, texts[n - 1]);
    }

    // The codes the host queues for one event.
    std::vector<int> CodesFor(SDL_Event event) {
        SDL_PushEvent(&event);
        host.Pump(keys);
        std::vector<int> codes;
        for (std::string k = keys.Pop(); !k.empty(); k = keys.Pop()) codes.push_back(static_cast<unsigned char>(k[0]));
        return codes;
    }

    SdlHost host;
    KeyQueue keys;
};

TEST_F(SdlHostTest, MapsEventsToKeyCodes) {
    using Codes = std::vector<int>;
    const struct {
        const char* what;
        SDL_Event event;
        Codes codes;
    } cases[] = {
        {"letter text", Text("a"), {97}},
        {"space text", Text(" "), {32}},
        {"tilde text", Text("~"), {126}},
        {"non-ASCII text", Text("é"), {}},
        {"input-method commit", Text("ab"), {}},
        {"Japanese commit", Text("日"), {}},
        {"composition", TextEvent(SDL_TEXTEDITING, "にほ"), {}},
        {"letter key (its text comes as text input)", KeyDown(SDLK_a), {}},
        {"Enter", KeyDown(SDLK_RETURN), {13}},
        {"keypad Enter", KeyDown(SDLK_KP_ENTER), {13}},
        {"Backspace", KeyDown(SDLK_BACKSPACE), {8}},
        {"Backspace repeated", KeyDown(SDLK_BACKSPACE, KMOD_NONE, true), {8}},
        {"Delete", KeyDown(SDLK_DELETE), {127}},
        {"right", KeyDown(SDLK_RIGHT), {28}},
        {"left", KeyDown(SDLK_LEFT), {29}},
        {"up", KeyDown(SDLK_UP), {30}},
        {"down", KeyDown(SDLK_DOWN), {31}},
        {"Esc", KeyDown(SDLK_ESCAPE), {12}},
        {"Ctrl+L", KeyDown(SDLK_l, KMOD_LCTRL), {12}},
        {"L alone", KeyDown(SDLK_l), {}},
        {"F1", KeyDown(SDLK_F1), {92}},
        {"F3", KeyDown(SDLK_F3), {33}},
        {"F12", KeyDown(SDLK_F12), {126}},
        {"Tab", KeyDown(SDLK_TAB), {}},
        {"exposed", WindowEvent(SDL_WINDOWEVENT_EXPOSED), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(CodesFor(c.event), c.codes) << c.what;
}

TEST_F(SdlHostTest, ClosingTheWindowThrowsFromPumpAndPoll) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_THROW(host.Pump(keys), WindowClosed);

    SDL_Event close = WindowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_PushEvent(&close);
    Canvas canvas;
    EXPECT_THROW(host.Poll(keys, canvas, kIdlePollMs), WindowClosed);
}

TEST_F(SdlHostTest, PollPresentsAChangedCanvasOnlyWhenNoKeyCame) {
    Canvas canvas;
    SDL_Event a = Text("a");
    SDL_PushEvent(&a);
    host.Poll(keys, canvas, kIdlePollMs);
    EXPECT_EQ(keys.Pop(), "a");
    EXPECT_TRUE(canvas.dirty) << "a key came, so the program runs on before anything is shown";

    host.Poll(keys, canvas, kIdlePollMs);
    EXPECT_TRUE(keys.Empty());
    EXPECT_FALSE(canvas.dirty);
}

// A timed poll ends when a key comes or when its time is up; other events (an expose, the mouse)
// do not cut it short, so a cursor blinks at its pace.
TEST_F(SdlHostTest, TimedPollEndsOnAKeyOrWhenItsTimeIsUp) {
    using Clock = std::chrono::steady_clock;
    Canvas canvas;
    SDL_Event exposed = WindowEvent(SDL_WINDOWEVENT_EXPOSED);
    SDL_PushEvent(&exposed);
    Clock::time_point start = Clock::now();
    host.Poll(keys, canvas, 150);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(140));  // the clock ticks in whole ms
    EXPECT_TRUE(keys.Empty());

    SDL_Event a = Text("a");
    SDL_PushEvent(&a);
    start = Clock::now();
    host.Poll(keys, canvas, 20000);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(keys.Pop(), "a");
}

// Without a display SDL would fall back to its offscreen driver: a window nobody sees or can
// close. The host refuses instead, unless that driver was asked for.
TEST(SdlHostWithoutDisplay, RefusesToOpenAnInvisibleWindow) {
    const char* videoDriver = std::getenv("SDL_VIDEODRIVER");
    const std::string savedDriver = videoDriver ? videoDriver : "";
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    setenv("DISPLAY", ":65000", 1);  // no server there
    EXPECT_THROW(SdlHost(), std::runtime_error);
    if (videoDriver) setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
}

TEST(PlaceCanvas, ScalesByWholeFactorsCentredOrShrinksKeepingAspect) {
    const struct {
        int windowWidth, windowHeight;
        CanvasPlacement expected;
    } cases[] = {
        {1280, 680, {0, 0, 1280, 680, true}},
        {1366, 706, {43, 13, 1280, 680, true}},  // 1366 x 768 less a panel and a title bar
        {1920, 1080, {320, 200, 1280, 680, true}},
        {1280, 800, {0, 60, 1280, 680, true}},
        {2560, 1360, {0, 0, 2560, 1360, true}},
        {2600, 1500, {20, 70, 2560, 1360, true}},
        {3840, 1000, {1280, 160, 1280, 680, true}},
        {640, 400, {0, 30, 640, 340, false}},
        {1000, 340, {180, 0, 640, 340, false}},
        {1279, 680, {0, 0, 1279, 679, false}},
        {1, 1, {0, 0, 1, 1, false}},
    };
    for (const auto& c : cases) {
        const CanvasPlacement p = PlaceCanvas(c.windowWidth, c.windowHeight);
        const CanvasPlacement& e = c.expected;
        EXPECT_TRUE(p.x == e.x && p.y == e.y && p.width == e.width && p.height == e.height &&
                    p.wholeFactor == e.wholeFactor)
            << c.windowWidth << "x" << c.windowHeight << " gives " << p.x << "," << p.y << " " << p.width
            << "x" << p.height;
    }
}

}  // namespace
