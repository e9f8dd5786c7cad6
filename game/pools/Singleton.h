// Two bases for components of which one instance should exist, both kept across scene loads.
//
// Singleton<T>: Instance finds the first T in the loaded scenes or makes one on a new object named
// "<T> (Singleton)". Once the game quits, or once any T is destroyed (for instance with the scene it was
// found in), the class counts as shut down for the rest of the run and Instance answers none with a
// warning: whatever still asks for it while things are torn down gets nothing instead of a new object.
// The check-and-create runs under a lock (re-entrant, so a T that asks for its own Instance while being
// made still gets itself). A derived class that overrides OnDestroy or OnApplicationQuit must call the
// base's.
//
// ComponentSingleton<T>: the first T created becomes the instance; a later one removes itself (its whole
// object, or only itself when `destroyObjectIfDuplicate` is off). Instance makes "<T> Instance" when
// there is none. A derived class that overrides Awake must call ComponentSingleton<T>::Awake().
//
//   class PlatformToolkit : public ComponentSingleton<PlatformToolkit> { ... };
#pragma once

#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "game/core/ClassName.h"

namespace zot {

template <class T>
class Singleton : public eng::Component {
public:
    static T* Instance() {
        if (m_ShuttingDown) {
            eng::Log::Warning("[Singleton] Instance '" + FullClassName<T>() + "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> guard(m_Lock);
        if (m_Instance == nullptr) {
            m_Instance = eng::World::FindFirst<T>();
            if (m_Instance == nullptr) {
                eng::GameObject* go = eng::GameObject::Create();
                T* made = go->AddComponent<T>();
                go->SetName(FullClassName<T>() + " (Singleton)");
                eng::KeepAcrossLoads(go);
                m_Instance = made;
            }
        }
        return m_Instance.Get();
    }

    static bool shuttingDown() { return m_ShuttingDown; }

    void OnApplicationQuit() override { m_ShuttingDown = true; }
    void OnDestroy() override { m_ShuttingDown = true; }

protected:
    Singleton() { (void)kReset_; }

private:
    static inline bool m_ShuttingDown = false;
    static inline std::recursive_mutex m_Lock;
    static inline eng::Ref<T> m_Instance;
    static inline const bool kReset_ = (eng::Statics::Register([] {
                                            m_ShuttingDown = false;
                                            m_Instance = nullptr;
                                        }),
                                        true);
};

template <class T>
class ComponentSingleton : public eng::Component {
public:
    bool destroyObjectIfDuplicate = true;

    static T* Instance() {
        if (m_instance == nullptr) {
            eng::GameObject* go = eng::GameObject::Create(SimpleClassName<T>() + " Instance");
            eng::KeepAcrossLoads(go);  // hidden from inspection as well: nothing to do for that here
            m_instance = go->AddComponent<T>();
        }
        return m_instance.Get();
    }

    void Awake() override { Register(); }

protected:
    ComponentSingleton() { (void)kReset_; }

    // The first one stays and survives loads; a duplicate removes itself.
    void Register() {
        T* self = static_cast<T*>(this);
        if (m_instance == nullptr) {
            m_instance = self;
            eng::KeepAcrossLoads(gameObject());
            return;
        }
        if (m_instance.Get() == self) return;
        if (destroyObjectIfDuplicate) eng::Destroy(gameObject());
        else eng::Destroy(this);
    }

private:
    static inline eng::Ref<T> m_instance;
    static inline const bool kReset_ = (eng::Statics::Register([] { m_instance = nullptr; }), true);
};

}  // namespace zot
