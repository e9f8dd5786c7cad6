// Field loading and saving: the value codecs that are not templates, enum tables, records, and the
// by-name access to fields.
#include "engine/core/Fields.h"

#include <cmath>
#include <typeindex>
#include <unordered_map>

#include "engine/core/FieldCaps.h"
#include "engine/core/Log.h"

namespace eng {

// ---- contexts ----

void LoadContext::Defer(RefRequest request, std::function<bool(GameObject*, Component*)> assign) {
    // With references switched off the request is dropped here, and the slot stays as the codec
    // left it, which for Ref is empty.
    if (!resolveRefs) return;
    // where and field are copied now because LoadInto changes both as it moves on, while the
    // request is resolved only after the tree exists.
    pending.push_back(PendingRef{std::move(request), scope, std::move(assign), where, field});
}

void LoadContext::Problem(std::string_view text) {
    ++problems;
    Log::Warning(text);
}

// ---- lookups ----

const FieldInfo* FindField(const ClassInfo& cls, std::string_view name) {
    // The walk starts at the class itself, so a derived field hides a base field with the same key
    // or name. Within one class the earliest registered match wins.
    for (const ClassInfo* c = &cls; c; c = c->Base())
        for (const auto& f : c->fields)
            if (f->key == name || f->name == name) return f.get();
    return nullptr;
}

// The view keeps a raw pointer into obj and must not outlive it. An unregistered class and an
// unknown name both give an empty view.
FieldView FieldOf(Reflected& obj, std::string_view name) {
    const ClassInfo* cls = Registry::Of(obj);
    if (!cls) return {};
    const FieldInfo* f = FindField(*cls, name);
    if (!f) return {};
    return FieldView(f->OwnerOf(obj), f);
}

Json FieldView::ToJson() const {
    if (!info_) return Json();
    // This context has no writeRef, so a Ref field comes out as null here whatever it points to.
    SaveContext ctx;
    return info_->save(owner_, ctx);
}

bool FieldView::FromJson(const Json& value) const {
    if (!info_) return false;
    // The context is local: problems are still logged, but their count and any collected template
    // paths are discarded on return.
    LoadContext ctx;
    ctx.resolveRefs = false;
    return info_->load(owner_, value, ctx);
}

// A number above its field's cap loads as the cap, with an error naming where it was read.
template <class M>
static bool ClampTo(void* address, double cap) {
    M& value = *static_cast<M*>(address);
    // A value equal to the cap is left alone and does not count as capped.
    if (!(double(value) > cap)) return false;
    value = M(cap);
    return true;
}

// Runs after the codec has stored the value, so it compares what the field really holds and
// corrects it in place. With a cap of 200 on an int field, 5000 becomes 200 and 150 stays. Only
// int, float and double members are handled; for another type capped stays false and nothing
// happens.
static void ApplyCap(const FieldInfo& f, void* owner, const Json& given, LoadContext& ctx) {
    const std::optional<double> cap = FieldCapOf(&f);
    if (!cap) return;
    void* address = f.address(owner);
    bool capped = false;
    Json shown;
    if (*f.type == typeid(int)) {
        capped = ClampTo<int>(address, *cap);
        // The cap is shown in the field's own type, so an int field logs 200 and not 200.0.
        shown = int(*cap);
    } else if (*f.type == typeid(float)) {
        capped = ClampTo<float>(address, *cap);
        shown = float(*cap);
    } else if (*f.type == typeid(double)) {
        capped = ClampTo<double>(address, *cap);
        shown = *cap;
    }
    if (!capped) return;
    // Counted by hand because Problem would log a warning, and this is logged as an error.
    ++ctx.problems;
    Log::Error(ctx.where + " is " + given.dump() + ", more than the " + shown.dump() + " it may be; " + shown.dump() +
               " is used");
}

// Shared loop for objects and records. For a record, owner is the record itself and obj is null;
// for an object, owner is unused and each field finds its registering class through OwnerOf. Null
// fields mean nothing to load and are not a problem. One bad entry does not stop the others.
static int LoadInto(void* owner, bool isRecord, Reflected* obj, const ClassInfo& cls, const Json& fields,
                    LoadContext& ctx) {
    if (fields.is_null()) return 0;
    if (!fields.is_object()) {
        ctx.Problem("Fields of " + cls.name + " at " + ctx.where + " are not an object");
        return 1;
    }
    int problems = 0;
    // Kept so that each field starts from the same prefix and the caller gets its own text back.
    const std::string outer = ctx.where;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldInfo* f = FindField(cls, it.key());
        if (!f) {
            ctx.Problem("Unknown field \"" + it.key() + "\" of " + cls.name + " at " + outer);
            ++problems;
            continue;
        }
        // Nested records extend this text. An AttackArea in a Door field "area" at "/A" reads "/A
        // Door.area AttackArea.size" while its size loads.
        ctx.where = outer + " " + cls.name + "." + it.key();
        void* target = isRecord ? owner : f->OwnerOf(*obj);
        // A field loaded again (an override over a template's value) drops the references of its first
        // load: their slots may not exist any more.
        const bool top = ctx.field == nullptr;
        // Only the outermost field sets ctx.field. Fields of a nested record load while it is set,
        // so their references are filed under the outer field's address, and reloading that outer
        // field drops them all together.
        if (top) {
            ctx.field = f->address(target);
            if (ctx.reloading) std::erase_if(ctx.pending, [&](const PendingRef& p) { return p.field == ctx.field; });
        }
        const bool loaded = f->load(target, it.value(), ctx);
        // The cap is checked only after a successful load, since a failed one has no new value to
        // judge.
        if (loaded) ApplyCap(*f, target, it.value(), ctx);
        // Must be cleared before the next entry, or that sibling would be taken for a nested field
        // and its references filed under this one.
        if (top) ctx.field = nullptr;
        if (!loaded) {
            ctx.Problem("Bad value for field \"" + it.key() + "\" of " + cls.name + " at " + outer + ": " +
                        it.value().dump());
            ++problems;
        }
        ctx.where = outer;
    }
    return problems;
}

