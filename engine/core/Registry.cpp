// Registry storage and the calls by name.
#include "engine/core/Registry.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Keeps the process-wide table of registered classes and answers lookups, type tests, creation and
// calls by name from it. `classes` owns each ClassInfo behind a unique_ptr, so the raw pointers in
// the two maps stay valid as the vector grows. Queries on an object go from its dynamic type to a
// ClassInfo and then up the base chain, where FindMethod yields the MethodInfo that Call or
// CallRoutine invokes. Nothing is ever removed from the tables.
struct Tables {
    std::vector<std::unique_ptr<ClassInfo>> classes;
    std::unordered_map<std::string, ClassInfo*> byName;
    std::unordered_map<std::type_index, ClassInfo*> byType;
};

Tables& R() {
    // Built on first use, since registrations run during static initialisation, whose order
    // between source files the language leaves open. It is never deleted, so lookups from static
    // destructors still work.
    static Tables* t = new Tables;
    return *t;
}

}  // namespace

// Looked up on each call instead of being stored, so a derived class may register before its base.
// An unregistered base ends the chain just like no base.
const ClassInfo* ClassInfo::Base() const { return baseType ? Registry::Of(*baseType) : nullptr; }

bool ClassInfo::IsSubclassOf(const ClassInfo* other) const {
    for (const ClassInfo* c = this; c; c = c->Base())
        if (c == other) return true;
    return false;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view method) const {
    for (const ClassInfo* c = this; c; c = c->Base())
        for (const MethodInfo& m : c->methods)
            if (m.name == method) return &m;
    return nullptr;
}

std::vector<std::shared_ptr<FieldInfo>> ClassInfo::AllFields() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c; c = c->Base()) chain.push_back(c);
    std::vector<std::shared_ptr<FieldInfo>> out;
    // The chain was gathered from derived to base, so it is read backwards: for C over B over A it
    // holds C, B, A, and the output is A's fields, B's, then C's. Equal names are not merged.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        out.insert(out.end(), (*it)->fields.begin(), (*it)->fields.end());
    return out;
}

ClassInfo& Registry::Add(std::string name, const std::type_info& type, const std::type_info* base, ClassKind kind) {
    Tables& t = R();
    if (auto it = t.byName.find(name); it != t.byName.end()) {
        Log::Error("Class \"" + name + "\" registered twice; the first registration stays");
        // Callers chain builder calls on the returned reference, so a rejected duplicate gets a
        // throwaway record to write to. It is shared and wiped at the next duplicate.
        static ClassInfo scratch;
        scratch = ClassInfo{};
        return scratch;
    }
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = &type;
    info->baseType = base;
    info->kind = kind;
    ClassInfo* raw = info.get();
    t.classes.push_back(std::move(info));
    t.byName.emplace(std::move(name), raw);
    // emplace keeps an existing entry: a type registered under two names is found by both, but Of
    // gives the first.
    t.byType.emplace(std::type_index(type), raw);
    return *raw;
}

const ClassInfo* Registry::Find(std::string_view name) {
    Tables& t = R();
    auto it = t.byName.find(std::string(name));
    return it == t.byName.end() ? nullptr : it->second;
}

// Matches the exact type only; an unregistered subclass of a registered class gives null.
const ClassInfo* Registry::Of(const std::type_info& type) {
    Tables& t = R();
    auto it = t.byType.find(std::type_index(type));
    return it == t.byType.end() ? nullptr : it->second;
}

std::unique_ptr<Reflected> Registry::Create(std::string_view name) {
    const ClassInfo* c = Find(name);
    if (!c || !c->factory) return nullptr;
    return c->factory();
}

const ClassInfo* Registry::FindWithPrefixes(std::string_view name, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view p : prefixes) {
        std::string full(p);
        full += name;
        if (const ClassInfo* c = Find(full)) return c;
    }
    return nullptr;
}

bool Registry::IsA(const Reflected& obj, std::string_view className) {
    const ClassInfo* target = Find(className);
    const ClassInfo* c = Of(obj);
    return target && c && c->IsSubclassOf(target);
}

std::string Registry::TypeName(const Reflected& obj) {
    if (const ClassInfo* c = Of(obj)) return c->name;
    if (auto* o = dynamic_cast<const Object*>(&obj)) return o->TypeName();
    return typeid(obj).name();
}

