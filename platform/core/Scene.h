#pragma once
// The one scene: owns every scene object, runs the creation and scene-start
// steps, the per-frame steps of behaviours, delayed calls and routines.
// Structural changes made by callbacks never disturb a list being walked: new
// entries are picked up by index after the walk's snapshot.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Tweener.h"

namespace hs {

class Behaviour;
class SpriteRenderer;
class ParticleSystem;
class Canvas;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Makes a new, active root object in the scene.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Copies a template tree (a Prefab's root, or an object of the scene) into the scene.
    SceneObject& Instantiate(const SceneObject& templ, Vector3 position, float rotation = 0.0f,
                             Transform* parent = nullptr);

    // Creation steps of every behaviour, then scene-start steps. Behaviours added
    // afterwards get their creation step at once and their scene-start step
    // before their first frame.
    void Begin();
    bool Begun() const { return m_begun; }
    // One frame of scripts: pending scene-start steps, per-frame steps, then
    // due delayed calls and routines.
    void Update();
    // Called by a renderer before it draws: every behaviour that asked for
    // it (SetDrawing) and is enabled and active gets its BeforeDraw step.
    void PrepareDraw();

    Tweener& Tweens() { return m_tweener; }
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return m_objects; }
    const std::vector<SpriteRenderer*>& SpriteRenderers() const { return m_sprites; }
    const std::vector<Canvas*>& Canvases() const { return m_canvases; }
    const std::vector<ParticleSystem*>& ParticleSystems() const { return m_particleSystems; }
    SceneObject* Find(std::string_view name) const;

    // Registries kept by components as they join the scene.
    void Register(Behaviour& b);
    void Register(SpriteRenderer& s) { m_sprites.push_back(&s); }
    void Register(Canvas& c) { m_canvases.push_back(&c); }
    void Register(ParticleSystem& p) { m_particleSystems.push_back(&p); }
    void Unregister(Behaviour& b);
    void Wake(Behaviour& b);  // back into the per-frame walk
    void WakeDraw(Behaviour& b);  // into the before-draw walk
    void Unregister(SpriteRenderer& s);
    void Unregister(Canvas& c);
    void Unregister(ParticleSystem& p);

    // Delayed calls and routines (see Behaviour).
    void AddInvoke(Behaviour& owner, std::string_view name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const Behaviour& owner, std::string_view name);
    void CancelAllInvokes(const Behaviour& owner);
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;
    void AddRoutine(Behaviour& owner, Routine routine);
    void StopRoutines(const Behaviour& owner);
    size_t RoutineCount() const;  // routines still running

private:
    struct Timer {
        Behaviour* owner;
        std::string name;
        double due;
        float rate;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct RunningRoutine {
        Behaviour* owner;
        Routine routine;
        double wake;  // a copy of the routine's wake-up time, kept beside it for a cheap scan
    };
    static void SweepOut(std::vector<Behaviour*>& list, bool Behaviour::*wants, bool Behaviour::*listed);
    void RunTimers();
    void RunRoutines();
    SceneObject& Copy(const SceneObject& src, Transform* parent, InstanceMap& map);
    void Adopt(SceneObject& obj);

    std::vector<std::unique_ptr<SceneObject>> m_objects;
    InstanceMap m_instanceMap;
    std::vector<Behaviour*> m_behaviours;
    std::vector<Behaviour*> m_updating;  // those with a per-frame step to run
    std::vector<Behaviour*> m_drawSteps;  // those with something to show before a draw
    std::vector<Behaviour*> m_pendingStart;
    std::vector<SpriteRenderer*> m_sprites;
    std::vector<Canvas*> m_canvases;
    std::vector<ParticleSystem*> m_particleSystems;
    std::vector<Timer> m_timers;
    std::vector<RunningRoutine> m_routines;
    Tweener m_tweener;
    bool m_begun = false;
    bool m_tearingDown = false;
};

}  // namespace hs
