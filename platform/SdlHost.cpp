#include "platform/SdlHost.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <utility>

#include <unistd.h>

#include "platform/Errors.h"
#include "platform/Palette.h"
#include "platform/Text.h"

namespace platform {

namespace {

// The palette in the pixel format of the window's surface.
std::array<uint32_t, 16> MapPalette(const SDL_PixelFormat* format) {
    std::array<uint32_t, 16> mapped{};
    for (size_t i = 0; i < mapped.size(); ++i) mapped[i] = SDL_MapRGB(format, kPalette[i].r, kPalette[i].g, kPalette[i].b);
    return mapped;
}

// Writes canvas rows first..last of frame into 32-bit pixels at (left, top), each canvas pixel as a
// factor x factor block.
void ExpandRows(const std::vector<uint8_t>& frame, int first, int last, const std::array<uint32_t, 16>& colours,
                void* pixels, int pitch, int left, int top, int factor) {
    const size_t rowBytes = size_t(kCanvasWidth) * factor * sizeof(uint32_t);
    for (int y = first; y <= last; ++y) {
        const uint8_t* src = frame.data() + size_t(y) * kCanvasWidth;
        uint8_t* line = static_cast<uint8_t*>(pixels) + size_t(top + y * factor) * pitch + size_t(left) * sizeof(uint32_t);
        uint32_t* out = reinterpret_cast<uint32_t*>(line);
        if (factor == 1) {
            for (int x = 0; x < kCanvasWidth; ++x) out[x] = colours[src[x] & 15];
        } else {
            for (int x = 0; x < kCanvasWidth; ++x)
                for (int i = 0; i < factor; ++i) *out++ = colours[src[x] & 15];
        }
        for (int i = 1; i < factor; ++i) std::memcpy(line + size_t(i) * pitch, line, rowBytes);
    }
}

// The code of a key that types no text, or 0.
int KeyCode(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return kKeyEnter;
        case SDLK_BACKSPACE: return kKeyBackspace;
        case SDLK_DELETE: return kKeyDelete;
        case SDLK_RIGHT: return kKeyRight;
        case SDLK_LEFT: return kKeyLeft;
        case SDLK_UP: return kKeyUp;
        case SDLK_DOWN: return kKeyDown;
        case SDLK_ESCAPE: return kKeyClear;
        case SDLK_l: return (key.mod & KMOD_CTRL) ? kKeyClear : 0;
        default: return 0;
    }
}

int FunctionKeyNumber(SDL_Keycode sym) {
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return int(sym - SDLK_F1) + 1;
    return 0;
}

// The X11 window under an SDL window, or 0 when it is not an X11 one.
Window X11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

// Our X11 window, once it is open. When it is gone, closed by us or destroyed by another client,
// requests about it still come: SDL's own wake-up of its event wait, sent over a second
// connection, and what SDL does with the window before and while it learns that it is gone. The
// server answers each with an error that Xlib's default handler turns into a message and exit(1).
// Those are dropped (the program ends when the window goes, as when it is closed); every other
// error goes on as before.
Window ourX11Window = 0;
XErrorHandler previousXErrorHandler = nullptr;

int IgnoreErrorsAboutGoneWindow(Display* display, XErrorEvent* error) {
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (gone && ourX11Window != 0 && error->resourceid == ourX11Window) return 0;
    return previousXErrorHandler ? previousXErrorHandler(display, error) : 0;
}

// A function of the libX11 that SDL uses, or null; looked up rather than linked, as SDL itself
// does, so that a machine without X11 runs without it.
template <typename Function>
Function* XlibFunction(const char* name) {
    static void* const x11 = SDL_LoadObject("libX11.so.6");
    return x11 ? reinterpret_cast<Function*>(SDL_LoadFunction(x11, name)) : nullptr;
}

void InstallXErrorHandler() {
    static bool installed = false;
    if (installed) return;
    auto* set = XlibFunction<XErrorHandler(XErrorHandler)>("XSetErrorHandler");
    if (!set) return;  // no X11: nothing to guard
    previousXErrorHandler = set(IgnoreErrorsAboutGoneWindow);
    installed = true;
}

// Gives an X11 window a black background and has the server clear it to that, without waiting
// for it. Exposed and newly uncovered parts then show black at once rather than what was there
// before, and a picture drawn over the cleared window need only send its rows that are not
// black. False when the window is not an X11 one, or when SDL shows the window's surface through a
// renderer of its own (SDL_FRAMEBUFFER_ACCELERATION=1), which covers the whole window anyway.
bool ClearToBlack(SDL_Window* window) {
    if (SDL_GetRenderer(window)) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    auto* defaultScreen = XlibFunction<int(Display*)>("XDefaultScreen");
    auto* blackPixel = XlibFunction<unsigned long(Display*, int)>("XBlackPixel");
    auto* setBackground = XlibFunction<int(Display*, Window, unsigned long)>("XSetWindowBackground");
    auto* clear = XlibFunction<int(Display*, Window)>("XClearWindow");
    auto* flush = XlibFunction<int(Display*)>("XFlush");
    if (!defaultScreen || !blackPixel || !setBackground || !clear || !flush) return false;
    // The connection SDL draws on, so the clear comes before any picture.
    Display* display = info.info.x11.display;
    setBackground(display, info.info.x11.window, blackPixel(display, defaultScreen(display)));
    clear(display, info.info.x11.window);
    flush(display);
    return true;
}

// The runs of rows first..last of frame that hold a colour other than black.
std::vector<std::pair<int, int>> InkedRowRuns(const std::vector<uint8_t>& frame, int first, int last) {
    std::vector<std::pair<int, int>> runs;
    for (int y = first; y <= last; ++y) {
        const uint8_t* row = frame.data() + size_t(y) * kCanvasWidth;
        if (std::all_of(row, row + kCanvasWidth, [](uint8_t c) { return (c & 15) == 0; })) continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.emplace_back(y, y);
    }
    return runs;
}

const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool HasVideoDriver(const std::string& name) {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        if (name == SDL_GetVideoDriver(i)) return true;
    return false;
}

// Why a Wayland display cannot be reached, or "" when its socket is there. Told before SDL starts:
// the Wayland library would say it on stderr itself, before the program could.
std::string WaylandSocketMissing(const std::string& name) {
    std::string socket = name;
    if (name[0] != '/') {
        const char* runtime = Environment("XDG_RUNTIME_DIR");
        if (!runtime) return "XDG_RUNTIME_DIR is not set";
        socket = std::string(runtime) + "/" + name;
    }
    return access(socket.c_str(), F_OK) == 0 ? "" : "there is no " + socket;
}

// The display to open the window on, and the video driver for it ("" leaves SDL to choose).
struct DisplayChoice {
    std::string name, driver;
};

// Picks the display before SDL starts: without one SDL tries every video driver it has, and one
// of them complains on stderr before the program could say what is wrong.
DisplayChoice ChooseDisplay() {
    if (const char* driver = Environment("SDL_VIDEODRIVER")) return {std::string("of SDL_VIDEODRIVER=") + driver, driver};
    const char* x11 = Environment("DISPLAY");
    if (const char* wayland = Environment("WAYLAND_DISPLAY")) {
        const std::string missing = WaylandSocketMissing(wayland);
        if (missing.empty()) {
            if (x11) return {wayland, ""};  // either will do
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
            return {wayland, "wayland"};
        }
        if (!x11) throw std::runtime_error(std::string("cannot reach the Wayland display ") + wayland + ": " + missing);
    }
    if (!x11) throw std::runtime_error("no display to open a window on: DISPLAY is not set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");  // X is the only display there is to try
    return {x11, "x11"};
}

// Why SDL could not start on the display. SDL says only that its driver is "not available",
// whether the display is out of reach or the means to reach it are missing; the display is asked
// once more, through the library the driver reaches it with.
std::string WhyNoWindow(const DisplayChoice& display) {
    const std::string sdl = SDL_GetError();
    const std::string cannot = "cannot open a window on the display " + display.name;
    if (!display.driver.empty() && !HasVideoDriver(display.driver))
        return cannot + ": this SDL has no " + display.driver + " video driver";
    if (Environment("SDL_VIDEODRIVER")) return cannot + " (SDL: " + sdl + ")";  // the user's choice
    if (display.driver == "x11") {
        auto* open = XlibFunction<Display*(const char*)>("XOpenDisplay");
        auto* close = XlibFunction<int(Display*)>("XCloseDisplay");
        if (!open || !close) return cannot + ": the X11 library libX11.so.6 cannot be loaded";
        Display* reached = open(display.name.c_str());
        if (!reached) return "cannot reach the display " + display.name;
        close(reached);
    } else if (display.driver == "wayland") {
        void* library = SDL_LoadObject("libwayland-client.so.0");
        auto* connect = reinterpret_cast<void* (*)(const char*)>(library ? SDL_LoadFunction(library, "wl_display_connect") : nullptr);
        auto* disconnect = reinterpret_cast<void (*)(void*)>(library ? SDL_LoadFunction(library, "wl_display_disconnect") : nullptr);
        if (!connect || !disconnect) return cannot + ": the Wayland library libwayland-client.so.0 cannot be loaded";
        void* reached = connect(display.name.c_str());
        if (!reached) return "cannot reach the Wayland display " + display.name;
        disconnect(reached);
    }
    return cannot + " (SDL: " + sdl + ")";
}

// With no session bus to talk to, libdbus would start a helper process to look for one when SDL
// asks for it; an address that answers at once with "nothing there" saves that. A bus that can be
// found (by the variable or at the user's runtime directory) is left to be found.
void SkipSessionBusSearch() {
    if (Environment("DBUS_SESSION_BUS_ADDRESS")) return;
    if (const char* runtime = Environment("XDG_RUNTIME_DIR"); runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0)
        return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 0);
}

