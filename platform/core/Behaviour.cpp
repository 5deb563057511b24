/*
 * Forwards a behaviour's timers, routines and list membership to the scene its object is in. The
 * scene keeps the timers and routines, so without a scene these requests are dropped and
 * IsInvoking answers false.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace hs {

Scene* Behaviour::SceneOrNull() const { return Object().GetScene(); }

void Behaviour::Attach(Scene& scene) { scene.Register(*this); }
void Behaviour::Detach(Scene& scene) { scene.Unregister(*this); }

void Behaviour::SetUpdating(bool on) {
    m_updating = on;
    // Switching off only clears the flag here. The scene is asked to list the behaviour only if it
    // is not listed yet, so switching off and on again does not enter it twice.
    if (on && !m_listed)
        if (Scene* s = SceneOrNull()) s->Wake(*this);
}

void Behaviour::SetDrawing(bool on) {
    m_drawing = on;
    if (on && !m_drawListed)
        if (Scene* s = SceneOrNull()) s->WakeDraw(*this);
}

void Behaviour::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    // The rate of -1 marks a call that does not repeat.
    if (Scene* s = SceneOrNull()) s->AddInvoke(*this, name, delay, -1.0f, std::move(fn));
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn) {
    if (Scene* s = SceneOrNull()) s->AddInvoke(*this, name, delay, rate, std::move(fn));
}

void Behaviour::CancelInvoke(std::string_view name) {
    if (Scene* s = SceneOrNull()) s->CancelInvoke(*this, name);
}

void Behaviour::CancelInvoke() {
    if (Scene* s = SceneOrNull()) s->CancelAllInvokes(*this);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    const Scene* s = SceneOrNull();
    return s && s->IsInvoking(*this, name);
}

void Behaviour::StartRoutine(Routine routine) {
    if (Scene* s = SceneOrNull()) s->AddRoutine(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    if (Scene* s = SceneOrNull()) s->StopRoutines(*this);
}

}  // namespace hs