int LoadFields(Reflected& obj, const ClassInfo& cls, const Json& fields, LoadContext& ctx) {
    return LoadInto(nullptr, false, &obj, cls, fields, ctx);
}

// ctx.field is left as the caller set it, so a record loaded inside a field stays part of that
// field.
int LoadRecordFields(void* record, const ClassInfo& cls, const Json& fields, LoadContext& ctx) {
    return LoadInto(record, true, nullptr, cls, fields, ctx);
}

Json SaveFields(const Reflected& obj, const ClassInfo& cls, SaveContext& ctx) {
    Json out = Json::object();
    for (const auto& f : cls.AllFields()) {
        // Fields flagged notWritten are left out only when forCopy is off; a copy needs them to
        // match its source.
        if (f->flags.notWritten && !ctx.forCopy) continue;
        // OwnerOf takes a mutable object, hence the const_cast; save receives the result as a
        // const pointer.
        out[f->key] = f->save(f->OwnerOf(const_cast<Reflected&>(obj)), ctx);
    }
    return out;
}

Json SaveRecordFields(const void* record, const ClassInfo& cls, SaveContext& ctx) {
    Json out = Json::object();
    for (const auto& f : cls.AllFields()) {
        if (f->flags.notWritten && !ctx.forCopy) continue;
        out[f->key] = f->save(record, ctx);
    }
    return out;
}

// ---- enum tables ----

namespace {
// byType owns the tables and byName points into it. That works because unordered_map does not move
// its elements when it rehashes; another container could leave the pointers dangling.
struct EnumTables {
    std::unordered_map<std::type_index, EnumTable> byType;
    std::unordered_map<std::string, const EnumTable*> byName;
};
// Created on first use, so enums can be registered from static initialisers in whatever order
// these run.
EnumTables& E() {
    static EnumTables* t = new EnumTables;
    return *t;
}
}  // namespace

// When two names share a value, the one listed first is returned, and so it is also the one
// SaveEnum writes.
const std::string* EnumTable::NameOf(std::int64_t value) const {
    for (const auto& [n, v] : entries)
        if (v == value) return &n;
    return nullptr;
}

// out is written only on a match.
bool EnumTable::ValueOf(std::string_view name, std::int64_t& out) const {
    for (const auto& [n, v] : entries)
        if (n == name) return out = v, true;
    return false;
}

