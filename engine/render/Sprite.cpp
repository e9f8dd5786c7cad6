// Sprite collections (atlas + frame table), sprite assets and the sprite
// renderers.
#include "engine/render/Sprite.h"
#include "engine/platform/Json.h"
#include "engine/render/RenderFields.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/TextureDecoding.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/ContentPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {

using json = nlohmann::json;

// An empty `folder` means the default one under the content root, and `collectionsFolder` is what
// Load compares to notice a change. The map holds shared pointers, so clearing it only drops the
// cache's own references. Its transparent comparison (std::less<>) lets Load look up a string_view
// without building a string.
struct Cache {
    std::string folder;
    std::map<std::string, CollectionPtr, std::less<>> collections;
    std::string collectionsFolder;  // where `collections` came from: another folder starts it over
};

// The static sits inside the function, so it is built on first use and does not depend on the
// initialisation order of other files.
Cache& K() {
    static Cache c;
    return c;
}

// A value of the wrong type counts the same as a missing key: both give the fallback, with no
// warning.
float Num(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Takes the first two elements and ignores further ones. If either is not a number the whole
// fallback is returned, so a pair is not half read.
Vec2 Pair(const json& j, const char* key, Vec2 fallback = {}) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// When an element is not a number, the ones before it have already been written to `out`, so
// callers may read `out` only after a true result.
bool Quad4(const json& j, const char* key, float out[4]) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 4) return false;
    for (int i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

std::string Str(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A collection from its parsed frame table.
CollectionPtr FromTable(const json& j, TexturePtr atlas, std::string name) {
    // Text that failed to parse arrives here as a discarded value, which is not an object, so this
    // one test covers both broken JSON and a table of the wrong shape.
    if (!j.is_object()) {
        Log::Error("Sprite collection \"" + name + "\": the frame table is not valid JSON");
        return nullptr;
    }
    // The caller's name wins; the name in the table is used only when none was given.
    if (name.empty()) name = Str(j, "name");
    auto c = std::make_shared<SpriteCollection>(name, atlas, Num(j, "pixelsPerUnit", 20.0f));
    auto frames = j.find("frames");
    // A table without a frame list still gives a collection, an empty one. Null is kept for a
    // table that is not an object.
    if (frames == j.end() || !frames->is_array()) return c;
    for (const json& f : *frames) {
        if (!f.is_object()) continue;
        SpriteFrame fr;
        fr.name = Str(f, "name");
        float r[4];
        // The rect is the one thing a frame must have, because the defaults below are derived from
        // it. A frame without it is skipped with a warning and the rest still load.
        if (!Quad4(f, "rect", r)) {
            Log::Warning("Sprite collection \"" + name + "\": frame \"" + fr.name + "\" has no rect");
            continue;
        }
        fr.rect = Rect(r[0], r[1], r[2], r[3]);
        fr.offset = Pair(f, "offset");
        // A frame that gives no size is taken as untrimmed, so its source size is its rect. The
        // size has to be read before the pivot, whose default is the middle of the source picture
        // and not of the trimmed rect: a 40×60 size gives pivot (20, 30).
        fr.sourceSize = Pair(f, "size", {r[2], r[3]});
        fr.pivot = Pair(f, "pivot", fr.sourceSize * 0.5f);
        float b[4];
        if (Quad4(f, "borders", b)) fr.borders = Vec4(b[0], b[1], b[2], b[3]);
        if (auto a = f.find("anchors"); a != f.end() && a->is_array()) {
            for (const json& an : *a) {
                if (!an.is_object()) continue;
                SpriteAnchor sa;
                sa.libraryId = Str(an, "library");
                sa.point = Pair(an, "point");
                sa.angle = Num(an, "angle", 0.0f);
                auto bh = an.find("behind");
                sa.behind = bh != an.end() && bh->is_boolean() && bh->get<bool>();
                sa.size = Pair(an, "size");
                // Only the exact text "RECT" makes a rectangle; another value, or none, makes a
                // point.
                sa.type = Str(an, "type") == "RECT" ? SpriteAnchor::Type::Rect : SpriteAnchor::Type::Point;
                fr.anchors.push_back(std::move(sa));
            }
        }
        auto idIt = f.find("id");
        fr.id = idIt != f.end() && idIt->is_number_integer() ? idIt->get<int>() : c->count();
        c->AddFrame(std::move(fr));
    }
    return c;
}

}  // namespace

// ---- registration (in class scope: several fields are private) ----

const bool SpriteRendererBase::registered_ = [] {
    Register<SpriteRendererBase, Renderer>("SpriteRendererBase")
        .Field("flipX", &SpriteRendererBase::flipX_)
        .Field("flipY", &SpriteRendererBase::flipY_)
        .Field("color", &SpriteRendererBase::color_)
        .Field("scale", &SpriteRendererBase::scale_);
    return true;
}();

const bool ToolkitSprite::registered_ = [] {
    // The "spriteName" field fills pendingName_ and not an id. A name can only be looked up once
    // the collection is there, so Awake does that later.
    Register<ToolkitSprite, SpriteRendererBase>("ToolkitSprite")
        .Field("collection", &ToolkitSprite::collection_)
        .Field("spriteId", &ToolkitSprite::id_)
        .Field("spriteName", &ToolkitSprite::pendingName_)
        .Field("ignoreMaterialChange", &ToolkitSprite::ignoreMaterialChange);
    return true;
}();

const bool PlainSprite::registered_ = [] {
    Register<PlainSprite, SpriteRendererBase>("PlainSprite").Field("sprite", &PlainSprite::sprite_);
    return true;
}();

const bool SlicedSprite::registered_ = [] {
    RegisterEnum<SpriteAnchorPoint>("SpriteAnchorPoint", {{"LowerLeft", SpriteAnchorPoint::LowerLeft},
                                                          {"LowerCenter", SpriteAnchorPoint::LowerCenter},
                                                          {"LowerRight", SpriteAnchorPoint::LowerRight},
                                                          {"MiddleLeft", SpriteAnchorPoint::MiddleLeft},
                                                          {"MiddleCenter", SpriteAnchorPoint::MiddleCenter},
                                                          {"MiddleRight", SpriteAnchorPoint::MiddleRight},
                                                          {"UpperLeft", SpriteAnchorPoint::UpperLeft},
                                                          {"UpperCenter", SpriteAnchorPoint::UpperCenter},
                                                          {"UpperRight", SpriteAnchorPoint::UpperRight}});
    Register<SlicedSprite, SpriteRendererBase>("SlicedSprite")
        .Field("sprite", &SlicedSprite::sprite_)
        .Field("dimensions", &SlicedSprite::dimensions_)
        .Field("borders", &SlicedSprite::borders_)
        .Field("anchor", &SlicedSprite::anchor)
        .Field("drawCenter", &SlicedSprite::drawCenter);
    // TiledSprite adds no fields here and is registered in the same initialiser, right after its
    // parent SlicedSprite.
    Register<TiledSprite, SlicedSprite>("TiledSprite");
    return true;
}();

// ---- collections ----

SpriteCollection::SpriteCollection(std::string name, TexturePtr atlas, float ppu)
    : name_(std::move(name)), texture_(std::move(atlas)), ppu_(ppu > 0 ? ppu : 20.0f) {
    // The parameters were moved from in the initialiser list, so from here on only the members
    // hold the name and the atlas.
    material_ = std::make_shared<Material>(Shader::Default(), name_ + " material");
    material_->SetMainTexture(texture_);
}

// Nothing is reloaded here. The next Load sees that the folder differs from the one its
// collections came from and empties the cache then.
void SpriteCollection::SetFolder(std::string folder) { K().folder = std::move(folder); }

std::string SpriteCollection::folder() {
    if (!K().folder.empty()) return K().folder;
    return ContentPath::Root().string() + "/sprites";
}

// Collections still held elsewhere live on through their own pointers; a later Load of the same
// name reads the files again and gives a different object.
void SpriteCollection::ClearCache() { K().collections.clear(); }

// Returns the cached collection, or reads `name`.json from the folder, starts its atlas loading
// and builds the frames. Failures are not cached, so a missing or broken table is tried again, and
// warned of again, on the next call.
CollectionPtr SpriteCollection::Load(std::string_view name) {
    auto& cache = K().collections;
    if (const std::string dir = folder(); dir != K().collectionsFolder) {
        // Another folder (a new content root): the animation libraries point at these collections, so
        // they go too.
        K().collectionsFolder = dir;
        cache.clear();
        AnimationLibrary::ClearCache();
    }
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string base = folder() + "/" + std::string(name);
    std::string text;
    if (!ReadTextInto(base + ".json", text)) {
        Log::Warning("Sprite collection not found: " + std::string(name));
        return nullptr;
    }
    // Parsed once: the frame tables of the character sheets are the largest texts a level reads.
    const json j = JsonParseOrDiscarded(text);
    // Without an "atlas" entry the picture is expected beside the table under the collection's own
    // name: "hero" looks for hero.png.
    std::string atlasFile = j.is_object() ? Str(j, "atlas") : std::string();
    if (atlasFile.empty()) atlasFile = std::string(name) + ".png";
    // The sheet decodes on a worker while the scene goes on loading; its first draw waits for the rest.
    TexturePtr atlas = LoadTextureInBackground(folder() + "/" + atlasFile);
    CollectionPtr c = FromTable(j, atlas, std::string(name));
    if (c) cache.emplace(std::string(name), c);
    return c;
}

CollectionPtr SpriteCollection::FromJson(std::string_view text, TexturePtr atlas, std::string name) {
    return FromTable(JsonParseOrDiscarded(text), std::move(atlas), std::move(name));
}

// Wraps one rectangle of a texture as a collection holding a single frame, id 0. It does not go
// through the cache, so each call makes a new collection and material.
CollectionPtr SpriteCollection::FromTexture(TexturePtr texture, const Rect& rect, Vec2 pivot, float ppu) {
    if (!texture) return nullptr;
    auto c = std::make_shared<SpriteCollection>(texture->name(), texture, ppu);
    SpriteFrame f;
    f.name = texture->name();
    f.rect = rect;
    f.sourceSize = rect.size();
    // The pivot comes in as fractions with y measured up from the bottom, while frames store it in
    // texels measured down from the top. For a 40×80 rect, (0.5, 0.25) becomes (20, 60).
    f.pivot = {pivot.x * rect.width, (1.0f - pivot.y) * rect.height};
    c->AddFrame(std::move(f));
    return c;
}

// An id already set on the passed frame is overwritten by its position in the list. GetFrame and
// Anchor index by id directly and depend on this.
int SpriteCollection::AddFrame(SpriteFrame frame) {
    // Ids are positions: the frame table lists them in order, and ours are dense.
    frame.id = int(frames_.size());
    frames_.push_back(std::move(frame));
    return frames_.back().id;
}

// Null for an id out of range, including the -1 that FindId gives for an unknown name. The pointer
// refers to the collection's own element, so it must not outlive the collection.
const SpriteFrame* SpriteCollection::GetFrame(int id) const {
    return id >= 0 && id < int(frames_.size()) ? &frames_[std::size_t(id)] : nullptr;
}

// A linear search by exact name; with duplicate names the first frame added wins.
int SpriteCollection::FindId(std::string_view spriteName) const {
    for (const SpriteFrame& f : frames_)
        if (f.name == spriteName) return f.id;
    return -1;
}

// Looks only at the first frame of that name, and returns a copy of its first anchor with a
// matching library id. Nothing is logged when the frame or the anchor is missing.
std::optional<SpriteAnchor> SpriteCollection::Anchor(std::string_view spriteName, std::string_view libraryId) const {
    int id = FindId(spriteName);
    if (id < 0) return std::nullopt;
    for (const SpriteAnchor& a : frames_[std::size_t(id)].anchors)
        if (a.libraryId == libraryId) return a;
    return std::nullopt;
}

// ---- sprite assets ----

Sprite Sprite::Load(std::string_view path) {
    // Splits at the first slash, and the frame name may hold more of them: "hero/idle/01" is frame
    // "idle/01" of collection "hero".
    auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        Log::Warning("Sprite path needs \"collection/name\": " + std::string(path));
        return {};
    }
    CollectionPtr c = SpriteCollection::Load(path.substr(0, slash));
    if (!c) return {};
    int id = c->FindId(path.substr(slash + 1));
    if (id < 0) {
        Log::Warning("Sprite not found: " + std::string(path));
        return {};
    }
    return {c, id};
}

