// Base of every behaviour attached to a GameObject. Override the hooks you need; the engine calls them at
// the fixed moments of the frame (see World.h for the order of a frame).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool IsDestroyPending() const;
    int executionOrder() const { return executionOrder_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Routines hosted by this component: they go on while it is disabled and stop for good when its object
    // is deactivated or destroyed. The first step runs inside the call.
    RoutineHandle StartRoutine(Routine routine);
    // A registered zero-argument method returning Routine, by name.
    RoutineHandle StartRoutine(std::string_view methodName);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view methodName);
    void StopAllRoutines();

    // Named timers: registered zero-argument methods called after a delay in scaled time.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float first, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { hooks_ &= ~kFixedUpdate; }
    virtual void Update() { hooks_ &= ~kUpdate; }
    virtual void LateUpdate() { hooks_ &= ~kLateUpdate; }
    virtual void OnGUI() { hooks_ &= ~kGUI; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    // Frame-loop bookkeeping (engine use).
    enum HookBits : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kGUI = 8 };
    std::uint8_t hooks() const { return hooks_; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    std::uint64_t creationSeq() const { return creationSeq_; }
    std::vector<std::uint32_t>& routinesHosted() { return routines_; }

private:
    friend class GameObject;
    friend class World;
    friend struct WorldAccess;
    friend class Routines;

    GameObject* gameObject_ = nullptr;  // owner; set before Awake
    std::uint64_t creationSeq_ = 0;     // ties in execution order break by creation
    int executionOrder_ = 0;
    std::uint8_t hooks_ = kFixedUpdate | kUpdate | kLateUpdate | kGUI;  // cleared by the base hooks
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;               // OnDestroy ran; handles read missing
    std::vector<std::uint32_t> routines_;  // scheduler slots of the routines hosted here
    struct NamedRoutine {
        explicit NamedRoutine(std::string_view n) : name(n) {}
        std::string name;
        RoutineHandle handle;
    };
    std::vector<NamedRoutine> routineNames_;  // routines started by method name, for StopRoutine(name)
};

}  // namespace eng
