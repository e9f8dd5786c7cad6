// How render assets appear in content fields: collections and animation libraries by name, sprites as
// "collection/sprite", materials as a shader name or {"shader", "name", "values"}. Included by the files
// that register render components' fields.
#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"

namespace eng {

template <>
struct FieldCodec<CollectionPtr> {
    static bool Load(const Json& j, CollectionPtr& out, LoadContext&) {
        if (j.is_null()) return out.reset(), true;
        if (!j.is_string()) return false;
        out = SpriteCollection::Load(j.get<std::string>());
        return out != nullptr;
    }
    static Json Save(const CollectionPtr& c, SaveContext&) { return c ? Json(c->name()) : Json(); }
};

template <>
struct FieldCodec<LibraryPtr> {
    static bool Load(const Json& j, LibraryPtr& out, LoadContext&) {
        if (j.is_null()) return out.reset(), true;
        if (!j.is_string()) return false;
        out = AnimationLibrary::Load(j.get<std::string>());
        return out != nullptr;
    }
    static Json Save(const LibraryPtr& l, SaveContext&) { return l ? Json(l->name()) : Json(); }
};

template <>
struct FieldCodec<Sprite> {
    static bool Load(const Json& j, Sprite& out, LoadContext&) {
        if (j.is_null()) return out = Sprite{}, true;
        if (!j.is_string()) return false;
        out = Sprite::Load(j.get<std::string>());
        return out.valid();
    }
    static Json Save(const Sprite& s, SaveContext&) {
        return s.valid() ? Json(s.collection->name() + "/" + s.name()) : Json();
    }
};

// Materials: numbers are floats, arrays of 3–4 numbers and "#hex" texts are colours.
template <>
struct FieldCodec<MaterialPtr> {
    static bool Load(const Json& j, MaterialPtr& out, LoadContext&) {
        if (j.is_null()) return out.reset(), true;
        if (j.is_string()) {
            out = Material::Create(j.get<std::string>(), j.get<std::string>());
            return true;
        }
        if (!j.is_object()) return false;
        std::string shader = j.contains("shader") && j["shader"].is_string() ? j["shader"].get<std::string>() : "";
        std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : shader;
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
                    float f[4] = {0, 0, 0, 1};
                    bool ok = true;
                    for (std::size_t i = 0; i < x.size(); ++i) {
                        if (!x[i].is_number())
                            ok = false;
                        else
                            f[i] = x[i].get<float>();
                    }
                    if (!ok) return false;
                    m->SetColor(it.key(), Color(f[0], f[1], f[2], f[3]));
                } else {
                    return false;
                }
            }
        }
        out = std::move(m);
        return true;
    }
    static Json Save(const MaterialPtr& m, SaveContext&) {
        if (!m) return Json();
        return Json{{"shader", m->shader()->name()}, {"name", m->name()}};
    }
};

}  // namespace eng
