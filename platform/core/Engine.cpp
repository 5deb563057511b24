#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/ADManager.h"
#include "platform/core/DevOverlay.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"

namespace hs {

Engine::Engine() : m_scene(std::make_unique<Scene>()), m_events(*m_scene) {
    Time::ResetStatics();
    Input::ResetStatics();
    WebRequests::current = &m_web;
}

Engine::~Engine() {
    m_events.Clear();
    m_scene.reset();
}

void Engine::Frame(float dt) {
    dt = std::clamp(dt, 0.0f, kMaxFrameTime);
    Time::unscaledDeltaTime = dt;
    Time::unscaledTime += static_cast<double>(dt);
    // The kit's own time first: its delayed actions and its advert's countdown
    // run on real time, and may cover the game for this frame.
    if (ADManager::_instance) ADManager::_instance->Tick(dt);
    Time::paused = ADManager::_instance && ADManager::_instance->CoversGame();
    Time::deltaTime = Time::paused ? 0.0f : dt;
    Time::time += static_cast<double>(Time::deltaTime);
    ++Time::frameCount;
    if (!m_scene->Begun()) m_scene->Begin();
    DevOverlay::Clear();
    m_dispatching.swap(m_pending);
    for (const PointerInput& p : m_dispatching) m_events.Dispatch(p);
    m_dispatching.clear();
    m_web.Pump(Time::frameCount);
    m_scene->Update();
    Input::EndFrame();
}

}  // namespace hs