// Accepts two kinds of path. If a resource exists under the path, its JSON must name the sprite in
// "sprite"; otherwise the path itself is read as "collection/name". The resource is tried first,
// so it wins when both would fit.
template <>
std::shared_ptr<const Sprite> Resources::Load<Sprite>(std::string_view path) {
    std::string named(path);
    if (Resources::Exists(path)) {
        auto text = Resources::Load<TextResource>(path);
        nlohmann::json j = text ? JsonParseOrDiscarded(text->text) : nlohmann::json();
        // Text that did not load or parse leaves `j` something other than an object, so `it`
        // becomes the end iterator and shares the warning below with a missing key.
        auto it = j.is_object() ? j.find("sprite") : j.end();
        if (it == j.end() || !it->is_string()) {
            Log::Warning("Sprite resource \"" + named + "\" names no sprite");
            return nullptr;
        }
        named = it->get<std::string>();
    } else if (path.find('/') == std::string_view::npos) {
        Log::Warning("No sprite resource \"" + named + "\"");
        return nullptr;
    }
    Sprite s = Sprite::Load(named);
    return s.valid() ? std::make_shared<const Sprite>(std::move(s)) : nullptr;
}

Sprite Sprite::FromTexture(TexturePtr texture, const Rect& rect, Vec2 pivot, float ppu) {
    CollectionPtr c = SpriteCollection::FromTexture(std::move(texture), rect, pivot, ppu);
    // The collection was just made with one frame, so its id is 0. A null texture gives an empty
    // sprite.
    return c ? Sprite{c, 0} : Sprite{};
}