void AddEnumTable(const std::type_info& type, EnumTable table) {
    EnumTables& t = E();
    // Keeping the first table also keeps valid the pointers that FindEnumTable has already handed
    // out.
    if (t.byType.count(std::type_index(type))) {
        Log::Error("Enum \"" + table.name + "\" registered twice; the first registration stays");
        return;
    }
    auto& stored = t.byType.emplace(std::type_index(type), std::move(table)).first->second;
    // emplace does not replace, so if two enum types use one name, lookup by name gives the first
    // while lookup by type finds both.
    t.byName.emplace(stored.name, &stored);
}

const EnumTable* FindEnumTable(const std::type_info& type) {
    auto it = E().byType.find(std::type_index(type));
    return it == E().byType.end() ? nullptr : &it->second;
}

const EnumTable* FindEnumTable(std::string_view name) {
    auto it = E().byName.find(std::string(name));
    return it == E().byName.end() ? nullptr : it->second;
}

// ---- scalar helpers ----

namespace detail {

bool LoadFloat(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

// Accepts floats that are whole numbers: 3.0 loads as 3, while 3.5 is refused. The 9.0e18 bound
// lies just under the int64 maximum of about 9.22e18, which keeps the cast below defined.
bool LoadInteger(const Json& j, std::int64_t& out) {
    if (j.is_number_integer()) return out = j.get<std::int64_t>(), true;
    if (j.is_number_float()) {
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::trunc(v) != v || std::fabs(v) > 9.0e18) return false;
        out = static_cast<std::int64_t>(v);
        return true;
    }
    return false;
}

// Numbers are tried first and need no table, nor are they checked against one. A string needs a
// registered table and an exact name.
bool LoadEnum(const Json& j, const std::type_info& type, std::int64_t& out, LoadContext& ctx) {
    if (LoadInteger(j, out)) return true;
    if (!j.is_string()) return false;
    const EnumTable* t = FindEnumTable(type);
    if (!t) {
        ctx.Problem("No enum table for the value \"" + j.get<std::string>() + "\" at " + ctx.where);
        return false;
    }
    return t->ValueOf(j.get<std::string>(), out);
}

// Falls back to the number when the type has no table or the value no name; LoadEnum reads both
// forms.
Json SaveEnum(const std::type_info& type, std::int64_t value) {
    if (const EnumTable* t = FindEnumTable(type))
        if (const std::string* n = t->NameOf(value)) return Json(*n);
    return Json(value);
}

// Array of n numbers (shorter arrays keep the rest), or an object with the named members.
bool LoadFloats(const Json& j, float* out, int n, const char* const* names) {
    if (j.is_array()) {
        // An empty array is refused, as is one with more than n numbers.
        if (j.size() > static_cast<std::size_t>(n) || j.empty()) return false;
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Elements before a bad one have already been written to out, so callers pass a local
            // array and copy it to the field only on success.
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        for (int i = 0; i < n; ++i) {
            auto it = j.find(names[i]);
            // Absent names keep what the caller put in out, and names outside the list are
            // ignored.
            if (it == j.end()) continue;
            if (!it->is_number()) return false;
            out[i] = it->get<float>();
        }
        return true;
    }
    return false;
}

// Reads both forms of a reference: paths from content and the indexes that WriteRefRequest makes
// for copies. A key that is present with the wrong type fails the whole request.
bool ParseRefRequest(const Json& j, RefRequest& out) {
    if (j.is_string()) {
        out.path = j.get<std::string>();
        return true;
    }
    if (!j.is_object()) return false;
    bool any = false;
    if (auto it = j.find("path"); it != j.end()) {
        if (!it->is_string()) return false;
        out.path = it->get<std::string>();
        any = true;
    }
    if (auto it = j.find("component"); it != j.end()) {
        if (!it->is_string()) return false;
        // Does not set any: a component name only narrows a target, so {"component": "Door"} alone
        // is refused.
        out.component = it->get<std::string>();
    }
    auto readInt = [&](const char* key, int& dst) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_number_integer()) return false;
        dst = it->get<int>();
        any = true;
        return true;
    };
    if (!readInt("node", out.node) || !readInt("comp", out.comp) || !readInt("ext", out.external)) return false;
    return any;
}

