// The shader table (registered names, the effect program and properties of
// each), material values and the global shader values.
#include "engine/render/Material.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

using Props = std::vector<std::string>;

// The engine's own programs; games register theirs at start-up. The default
// comes first.
std::vector<std::unique_ptr<Shader>>& Table() {
    // Built on the first call, so a registration made during static initialisation still finds the
    // built-in entries in place. Shaders are held by pointer because materials keep their raw
    // addresses: the vector may reallocate as it grows, but the shaders themselves do not move.
    static std::vector<std::unique_ptr<Shader>> table = [] {
        std::vector<std::unique_ptr<Shader>> t;
        auto add = [&](const char* name, ShaderMode mode, Props props) {
            t.push_back(std::make_unique<Shader>(ShaderDesc{name, mode, std::move(props)}));
        };
        add("Sprite/Default", ShaderMode::Sprite, Props{"_MainTex", "_Color"});
        // What "shadows only" renderers are forced to draw with.
        add("Hidden/ShadowsOnly", ShaderMode::Shadow, Props{"_MainTex", "_Color", "_ZOffset", "_FadeOut"});
        add("Toolkit/BlendVertexColor", ShaderMode::ToolkitBlend, Props{"_MainTex", "_MainTex2", "_Color"});
        add("Particles/Additive", ShaderMode::Additive, Props{"_MainTex", "_TintColor"});
        add("Particles/Alpha Blended", ShaderMode::Sprite, Props{"_MainTex", "_TintColor"});
        add("Hidden/Blit", ShaderMode::ImageEffect, Props{"_MainTex", "_Color"});
        return t;
    }();
    return table;
}

// A linear search for an exact, case-sensitive match. The result is not const because Register
// overwrites the entry it finds.
Shader* Find(std::string_view name) {
    for (const auto& s : Table())
        if (s->name() == name) return s.get();
    return nullptr;
}

// Unknown names already warned about; a fresh run warns again.
std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> warned;
    // A second static makes the clearing hook register once, on the first call, however often the
    // set is used.
    static bool registered = [] {
        Statics::Register([] { Warned().clear(); });
        return true;
    }();
    (void)registered;
    return warned;
}

// One map per type, so a float and a colour set globally under the same name exist side by side. A
// material differs: it holds one value per name, whatever its type.
struct Globals {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vec4, std::less<>> vectors;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, TexturePtr, std::less<>> textures;
};

Globals& G() {
    static Globals g;
    static bool registered = [] {
        // Assigning a fresh struct empties all four maps together and drops the references held on
        // global textures.
        Statics::Register([] { G() = Globals{}; });
        return true;
    }();
    (void)registered;
    return g;
}

}  // namespace

Shader::Shader(ShaderDesc desc)
    : name_(std::move(desc.name)), mode_(desc.mode), props_(std::move(desc.properties)), lit_(desc.lit),
      outlines_(std::move(desc.outlines)), recolour_(std::move(desc.recolour)), look_(std::move(desc.look)),
      overlays_(std::move(desc.overlays)), screen_(std::move(desc.screen)) {
    // Declares does a binary search over this list, so it must be sorted before use; sorting also
    // brings duplicates together, which unique needs to remove them.
    std::sort(props_.begin(), props_.end());
    props_.erase(std::unique(props_.begin(), props_.end()), props_.end());
}

const Shader* Shader::Register(ShaderDesc desc) {
    if (desc.name.empty()) {
        Log::Error("A shader needs a name; registration ignored");
        return nullptr;
    }
    // Assigning into the existing object keeps both its address and its place in the table.
    // Redefining the first entry therefore changes what Default returns without leaving any
    // material with a stale pointer.
    if (Shader* old = Find(desc.name)) {
        *old = Shader(std::move(desc));
        return old;
    }
    Table().push_back(std::make_unique<Shader>(std::move(desc)));
    return Table().back().get();
}

const Shader* Shader::ByName(std::string_view name) { return Find(name); }

const Shader* Shader::Resolve(std::string_view name) {
    if (const Shader* s = Find(name)) return s;
    const Shader* d = Default();
    // insert reports true only when the name was not yet in the set, so a material created every
    // frame with a bad name logs one warning, not one per frame.
    if (Warned().insert(std::string(name)).second)
        Log::Warning("Unknown shader \"" + std::string(name) + "\": drawing with " + d->name());
    return d;
}

// front is valid because the table starts with the built-in shaders and entries are only added or
// overwritten, never removed. Default also depends on their order.
const Shader* Shader::Default() { return Table().front().get(); }

bool Shader::Declares(std::string_view property) const {
    return std::binary_search(props_.begin(), props_.end(), property, std::less<>());
}

