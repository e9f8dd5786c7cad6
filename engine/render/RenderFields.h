// How render assets appear in content fields: collections and animation libraries by name, sprites as
// "collection/sprite", materials as a shader name or {"shader", "name", "values", "textureOffset",
// "textureScale"}, textures as a collection name (its atlas) or {"renderTexture": NAME, "width", "height"},
// render textures by name or {"name", "width", "height"}, meshes as "Quad", {"quad": [w, h]} or
// {"vertices", "uv", "colors", "triangles"}. Copies of live objects share the very materials, textures and
// meshes of the original (they write an "asset" handle). Included by the files that register render
// components' fields.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/Texture.h"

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

namespace renderfields {
// Handles of live assets for copies: "#asset:N", valid while the asset lives.
std::string Handle(const std::shared_ptr<Material>& m);
std::string Handle(const std::shared_ptr<Texture>& t);
std::string Handle(const std::shared_ptr<Mesh>& m);
std::shared_ptr<Material> FindMaterial(std::string_view handle);
std::shared_ptr<Texture> FindTexture(std::string_view handle);
std::shared_ptr<Mesh> FindMesh(std::string_view handle);

bool LoadTexture(const Json& j, TexturePtr& out);
Json SaveTexture(const TexturePtr& t, SaveContext& ctx);
bool LoadRenderTexture(const Json& j, std::shared_ptr<RenderTexture>& out);
bool LoadMaterial(const Json& j, MaterialPtr& out);
Json SaveMaterial(const MaterialPtr& m, SaveContext& ctx);
bool LoadMesh(const Json& j, std::shared_ptr<Mesh>& out);
Json SaveMesh(const std::shared_ptr<Mesh>& m, SaveContext& ctx);
}  // namespace renderfields

// Materials: numbers are floats, arrays of 3–4 numbers and "#hex" texts are colours, objects are
// textures (the texture forms above).
template <>
struct FieldCodec<MaterialPtr> {
    static bool Load(const Json& j, MaterialPtr& out, LoadContext&) { return renderfields::LoadMaterial(j, out); }
    static Json Save(const MaterialPtr& m, SaveContext& ctx) { return renderfields::SaveMaterial(m, ctx); }
};

template <>
struct FieldCodec<TexturePtr> {
    static bool Load(const Json& j, TexturePtr& out, LoadContext&) { return renderfields::LoadTexture(j, out); }
    static Json Save(const TexturePtr& t, SaveContext& ctx) { return renderfields::SaveTexture(t, ctx); }
};

template <>
struct FieldCodec<std::shared_ptr<RenderTexture>> {
    static bool Load(const Json& j, std::shared_ptr<RenderTexture>& out, LoadContext&) {
        return renderfields::LoadRenderTexture(j, out);
    }
    static Json Save(const std::shared_ptr<RenderTexture>& t, SaveContext& ctx) {
        return renderfields::SaveTexture(t, ctx);
    }
};

template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static bool Load(const Json& j, std::shared_ptr<Mesh>& out, LoadContext&) { return renderfields::LoadMesh(j, out); }
    static Json Save(const std::shared_ptr<Mesh>& m, SaveContext& ctx) { return renderfields::SaveMesh(m, ctx); }
};

}  // namespace eng