std::string Sprite::name() const {
    const SpriteFrame* f = frame();
    return f ? f->name : std::string();
}

// The size in units of the whole source picture, not of the trimmed rect: 40×60 texels at 20
// texels per unit is 2×3. An empty sprite has size zero.
Vec2 Sprite::size() const {
    const SpriteFrame* f = frame();
    return f ? f->sourceSize / collection->pixelsPerUnit() : Vec2{};
}

// ---- shared quad maths ----

void SpriteRendererBase::FrameQuad(const SpriteCollection& c, const SpriteFrame& f, Vec3 out[4]) const {
    float ppu = c.pixelsPerUnit();
    float x0 = (f.offset.x - f.pivot.x) / ppu, x1 = (f.offset.x + f.rect.width - f.pivot.x) / ppu;
    float y1 = (f.pivot.y - f.offset.y) / ppu, y0 = (f.pivot.y - f.offset.y - f.rect.height) / ppu;
    float sx = scale_.x * (flipX_ ? -1.0f : 1.0f), sy = scale_.y * (flipY_ ? -1.0f : 1.0f);
    out[0] = {x0 * sx, y0 * sy, 0};
    out[1] = {x1 * sx, y0 * sy, 0};
    out[2] = {x1 * sx, y1 * sy, 0};
    out[3] = {x0 * sx, y1 * sy, 0};
}

