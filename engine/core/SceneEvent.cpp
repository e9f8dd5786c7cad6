// Persistent calls of scene events: loading them from content and running them by name.
#include "engine/core/SceneEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

namespace {

struct ModeName {
    const char* name;
    EventArgMode mode;
};
// Read in both directions: LoadCalls turns the "arg" text into a mode and NameOf turns a mode back
// into text, so a mode without a row here would be saved as "none".
constexpr ModeName kModes[] = {{"none", EventArgMode::None},      {"int", EventArgMode::Int},
                               {"float", EventArgMode::Float},    {"bool", EventArgMode::Bool},
                               {"string", EventArgMode::String},  {"object", EventArgMode::Object},
                               {"dynamic", EventArgMode::Dynamic}};

const char* NameOf(EventArgMode m) {
    for (const auto& e : kModes)
        if (e.mode == m) return e.name;
    return "none";
}

}  // namespace

// The type of `constant` is not checked against `mode`. For None and Dynamic the constant is
// stored but not used when the event is raised.
void SceneEventBase::AddPersistentCall(Object* target, std::string method, EventArgMode mode, ArgValue constant) {
    PersistentCall c;
    c.target = Ref<Object>(target);
    c.method = std::move(method);
    c.mode = mode;
    c.constant = std::move(constant);
    c.targetSet = true;
    calls.push_back(std::move(c));
}

bool SceneEventBase::LoadCalls(const Json& j, LoadContext& ctx) {
    // Emptied before any check, so null content gives an empty list and success, while an object
    // without "calls" or a value that is not an array fails with the old calls already gone.
    calls.clear();
    if (j.is_null()) return true;
    const Json* list = &j;
    if (j.is_object()) {
        auto it = j.find("calls");
        if (it == j.end()) return false;
        list = &*it;
    }
    if (!list->is_array()) return false;
    // Sized first: deferred references keep the address of their call until resolution.
    calls.resize(list->size());
    bool ok = true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& e = (*list)[i];
        PersistentCall& call = calls[i];
        // A malformed entry fails the load but keeps its slot as a default call, and the entries
        // after it are still read. The result false therefore means "something was wrong", not
        // "nothing was loaded".
        if (!e.is_object() || !e.contains("method") || !e["method"].is_string()) {
            ok = false;
            continue;
        }
        call.method = e["method"].get<std::string>();
        if (auto m = e.find("arg"); m != e.end()) {
            // An unknown word leaves the mode at None and fails the load, while the rest of the
            // entry is still processed.
            bool known = false;
            for (const auto& mn : kModes)
                if (*m == mn.name) call.mode = mn.mode, known = true;
            if (!known) ok = false;
        }
        if (auto t = e.find("target"); t != e.end() && !t->is_null()) {
            RefRequest req;
            if (!detail::ParseRefRequest(*t, req)) {
                ok = false;
            } else {
                if (auto c = e.find("component"); c != e.end() && c->is_string()) req.component = c->get<std::string>();
                call.targetSet = true;
                const bool wantComponent = !req.component.empty();
                // Copied out because `req` is moved into Defer, and the callback needs the class
                // name after this loop iteration has ended.
                const std::string cls = req.component;
                Ref<Object>* slot = &call.target;
                // Runs when references are resolved and writes through `slot`, so `calls` must not
                // be resized, cleared or reallocated before then. An exact component wins.
                // Otherwise, when a component was asked for, the first live one that is a `cls` is
                // taken, and with no match the target becomes null and the reference counts as
                // unresolved instead of falling back to the object.
                ctx.Defer(std::move(req), [slot, wantComponent, cls](GameObject* go, Component* exact) {
                    Object* found = nullptr;
                    if (exact) {
                        found = exact;
                    } else if (go && wantComponent) {
                        for (const auto& c : go->components())
                            if (c->IsAlive() && Registry::IsA(*c, cls)) {
                                found = c.get();
                                break;
                            }
                    } else {
                        found = go;
                    }
                    *slot = Ref<Object>(found);
                    return found != nullptr;
                });
            }
        }
        // A missing "value" becomes a null Json, so the codec of the mode decides whether that is
        // an error. When a codec fails, the constant keeps its default.
        const Json value = e.contains("value") ? e["value"] : Json();
        switch (call.mode) {
            case EventArgMode::Int: {
                int v = 0;
                if (FieldCodec<int>::Load(value, v, ctx)) call.constant = v;
                else ok = false;
                break;
            }
            case EventArgMode::Float: {
                float v = 0;
                if (FieldCodec<float>::Load(value, v, ctx)) call.constant = v;
                else ok = false;
                break;
            }
            case EventArgMode::Bool: {
                bool v = false;
                if (FieldCodec<bool>::Load(value, v, ctx)) call.constant = v;
                else ok = false;
                break;
            }
            case EventArgMode::String: {
                std::string v;
                if (FieldCodec<std::string>::Load(value, v, ctx)) call.constant = v;
                else ok = false;
                break;
            }
            case EventArgMode::Object: {
                // The reference alternative is put in place first because the deferred callback
                // keeps an address inside the variant. Giving `constant` another alternative
                // before resolution would leave that address dangling.
                call.constant = Ref<Object>();
                if (!value.is_null()) {
                    RefRequest req;
                    if (!detail::ParseRefRequest(value, req)) {
                        ok = false;
                        // Leaves only the switch: the call stays in the list with a null object
                        // argument, and loading goes on.
                        break;
                    }
                    Ref<Object>* slot = &std::get<Ref<Object>>(call.constant);
                    ctx.Defer(std::move(req), [slot](GameObject* go, Component* exact) {
                        *slot = exact ? Ref<Object>(exact) : Ref<Object>(go);
                        return *slot != nullptr;
                    });
                }
                break;
            }
            // None and Dynamic carry no constant, so a "value" given with them is ignored.
            default: break;
        }
    }
    return ok;
}

