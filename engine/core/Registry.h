// The class registry: every class that content names (components, character states, flowchart nodes,
// director rules, saved documents, records) registers once, beside the class, with its name, base,
// factory, execution order, fields and callable methods. Content loading, creation by name, type tests,
// named timers, scene events and calls by name all go through it.
//
//   static const auto reg = eng::Register<MyComponent, eng::Component>("MyComponent")
//                               .Order(-50)
//                               .Method("Explode", &MyComponent::Explode);
//
// Fields are declared with `.Field("speed", &MyComponent::speed)`; include "engine/core/Fields.h" for it.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {

struct FieldInfo;  // content-loading side of a field (Fields.h)
class GameObject;

enum class ClassKind { Component, Plain, Document, Asset, Record };

// What a method called by name may take. Game types that travel as arguments are objects (Ref<Object>).
enum class ArgKind { None, Int, Float, Bool, String, Vec2, Vec3, Object };
using ArgValue = std::variant<std::monostate, int, float, bool, std::string, Vec2, Vec3, Ref<Object>>;

// How a field is stored in settings documents and content.
struct FieldFlags {
    enum class Xml { Element, Attribute, RepeatedList, WrappedList };
    bool notWritten = false;  // read from content but never written back
    Xml xml = Xml::Element;
    std::string key;       // content key when it differs from the field name
    std::string itemName;  // element name of list items (wrapped lists)
    char paramMark = 0;    // flowchart parameter mark ('f', 's', 'b'), 0 when none
    int paramIndex = -1;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Reflected&, const ArgValue&)> call;  // empty for routine methods
    std::function<Routine(Reflected&)> routine;             // set for methods returning Routine
};

struct ClassInfo {
    std::string name;
    const std::type_info* type = nullptr;
    const std::type_info* baseType = nullptr;
    ClassKind kind = ClassKind::Plain;
    int executionOrder = 0;
    std::function<std::unique_ptr<Reflected>()> factory;  // empty for abstract classes
    std::vector<std::shared_ptr<FieldInfo>> fields;       // own fields, declaration order
    std::vector<MethodInfo> methods;

    const ClassInfo* Base() const;
    bool IsSubclassOf(const ClassInfo* other) const;              // true for itself too
    const MethodInfo* FindMethod(std::string_view method) const;  // own, then inherited
    // Inherited fields first, then own, each in declaration order.
    std::vector<std::shared_ptr<FieldInfo>> AllFields() const;
};

class Registry {
public:
    static ClassInfo& Add(std::string name, const std::type_info& type, const std::type_info* base, ClassKind kind);
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Of(const std::type_info& type);
    static const ClassInfo* Of(const Reflected& obj) { return Of(typeid(obj)); }

    // Only registered classes can be created by name. None when unknown or abstract.
    static std::unique_ptr<Reflected> Create(std::string_view name);
    template <class T>
    static std::unique_ptr<T> Create(std::string_view name) {
        std::unique_ptr<Reflected> r = Create(name);
        if (T* t = dynamic_cast<T*>(r.get())) {
            r.release();
            return std::unique_ptr<T>(t);
        }
        return nullptr;
    }

    // The first class found among prefix + name, in the order given ({"", "ZFC."}: bare name first).
    static const ClassInfo* FindWithPrefixes(std::string_view name, std::initializer_list<std::string_view> prefixes);
    template <class T>
    static std::unique_ptr<T> CreateWithPrefixes(std::string_view name,
                                                 std::initializer_list<std::string_view> prefixes) {
        const ClassInfo* c = FindWithPrefixes(name, prefixes);
        return c ? Create<T>(c->name) : nullptr;
    }

    static bool IsA(const Reflected& obj, std::string_view className);
    template <class T>
    static bool IsA(const Reflected* obj) {
        return dynamic_cast<const T*>(obj) != nullptr;
    }
    static std::string TypeName(const Reflected& obj);
    // Runs a registered method; false with a warning when absent or the argument does not fit.
    static bool Call(Reflected& obj, std::string_view method, const ArgValue& arg = {});
    static bool HasMethod(const Reflected& obj, std::string_view method);
    // Calls the method on every component of the object that registers it, in attach order. Silent
    // when none has it; returns whether any had it.
    static bool CallOnObject(GameObject& obj, std::string_view method, const ArgValue& arg = {});
    static Routine CallRoutine(Reflected& obj, std::string_view method);
    static int ExecutionOrderOf(const std::type_info& type);
    static std::vector<const ClassInfo*> All();
};