Bounds SpriteRendererBase::FrameBounds(const SpriteCollection* c, const SpriteFrame* f) const {
    if (!c || !f) return Bounds({0, 0, 0}, {0, 0, 0});
    Vec3 q[4];
    FrameQuad(*c, *f, q);
    // Starts as a point on the first corner and grows, so flips and negative scales, which swap
    // left with right or top with bottom, still give an ordered box.
    Bounds b(q[0], {0, 0, 0});
    for (int i = 1; i < 4; ++i) b.Encapsulate(q[i]);
    return b;
}

// The active material's main texture normally decides the picture. Once atlasTextureWins_ is set,
// the material keeps supplying its effect values but the picture comes from the collection's
// atlas.
Texture* SpriteRendererBase::TextureFor(const SpriteCollection& c) const {
    const Material* m = activeMaterial();
    if (m && !atlasTextureWins_) {
        if (TexturePtr t = m->mainTexture()) return t.get();
    }
    return c.texture().get();
}

void SpriteRendererBase::DrawFrame(DrawContext& ctx, const SpriteCollection& c, const SpriteFrame& f, Texture* tex) {
    if (!tex) return;
    Vec3 q[4];
    FrameQuad(c, f, q);
    Mat4 m = transform()->localToWorldMatrix();
    std::array<Vec3, 4> w{m.MultiplyPoint3x4(q[0]), m.MultiplyPoint3x4(q[1]), m.MultiplyPoint3x4(q[2]),
                          m.MultiplyPoint3x4(q[3])};
    // The collection's own material stands in when the renderer has none, so the sprite is drawn
    // with the same material that ToolkitSprite would assign to itself.
    const Material* mat = activeMaterial();
    ctx.DrawSprite(tex, f.rect, w, color_, mat ? mat : c.material().get());
}