void Shader::SetGlobalFloat(std::string_view n, float v) { G().floats[std::string(n)] = v; }
void Shader::SetGlobalVector(std::string_view n, const Vec4& v) { G().vectors[std::string(n)] = v; }
void Shader::SetGlobalColor(std::string_view n, const Color& c) { G().colors[std::string(n)] = c; }
void Shader::SetGlobalTexture(std::string_view n, TexturePtr t) { G().textures[std::string(n)] = std::move(t); }
float Shader::GetGlobalFloat(std::string_view n, float fallback) {
    auto it = G().floats.find(n);
    return it == G().floats.end() ? fallback : it->second;
}
Vec4 Shader::GetGlobalVector(std::string_view n) {
    auto it = G().vectors.find(n);
    return it == G().vectors.end() ? Vec4{} : it->second;
}
Color Shader::GetGlobalColor(std::string_view n, const Color& fallback) {
    auto it = G().colors.find(n);
    return it == G().colors.end() ? fallback : it->second;
}
TexturePtr Shader::GetGlobalTexture(std::string_view n) {
    auto it = G().textures.find(n);
    return it == G().textures.end() ? nullptr : it->second;
}

// shader_ is never left null, here or in SetShader, and HasProperty relies on that when it
// dereferences it unchecked.
Material::Material(const Shader* shader, std::string name)
    : shader_(shader ? shader : Shader::Default()), name_(std::move(name)) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    return std::make_shared<Material>(Shader::Resolve(shaderName), std::move(name));
}

void Material::Set(std::string_view name, Value v) {
    // This must run before the new value is stored, since it compares against the old one. Going
    // from 0 to 1 stamps the time, setting 1 again leaves the stamp alone, and 1, 0, 1 restarts
    // it. The old value is read through GetFloat, so with no own value a global of 1 counts as
    // already on.
    if (name == "_EnterAnimation") {
        // The reveal runs from the moment the value turns on.
        const float* f = std::get_if<float>(&v);
        bool on = f && *f >= 1.0f;
        if (on && !(GetFloat("_EnterAnimation") >= 1.0f)) enterStart_ = Time::UnscaledNow();
    }
    auto it = values_.find(name);
    // The string key is built only for a new name. Overwriting replaces the type as well: a name
    // set as a float and then as a colour no longer reads as a float.
    if (it == values_.end()) values_.emplace(std::string(name), std::move(v));
    else it->second = std::move(v);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = values_.find(name);
    if (it != values_.end()) {
        if (const float* f = std::get_if<float>(&it->second)) return *f;
        // An own value of another type still hides the global one: the caller gets the fallback,
        // not the global value.
        return fallback;
    }
    return Shader::GetGlobalFloat(name, fallback);
}

Color Material::GetColor(std::string_view name, const Color& fallback) const {
    auto it = values_.find(name);
    if (it != values_.end()) {
        if (const Color* c = std::get_if<Color>(&it->second)) return *c;
        // Colours and vectors stand in for each other, here and in GetVector, so either setter
        // serves either getter.
        if (const Vec4* v = std::get_if<Vec4>(&it->second)) return Color(*v);
        return fallback;
    }
    return Shader::GetGlobalColor(name, fallback);
}

Vec4 Material::GetVector(std::string_view name) const {
    auto it = values_.find(name);
    if (it != values_.end()) {
        if (const Vec4* v = std::get_if<Vec4>(&it->second)) return *v;
        if (const Color* c = std::get_if<Color>(&it->second)) return Vec4(*c);
        return {};
    }
    return Shader::GetGlobalVector(name);
}

TexturePtr Material::GetTexture(std::string_view name) const {
    auto it = values_.find(name);
    if (it != values_.end()) {
        // A texture set to null on the material is returned as null and so masks a global texture
        // of that name.
        if (const TexturePtr* t = std::get_if<TexturePtr>(&it->second)) return *t;
        return nullptr;
    }
    return Shader::GetGlobalTexture(name);
}

// Arrays have no global counterpart. The pointer leads into the stored value, so do not keep it
// past a later set of the same name or the life of the material.
const std::vector<Vec4>* Material::GetVectorArray(std::string_view name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return nullptr;
    return std::get_if<std::vector<Vec4>>(&it->second);
}

void Material::SetTextureOffset(std::string_view name, Vec2 uv) {
    // The flag stays on once raised, even if the offset goes back to zero.
    if (name == "_MainTex") mainTexMoved_ = true;
    // Stored among the ordinary values under a derived name: "_MainTex" becomes
    // "_MainTex_ST_Offset". Copying a material therefore carries its offsets and scales along.
    Set(std::string(name) + "_ST_Offset", Vec4(uv.x, uv.y, 0, 0));
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    // Looks only at the material's own values, so a global vector of the derived name has no
    // effect on offsets; scales work the same way.
    auto it = values_.find(std::string(name) + "_ST_Offset");
    if (it == values_.end()) return {};
    if (const Vec4* v = std::get_if<Vec4>(&it->second)) return {v->x, v->y};
    return {};
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    if (name == "_MainTex") mainTexMoved_ = true;
    Set(std::string(name) + "_ST_Scale", Vec4(scale.x, scale.y, 0, 0));
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    auto it = values_.find(std::string(name) + "_ST_Scale");
    // An unset scale must read as 1, not 0, so that the picture repeats exactly once.
    if (it == values_.end()) return {1, 1};
    if (const Vec4* v = std::get_if<Vec4>(&it->second)) return {v->x, v->y};
    return {1, 1};
}

}  // namespace eng