// The programs take no composed text, yet Xlib's input method reads the system's whole
// key-composition table (half a megabyte) at every start; an empty table spares that. A table the
// user names is kept.
void SkipComposeTable() {
    if (Environment("XCOMPOSEFILE")) return;
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

long long RealtimeNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

}  // namespace

CanvasPlacement PlaceCanvas(int windowWidth, int windowHeight) {
    const int factor = std::min(windowWidth / kCanvasWidth, windowHeight / kCanvasHeight);
    int width, height;
    if (factor >= 1) {
        width = factor * kCanvasWidth;
        height = factor * kCanvasHeight;
    } else if (windowWidth * kCanvasHeight <= windowHeight * kCanvasWidth) {
        width = windowWidth;
        height = windowWidth * kCanvasHeight / kCanvasWidth;
    } else {
        height = windowHeight;
        width = windowHeight * kCanvasWidth / kCanvasHeight;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height, factor >= 1};
}

SdlHost::SdlHost() {
    // An ordinary window: let a desktop compositor keep compositing it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Before SDL_Init: SDL keeps the handler it finds and puts it back when it shuts down, which
    // is when the late error arrives.
    InstallXErrorHandler();
    const DisplayChoice display = ChooseDisplay();
    SkipSessionBusSearch();
    SkipComposeTable();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(WhyNoWindow(display));
    // On X11 draw into the window's own shared-memory framebuffer rather than through OpenGL: a GL
    // context costs hundreds of milliseconds and a hundred megabytes, for a picture that changes
    // a few rows at a time. (Drivers without a framebuffer of their own keep SDL's choice.)
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without a display SDL falls back to drivers that show nothing; a window nobody can see or
    // close would leave the program running for ever. Only an explicit choice gets them.
    if ((driver == "offscreen" || driver == "dummy") && !Environment("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw std::runtime_error("cannot open a window on the display " + display.name);
    }

    // Open at the canvas's size in the usable desktop (by the largest whole factor that fits),
    // centred, and ask to be maximised: the window's framebuffer, which the first frame has to
    // fill, is then no larger than the picture until a window manager makes the window larger.
    SDL_Rect usable{0, 0, kCanvasWidth, kCanvasHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    const CanvasPlacement place = PlaceCanvas(std::max(usable.w, 1), std::max(usable.h, 1));
    window_ = SDL_CreateWindow("", usable.x + place.x, usable.y + place.y, place.width, place.height,
                               SDL_WINDOW_MAXIMIZED | SDL_WINDOW_RESIZABLE);
    const SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!surface || surface->format->BytesPerPixel != 4) {
        const std::string error = surface ? "the display is not a 32-bit display" : SDL_GetError();
        Release();
        throw std::runtime_error("SDL: " + error);
    }
    SDL_StartTextInput();
    // Another client may destroy the window; the X11 event that says so ends the program as
    // closing the window does.
    ourX11Window = X11Window(window_);
    if (ourX11Window != 0) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    exitAfterFirstPresent_ = std::getenv("DRILLS_EXIT_AFTER_FIRST_PRESENT") != nullptr;
}

SdlHost::~SdlHost() { Release(); }

void SdlHost::Release() {
    // SDL would hide a window before it destroys it and wait for the server to say it is hidden,
    // which for a window already destroyed never comes: the process ends with SDL as it stands,
    // and the server frees what it held.
    if (windowDestroyed_) return;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_Quit();
}

void SdlHost::SetTitle(const std::string& cp932Title) {
    SDL_SetWindowTitle(window_, ToUtf8(cp932Title).c_str());
}

void SdlHost::Poll(KeyQueue& keys, Canvas& canvas, int timeoutMs) {
    // Events that are no keys (the mouse, an expose) do not end the wait early, so a cursor's
    // blink keeps its pace however the mouse moves.
    const Uint64 deadline = SDL_GetTicks64() + Uint64(std::max(timeoutMs, 0));
    for (;;) {
        if (DrainEvents(keys)) return;
        if (canvas.dirty || repaintAll_) Present(canvas);
        // Asked once more even when presenting used up the time: an event can wait behind the end
        // of the batch that DrainEvents took.
        const Uint64 now = SDL_GetTicks64();
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, now < deadline ? int(deadline - now) : 0) && HandleEvent(event, keys)) {
            DrainEvents(keys);
            return;
        }
        if (now >= deadline) return;
    }
}

