// The world's components of a class, found as eng::World::FindAll and FindFirst find them (the same ones, in
// the same order), for the driver and its strategies, which look the world over several times every frame:
// there a cast of every component on every look was most of a run's time. Here each component's class is
// asked once whether it is a T, and only the components that are get cast.
#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace playthrough {

// `c` as a T, or null; whether its class is one is worked out once per class.
template <class T>
T* As(eng::Component* c) {
    // A class's type_info may exist more than once across shared libraries: that only asks again.
    static std::unordered_map<const std::type_info*, bool> isT;
    const std::type_info* type = &typeid(*c);
    auto known = isT.find(type);
    if (known == isT.end()) known = isT.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
    return known->second ? dynamic_cast<T*>(c) : nullptr;
}

// Every enabled T on an active object (every T, with includeInactive), in the world's order.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> out;
    eng::World::Walk([&](eng::GameObject* o) {
        if (!includeInactive && !o->activeInHierarchy()) return true;
        for (const auto& c : o->components())
            if (T* t = As<T>(c.get()); t && (includeInactive || c->enabled()) && c->IsAlive()) out.push_back(t);
        return true;
    });
    return out;
}

// The first of them.
template <class T>
T* FindFirst(bool includeInactive = false) {
    T* found = nullptr;
    eng::World::Walk([&](eng::GameObject* o) {
        if (!includeInactive && !o->activeInHierarchy()) return true;
        for (const auto& c : o->components())
            if (T* t = As<T>(c.get()); t && (includeInactive || c->enabled()) && c->IsAlive()) {
                found = t;
                return false;
            }
        return true;
    });
    return found;
}

}  // namespace playthrough
