// Events wired in content: a list of persistent calls (target object or component, method name, argument)
// loaded from scene and template data, followed by listeners that code adds at run time. Raising runs
// the persistent calls in list order, then the listeners in add order, each over a copy of its list.
//
// Content form of a field of this type:
//   [{"target": "/_GAME/Menu", "component": "MenuController", "method": "SetDifficulty", "arg": "int", "value": 2},
//    {"target": "Door", "method": "SetActive", "arg": "bool", "value": false},
//    {"target": "/_GAME/Hud", "method": "ShowScore", "arg": "dynamic"}]
// "arg" is none (default), int, float, bool, string, object (value: a reference) or dynamic (the event's
// own argument). A target given without "component" is the object itself: GameObject methods first,
// else every component of it that has the method.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Registry.h"

namespace eng {

enum class EventArgMode { None, Int, Float, Bool, String, Object, Dynamic };

struct PersistentCall {
    Ref<Object> target;  // object or component
    std::string method;
    EventArgMode mode = EventArgMode::None;
    ArgValue constant;       // the value for the constant modes (Ref<Object> for object)
    bool targetSet = false;  // content named a target: a missing one is warned about at raise
};

class SceneEventBase {
public:
    std::vector<PersistentCall> calls;

    void AddPersistentCall(Object* target, std::string method, EventArgMode mode = EventArgMode::None,
                           ArgValue constant = {});
    std::size_t persistentCount() const { return calls.size(); }

    // Content form (see the top of this file). References are deferred to `ctx`.
    bool LoadCalls(const Json& j, LoadContext& ctx);
    Json SaveCalls(SaveContext& ctx) const;

protected:
    // `dynamic` is the event's own argument (monostate when it has none or it cannot travel by name).
    void RaisePersistent(const ArgValue& dynamic) const;
};

namespace detail {
template <class A>
ArgValue ToArgValue(const A& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, int> || std::is_same_v<D, float> || std::is_same_v<D, bool> ||
                  std::is_same_v<D, std::string> || std::is_same_v<D, Vec2> || std::is_same_v<D, Vec3>) {
        return ArgValue(a);
    } else if constexpr (std::is_same_v<D, double>) {
        return ArgValue(static_cast<float>(a));
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, std::string_view>) {
        return ArgValue(std::string(a));
    } else if constexpr (std::is_pointer_v<D> &&
                         std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
        return ArgValue(Ref<Object>(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(a)));
    } else if constexpr (IsRef<D>::value) {
        return ArgValue(Ref<Object>(a.Get()));
    } else {
        return ArgValue();
    }
}
}  // namespace detail

template <class... Args>
class SceneEvent : public SceneEventBase {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) { return listeners_.Add(std::move(handler)); }
    template <class T>
    EventToken Add(T* object, void (T::*member)(Args...)) {
        return listeners_.Add(object, member);
    }
    void Remove(EventToken token) { listeners_.Remove(token); }
    template <class T>
    void Remove(T* object, void (T::*member)(Args...)) {
        listeners_.Remove(object, member);
    }
    void RemoveAllListeners() { listeners_.Clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Raise(Args... args) const {
        if constexpr (sizeof...(Args) == 0) {
            RaisePersistent(ArgValue());
        } else {
            RaisePersistent(FirstArg(args...));
        }
        listeners_.Raise(args...);
    }
    void Invoke(Args... args) const { Raise(args...); }
    void operator()(Args... args) const { Raise(args...); }

private:
    template <class A, class... Rest>
    static ArgValue FirstArg(const A& a, const Rest&...) {
        return detail::ToArgValue(a);
    }
    Event<Args...> listeners_;
};

template <class... Args>
struct FieldCodec<SceneEvent<Args...>> {
    static bool Load(const Json& j, SceneEvent<Args...>& out, LoadContext& ctx) { return out.LoadCalls(j, ctx); }
    static Json Save(const SceneEvent<Args...>& e, SaveContext& ctx) { return e.SaveCalls(ctx); }
};

}  // namespace eng