namespace detail {

template <class A>
struct ArgTraits;
template <>
struct ArgTraits<int> {
    static constexpr ArgKind kind = ArgKind::Int;
};
template <>
struct ArgTraits<float> {
    static constexpr ArgKind kind = ArgKind::Float;
};
template <>
struct ArgTraits<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
};
template <>
struct ArgTraits<std::string_view> {
    static constexpr ArgKind kind = ArgKind::String;
};
template <>
struct ArgTraits<Vec2> {
    static constexpr ArgKind kind = ArgKind::Vec2;
};
template <>
struct ArgTraits<Vec3> {
    static constexpr ArgKind kind = ArgKind::Vec3;
};

// Converts a stored argument to what the method takes; false when it does not fit.
template <class A>
bool ConvertArg(const ArgValue& v, A& out) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, float>) {
        if (auto* f = std::get_if<float>(&v)) return out = *f, true;
        if (auto* i = std::get_if<int>(&v)) return out = float(*i), true;
        return false;
    } else if constexpr (std::is_same_v<D, int>) {
        if (auto* i = std::get_if<int>(&v)) return out = *i, true;
        return false;
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
        return false;
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
        return false;
    } else if constexpr (std::is_same_v<D, Vec2>) {
        if (auto* p = std::get_if<Vec2>(&v)) return out = *p, true;
        return false;
    } else if constexpr (std::is_same_v<D, Vec3>) {
        if (auto* p = std::get_if<Vec3>(&v)) return out = *p, true;
        return false;
    } else {
        return false;
    }
}

// An object argument of the wrong kind for the method: a game object stands for its first component that
// `fits`, a component for its game object (when that fits). None when nothing does.
Object* FindCounterpart(Object* given, bool (*fits)(Object*));

template <class A>
constexpr ArgKind KindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_pointer_v<D>) {
        return ArgKind::Object;
    } else {
        return ArgTraits<D>::kind;
    }
}

}  // namespace detail

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(&info) {}

    ClassBuilder& Order(int order) {
        info_->executionOrder = order;
        return *this;
    }
    ClassBuilder& Kind(ClassKind kind) {
        info_->kind = kind;
        return *this;
    }
    ClassBuilder& Method(std::string name, void (T::*fn)()) {
        info_->methods.push_back(
            {std::move(name), ArgKind::None, [fn](Reflected& o, const ArgValue&) { (static_cast<T&>(o).*fn)(); }, {}});
        return *this;
    }
    template <class A>
    ClassBuilder& Method(std::string name, void (T::*fn)(A)) {
        using D = std::remove_cvref_t<A>;
        MethodInfo m{std::move(name), detail::KindOf<A>(), {}, {}};
        m.call = [fn](Reflected& o, const ArgValue& v) {
            if constexpr (std::is_pointer_v<D>) {
                using P = std::remove_pointer_t<D>;
                P* p = nullptr;
                if (auto* r = std::get_if<Ref<Object>>(&v); r && r->Get()) {
                    p = dynamic_cast<P*>(r->Get());
                    // Content names objects by path; a method that wants a component of it gets that.
                    if (!p)
                        p = dynamic_cast<P*>(detail::FindCounterpart(
                            r->Get(), +[](Object* x) { return dynamic_cast<P*>(x) != nullptr; }));
                }
                (static_cast<T&>(o).*fn)(p);
            } else {
                D arg{};
                detail::ConvertArg(v, arg);
                (static_cast<T&>(o).*fn)(arg);
            }
        };
        info_->methods.push_back(std::move(m));
        return *this;
    }
    ClassBuilder& Method(std::string name, Routine (T::*fn)()) {
        MethodInfo m{std::move(name), ArgKind::None, {}, {}};
        m.routine = [fn](Reflected& o) { return (static_cast<T&>(o).*fn)(); };
        info_->methods.push_back(std::move(m));
        return *this;
    }
    // Defined in Fields.h.
    template <class M>
    ClassBuilder& Field(std::string name, M T::*member, FieldFlags flags = {});

    ClassInfo& info() const { return *info_; }

private:
    ClassInfo* info_;
};

template <class T, class Base = Reflected>
ClassBuilder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Reflected, T>, "registered classes derive from eng::Reflected");
    const std::type_info* base = std::is_same_v<Base, Reflected> ? nullptr : &typeid(Base);
    ClassKind kind = ClassKind::Plain;
    if constexpr (std::is_base_of_v<Object, T>) kind = ClassKind::Component;
    ClassInfo& info = Registry::Add(std::move(name), typeid(T), base, kind);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.factory = [] { return std::unique_ptr<Reflected>(new T()); };
    }
    return ClassBuilder<T>(info);
}

}  // namespace eng