Json SceneEventBase::SaveCalls(SaveContext& ctx) const {
    Json out = Json::array();
    for (const PersistentCall& c : calls) {
        Json e{{"method", c.method}, {"arg", NameOf(c.mode)}};
        // A call whose target is gone is still saved, without "target", as is every call when the
        // context has no `writeRef`.
        if (const Object* t = c.target.Get(); t && ctx.writeRef) e["target"] = ctx.writeRef(t);
        switch (c.mode) {
            case EventArgMode::Int:
                // The constant is written only if it holds the type the mode names. An Int call
                // that was added with a float constant is saved with "arg": "int" and no "value".
                if (auto* v = std::get_if<int>(&c.constant)) e["value"] = *v;
                break;
            case EventArgMode::Float:
                if (auto* v = std::get_if<float>(&c.constant)) e["value"] = *v;
                break;
            case EventArgMode::Bool:
                if (auto* v = std::get_if<bool>(&c.constant)) e["value"] = *v;
                break;
            case EventArgMode::String:
                if (auto* v = std::get_if<std::string>(&c.constant)) e["value"] = *v;
                break;
            case EventArgMode::Object:
                if (auto* v = std::get_if<Ref<Object>>(&c.constant); v && v->Get() && ctx.writeRef)
                    e["value"] = ctx.writeRef(v->Get());
                break;
            default: break;
        }
        out.push_back(std::move(e));
    }
    return out;
}

void SceneEventBase::RaisePersistent(const ArgValue& dynamic) const {
    if (calls.empty()) return;
    // A called method may add to or clear this event's calls, which would invalidate iterators
    // into `calls`. Calls added meanwhile first run at the next raise.
    const std::vector<PersistentCall> copy = calls;
    for (const PersistentCall& c : copy) {
        // Looked up just before each call, not once for the whole list, so a target that an
        // earlier call made unavailable is skipped with a warning.
        Object* target = c.target.Get();
        if (!target) {
            Log::Warning("Scene event call \"" + c.method + "\" skipped: its target is missing");
            continue;
        }
        ArgValue arg;
        switch (c.mode) {
            case EventArgMode::None: break;
            // Only the first argument of the event arrives here: raising with (3, "x") passes 3 to
            // each Dynamic call.
            case EventArgMode::Dynamic: arg = dynamic; break;
            default: arg = c.constant; break;
        }
        Guarded([&] {
            if (auto* go = dynamic_cast<GameObject*>(target)) {
                // The object's own method hides methods of the same name on its components. Only
                // when it has none is the name offered to the components, and the warning appears
                // if that call reports failure. A target that is itself a component skips this
                // search.
                if (Registry::HasMethod(*go, c.method)) {
                    Registry::Call(*go, c.method, arg);
                } else if (!Registry::CallOnObject(*go, c.method, arg)) {
                    Log::Warning("Scene event call \"" + c.method + "\": no component of " + go->ToString() +
                                 " has that method");
                }
            } else {
                Registry::Call(*target, c.method, arg);
            }
        });
    }
}

}  // namespace eng