// Indexes below zero mean unset. An external index wins over a node index, and a node over a path.
// A node without comp stands for the object itself, while comp 0 is still written because it is a
// real index.
Json WriteRefRequest(const RefRequest& r) {
    if (r.external >= 0) return Json{{"ext", r.external}};
    if (r.node >= 0) {
        Json j{{"node", r.node}};
        if (r.comp >= 0) j["comp"] = r.comp;
        return j;
    }
    if (r.component.empty()) return Json(r.path);
    return Json{{"path", r.path}, {"component", r.component}};
}

bool LoadRecord(const Json& j, void* record, const std::type_info& type, LoadContext& ctx) {
    const ClassInfo* cls = Registry::Of(type);
    if (!cls) {
        ctx.Problem(std::string("A record of an unregistered type at ") + ctx.where);
        return false;
    }
    if (!j.is_object()) return false;
    // The count is ignored on purpose of the result: bad inner fields have been logged and counted
    // by then, and returning true keeps the outer field from being reported as bad as well.
    LoadRecordFields(record, *cls, j, ctx);
    return true;
}

Json SaveRecord(const void* record, const std::type_info& type, SaveContext& ctx) {
    const ClassInfo* cls = Registry::Of(type);
    if (!cls) return Json::object();
    return SaveRecordFields(record, *cls, ctx);
}

}  // namespace detail

// ---- value codecs ----

static const char* const kXYZW[] = {"x", "y", "z", "w"};
static const char* const kRGBA[] = {"r", "g", "b", "a"};

bool FieldCodec<Vec2>::Load(const Json& j, Vec2& out, LoadContext&) {
    // Starting from the current value lets short input change only part of it: [5] over (1, 2)
    // gives (5, 2). The vector codecs below work the same way.
    float v[2] = {out.x, out.y};
    if (!detail::LoadFloats(j, v, 2, kXYZW)) return false;
    out = {v[0], v[1]};
    return true;
}

