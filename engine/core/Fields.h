// Registered fields: how a class's members are read from content (scenes, templates) and written back
// for copies, and how code reaches a field by its name. A field is declared once beside its class:
//
//   eng::Register<Door, eng::Component>("Door")
//       .Field("speed", &Door::speed)
//       .Field("target", &Door::target);          // Ref<T>: a path in the scene, resolved after the tree
//   eng::RegisterRecord<AttackArea>("AttackArea")  // nested plain data kept by value
//       .Field("size", &AttackArea::size);
//   eng::RegisterEnum<Facing>("Facing", {{"LEFT", Facing::LEFT}, {"RIGHT", Facing::RIGHT}});
//
// Every value kind content carries has a FieldCodec: numbers, bool, string, enums (by name or number),
// Vec2/3/4, Quat (Euler degrees in content), Color (array or "#RRGGBB[AA]"), Rect, Curve, Gradient, lists,
// fixed arrays, records, Ref<T>, TemplateRef and scene events. Modules with their own asset kinds add a
// specialisation of FieldCodec for them.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace eng {

using Json = nlohmann::json;

class Scene;
class Template;

// Where a reference in content points. Content writes paths; copies of live objects write indexes.
struct RefRequest {
    std::string path;       // "/A/B" from the scene roots; "A/B" from the file's root ("" or "." is the root)
    std::string component;  // class name of the component wanted; empty: the first that fits
    int node = -1;          // copies: pre-order index in the copied subtree
    int comp = -1;          // copies: component index on that object (0 is the transform)
    int external = -1;      // copies: index in the context's table of objects outside the copy
};

// A reference waiting for the whole tree to exist. `assign` gets the object found (and the exact
// component when the request named one by index) and stores what fits; false when nothing fits.
struct PendingRef {
    RefRequest request;
    GameObject* scope = nullptr;  // root that relative paths start from; null: the scene roots
    std::function<bool(GameObject*, Component*)> assign;
    std::string where;            // for the log line when it cannot be resolved
    const void* field = nullptr;  // top-level field it belongs to: reloading that field drops it
};

// Loading state shared by the codecs of one tree: the references to resolve once every object exists.
class LoadContext {
public:
    GameObject* scope = nullptr;    // current file root (template instance root); null in a scene
    bool resolveRefs = true;        // off for prototypes: references stay empty
    std::vector<Object*> external;  // copies: targets outside the copied subtree
    std::string where;              // "object path / Class.field", for log lines
    const void* field = nullptr;    // top-level field being loaded
    bool reloading = false;         // loading over values loaded before (template overrides)
    std::vector<PendingRef> pending;
    int problems = 0;                       // unknown classes/fields, bad values (the scene checker counts them)
    std::vector<std::string> templateRefs;  // template paths named by fields (the scene checker checks them)

    void Defer(RefRequest request, std::function<bool(GameObject*, Component*)> assign);
    void Problem(std::string_view text);  // one log line, counted
};

// Writing fields back (copies of live objects). `writeRef` turns a target into its content form.
class SaveContext {
public:
    std::function<Json(const Object*)> writeRef;
    bool forCopy = true;  // copies write every field, settings documents skip the not-written ones
};

// A reference to a template by resource path, kept as text and loaded on first use (scene module).
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    bool empty() const { return path_.empty(); }
    // The template, loaded through Resources (cached); none when the path is empty or missing.
    std::shared_ptr<const Template> Get() const;
    explicit operator bool() const { return !path_.empty(); }

private:
    std::string path_;
};

// ---- field records ----

struct FieldInfo {
    std::string name;  // member name in code
    std::string key;   // content key (the name unless the flags give another)
    FieldFlags flags;
    const std::type_info* type = nullptr;
    // Registering class from the object (null for records, whose fields take the record itself).
    void* (*owner)(Reflected&) = nullptr;
    std::function<bool(void* owner, const Json& value, LoadContext& ctx)> load;
    std::function<Json(const void* owner, SaveContext& ctx)> save;
    std::function<void*(void* owner)> address;

    void* OwnerOf(Reflected& obj) const { return owner ? owner(obj) : static_cast<void*>(&obj); }
};

// Typed view of one field of one object; empty when the object has no such field.
class FieldView {
public:
    FieldView() = default;
    FieldView(void* owner, const FieldInfo* info) : owner_(owner), info_(info) {}
    explicit operator bool() const { return info_ != nullptr; }
    const FieldInfo* info() const { return info_; }

