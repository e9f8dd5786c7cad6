// The runtime: loaded scenes, the objects in them, and the frame. One frame runs these phases in order:
//   1 input poll (hooks)            6 tweens (hooks)          11 audio (hooks)
//   2 Start pass                    7 timelines (hooks)       12 render (hooks)
//   3 fixed steps: FixedUpdate,     8 navigation (hooks)      13 end-of-frame routines
//     then physics hooks            9 LateUpdate              14 destruction pass
//   4 Update                       10 animators (hooks)       15 scene switch and quit (hooks)
//   5 routines, then named timers
// Within Update-like passes components run in execution order (per class, lower first), ties in
// creation order. Passes walk snapshots: components added during a pass run from the next frame on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene {
public:
    const std::string& name() const { return name_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    bool isLoaded() const { return loaded_; }
    bool IsKept() const { return kept_; }

private:
    friend class World;
    friend struct WorldAccess;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    std::vector<GameObject*> roots_;
    bool loaded_ = true;
    bool kept_ = false;  // the set of objects kept across loads
};

enum class Phase {
    Input,         // poll devices
    FixedPhysics,  // inside each fixed step, after FixedUpdate: 3D step, 2D step, contact callbacks
    Tweens,
    Timeline,
    Navigation,
    Animators,
    Audio,
    Render,
    SceneSwitch,  // pending loads applied, quit
    Count
};

struct WorldAccess;

class World {
public:
    // Runs one frame of `realSeconds` (clamped, then scaled by the time scale).
    static void Frame(float realSeconds);

    // Module passes. Lower priority runs first inside a phase; ties in registration order.
    using HookToken = std::uint64_t;
    static HookToken AddHook(Phase phase, std::function<void()> fn, int priority = 0);
    static void RemoveHook(HookToken token);

    static Scene* CreateScene(std::string name);
    static Scene* ActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* KeptScene();
    // Loaded scenes in load order, the kept set last.
    static std::vector<Scene*> Scenes();
    // OnDisable then OnDestroy on every object of the scene (IsUnloading() true meanwhile), then frees it.
    static void UnloadScene(Scene* scene);
    static bool IsUnloading();

    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyImmediate(Object* obj);
    static void KeepAcrossLoads(GameObject* obj);

    // Objects created inside an activation batch wake together when it ends: every Awake of the batch,
    // then every OnEnable (scene loads, template instances).
    static void BeginActivationBatch();
    static void EndActivationBatch();

    static GameObject* FindByName(std::string_view name);
    static GameObject* FindByTag(std::string_view tag);
    static std::vector<GameObject*> FindAllByTag(std::string_view tag);
    // First enabled T on an active object (or any T anywhere, with includeInactive).
    template <class T>
    static T* FindFirst(bool includeInactive = false) {
        T* found = nullptr;
        Walk([&](GameObject* o) {
            if (!includeInactive && !o->activeInHierarchy()) return true;
            for (const auto& c : o->components())
                if (T* t = dynamic_cast<T*>(c.get()); t && (includeInactive || c->enabled()) && c->IsAlive()) {
                    found = t;
                    return false;
                }
            return true;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> out;
        Walk([&](GameObject* o) {
            if (!includeInactive && !o->activeInHierarchy()) return true;
            for (const auto& c : o->components())
                if (T* t = dynamic_cast<T*>(c.get()); t && (includeInactive || c->enabled()) && c->IsAlive())
                    out.push_back(t);
            return true;
        });
        return out;
    }
    // Pre-order over every live object of every scene (inactive ones included); stop by returning false.
    static void Walk(const std::function<bool(GameObject*)>& visit);

    // OnGUI of every component that has one; the debug GUI calls it inside its frame.
    static void RunGUIPass();

    static void RequestQuit();
    static bool IsQuitRequested();
    static bool IsQuitting();
    // OnApplicationQuit on every component, then everything unloaded.
    static void Shutdown();
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);

    static std::size_t ObjectCount();
    // Back to a fresh run: every scene and kept object unloaded, routines and timers gone, class-wide
    // state reset. Tests call it between cases.
    static void ResetForTests();

    // Engine-internal, used by GameObject and Component.
    static void OnComponentAdded(Component* c);
    static void OnEnabledChanged(Component* c);
    static void OnActiveChanged(GameObject* obj);
    static void OnParentChanged(GameObject* obj, Scene* oldScene);
    static bool InActivationBatch();
};

// Shorthands for the calls game code makes most.
inline void Destroy(Object* obj, float delay = 0.0f) { World::Destroy(obj, delay); }
inline void DestroyImmediate(Object* obj) { World::DestroyImmediate(obj); }
inline void KeepAcrossLoads(GameObject* obj) { World::KeepAcrossLoads(obj); }

// Runs a callback at an engine boundary: a missing reference ends only this callback, with a log line.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const DeadRefError& e) {
        Log::Error(e.what);
    }
}

}  // namespace eng
