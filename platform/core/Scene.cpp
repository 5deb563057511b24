#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"

namespace hs {

Scene::Scene() = default;

Scene::~Scene() {
    m_tearingDown = true;
    // Routines first: their frames may refer to behaviours.
    m_routines.clear();
    m_timers.clear();
    // Children before parents is not needed: objects only point at each other.
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it) {
        SceneObject& o = **it;
        for (auto& c : o.m_components) c->Detach(*this);
        o.m_scene = nullptr;
    }
    m_objects.clear();
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    m_objects.push_back(std::make_unique<SceneObject>(std::move(name)));
    SceneObject& obj = *m_objects.back();
    if (parent) obj.transform.SetParent(parent, false);
    Adopt(obj);
    return obj;
}

void Scene::Adopt(SceneObject& obj) {
    obj.m_scene = this;
    for (auto& c : obj.m_components) c->Attach(*this);
}

SceneObject& Scene::Copy(const SceneObject& src, Transform* parent, InstanceMap& map) {
    m_objects.push_back(std::make_unique<SceneObject>(src.name));
    SceneObject& obj = *m_objects.back();
    map.Add(&src, &obj);
    map.Add(&src.transform, &obj.transform);
    obj.m_active = src.m_active;
    if (parent) obj.transform.SetParent(parent, false);
    obj.transform.SetLocalPosition(src.transform.LocalPosition());
    obj.transform.SetLocalRotation(src.transform.LocalRotation());
    obj.transform.SetLocalScale(src.transform.LocalScale());
    for (const auto& c : src.m_components) {
        if (auto copy = c->Clone()) {
            copy->m_object = &obj;
            map.Add(c.get(), copy.get());
            obj.m_components.push_back(std::move(copy));
        }
    }
    for (int i = 0; i < src.transform.ChildCount(); ++i)
        Copy(src.transform.GetChild(i)->Object(), &obj.transform, map);
    return obj;
}

SceneObject& Scene::Instantiate(const SceneObject& templ, Vector3 position, float rotation, Transform* parent) {
    size_t first = m_objects.size();
    InstanceMap& map = m_instanceMap;  // kept between copies, so making an instance allocates no list
    map.Clear();
    SceneObject& root = Copy(templ, parent, map);
    root.transform.SetPosition(position);
    root.transform.SetLocalRotation(rotation);
    for (size_t i = first; i < m_objects.size(); ++i)
        for (const auto& c : m_objects[i]->Components()) c->OnCopied(map);
    map.Clear();
    for (size_t i = first; i < m_objects.size(); ++i) Adopt(*m_objects[i]);
    return root;
}

SceneObject* Scene::Find(std::string_view name) const {
    for (const auto& o : m_objects)
        if (o->name == name) return o.get();
    return nullptr;
}

void Scene::Register(Behaviour& b) {
    m_behaviours.push_back(&b);
    if (b.m_updating) Wake(b);
    if (b.m_drawing) WakeDraw(b);
    if (m_begun) {
        b.Awake();
        m_pendingStart.push_back(&b);
    }
}

