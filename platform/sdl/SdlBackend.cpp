/*
 * Runs the game's window on SDL: it starts video, window, renderer and sound, turns SDL events
 * into key and pointer input, paces frames and presents the scene. Pointer positions are converted
 * with the global Screen size, which UpdateScreenSize keeps equal to the renderer's output. The
 * held mouse button and the fingers are remembered with their last positions, so ReleaseAll can
 * end them when focus is lost. Shutdown serves both a failed constructor and the destructor.
 */
#include "platform/sdl/SdlBackend.h"

#include "platform/core/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/sdl/SdlRenderer.h"

namespace hs {

namespace {

constexpr double kSpinSeconds = 0.001;  // the last stretch before a frame is waited out busily

// Divides in floating point because a frame is far less than a second: 500 ticks at 1000 a second
// give 0.5, where integers would give 0.
double Seconds(uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

SdlBackend::SdlBackend(int width, int height, const std::string& title) {
    // Touches and mouse presses are told apart by pointer id: neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // NextFrameTime does the waiting, so presenting need not wait for the display as well.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The click that gives the window focus also arrives as a button press; without this SDL
    // swallows it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::string why = std::string("video: cannot start: ") + SDL_GetError();
        Log::Write(why);
        throw std::runtime_error(why);
    }
    // A constructor that throws does not get its destructor run, so the failures below call
    // Shutdown themselves. This flag tells it that there is a subsystem to quit.
    m_videoStarted = true;

    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window) {
        std::string why = std::string("video: cannot open a window: ") + SDL_GetError();
        Log::Write(why);
        Shutdown();
        throw std::runtime_error(why);
    }
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!m_renderer) {
        // The error text is read before the second attempt, which could overwrite it.
        Log::Write(std::string("video: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!m_renderer) {
        std::string why = std::string("video: cannot make a renderer: ") + SDL_GetError();
        Log::Write(why);
        Shutdown();
        throw std::runtime_error(why);
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer.get(), &info) == 0 && info.name) m_rendererName = info.name;
    m_draw = std::make_unique<SdlRenderer>(m_renderer.get());
    UpdateScreenSize();
    const char* driver = SDL_GetCurrentVideoDriver();
    Log::Write(std::string("video: ") + (driver ? driver : "?") + ", renderer " + m_rendererName + ", " +
               std::to_string(Screen::width) + "x" + std::to_string(Screen::height) + " pixels");

    std::string why;
    m_audio = MixerAudio::Open(why);
    if (!m_audio) Log::Write("audio: no device, the game runs silent (" + why + ")");
}

SdlBackend::~SdlBackend() { Shutdown(); }

void SdlBackend::Shutdown() {
    // The order is the reverse of creation: the drawing object uses the renderer, the renderer
    // belongs to the window, and SDL's video goes last. Resetting a member that was never made
    // does nothing, so this works from a half-finished constructor and when called twice.
    m_audio.reset();
    m_draw.reset();
    m_renderer.reset();
    m_window.reset();
    if (m_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        m_videoStarted = false;
    }
}

void SdlBackend::UpdateScreenSize() {
    int w = 0;
    int h = 0;
    // A failed or empty answer leaves the previous Screen size in place.
    if (SDL_GetRendererOutputSize(m_renderer.get(), &w, &h) == 0 && w > 0 && h > 0) {
        Screen::width = w;
        Screen::height = h;
    }
}

Vector2 SdlBackend::MouseToCanvas(int x, int y) const {
    // Mouse positions come in window points; the renderer counts pixels.
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(m_window.get(), &ww, &wh);
    // On a high-density display a window 800 points wide may have 1600 pixels: sx is then 2, and a
    // click at x = 100 becomes pixel 200. A window size of zero falls back to a scale of 1.
    float sx = ww > 0 ? static_cast<float>(Screen::width) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(Screen::height) / static_cast<float>(wh) : 1.0f;
    return Screen::PixelToCanvas({static_cast<float>(x) * sx, static_cast<float>(y) * sy});
}

// SDL reports fingers as fractions of the window, so 0.5 across 1600 pixels is pixel 800, and no
// point-to-pixel scale is needed.
Vector2 SdlBackend::TouchToCanvas(float nx, float ny) const {
    return Screen::PixelToCanvas(
        {nx * static_cast<float>(Screen::width), ny * static_cast<float>(Screen::height)});
}

Key SdlBackend::MapKey(int32_t keycode) {
    // Letters map by offset, which relies on Key listing A to Z in order without gaps: SDLK_d is 3
    // past SDLK_a and gives the value 3 past Key::A.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    switch (keycode) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_F1: return Key::F1;
        case SDLK_F2: return Key::F2;
        case SDLK_F3: return Key::F3;
        default: return Key::Unknown;
    }
}

