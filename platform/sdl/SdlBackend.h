#pragma once
// The desktop platform: a resizable portrait window with an accelerated
// renderer (software when none is to be had), keyboard, mouse and touch input
// for the engine, frame pacing to Time::targetFrameRate, and the sound device
// when there is one. Screen::width and Screen::height follow the renderer's
// output in pixels, so high-DPI windows draw at full resolution.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Vector.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SdlDeleter.h"

namespace hs {

class SdlRenderer;

class SdlBackend : public Backend {
public:
    // Opens the window; throws std::runtime_error when no window or renderer can be made.
    explicit SdlBackend(int width = 540, int height = 960, const std::string& title = "Horn Snake Arena");
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool PumpEvents(Engine& engine) override;
    float NextFrameTime() override;
    void Present(Scene& scene) override;

    SdlRenderer& Renderer() { return *m_draw; }
    bool HasAudio() const { return m_audio != nullptr; }
    // The sound device for the game session; none: the game runs silent.
    AudioDevice* Audio() { return m_audio.get(); }
    const std::string& RendererName() const { return m_rendererName; }

    // The key a keyboard code stands for; Key::Unknown for keys the game does not use.
    static Key MapKey(int32_t keycode);

private:
    struct Finger {
        int64_t touchId;
        int64_t fingerId;
        int pointerId;
        Vector2 last;  // canvas units
    };
    void UpdateScreenSize();
    Vector2 MouseToCanvas(int x, int y) const;
    Vector2 TouchToCanvas(float nx, float ny) const;
    // Lets go of every held key, mouse button and finger (the window lost focus).
    void ReleaseAll(Engine& engine);
    void Shutdown();

    bool m_videoStarted = false;
    std::unique_ptr<MixerAudio> m_audio;
    WindowPtr m_window;
    RendererPtr m_renderer;
    std::unique_ptr<SdlRenderer> m_draw;  // destroyed before the renderer it draws with
    std::string m_rendererName;

    bool m_mouseHeld = false;
    Vector2 m_mouseLast;
    std::vector<Finger> m_fingers;

    uint64_t m_lastFrame = 0;  // performance counter at the previous frame
    uint64_t m_deadline = 0;   // when the coming frame is due
};

}  // namespace hs
