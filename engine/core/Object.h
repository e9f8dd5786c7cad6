// Base of everything that lives in a scene (game objects and components) and the weak, generation-checked
// handle `Ref<T>` that game code keeps instead of raw pointers. A handle reads as missing once its target
// is destroyed; using a missing one through `->` logs and ends the current callback only.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace eng {

// Everything that can be created by class name derives from this (components, states, flowchart nodes...).
class Reflected {
public:
    virtual ~Reflected() = default;
};

struct Handle {
    std::uint32_t index = 0;       // slot in the handle table; 0 is never used
    std::uint32_t generation = 0;  // advanced each time the slot's object dies: stale handles never alias
    bool operator==(const Handle&) const = default;
};

// Thrown by Ref::operator-> on a missing target and caught only at the engine's callback boundaries
// (hooks, routine steps, timers, event raises from the engine). Game code never sees it.
struct DeadRefError {
    std::string what;
};

class Object : public Reflected {
public:
    Object();
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle handle() const { return handle_; }
    std::uint64_t InstanceId() const { return (std::uint64_t(handle_.generation) << 32) | handle_.index; }
    // Alive until its destruction completes (after the destruction pass, or at once for DestroyImmediate).
    bool IsAlive() const;
    virtual const std::string& name() const = 0;
    // "name (Type)", for log lines.
    virtual std::string ToString() const;
    std::string TypeName() const;

    // Handle table access for Ref.
    static Object* Resolve(Handle h);
    static const std::string& LastName(Handle h);

protected:
    friend struct WorldAccess;
    // Makes every handle to this object read as missing. Memory stays until its owner frees it.
    void MarkDead();

private:
    Handle handle_;
};

[[noreturn]] void ThrowDeadRef(const char* type, Handle h);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) handle_ = static_cast<const Object*>(p)->handle();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or nullptr when it is missing.
    T* Get() const {
        if (!ptr_) return nullptr;
        return Object::Resolve(handle_) ? ptr_ : nullptr;
    }
    T* operator->() const {
        T* p = Get();
        if (!p) ThrowDeadRef(typeid(T).name(), handle_);
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& r, std::nullptr_t) { return r.Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(o.Get());
    }
    bool operator==(const T* p) const { return Get() == p; }

    Handle handle() const { return handle_; }
    // Stable key for maps, even after the target died.
    std::uint64_t Key() const { return (std::uint64_t(handle_.generation) << 32) | handle_.index; }
    void Reset() {
        ptr_ = nullptr;
        handle_ = {};
    }

private:
    T* ptr_ = nullptr;
    Handle handle_;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.Get()));
}

// Map keyed by objects: iterates in insertion order; Prune() drops the entries whose key died.
template <class K, class V>
class RefMap {
public:
    V* Find(const Ref<K>& key) {
        for (auto& e : entries_)
            if (e.key.Key() == key.Key() && e.key != nullptr) return &e.value;
        return nullptr;
    }
    V& operator[](const Ref<K>& key) {
        if (V* v = Find(key)) return *v;
        entries_.push_back({key, V{}});
        return entries_.back().value;
    }
    bool Contains(const Ref<K>& key) { return Find(key) != nullptr; }
    bool Erase(const Ref<K>& key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->key.Key() == key.Key()) {
                entries_.erase(it);
                return true;
            }
        return false;
    }
    void Prune() {
        std::erase_if(entries_, [](const Entry& e) { return e.key == nullptr; });
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    struct Entry {
        Ref<K> key;
        V value;
    };
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace eng