// Once focus is lost, the real releases may go to another window and leave keys and pointers held.
// The ups made here use the last known positions, as no event supplies one.
void SdlBackend::ReleaseAll(Engine& engine) {
    for (int k = static_cast<int>(Key::Unknown) + 1; k < static_cast<int>(Key::Count); ++k)
        if (Input::GetKey(static_cast<Key>(k))) Input::ReleaseKey(static_cast<Key>(k));
    if (m_mouseHeld) {
        m_mouseHeld = false;
        engine.QueuePointer({PointerPhase::Up, 0, m_mouseLast});
    }
    for (const Finger& f : m_fingers) engine.QueuePointer({PointerPhase::Up, f.pointerId, f.last});
    // With the list empty, later motion or release events of these fingers find no entry and are
    // ignored.
    m_fingers.clear();
}

// Drains SDL's queue into Input and the engine. The result is false once the window is closed or
// Application has a quit request; events queued behind SDL_QUIT are still handled.
bool SdlBackend::PumpEvents(Engine& engine) {
    UpdateScreenSize();
    // The keyboard types into a focused text field (with the platform's input
    // method, so Chinese can be typed) instead of pressing the game's keys.
    const bool typing = InputField::Focused() != nullptr;
    // SDL's text input is switched just when its state differs from what is wanted, so a field
    // that keeps its focus does not restart it on each call.
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (typing) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The releases are sent before the focus callback, so no key is still held
                    // when it runs.
                    ReleaseAll(engine);
                    Application::FocusChanged(false);
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::FocusChanged(true);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                break;
            case SDL_KEYDOWN: {
                Key k = MapKey(e.key.keysym.sym);
                // While typing, these three keys alone are pressed in Input. Letters arrive
                // through SDL_TEXTINPUT, so a typed "a" does not also press Key::A.
                bool editing = k == Key::Backspace || k == Key::Return || k == Key::Escape;
                // Backspace repeats while held; every other key counts once.
                if (typing && k == Key::Backspace && e.key.repeat) Input::ReleaseKey(k);
                // Holding A gives one press, and its repeats are dropped. Holding Backspace while
                // typing gives a release and a new press for each repeat.
                if (k != Key::Unknown && (!typing || editing) && (!e.key.repeat || k == Key::Backspace)) Input::PressKey(k);
                break;
            }
            case SDL_TEXTINPUT:
                if (typing) Input::TypeText(e.text.text);
                break;
            case SDL_KEYUP: {
                Key k = MapKey(e.key.keysym.sym);
                // Releases pass in either mode, so a key pressed before a text field took the
                // focus does not stay down.
                if (k != Key::Unknown) Input::ReleaseKey(k);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                // Presses that SDL makes up from touches are refused, because the finger events
                // already report them.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                m_mouseHeld = true;
                m_mouseLast = MouseToCanvas(e.button.x, e.button.y);
                engine.QueuePointer({PointerPhase::Down, 0, m_mouseLast});
                break;
            case SDL_MOUSEMOTION:
                // Motion counts as a drag, so nothing is queued while the button is up.
                if (!m_mouseHeld || e.motion.which == SDL_TOUCH_MOUSEID) break;
                m_mouseLast = MouseToCanvas(e.motion.x, e.motion.y);
                engine.QueuePointer({PointerPhase::Move, 0, m_mouseLast});
                break;
            case SDL_MOUSEBUTTONUP:
                // If ReleaseAll has already sent the up, the real release finds m_mouseHeld false
                // and no second up is queued.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m_mouseHeld) break;
                m_mouseHeld = false;
                m_mouseLast = MouseToCanvas(e.button.x, e.button.y);
                engine.QueuePointer({PointerPhase::Up, 0, m_mouseLast});
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // Notches as the wheel turned them (fractions from smooth wheels and touchpads).
                // A flipped wheel (natural scrolling) reports its turns the other way round;
                // turned back, +y is always a notch away from the player, as PointerInput says.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                engine.QueuePointer({PointerPhase::Scroll, 0, MouseToCanvas(e.wheel.mouseX, e.wheel.mouseY),
                                     Vector2{e.wheel.preciseX, e.wheel.preciseY} * flip});
                break;
            }
            case SDL_FINGERDOWN: {
                // Each finger gets the smallest free id from 1 up, the mouse keeps 0.
                int id = 1;
                // With ids 1 and 3 down, a new finger gets 2. The search runs before a stale entry
                // is removed, so a lone finger replaced while holding 1 comes back as 2.
                while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.pointerId == id; }))
                    ++id;
                Finger f{e.tfinger.touchId, e.tfinger.fingerId, id, TouchToCanvas(e.tfinger.x, e.tfinger.y)};
                // A finger already down (a lost release) is replaced.
                auto old = std::find_if(m_fingers.begin(), m_fingers.end(), [&](const Finger& g) {
                    return g.touchId == f.touchId && g.fingerId == f.fingerId;
                });
                if (old != m_fingers.end()) {
                    // The old pointer is ended before the new one begins, so the engine is not
                    // left with one that never lifts.
                    engine.QueuePointer({PointerPhase::Up, old->pointerId, old->last});
                    m_fingers.erase(old);
                }
                m_fingers.push_back(f);
                engine.QueuePointer({PointerPhase::Down, f.pointerId, f.last});
                break;
            }
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                auto it = std::find_if(m_fingers.begin(), m_fingers.end(), [&](const Finger& g) {
                    return g.touchId == e.tfinger.touchId && g.fingerId == e.tfinger.fingerId;
                });
                if (it == m_fingers.end()) break;
                it->last = TouchToCanvas(e.tfinger.x, e.tfinger.y);
                if (e.type == SDL_FINGERMOTION) {
                    engine.QueuePointer({PointerPhase::Move, it->pointerId, it->last});
                } else {
                    // The id and position are read from the entry before it is erased, which also
                    // frees the id for the next finger.
                    engine.QueuePointer({PointerPhase::Up, it->pointerId, it->last});
                    m_fingers.erase(it);
                }
                break;
            }
            default:
                break;
        }
    }
    return !quit && !Application::QuitRequested();
}