void SdlHost::Pump(KeyQueue& keys) { DrainEvents(keys); }

bool SdlHost::DrainEvents(KeyQueue& keys) {
    bool keyArrived = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) keyArrived |= HandleEvent(event, keys);
    return keyArrived;
}

bool SdlHost::HandleEvent(const SDL_Event& event, KeyQueue& keys) {
    switch (event.type) {
        case SDL_QUIT: throw WindowClosed{};
        case SDL_SYSWMEVENT: {
            const SDL_SysWMmsg* message = event.syswm.msg;
            if (message->subsystem == SDL_SYSWM_X11 && message->msg.x11.event.type == DestroyNotify &&
                message->msg.x11.event.xdestroywindow.window == ourX11Window) {
                windowDestroyed_ = true;
                throw WindowClosed{};
            }
            return false;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: throw WindowClosed{};
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: repaintAll_ = true; break;
                default: break;
            }
            return false;
        case SDL_TEXTINPUT: {
            // Printable ASCII as the keyboard layout types it; a committed input-method text is
            // not a key of the drills.
            const unsigned char first = static_cast<unsigned char>(event.text.text[0]);
            if (first < 0x20 || first > 0x7E || event.text.text[1] != '\0') return false;
            keys.Push(first);
            return true;
        }
        case SDL_KEYDOWN: {
            if (const int n = FunctionKeyNumber(event.key.keysym.sym)) {
                keys.PushFunctionKey(n);
                return true;
            }
            if (const int code = KeyCode(event.key.keysym)) {
                keys.Push(static_cast<unsigned char>(code));
                return true;
            }
            return false;
        }
        default: return false;
    }
}