// ---- toolkit sprite ----

void ToolkitSprite::SetSprite(CollectionPtr collection, int id) {
    if (!collection) {
        Log::Warning("ToolkitSprite: no collection", this);
        return;
    }
    if (!collection->GetFrame(id)) {
        Log::Warning("ToolkitSprite: no sprite " + std::to_string(id) + " in " + collection->name(), this);
        return;
    }
    // Both flags compare against the old collection, so they must be worked out before collection_
    // is replaced. Two collections sharing one atlas texture do not count as another atlas, and
    // the material is then left alone.
    bool otherAtlas = collection_ && collection_ != collection && collection_->texture() != collection->texture();
    bool first = !collection_;
    // A frame set by code before the first awake wins over the one named in content.
    pendingName_.clear();
    collection_ = std::move(collection);
    id_ = id;
    if (first) {
        // On the first collection a material that is already assigned is kept, and
        // onMaterialChanged is not raised.
        if (!sharedMaterial()) SetSharedMaterial(collection_->material());
        return;
    }
    if (otherAtlas) {
        if (ignoreMaterialChange) {
            // Keep every effect value; only the picture comes from the new atlas.
            atlasTextureWins_ = true;
        } else {
            // The new material already carries the new atlas as its main texture, so the override
            // is dropped again. Listeners are told last, when collection, id and material agree.
            SetSharedMaterial(collection_->material());
            atlasTextureWins_ = false;
            onMaterialChanged.Raise(this);
        }
    }
}

void ToolkitSprite::Awake() {
    if (collection_ && !sharedMaterial()) SetSharedMaterial(collection_->material());
    if (!pendingName_.empty()) {
        // The name is moved out and the field cleared before the lookup, so an unknown name is
        // warned of once and not kept; the id then stays as it was.
        std::string name = std::move(pendingName_);
        pendingName_.clear();
        SetSprite(name);
    }
}

void ToolkitSprite::SetSprite(int id) {
    if (!collection_) {
        Log::Warning("ToolkitSprite: no collection", this);
        return;
    }
    // Passes the current collection again, so the atlas cannot differ and the material is not
    // touched; only the id check and the assignment matter.
    SetSprite(collection_, id);
}

bool ToolkitSprite::SetSprite(std::string_view name) {
    // A sprite without a collection is treated like an unknown name: it warns, returns false and
    // leaves the current id.
    int id = collection_ ? collection_->FindId(name) : -1;
    if (id < 0) {
        Log::Warning("ToolkitSprite: no sprite named \"" + std::string(name) + "\"", this);
        return false;
    }
    id_ = id;
    pendingName_.clear();
    return true;
}

std::string ToolkitSprite::CurrentSpriteName() const {
    const SpriteFrame* f = currentFrame();
    return f ? f->name : std::string();
}

void ToolkitSprite::Draw(DrawContext& ctx) {
    const SpriteFrame* f = currentFrame();
    if (!f) return;
    DrawFrame(ctx, *collection_, *f, TextureFor(*collection_));
}

void PlainSprite::Draw(DrawContext& ctx) {
    const SpriteFrame* f = sprite_.frame();
    if (!f) return;
    DrawFrame(ctx, *sprite_.collection, *f, TextureFor(*sprite_.collection));
}

// ---- sliced and tiled ----

void SlicedSprite::SetDimensionsInUnits(Vec2 units) {
    float ppu = sprite_.collection ? sprite_.collection->pixelsPerUnit() : 20.0f;
    dimensions_ = units * ppu;
}

// Borders set on this renderer replace the frame's as a whole, not side by side. The
// customBorders_ flag is what lets all-zero borders count as a choice; without it, zeros fall back
// to the frame's.
Vec4 SlicedSprite::borders() const {
    if (customBorders_ || borders_ != Vec4{}) return borders_;
    const SpriteFrame* f = sprite_.frame();
    return f ? f->borders : Vec4{};
}