// Waits until the next frame is due and returns the seconds since the last one. At 60 frames a
// second and 1,000,000 ticks a second the period is 16,666 ticks. A rate of zero or less means no
// waiting, and the time returned is simply what passed.
float SdlBackend::NextFrameTime() {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const int rate = Time::targetFrameRate;
    const uint64_t period = rate > 0 ? freq / static_cast<uint64_t>(rate) : 0;
    uint64_t now = SDL_GetPerformanceCounter();
    if (m_lastFrame == 0) {
        // The first frame: nothing to wait for, one frame's worth of time.
        m_lastFrame = now;
        m_deadline = now + period;
        return rate > 0 ? 1.0f / static_cast<float>(rate) : 0.0f;
    }
    if (period > 0) {
        while (now < m_deadline) {
            double remaining = Seconds(m_deadline - now);
            // A sleep can overrun, so it stops about 1 ms early and the loop polls the clock for
            // the rest: with 10.5 ms left it asks for 9 ms, the cast dropping the fraction.
            if (remaining > 2.0 * kSpinSeconds)
                SDL_Delay(static_cast<Uint32>((remaining - kSpinSeconds) * 1000.0));
            now = SDL_GetPerformanceCounter();
        }
        // Keep the beat; after a stall longer than a frame, start it afresh.
        m_deadline += period;
        // Stepping from the old deadline keeps small delays from adding up. With a period of 16
        // and a deadline of 16, a frame at 17 is next due at 32, not 33; a frame at 40 finds 32
        // already past and is next due at 56.
        if (m_deadline < now) m_deadline = now + period;
    }
    // This is the full time between frames, waiting and stalls included, with no upper limit.
    const float elapsed = static_cast<float>(Seconds(now - m_lastFrame));
    m_lastFrame = now;
    return elapsed;
}

void SdlBackend::Present(Scene& scene) {
    // The window may have changed size since the events were pumped, so the size is read again
    // before drawing.
    UpdateScreenSize();
    m_draw->Draw(scene);
    SDL_RenderPresent(m_renderer.get());
}

}  // namespace hs