    // The member itself when it is of type M, else null.
    template <class M>
    M* As() const {
        if (!info_ || *info_->type != typeid(M)) return nullptr;
        return static_cast<M*>(info_->address(owner_));
    }
    template <class M>
    std::optional<M> Get() const {
        if (M* p = As<M>()) return *p;
        return std::nullopt;
    }
    template <class M>
    bool Set(const M& value) const {
        if (M* p = As<M>()) return *p = value, true;
        return false;
    }
    // Content form of the value, and loading one (references in it are not resolved).
    Json ToJson() const;
    bool FromJson(const Json& value) const;

private:
    void* owner_ = nullptr;
    const FieldInfo* info_ = nullptr;
};

// By field name (or content key), inherited fields included.
const FieldInfo* FindField(const ClassInfo& cls, std::string_view name);
FieldView FieldOf(Reflected& obj, std::string_view name);
// Ordered list, inherited first.
inline std::vector<std::shared_ptr<FieldInfo>> Fields(const ClassInfo& cls) { return cls.AllFields(); }

// Loads `fields` (a JSON object of key → value) into an object of a registered class. Unknown keys and
// bad values give one line each and the rest loads. Returns the number of problems.
int LoadFields(Reflected& obj, const ClassInfo& cls, const Json& fields, LoadContext& ctx);
// Same for a record of class `cls` at `record`.
int LoadRecordFields(void* record, const ClassInfo& cls, const Json& fields, LoadContext& ctx);
Json SaveFields(const Reflected& obj, const ClassInfo& cls, SaveContext& ctx);
Json SaveRecordFields(const void* record, const ClassInfo& cls, SaveContext& ctx);

// ---- enum tables ----

struct EnumTable {
    std::string name;
    std::vector<std::pair<std::string, std::int64_t>> entries;
    const std::string* NameOf(std::int64_t value) const;
    bool ValueOf(std::string_view name, std::int64_t& out) const;  // exact case
};

void AddEnumTable(const std::type_info& type, EnumTable table);
const EnumTable* FindEnumTable(const std::type_info& type);
const EnumTable* FindEnumTable(std::string_view name);

template <class E>
void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> entries) {
    static_assert(std::is_enum_v<E>);
    EnumTable t;
    t.name = std::move(name);
    for (auto& [n, v] : entries) t.entries.emplace_back(n, static_cast<std::int64_t>(v));
    AddEnumTable(typeid(E), std::move(t));
}
// The member name of an enum value ("" when the table lacks it) and the value of a name (exact case).
template <class E>
std::string EnumName(E value) {
    const EnumTable* t = FindEnumTable(typeid(E));
    const std::string* n = t ? t->NameOf(static_cast<std::int64_t>(value)) : nullptr;
    return n ? *n : std::string();
}
template <class E>
bool EnumParse(std::string_view name, E& out) {
    const EnumTable* t = FindEnumTable(typeid(E));
    std::int64_t v = 0;
    if (!t || !t->ValueOf(name, v)) return false;
    out = static_cast<E>(v);
    return true;
}

// ---- codecs ----

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

bool LoadFloat(const Json& j, double& out);
bool LoadInteger(const Json& j, std::int64_t& out);
bool LoadEnum(const Json& j, const std::type_info& type, std::int64_t& out, LoadContext& ctx);
Json SaveEnum(const std::type_info& type, std::int64_t value);
bool LoadFloats(const Json& j, float* out, int n, const char* const* names);
bool ParseRefRequest(const Json& j, RefRequest& out);
Json WriteRefRequest(const RefRequest& r);
bool LoadRecord(const Json& j, void* record, const std::type_info& type, LoadContext& ctx);
Json SaveRecord(const void* record, const std::type_info& type, SaveContext& ctx);
}  // namespace detail

// The general case: nested plain records registered with RegisterRecord (fields loaded by name, unknown
// ones logged). Every other value kind has its own specialisation below; modules add theirs.
template <class M, class Enable = void>
struct FieldCodec {
    static_assert(std::is_class_v<M> && !std::is_base_of_v<Object, M>,
                  "no content form for this field type: add a FieldCodec specialisation");
    static bool Load(const Json& j, M& out, LoadContext& ctx) { return detail::LoadRecord(j, &out, typeid(M), ctx); }
    static Json Save(const M& v, SaveContext& ctx) { return detail::SaveRecord(&v, typeid(M), ctx); }
};