// Gives the lower left corner of the area relative to the anchor. It relies on SpriteAnchorPoint
// being numbered row by row from LowerLeft = 0, three to a row: 5 is column 2, row 1
// (MiddleRight), so the origin is (-w, -h/2).
Vec2 SlicedSprite::Origin(float w, float h) const {
    int a = int(anchor);
    float ox = (a % 3 == 0) ? 0.0f : (a % 3 == 1 ? -w * 0.5f : -w);
    float oy = (a / 3 == 0) ? 0.0f : (a / 3 == 1 ? -h * 0.5f : -h);
    return {ox, oy};
}

Bounds SlicedSprite::ComputeLocalBounds() const {
    float ppu = sprite_.collection ? sprite_.collection->pixelsPerUnit() : 20.0f;
    float w = dimensions_.x / ppu * scale_.x, h = dimensions_.y / ppu * scale_.y;
    Vec2 o = Origin(w, h);
    Bounds b;
    // A negative scale makes w or h negative, so the opposite corners are sorted with Min and Max
    // before they become bounds.
    b.SetMinMax(Vec3(Vec2::Min(o, o + Vec2(w, h)), 0), Vec3(Vec2::Max(o, o + Vec2(w, h)), 0));
    return b;
}

namespace {

// One piece of a sliced or tiled sprite: a local rectangle (units) showing a
// texel rectangle.
void Piece(DrawContext& ctx, const Mat4& m, Texture* tex, const Rect& src, float x0, float y0, float x1, float y1,
           bool fx, bool fy, const Color& col, const Material* mat) {
    // Tested before flipping, because a flip turns x0 < x1 around. Callers can pass empty pieces
    // freely, such as the strips of a border that is zero.
    if (x1 <= x0 || y1 <= y0 || src.width <= 0 || src.height <= 0) return;
    // Flipping negates the local coordinates but keeps the corner order, so the texels are
    // mirrored along with the position, about the anchor.
    float ax0 = fx ? -x0 : x0, ax1 = fx ? -x1 : x1, ay0 = fy ? -y0 : y0, ay1 = fy ? -y1 : y1;
    std::array<Vec3, 4> w{m.MultiplyPoint3x4({ax0, ay0, 0}), m.MultiplyPoint3x4({ax1, ay0, 0}),
                          m.MultiplyPoint3x4({ax1, ay1, 0}), m.MultiplyPoint3x4({ax0, ay1, 0})};
    ctx.DrawSprite(tex, src, w, col, mat);
}

// The box of four pixel corners.
struct Box {
    float x0, x1, y0, y1;
};
Box BoxOf(const std::array<Vec2, 4>& px) {
    Box b{px[0].x, px[0].x, px[0].y, px[0].y};
    for (const Vec2& p : px) {
        b.x0 = std::min(b.x0, p.x);
        b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

}  // namespace

// Cuts the frame and the area into a 3×3 grid by the borders (x left, y bottom, z right, w top)
// and draws each cell as a Piece: corners keep their texel size, edges stretch along one axis and
// the centre along both.
void SlicedSprite::Draw(DrawContext& ctx) {
    const SpriteFrame* f = sprite_.frame();
    if (!f) return;
    const SpriteCollection& c = *sprite_.collection;
    Texture* tex = TextureFor(c);
    const Material* mat = activeMaterial() ? activeMaterial() : c.material().get();
    float ppu = c.pixelsPerUnit();
    Vec4 b = borders();
    float W = std::max(0.0f, dimensions_.x), H = std::max(0.0f, dimensions_.y);
    // Borders larger than the area shrink together, so corners never overlap.
    float kx = (b.x + b.z) > W && (b.x + b.z) > 0 ? W / (b.x + b.z) : 1.0f;
    float ky = (b.y + b.w) > H && (b.y + b.w) > 0 ? H / (b.y + b.w) : 1.0f;
    float dl = b.x * kx, dr = b.z * kx, db = b.y * ky, dt = b.w * ky;
    const Rect& r = f->rect;
    float xs[4] = {0, dl, W - dr, W}, ys[4] = {0, db, H - dt, H};
    float us[4] = {r.x, r.x + b.x, r.xMax() - b.z, r.xMax()};
    float vs[4] = {r.yMax(), r.yMax() - b.y, r.y + b.w, r.y};  // bottom to top in texel rows
    // The scale goes into the matrix here, and Piece applies the flips. FrameQuad, by contrast,
    // puts both into the corners themselves.
    Mat4 m = transform()->localToWorldMatrix() * Mat4::Scale({scale_.x, scale_.y, 1});
    Vec2 o = Origin(W / ppu, H / ppu);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !drawCenter) continue;
            // Row j runs upward on the screen while texel rows run downward, so the cell's top
            // texel row is vs[j + 1] and its height is vs[j] - vs[j + 1].
            Rect src(us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]);
            Piece(ctx, m, tex, src, o.x + xs[i] / ppu, o.y + ys[j] / ppu, o.x + xs[i + 1] / ppu, o.y + ys[j + 1] / ppu,
                  flipX_, flipY_, color_, mat);
        }
}

