#pragma once
// Drives one scene frame by frame for a backend: advances game time, routes
// the pointer input gathered since the last frame, runs the scene's scripts,
// delayed calls and routines, and closes the frame's key presses. Finished
// web downloads are handed to their callers before the scripts run.

#include <memory>
#include <vector>

#include "platform/core/EventSystem.h"
#include "platform/core/Scene.h"
#include "platform/core/WebRequests.h"

namespace hs {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Scene& GetScene() { return *m_scene; }
    EventSystem& Events() { return m_events; }
    WebRequests& Web() { return m_web; }

    // Pointer input for the next frame (backends and scripted input).
    void QueuePointer(const PointerInput& input) { m_pending.push_back(input); }
    // One frame of `dt` seconds.
    void Frame(float dt);

    // Longest frame the simulation accepts; a stall beyond it is cut short so
    // the snakes do not jump.
    static constexpr float kMaxFrameTime = 0.1f;

private:
    std::unique_ptr<Scene> m_scene;
    EventSystem m_events;
    WebRequests m_web;
    std::vector<PointerInput> m_pending;
    std::vector<PointerInput> m_dispatching;
};

// What a platform gives the run loop: input, pacing and presentation.
class Backend {
public:
    virtual ~Backend() = default;
    // Gathers input into Input and the engine; false once the player asked to quit.
    virtual bool PumpEvents(Engine& engine) = 0;
    // Waits as the platform paces and returns the time of the coming frame.
    virtual float NextFrameTime() = 0;
    // Shows the frame.
    virtual void Present(Scene& scene) = 0;

protected:
    Backend() = default;
};

}  // namespace hs
