// Content forms of materials, textures, render textures and meshes, and the handles that let copies of
// live objects share the assets of the original.
#include "engine/render/RenderFields.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>

#include "engine/core/Statics.h"

namespace eng::renderfields {

namespace {

// Converts materials, textures, render textures and meshes to and from JSON. The loaders accept
// null, a string or an object, and in an object they try the "asset" handle before any
// description. When ctx.forCopy is set, the savers write such a handle from a table kept per asset
// type, and loading it returns the same live object, so copy and original share it. A handle that
// is unknown or whose asset is gone falls through to the rest of the object. Content a loader
// can't read makes it return false.
constexpr std::string_view kPrefix = "#asset:";

// Weak, so a handle never keeps an asset alive: a copy is made while the original still holds it.
template <class T>
struct LiveTable {
    // Addresses serve as keys only and are never dereferenced, since an entry can outlive its
    // asset.
    std::map<const T*, std::uint64_t> ids;
    std::map<std::uint64_t, std::weak_ptr<T>> byId;
    // Entry count at which the next new handle triggers a sweep.
    std::size_t pruneAt = 64;

    // Expired assets leave byId first; the second pass then drops each address whose id no longer
    // exists there. Reversing the passes would leave stale addresses behind until the next sweep.
    void Prune() {
        for (auto it = byId.begin(); it != byId.end();) {
            if (it->second.expired()) {
                it = byId.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = ids.begin(); it != ids.end();) {
            auto found = byId.find(it->second);
            if (found == byId.end()) {
                it = ids.erase(it);
            } else {
                ++it;
            }
        }
        // Twice the survivors, at least 64: 100 left gives 200, 10 left gives 64. A sweep is thus
        // paid for by many new handles instead of running on each one.
        pruneAt = std::max<std::size_t>(64, byId.size() * 2);
    }
};

// One counter serves every asset type and is not part of the tables that get reset. An old handle,
// or one of another type, therefore finds nothing rather than a wrong asset.
std::uint64_t& NextId() {
    static std::uint64_t next = 1;
    return next;
}

template <class T>
LiveTable<T>& Table() {
    static LiveTable<T> table;
    // Runs once per asset type, on first use. The registered callback empties the table in place,
    // so references to it stay valid.
    static bool registered = [] {
        Statics::Register([] { Table<T>() = LiveTable<T>{}; });
        return true;
    }();
    (void)registered;
    return table;
}

// A live asset keeps the handle it was first given, so repeated saves agree. Null gives an empty
// string, which the loaders treat as no handle.
template <class T>
std::string MakeHandle(const std::shared_ptr<T>& p) {
    if (!p) return {};
    LiveTable<T>& t = Table<T>();
    if (auto it = t.ids.find(p.get()); it != t.ids.end()) {
        // The address may belong to a newer asset than the one first seen there.
        if (auto w = t.byId.find(it->second); w != t.byId.end() && w->second.lock() == p)
            return std::string(kPrefix) + std::to_string(it->second);
    }
    if (t.byId.size() >= t.pruneAt) t.Prune();
    const std::uint64_t id = NextId()++;
    // Overwrites the id of a dead asset that had this address; its byId entry stays, expired,
    // until Prune.
    t.ids[p.get()] = id;
    t.byId[id] = p;
    return std::string(kPrefix) + std::to_string(id);
}

template <class T>
std::shared_ptr<T> Find(std::string_view handle) {
    // substr shortens to what is there, so a string shorter than the prefix just fails to match.
    if (handle.substr(0, kPrefix.size()) != kPrefix) return nullptr;
    std::string_view digits = handle.substr(kPrefix.size());
    std::uint64_t id = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The whole rest must be a number: "#asset:12" passes, while "#asset:", "#asset:12x" and a
    // number too large for 64 bits are refused.
    if (ec != std::errc() || end != digits.data() + digits.size()) return nullptr;
    LiveTable<T>& t = Table<T>();
    auto it = t.byId.find(id);
    return it == t.byId.end() ? nullptr : it->second.lock();
}

std::string Text(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing key and a value of the wrong type both read as 0, as they read as empty in Text.
int Int(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<int>() : 0;
}

bool Pair(const Json& j, Vec2& out) {
    LoadContext ctx;
    return FieldCodec<Vec2>::Load(j, out, ctx);
}

}  // namespace

std::string Handle(const std::shared_ptr<Material>& m) { return MakeHandle(m); }
std::string Handle(const std::shared_ptr<Texture>& t) { return MakeHandle(t); }
std::string Handle(const std::shared_ptr<Mesh>& m) { return MakeHandle(m); }
std::shared_ptr<Material> FindMaterial(std::string_view h) { return Find<Material>(h); }
std::shared_ptr<Texture> FindTexture(std::string_view h) { return Find<Texture>(h); }
std::shared_ptr<Mesh> FindMesh(std::string_view h) { return Find<Mesh>(h); }

// ---- textures ----

bool LoadRenderTexture(const Json& j, std::shared_ptr<RenderTexture>& out) {
    // Null is valid content meaning no texture: it clears the output and counts as success.
    if (j.is_null()) return out.reset(), true;
    if (j.is_string()) {
        out = RenderTexture::Named(j.get<std::string>());
        return out != nullptr;
    }
    if (!j.is_object()) return false;
    if (std::string h = Text(j, "asset"); !h.empty()) {
        // Render textures share the Texture table, so the cast is needed; a handle to a plain
        // texture falls through to the name.
        if (auto t = std::dynamic_pointer_cast<RenderTexture>(FindTexture(h))) return out = std::move(t), true;
    }
    std::string name = Text(j, "renderTexture");
    if (name.empty()) name = Text(j, "name");
    if (name.empty()) return false;
    out = RenderTexture::Named(name, Int(j, "width"), Int(j, "height"));
    return out != nullptr;
}

bool LoadTexture(const Json& j, TexturePtr& out) {
    if (j.is_null()) return out.reset(), true;
    // Writes the output even on failure, leaving it null when the collection can't be loaded.
    auto atlas = [&](const std::string& name) {
        auto c = SpriteCollection::Load(name);
        out = c ? c->texture() : nullptr;
        return out != nullptr;
    };
    // A bare string names a sprite collection here, whereas LoadRenderTexture takes it as a render
    // texture's name.
    if (j.is_string()) return atlas(j.get<std::string>());
    if (!j.is_object()) return false;
    if (std::string h = Text(j, "asset"); !h.empty()) {
        if (auto t = FindTexture(h)) return out = std::move(t), true;
    }
    if (j.contains("renderTexture")) {
        std::shared_ptr<RenderTexture> rt;
        if (!LoadRenderTexture(j, rt)) return false;
        out = std::move(rt);
        return true;
    }
    if (std::string c = Text(j, "collection"); !c.empty()) return atlas(c);
    return false;
}

Json SaveTexture(const TexturePtr& t, SaveContext& ctx) {
    if (!t) return Json();
    Json o = Json::object();
    if (ctx.forCopy) o["asset"] = Handle(t);
    // The name is written only if looking it up leads back to this very texture; otherwise loading
    // would pick up a different one.
    if (t->isRenderTarget() && RenderTexture::FindNamed(t->name()) == t) {
        o["renderTexture"] = t->name();
        o["width"] = t->width();
        o["height"] = t->height();
    }
    // Outside copying, a texture that is not a named render target has no content form and saves
    // as null.
    return o.empty() ? Json() : o;
}

// ---- materials ----

bool LoadMaterial(const Json& j, MaterialPtr& out) {
    if (j.is_null()) return out.reset(), true;
    if (j.is_string()) {
        out = Material::Create(j.get<std::string>(), j.get<std::string>());
        return true;
    }
    if (!j.is_object()) return false;
    if (std::string h = Text(j, "asset"); !h.empty()) {
        if (auto m = FindMaterial(h)) return out = std::move(m), true;
    }
    std::string shader = Text(j, "shader");
    std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : shader;
    // Filled in as a local, so a bad value further down returns false with the output untouched.
    auto m = Material::Create(shader.empty() ? "Sprite/Default" : shader, name);
    if (auto v = j.find("values"); v != j.end() && v->is_object()) {
        for (auto it = v->begin(); it != v->end(); ++it) {
            const Json& x = it.value();
            Color c;
            if (x.is_number()) {
                m->SetFloat(it.key(), x.get<float>());
            } else if (x.is_string() && Color::TryParseHex(x.get<std::string>(), c)) {
                m->SetColor(it.key(), c);
            } else if (x.is_array() && (x.size() == 3 || x.size() == 4)) {
                // Alpha starts at 1 for three-number colours: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
                float f[4] = {0, 0, 0, 1};
                for (std::size_t i = 0; i < x.size(); ++i) {
                    if (!x[i].is_number()) return false;
                    f[i] = x[i].get<float>();
                }
                m->SetColor(it.key(), Color(f[0], f[1], f[2], f[3]));
            } else if (x.is_object()) {
                // Strings are tried as hex colours above, so a texture value has to be an object,
                // such as one with "collection".
                TexturePtr t;
                if (!LoadTexture(x, t)) return false;
                m->SetTexture(it.key(), std::move(t));
            } else {
                return false;
            }
        }
    }
    Vec2 uv;
    if (auto o = j.find("textureOffset"); o != j.end()) {
        if (!Pair(*o, uv)) return false;
        m->SetTextureOffset("_MainTex", uv);
    }
    if (auto s = j.find("textureScale"); s != j.end()) {
        // uv may still hold the offset read above, so it is set back to the neutral scale first.
        uv = {1, 1};
        if (!Pair(*s, uv)) return false;
        m->SetTextureScale("_MainTex", uv);
    }
    out = std::move(m);
    return true;
}

// Values, offset and scale are not written; a copy keeps them by sharing the original through its
// handle.
Json SaveMaterial(const MaterialPtr& m, SaveContext& ctx) {
    if (!m) return Json();
    Json o{{"shader", m->shader()->name()}, {"name", m->name()}};
    if (ctx.forCopy) o["asset"] = Handle(m);
    return o;
}

// ---- meshes ----

bool LoadMesh(const Json& j, std::shared_ptr<Mesh>& out) {
    if (j.is_null()) return out.reset(), true;
    if (j.is_string()) {
        if (j.get<std::string>() != "Quad") return false;
        out = Mesh::Quad();
        return true;
    }
    if (!j.is_object()) return false;
    if (std::string h = Text(j, "asset"); !h.empty()) {
        if (auto m = FindMesh(h)) return out = std::move(m), true;
    }
    if (auto q = j.find("quad"); q != j.end()) {
        Vec2 size{1, 1};
        if (!Pair(*q, size)) return false;
        out = Mesh::Quad(size.x, size.y);
        return true;
    }
    auto m = std::make_shared<Mesh>();
    LoadContext ctx;
    // Missing vertices count as an empty list.
    if (!FieldCodec<std::vector<Vec3>>::Load(j.value("vertices", Json::array()), m->vertices, ctx)) return false;
    if (auto it = j.find("uv"); it != j.end() && !FieldCodec<std::vector<Vec2>>::Load(*it, m->uv, ctx)) return false;
    if (auto it = j.find("colors"); it != j.end() && !FieldCodec<std::vector<Color>>::Load(*it, m->colors, ctx))
        return false;
    if (auto it = j.find("triangles"); it != j.end() && !FieldCodec<std::vector<int>>::Load(*it, m->triangles, ctx))
        return false;
    const int n = int(m->vertices.size());
    if (m->triangles.size() % 3 != 0) return false;
    // With 4 vertices, indices 0 to 3 pass. Together with the size checks around it, this means a
    // mesh described here has whole triangles, and uv and colours are each absent or one per
    // vertex.
    for (int i : m->triangles)
        if (i < 0 || i >= n) return false;
    if ((!m->uv.empty() && int(m->uv.size()) != n) || (!m->colors.empty() && int(m->colors.size()) != n)) return false;
    out = std::move(m);
    return true;
}

Json SaveMesh(const std::shared_ptr<Mesh>& m, SaveContext& ctx) {
    if (!m) return Json();
    // The handle is all a copy carries, so it must be loaded while the original mesh is alive.
    if (ctx.forCopy) return Json{{"asset", Handle(m)}};
    Json o = Json::object();
    o["vertices"] = FieldCodec<std::vector<Vec3>>::Save(m->vertices, ctx);
    // Empty lists are left out, which LoadMesh reads back as empty.
    if (!m->uv.empty()) o["uv"] = FieldCodec<std::vector<Vec2>>::Save(m->uv, ctx);
    if (!m->colors.empty()) o["colors"] = FieldCodec<std::vector<Color>>::Save(m->colors, ctx);
    o["triangles"] = FieldCodec<std::vector<int>>::Save(m->triangles, ctx);
    return o;
}

}  // namespace eng::renderfields