// Repeats the frame at its own texel size from the area's lower left corner, cropping the last
// column and row. Tiles are listed by their edges, then visited through `block`, which discards
// whole groups off the target before `tile` looks at single ones.
void TiledSprite::Draw(DrawContext& ctx) {
    const SpriteFrame* f = sprite_.frame();
    if (!f || f->rect.width <= 0 || f->rect.height <= 0) return;
    const SpriteCollection& c = *sprite_.collection;
    Texture* tex = TextureFor(c);
    const Material* mat = activeMaterial() ? activeMaterial() : c.material().get();
    float ppu = c.pixelsPerUnit();
    float W = std::max(0.0f, dimensions_.x), H = std::max(0.0f, dimensions_.y);
    const Rect& r = f->rect;
    Mat4 m = transform()->localToWorldMatrix() * Mat4::Scale({scale_.x, scale_.y, 1});
    Vec2 o = Origin(W / ppu, H / ppu);
    // Guard against absurd sizes: a tile count past this is a content mistake,
    // not a picture.
    if ((W / r.width) * (H / r.height) > 20000.0f) {
        Log::Warning("TiledSprite: too many tiles", this);
        return;
    }
    // A plain picture draws inside its own quad (no outline, look or overlay reaches past it): a tile wholly
    // outside the target shows nothing, and a long strip mostly off the screen is told so here, tile by tile,
    // instead of through the whole sprite program.
    const Shader* sh = ctx.forceMaterial ? nullptr : mat ? mat->shader() : Shader::Default();
    // A forced material leaves `sh` null, which turns off culling, and each tile then goes through
    // Piece.
    const bool withinItsQuad = sh && sh->outlines().empty() && !sh->look() && sh->overlays().empty();
    const Rect& vp = ctx.viewport;
    // The world corners of local rectangle [x0, x1] × [y0, y1] (units), flipped as the sprite is.
    auto cornersOf = [&](float x0, float y0, float x1, float y1) {
        const float ax0 = flipX_ ? -x0 : x0, ax1 = flipX_ ? -x1 : x1, ay0 = flipY_ ? -y0 : y0, ay1 = flipY_ ? -y1 : y1;
        return std::array<Vec3, 4>{m.MultiplyPoint3x4({ax0, ay0, 0}), m.MultiplyPoint3x4({ax1, ay0, 0}),
                                   m.MultiplyPoint3x4({ax1, ay1, 0}), m.MultiplyPoint3x4({ax0, ay1, 0})};
    };
    auto tile = [&](float x, float y) {
        // The last column and row take what is left: in an area 50 wide, 20-texel tiles start at
        // 0, 20 and 40, and the last is 10 wide, showing the picture's left half.
        float w = std::min(r.width, W - x), h = std::min(r.height, H - y);
        // Tiles grow upward from the bottom row, so a cropped top row keeps the
        // picture's bottom.
        Rect src(r.x, r.yMax() - h, w, h);
        const float x0 = o.x + x / ppu, y0 = o.y + y / ppu, x1 = o.x + (x + w) / ppu, y1 = o.y + (y + h) / ppu;
        if (withinItsQuad && x1 > x0 && y1 > y0) {
            std::array<Vec2, 4> px;
            if (!ctx.ProjectQuad(cornersOf(x0, y0, x1, y1), px)) return;  // behind the camera: DrawSprite draws nothing
            const Box q = BoxOf(px);
            // A tile that only touches the target's edge has no area inside it, so equality counts
            // as outside.
            if (q.x1 <= vp.x || q.x0 >= vp.x + vp.width || q.y1 <= vp.y || q.y0 >= vp.y + vp.height) return;
            // The corners are already projected for the test, so they are handed on as pixels and
            // not projected a second time.
            ctx.DrawSpritePixels(tex, src, px, color_, mat);
            return;
        }
        Piece(ctx, m, tex, src, x0, y0, x1, y1, flipX_, flipY_, color_, mat);
    };
    // The tiles' left and bottom edges (texels), as stepping from 0 gives them.
    std::vector<float> xs, ys;
    for (float x = 0; x < W; x += r.width) xs.push_back(x);
    for (float y = 0; y < H; y += r.height) ys.push_back(y);
    // Only a projection that keeps straight lines straight and everything in front of the camera (an
    // orthographic camera, or a perspective one with the corners ahead) shows a block of tiles inside the
    // box of its corners: a block whose box lies wholly outside the target, by more than the rounding of
    // its tiles' own corners, holds no tile that shows, and is passed over whole.
    const bool blocksCull = withinItsQuad && ctx.camera && !ctx.camera->hasCustomProjection();
    // Tests the tiles of rows [j0, j1) and columns [i0, i1) as one rectangle, cut to the area like
    // the tiles themselves. True means that none of them can show; false also covers the cases
    // that cannot be decided, and those tiles are then tested one by one. The ranges must not be
    // empty, since the last index of each is read.
    auto outside = [&](std::size_t j0, std::size_t j1, std::size_t i0, std::size_t i1) {
        const float x0 = o.x + xs[i0] / ppu, x1 = o.x + std::min(xs[i1 - 1] + r.width, W) / ppu;
        const float y0 = o.y + ys[j0] / ppu, y1 = o.y + std::min(ys[j1 - 1] + r.height, H) / ppu;
        const std::array<Vec3, 4> corners = cornersOf(x0, y0, x1, y1);
        for (const Vec3& c : corners)
            if (!ctx.camera->orthographic() && ctx.DepthOf(c) <= 0.0f) return false;
        std::array<Vec2, 4> px;
        if (!ctx.ProjectQuad(corners, px)) return false;
        const Box q = BoxOf(px);
        const float qx0 = q.x0, qx1 = q.x1, qy0 = q.y0, qy1 = q.y1;
        // Comparisons with values that are not finite would say nothing reliable about position,
        // so such a block is not passed over.
        if (!(std::isfinite(qx0) && std::isfinite(qx1) && std::isfinite(qy0) && std::isfinite(qy1))) return false;
        // The allowance grows with the coordinates because float rounding does: with a largest
        // coordinate of 5000 pixels the box must be 7 pixels clear of the target.
        const float margin = 2.0f + 1e-3f * std::max({std::fabs(qx0), std::fabs(qx1), std::fabs(qy0), std::fabs(qy1)});
        return qx1 + margin <= vp.x || qx0 - margin >= vp.x + vp.width || qy1 + margin <= vp.y ||
               qy0 - margin >= vp.y + vp.height;
    };
    // Rows before columns, in the order the tiles are drawn.
    constexpr std::size_t kFewTiles = 4;
    // Halves the range until a block is outside or has at most four tiles. Columns are split only
    // once a single row is left, which keeps the order row by row from the bottom, as a plain
    // double loop would give; overlapping blended edges depend on that order. The lambda receives
    // itself as `self` because it cannot name itself.
    auto block = [&](auto& self, std::size_t j0, std::size_t j1, std::size_t i0, std::size_t i1) -> void {
        if ((j1 - j0) * (i1 - i0) <= kFewTiles || !blocksCull) {
            for (std::size_t j = j0; j < j1; ++j)
                for (std::size_t i = i0; i < i1; ++i) tile(xs[i], ys[j]);
            return;
        }
        if (outside(j0, j1, i0, i1)) return;
        if (j1 - j0 > 1) {
            const std::size_t mid = j0 + (j1 - j0) / 2;
            self(self, j0, mid, i0, i1);
            self(self, mid, j1, i0, i1);
        } else {
            const std::size_t mid = i0 + (i1 - i0) / 2;
            self(self, j0, j1, i0, mid);
            self(self, j0, j1, mid, i1);
        }
    };
    // An area of zero width or height has no tile edges, and nothing is drawn.
    if (!xs.empty() && !ys.empty()) block(block, 0, ys.size(), 0, xs.size());
}

}  // namespace eng