void SdlHost::Present(Canvas& canvas) {
    // A key changes a few rows and a blink fewer: only the rows drawn on since the last present are
    // composited, and of those only the ones that differ from the picture on screen are drawn.
    int first = repaintAll_ ? 0 : canvas.DirtyTop();
    int last = repaintAll_ ? kCanvasHeight - 1 : canvas.DirtyBottom();
    canvas.dirty = false;
    // The first picture: the server clears the window while the picture is being made.
    const bool windowBlack = !cleared_ && ClearToBlack(window_);
    cleared_ = true;
    shown_.resize(size_t(kCanvasWidth) * kCanvasHeight);
    const auto [changedFirst, changedLast] = canvas.CompositeChangedRows(shown_, first, last);
    if (!repaintAll_) {
        if (changedFirst > changedLast) return;
        first = changedFirst;
        last = changedLast;
    }
    Draw(first, last, windowBlack);
    if (exitAfterFirstPresent_) {
        std::fprintf(stderr, "first frame presented at %lld ns\n", RealtimeNanoseconds());
        throw WindowClosed{};
    }
}

void SdlHost::Draw(int firstRow, int lastRow, bool windowBlack) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);  // a new one after a resize
    if (!surface || surface->format->BytesPerPixel != 4) return;
    const std::array<uint32_t, 16> colours = MapPalette(surface->format);
    const CanvasPlacement place = PlaceCanvas(surface->w, surface->h);
    // The window shows black: only the rows with something on them need drawing and sending, which
    // spares the first frame most of its pixels.
    const bool inkOnly = repaintAll_ && windowBlack && place.wholeFactor;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    if (repaintAll_) {
        firstRow = 0;
        lastRow = kCanvasHeight - 1;
        // Only the bars beside the picture need filling: the picture covers the rest.
        const bool bars = place.width != surface->w || place.height != surface->h;
        if (bars && !inkOnly) SDL_FillRect(surface, nullptr, colours[0]);
    }
    SDL_Rect changed{place.x, place.y, place.width, place.height};
    std::vector<SDL_Rect> inked;
    if (place.wholeFactor) {
        // Whole factors keep every canvas pixel a crisp square.
        const int factor = place.width / kCanvasWidth;
        if (inkOnly) {
            for (const auto& [top, bottom] : InkedRowRuns(shown_, firstRow, lastRow)) {
                ExpandRows(shown_, top, bottom, colours, surface->pixels, surface->pitch, place.x, place.y, factor);
                inked.push_back({place.x, place.y + top * factor, place.width, (bottom - top + 1) * factor});
            }
        } else {
            ExpandRows(shown_, firstRow, lastRow, colours, surface->pixels, surface->pitch, place.x, place.y, factor);
        }
        changed.y = place.y + firstRow * factor;
        changed.h = (lastRow - firstRow + 1) * factor;
    } else {
        // A window too small for the canvas shrinks it smoothly, so that one-pixel lines (fraction
        // bars, box borders) do not drop out.
        shrunk_.resize(size_t(kCanvasWidth) * kCanvasHeight);
        ExpandRows(shown_, 0, kCanvasHeight - 1, colours, shrunk_.data(), kCanvasWidth * 4, 0, 0, 1);
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(shrunk_.data(), kCanvasWidth, kCanvasHeight, 32,
                                                                 kCanvasWidth * 4, surface->format->format);
        if (source) {
            SDL_SoftStretchLinear(source, nullptr, surface, &changed);
            SDL_FreeSurface(source);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (inkOnly) {
        if (!inked.empty()) SDL_UpdateWindowSurfaceRects(window_, inked.data(), int(inked.size()));
    } else if (repaintAll_) {
        SDL_UpdateWindowSurface(window_);
    } else {
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }
    repaintAll_ = false;
}

}  // namespace platform

// SDL connects to D-Bus (input methods, the screensaver) and, before SDL 2.30, leaves libdbus's
// process-wide state for the process to end with. A sanitizer build would report that as a leak
// and fail every normal close of a window; built in here, so that only our own leaks are reported.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