bool FieldCodec<Vec3>::Load(const Json& j, Vec3& out, LoadContext&) {
    float v[3] = {out.x, out.y, out.z};
    if (!detail::LoadFloats(j, v, 3, kXYZW)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldCodec<Vec4>::Load(const Json& j, Vec4& out, LoadContext&) {
    float v[4] = {out.x, out.y, out.z, out.w};
    if (!detail::LoadFloats(j, v, 4, kXYZW)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldCodec<Quat>::Load(const Json& j, Quat& out, LoadContext&) {
    // Exactly four numbers are a quaternion; shorter arrays fall through to the Euler case, and
    // longer ones fail there.
    if (j.is_array() && j.size() == 4) {
        float v[4];
        if (!detail::LoadFloats(j, v, 4, kXYZW)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    if (j.is_object() && j.contains("w")) {
        // Members left out come from the identity rotation, not from the current value, unlike the
        // vectors.
        float v[4] = {0, 0, 0, 1};
        if (!detail::LoadFloats(j, v, 4, kXYZW)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    // Missing angles are 0, so [0, 90] is a turn of 90 degrees about y.
    float e[3] = {0, 0, 0};
    if (!detail::LoadFloats(j, e, 3, kXYZW)) return false;
    out = Quat::Euler(e[0], e[1], e[2]);
    return true;
}

bool FieldCodec<Color>::Load(const Json& j, Color& out, LoadContext&) {
    if (j.is_string()) return Color::TryParseHex(j.get<std::string>(), out);
    // Alpha starts at 1 rather than at the current value, so [1, 0, 0] is opaque red even over a
    // translucent color. The object form may leave out r, g or b, which then keep their values.
    float v[4] = {out.r, out.g, out.b, 1.0f};
    if (j.is_array() && j.size() < 3) return false;
    if (!detail::LoadFloats(j, v, 4, kRGBA)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// An absent key is success and leaves out at the caller's default; an unknown mode name is a
// failure.
static bool LoadWrap(const Json& j, const char* key, WrapMode& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    const std::string s = it->get<std::string>();
    if (s == "Clamp") return out = WrapMode::Clamp, true;
    if (s == "Loop") return out = WrapMode::Loop, true;
    if (s == "PingPong") return out = WrapMode::PingPong, true;
    return false;
}

static const char* WrapName(WrapMode m) {
    switch (m) {
        case WrapMode::Loop: return "Loop";
        case WrapMode::PingPong: return "PingPong";
        default: return "Clamp";
    }
}

// {"keys": [[time, value, inTangent, outTangent], ...], "pre": "Clamp", "post": "Loop"}; a bare array is
// the key list. Keys may also be objects {"time", "value", "inTangent", "outTangent"}.
bool FieldCodec<Curve>::Load(const Json& j, Curve& out, LoadContext&) {
    const Json* keys = &j;
    if (j.is_object()) {
        auto it = j.find("keys");
        if (it == j.end()) return false;
        keys = &*it;
    }
    if (!keys->is_array()) return false;
    std::vector<Keyframe> frames;
    static const char* const names[] = {"time", "value", "inTangent", "outTangent"};
    for (const Json& k : *keys) {
        // Short keys are allowed: [0.5, 2] is a key at time 0.5 with value 2 and flat tangents.
        float v[4] = {0, 0, 0, 0};
        if (!detail::LoadFloats(k, v, 4, names)) return false;
        frames.emplace_back(v[0], v[1], v[2], v[3]);
    }
    Curve c(std::move(frames));
    WrapMode pre = WrapMode::Clamp, post = WrapMode::Clamp;
    // A bare array has no place for modes and gets Clamp on both ends.
    if (j.is_object() && (!LoadWrap(j, "pre", pre) || !LoadWrap(j, "post", post))) return false;
    c.SetPreWrapMode(pre);
    c.SetPostWrapMode(post);
    // The field is assigned only here, so a failure anywhere above leaves the old curve whole.
    out = std::move(c);
    return true;
}

// Writes the object form with all four numbers per key, which Load reads back.
Json FieldCodec<Curve>::Save(const Curve& c, SaveContext&) {
    Json keys = Json::array();
    for (const Keyframe& k : c.keys()) keys.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
    return Json{{"keys", keys}, {"pre", WrapName(c.preWrapMode())}, {"post", WrapName(c.postWrapMode())}};
}

// {"colorKeys": [{"color": "#ff0000", "time": 0}], "alphaKeys": [{"alpha": 1, "time": 0}], "mode": "Blend"}
bool FieldCodec<Gradient>::Load(const Json& j, Gradient& out, LoadContext& ctx) {
    if (!j.is_object()) return false;
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    if (auto it = j.find("colorKeys"); it != j.end()) {
        if (!it->is_array()) return false;
        for (const Json& k : *it) {
            GradientColorKey key;
            if (!k.is_object()) return false;
            // A key without a color or a time keeps the default of its key type; only a value that
            // is present but malformed fails.
            if (auto c = k.find("color"); c != k.end() && !FieldCodec<Color>::Load(*c, key.color, ctx)) return false;
            if (auto t = k.find("time"); t != k.end()) {
                if (!t->is_number()) return false;
                key.time = t->get<float>();
            }
            colors.push_back(key);
        }
    }
    if (auto it = j.find("alphaKeys"); it != j.end()) {
        if (!it->is_array()) return false;
        for (const Json& k : *it) {
            GradientAlphaKey key;
            if (!k.is_object()) return false;
            if (auto a = k.find("alpha"); a != k.end()) {
                if (!a->is_number()) return false;
                key.alpha = a->get<float>();
            }
            if (auto t = k.find("time"); t != k.end()) {
                if (!t->is_number()) return false;
                key.time = t->get<float>();
            }
            alphas.push_back(key);
        }
    }
    GradientMode mode = GradientMode::Blend;
    if (auto it = j.find("mode"); it != j.end()) {
        if (*it == "Fixed") {
            mode = GradientMode::Fixed;
        } else if (*it != "Blend") {
            return false;
        }
    }
    out = Gradient(std::move(colors), std::move(alphas), mode);
    return true;
}

Json FieldCodec<Gradient>::Save(const Gradient& g, SaveContext& ctx) {
    Json colors = Json::array(), alphas = Json::array();
    for (const auto& k : g.colorKeys())
        colors.push_back(Json{{"color", FieldCodec<Color>::Save(k.color, ctx)}, {"time", k.time}});
    for (const auto& k : g.alphaKeys()) alphas.push_back(Json{{"alpha", k.alpha}, {"time", k.time}});
    return Json{
        {"colorKeys", colors}, {"alphaKeys", alphas}, {"mode", g.mode() == GradientMode::Fixed ? "Fixed" : "Blend"}};
}

}  // namespace eng