static bool Fits(ArgKind want, const ArgValue& v) {
    switch (want) {
        case ArgKind::None: return true;
        case ArgKind::Int: return std::holds_alternative<int>(v);
        // ConvertArg widens an int to float, so 3 fits a float parameter; a float does not fit an
        // int one.
        case ArgKind::Float: return std::holds_alternative<float>(v) || std::holds_alternative<int>(v);
        case ArgKind::Bool: return std::holds_alternative<bool>(v);
        case ArgKind::String: return std::holds_alternative<std::string>(v);
        case ArgKind::Vec2: return std::holds_alternative<Vec2>(v);
        case ArgKind::Vec3: return std::holds_alternative<Vec3>(v);
        case ArgKind::Object:
            // An empty argument is allowed here and reaches the method as a null pointer.
            return std::holds_alternative<Ref<Object>>(v) || std::holds_alternative<std::monostate>(v);
    }
    return false;
}

bool Registry::Call(Reflected& obj, std::string_view method, const ArgValue& arg) {
    const ClassInfo* c = Of(obj);
    const MethodInfo* m = c ? c->FindMethod(method) : nullptr;
    if (!m) {
        Log::Warning("No method \"" + std::string(method) + "\" on " + TypeName(obj));
        return false;
    }
    // Must precede the call below: `call` is empty for routine methods, and invoking an empty
    // std::function throws.
    if (m->routine) {
        Log::Warning("Method \"" + std::string(method) + "\" is a routine; start it with StartRoutine");
        return false;
    }
    // The stored callable ignores ConvertArg's result, so a misfit let through here would run the
    // method with a default value such as 0.
    if (!Fits(m->arg, arg)) {
        Log::Warning("Method \"" + std::string(method) + "\" of " + TypeName(obj) + " does not take that argument");
        return false;
    }
    m->call(obj, arg);
    return true;
}

bool Registry::HasMethod(const Reflected& obj, std::string_view method) {
    const ClassInfo* c = Of(obj);
    return c && c->FindMethod(method);
}

bool Registry::CallOnObject(GameObject& obj, std::string_view method, const ArgValue& arg) {
    // A snapshot: a called method may add or remove components.
    std::vector<Ref<Component>> comps;
    for (const auto& c : obj.components()) comps.emplace_back(c.get());
    bool any = false;
    for (const Ref<Component>& r : comps) {
        Component* c = r.Get();
        if (!c || !HasMethod(*c, method)) continue;
        // Set before Call and regardless of its result, so a routine method or a misfit argument
        // logs a warning yet still counts as found.
        any = true;
        Call(*c, method, arg);
    }
    return any;
}

Routine Registry::CallRoutine(Reflected& obj, std::string_view method) {
    const ClassInfo* c = Of(obj);
    const MethodInfo* m = c ? c->FindMethod(method) : nullptr;
    if (!m || !m->routine) {
        Log::Warning("No routine \"" + std::string(method) + "\" on " + TypeName(obj));
        return {};
    }
    return m->routine(obj);
}

// Not inherited: a subclass registered without Order gets 0 whatever its base has.
int Registry::ExecutionOrderOf(const std::type_info& type) {
    const ClassInfo* c = Of(type);
    return c ? c->executionOrder : 0;
}

std::vector<const ClassInfo*> Registry::All() {
    std::vector<const ClassInfo*> out;
    for (auto& c : R().classes) out.push_back(c.get());
    return out;
}

// The engine's own classes, so that content can target them (scene events on an object, the
// "Component" base in type tests).
static const bool kBuiltins = [] {
    // These go through Registry::Add directly, which sets no factory, so Create returns null for
    // them.
    ClassBuilder<Component>(Registry::Add("Component", typeid(Component), nullptr, ClassKind::Component))
        .Method("SetEnabled", &Component::SetEnabled);
    Registry::Add("Transform", typeid(Transform), &typeid(Component), ClassKind::Component);
    ClassBuilder<GameObject>(Registry::Add("GameObject", typeid(GameObject), nullptr, ClassKind::Component))
        .Method("SetActive", &GameObject::SetActive);
    return true;
}();

namespace detail {

Object* FindCounterpart(Object* given, bool (*fits)(Object*)) {
    if (auto* go = dynamic_cast<GameObject*>(given)) {
        for (const auto& c : go->components())
            if (c && fits(c.get())) return c.get();
        return nullptr;
    }
    if (auto* c = dynamic_cast<Component*>(given)) {
        GameObject* owner = c->gameObject();
        // A component leads only to its owner; sibling components are not searched.
        return owner && fits(owner) ? owner : nullptr;
    }
    return nullptr;
}

}  // namespace detail

}  // namespace eng
