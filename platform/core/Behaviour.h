#pragma once
// A behaviour is one of the game's scripts: a component with a creation step,
// a scene-start step, a per-frame step, delayed calls by name and routines.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace hs {

class Behaviour : public Component {
public:
    bool enabled = true;
    // Stepped also while the game is paused under the store kit (the kit's own
    // overlays are); everything else stands still then, timers and routines too.
    bool runsWhilePaused = false;

    virtual void Awake() {}   // creation step: every behaviour's, before any scene-start step
    virtual void Start() {}   // scene-start step: before the first frame
    virtual void Update() {}  // per-frame step, only while enabled and active in the scene
    // Before a frame is drawn, for behaviours that asked for it (SetDrawing):
    // the place to hand values the simulation keeps for itself to the objects
    // that show them. Frames that are not drawn (headless runs) skip it.
    virtual void BeforeDraw() {}

    // Calls `fn` once after `delay` game seconds; `name` identifies it for cancelling.
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    // Calls `fn` after `delay` and then every `rate` seconds until cancelled.
    void InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Runs the routine now up to its first wait; the scene resumes it later.
    // A routine stops when its object leaves the scene's active set.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    std::unique_ptr<Component> Clone() const override { return nullptr; }  // scripts are not templated

    // A behaviour with nothing to do every frame (a finished animation) can
    // step out of the per-frame walk and come back when it has work again.
    void SetUpdating(bool on);
    bool IsUpdating() const { return m_updating; }
    // In or out of the before-draw walk. A behaviour whose object is switched
    // off drops out of it and asks again when it has something to show.
    void SetDrawing(bool on);
    bool IsDrawing() const { return m_drawing; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& o)
        : Component(o), enabled(o.enabled), runsWhilePaused(o.runsWhilePaused), m_updating(o.m_updating) {}
    Behaviour& operator=(const Behaviour&) = delete;

    // Joining and leaving a scene; a behaviour with a registry of its own
    // extends these.
    void Attach(Scene& scene) override;
    void Detach(Scene& scene) override;

private:
    friend class Scene;
    bool m_updating = true;
    bool m_listed = false;  // in its scene's per-frame list
    bool m_drawing = false;
    bool m_drawListed = false;  // in its scene's before-draw list
    Scene* SceneOrNull() const;
};

}  // namespace hs