// Numbers and bool.
template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M>>> {
    static bool Load(const Json& j, M& out, LoadContext&) {
        if constexpr (std::is_same_v<M, bool>) {
            if (j.is_boolean()) return out = j.get<bool>(), true;
            if (j.is_number_integer()) return out = j.get<std::int64_t>() != 0, true;
            return false;
        } else if constexpr (std::is_integral_v<M>) {
            std::int64_t v = 0;
            if (!detail::LoadInteger(j, v)) return false;
            // A number the field cannot hold is a bad value, not a silently wrapped one.
            if constexpr (std::is_signed_v<M>) {
                if (v < std::int64_t(std::numeric_limits<M>::min()) || v > std::int64_t(std::numeric_limits<M>::max()))
                    return false;
            } else {
                if (v < 0 || std::uint64_t(v) > std::uint64_t(std::numeric_limits<M>::max())) return false;
            }
            out = static_cast<M>(v);
            return true;
        } else {
            double v = 0;
            if (!detail::LoadFloat(j, v)) return false;
            if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<M>::max())) return false;
            out = static_cast<M>(v);
            return true;
        }
    }
    static Json Save(const M& v, SaveContext&) { return Json(v); }
};

template <>
struct FieldCodec<std::string> {
    static bool Load(const Json& j, std::string& out, LoadContext&) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    static Json Save(const std::string& v, SaveContext&) { return Json(v); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Load(const Json& j, E& out, LoadContext& ctx) {
        std::int64_t v = 0;
        if (!detail::LoadEnum(j, typeid(E), v, ctx)) return false;
        out = static_cast<E>(v);
        return true;
    }
    static Json Save(const E& v, SaveContext&) { return detail::SaveEnum(typeid(E), static_cast<std::int64_t>(v)); }
};

template <>
struct FieldCodec<Vec2> {
    static bool Load(const Json& j, Vec2& out, LoadContext& ctx);
    static Json Save(const Vec2& v, SaveContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
    static bool Load(const Json& j, Vec3& out, LoadContext& ctx);
    static Json Save(const Vec3& v, SaveContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vec4> {
    static bool Load(const Json& j, Vec4& out, LoadContext& ctx);
    static Json Save(const Vec4& v, SaveContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
// Content writes Euler degrees [x, y, z]; four numbers are a quaternion (x, y, z, w), which copies use.
template <>
struct FieldCodec<Quat> {
    static bool Load(const Json& j, Quat& out, LoadContext& ctx);
    static Json Save(const Quat& q, SaveContext&) { return Json::array({q.x, q.y, q.z, q.w}); }
};
template <>
struct FieldCodec<Color> {
    static bool Load(const Json& j, Color& out, LoadContext& ctx);
    static Json Save(const Color& c, SaveContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
};
// [x, y, width, height] or {"x", "y", "width", "height"} (keys left out keep their value): viewports,
// texel rectangles.
template <>
struct FieldCodec<Rect> {
    static bool Load(const Json& j, Rect& out, LoadContext&) {
        static const char* const kNames[] = {"x", "y", "width", "height"};
        float v[4] = {out.x, out.y, out.width, out.height};
        if (j.is_array() && j.size() != 4) return false;
        if (!detail::LoadFloats(j, v, 4, kNames)) return false;
        out = Rect(v[0], v[1], v[2], v[3]);
        return true;
    }
    static Json Save(const Rect& r, SaveContext&) { return Json::array({r.x, r.y, r.width, r.height}); }
};
template <>
struct FieldCodec<Curve> {
    static bool Load(const Json& j, Curve& out, LoadContext& ctx);
    static Json Save(const Curve& c, SaveContext& ctx);
};
template <>
struct FieldCodec<Gradient> {
    static bool Load(const Json& j, Gradient& out, LoadContext& ctx);
    static Json Save(const Gradient& g, SaveContext& ctx);
};
template <>
struct FieldCodec<TemplateRef> {
    static bool Load(const Json& j, TemplateRef& out, LoadContext& ctx) {
        if (j.is_null()) return out = TemplateRef(), true;
        if (!j.is_string()) return false;
        out = TemplateRef(j.get<std::string>());
        if (!out.empty()) ctx.templateRefs.push_back(out.path());
        return true;
    }
    static Json Save(const TemplateRef& t, SaveContext&) { return t.empty() ? Json() : Json(t.path()); }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<detail::IsVector<M>::value>> {
    static bool Load(const Json& j, M& out, LoadContext& ctx) {
        if (!j.is_array()) return false;
        // Sized first: deferred references keep the address of their element until resolution.
        out.clear();
        out.resize(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            if constexpr (std::is_same_v<typename M::value_type, bool>) {
                bool b = false;  // vector<bool> hands out proxies, not bool&
                ok = FieldCodec<bool>::Load(j[i], b, ctx) && ok;
                out[i] = b;
            } else {
                ok = FieldCodec<typename M::value_type>::Load(j[i], out[i], ctx) && ok;
            }
        }
        return ok;
    }
    static Json Save(const M& v, SaveContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) {
            if constexpr (std::is_same_v<typename M::value_type, bool>) {
                a.push_back(bool(e));
            } else {
                a.push_back(FieldCodec<typename M::value_type>::Save(e, ctx));
            }
        }
        return a;
    }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<detail::IsStdArray<M>::value>> {
    static bool Load(const Json& j, M& out, LoadContext& ctx) {
        if (!j.is_array()) return false;
        bool ok = j.size() == out.size();
        for (std::size_t i = 0; i < j.size() && i < out.size(); ++i)
            ok = FieldCodec<typename M::value_type>::Load(j[i], out[i], ctx) && ok;
        return ok;
    }
    static Json Save(const M& v, SaveContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<typename M::value_type>::Save(e, ctx));
        return a;
    }
};

// References: "path", {"path": "...", "component": "Class"} or null in content.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Load(const Json& j, Ref<T>& out, LoadContext& ctx) {
        out.Reset();
        if (j.is_null()) return true;
        RefRequest req;
        if (!detail::ParseRefRequest(j, req)) return false;
        Ref<T>* slot = &out;
        std::string cls = req.component;
        ctx.Defer(std::move(req), [slot, cls = std::move(cls)](GameObject* go, Component* exact) {
            T* found = Pick(go, exact, cls);
            *slot = Ref<T>(found);
            return found != nullptr;
        });
        return true;
    }
    static Json Save(const Ref<T>& r, SaveContext& ctx) {
        const Object* o = r.Get();
        if (!o || !ctx.writeRef) return Json();
        return ctx.writeRef(o);
    }
    // What a resolved reference gives for T: the object, its transform, or a component that fits (the
    // one named by class when the content names one).
    static T* Pick(GameObject* go, Component* exact, const std::string& cls) {
        if (exact) return dynamic_cast<T*>(static_cast<Object*>(exact));
        if (!go) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return go;
        } else if constexpr (std::is_same_v<T, Transform>) {
            return go->transform();
        } else if constexpr (std::is_base_of_v<Component, T> || std::is_same_v<T, Object>) {
            if constexpr (std::is_same_v<T, Object>)
                if (cls.empty()) return go;
            for (const auto& c : go->components()) {
                if (!c->IsAlive()) continue;
                if (!cls.empty() && !Registry::IsA(*c, cls)) continue;
                if (T* t = dynamic_cast<T*>(static_cast<Object*>(c.get()))) return t;
            }
            return nullptr;
        } else {
            return dynamic_cast<T*>(static_cast<Object*>(go));
        }
    }
};

// ---- registration ----

template <class T>
ClassBuilder<T> RegisterRecord(std::string name) {
    ClassInfo& info = Registry::Add(std::move(name), typeid(T), nullptr, ClassKind::Record);
    return ClassBuilder<T>(info);
}

template <class T>
template <class M>
ClassBuilder<T>& ClassBuilder<T>::Field(std::string name, M T::*member, FieldFlags flags) {
    auto f = std::make_shared<FieldInfo>();
    f->name = name;
    f->key = flags.key.empty() ? name : flags.key;
    f->flags = std::move(flags);
    f->type = &typeid(M);
    if constexpr (std::is_base_of_v<Reflected, T>) {
        f->owner = [](Reflected& o) -> void* { return static_cast<T*>(&o); };
    }
    f->load = [member](void* owner, const Json& j, LoadContext& ctx) {
        return FieldCodec<M>::Load(j, static_cast<T*>(owner)->*member, ctx);
    };
    f->save = [member](const void* owner, SaveContext& ctx) {
        return FieldCodec<M>::Save(static_cast<const T*>(owner)->*member, ctx);
    };
    f->address = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
    info_->fields.push_back(std::move(f));
    return *this;
}

}  // namespace eng