template <class T>
static void EraseValue(std::vector<T*>& v, T* p) {
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

void Scene::Wake(Behaviour& b) {
    if (b.m_listed) return;
    b.m_listed = true;
    m_updating.push_back(&b);
}

void Scene::WakeDraw(Behaviour& b) {
    if (b.m_drawListed) return;
    b.m_drawListed = true;
    m_drawSteps.push_back(&b);
}

void Scene::Unregister(Behaviour& b) {
    if (m_tearingDown) return;
    EraseValue(m_behaviours, &b);
    EraseValue(m_updating, &b);
    if (b.m_drawListed) EraseValue(m_drawSteps, &b);
    EraseValue(m_pendingStart, &b);
    CancelAllInvokes(b);
    StopRoutines(b);
}
void Scene::Unregister(SpriteRenderer& s) {
    if (!m_tearingDown) EraseValue(m_sprites, &s);
}
void Scene::Unregister(Canvas& c) {
    if (!m_tearingDown) EraseValue(m_canvases, &c);
}
void Scene::Unregister(ParticleSystem& p) {
    if (!m_tearingDown) EraseValue(m_particleSystems, &p);
}

void Scene::Begin() {
    if (m_begun) return;
    m_begun = true;
    // Behaviours created by a creation step get both of their steps in this pass.
    for (size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i]->Awake();
    for (size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i]->Start();
    m_pendingStart.clear();
}

// Takes out of a walk's list the behaviours that no longer want it, and
// marks them as out of it.
void Scene::SweepOut(std::vector<Behaviour*>& list, bool Behaviour::*wants, bool Behaviour::*listed) {
    auto gone = [&](Behaviour* b) {
        if (b->*wants) return false;
        b->*listed = false;
        return true;
    };
    list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
}

void Scene::Update() {
    if (!m_begun) Begin();
    for (size_t i = 0; i < m_pendingStart.size(); ++i) m_pendingStart[i]->Start();
    m_pendingStart.clear();
    size_t count = m_updating.size();
    bool anyAsleep = false;
    for (size_t i = 0; i < count && i < m_updating.size(); ++i) {
        Behaviour* b = m_updating[i];
        if (!b->m_updating) {
            anyAsleep = true;
            continue;
        }
        if (Time::paused && !b->runsWhilePaused) continue;
        if (b->enabled && b->Object().ActiveInHierarchy()) b->Update();
    }
    if (anyAsleep) SweepOut(m_updating, &Behaviour::m_updating, &Behaviour::m_listed);
    if (Time::paused) return;  // the game's tweens, delayed calls and routines wait with it
    m_tweener.Step(Time::deltaTime);
    RunTimers();
    RunRoutines();
}

void Scene::PrepareDraw() {
    if (!m_begun) return;
    bool anyGone = false;
    for (size_t i = 0; i < m_drawSteps.size(); ++i) {
        Behaviour* b = m_drawSteps[i];
        if (b->m_drawing && !b->Object().ActiveInHierarchy()) b->m_drawing = false;
        if (!b->m_drawing) {
            anyGone = true;
            continue;
        }
        if (b->enabled) b->BeforeDraw();
    }
    if (anyGone) SweepOut(m_drawSteps, &Behaviour::m_drawing, &Behaviour::m_drawListed);
}

void Scene::AddInvoke(Behaviour& owner, std::string_view name, float delay, float rate, std::function<void()> fn) {
    m_timers.push_back(Timer{&owner, std::string(name), Time::time + static_cast<double>(std::max(delay, 0.0f)), rate,
                             std::move(fn)});
}

void Scene::CancelInvoke(const Behaviour& owner, std::string_view name) {
    for (auto& t : m_timers)
        if (t.owner == &owner && t.name == name) t.cancelled = true;
}

void Scene::CancelAllInvokes(const Behaviour& owner) {
    for (auto& t : m_timers)
        if (t.owner == &owner) t.cancelled = true;
}

bool Scene::IsInvoking(const Behaviour& owner, std::string_view name) const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const Timer& t) { return !t.cancelled && t.owner == &owner && t.name == name; });
}

void Scene::RunTimers() {
    // Calls made by a callback join the list and run in a later frame at the earliest.
    size_t count = m_timers.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_timers[i].cancelled || m_timers[i].due > Time::time) continue;
        std::function<void()> fn = m_timers[i].fn;  // the callback may grow the list
        if (m_timers[i].rate < 0.0f) {
            m_timers[i].cancelled = true;
        } else {
            m_timers[i].due += std::max(static_cast<double>(m_timers[i].rate), 1e-6);
        }
        fn();
    }
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return t.cancelled; }),
                   m_timers.end());
}

void Scene::AddRoutine(Behaviour& owner, Routine routine) {
    routine.Resume();
    if (!routine.Done()) {
        double wake = routine.WakeTime();
        m_routines.push_back(RunningRoutine{&owner, std::move(routine), wake});
    }
}

void Scene::StopRoutines(const Behaviour& owner) {
    for (auto& r : m_routines)
        if (r.owner == &owner) r.owner = nullptr;
}

size_t Scene::RoutineCount() const {
    return static_cast<size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const RunningRoutine& r) { return r.owner != nullptr; }));
}

void Scene::RunRoutines() {
    size_t count = m_routines.size();
    size_t finished = 0;
    // Many routines share an owner (the bursts' returns all belong to one
    // manager): its state is looked up once until a resumed routine may have
    // changed what is switched on.
    const Behaviour* known = nullptr;
    bool knownActive = false;
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& r = m_routines[i];
        if (!r.owner) {
            ++finished;
            continue;
        }
        if (r.owner != known) {
            known = r.owner;
            knownActive = r.owner->Object().ActiveInHierarchy();
        }
        if (!knownActive) {
            r.owner = nullptr;
            ++finished;
            continue;
        }
        if (r.wake > Time::time) continue;
        // Resuming may start routines and grow the list: no reference is kept across it.
        m_routines[i].routine.Resume();
        known = nullptr;
        if (m_routines[i].routine.Done()) {
            m_routines[i].owner = nullptr;
            ++finished;
        } else {
            m_routines[i].wake = m_routines[i].routine.WakeTime();
        }
    }
    // Finished entries are swept out once they are a good share of the list,
    // so a long list is not moved up every frame for a few that ended.
    if (finished > 0 && finished * 4 >= m_routines.size()) {
        m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(),
                                        [](const RunningRoutine& r) { return r.owner == nullptr; }),
                         m_routines.end());
    }
}

}  // namespace hs
