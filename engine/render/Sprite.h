// The sprite toolkit's data and renderers. A collection is one atlas (PNG) and
// its frame table (JSON): per frame a name, the trimmed rectangle in the atlas,
// where that rectangle sits inside the untrimmed frame, the pivot, nine-slice
// borders and named anchor points. Sprites are drawn with the pivot at the
// transform's position, 1 world unit per `pixelsPerUnit` atlas pixels.
//
// content/sprites/NAME.json:
//   {"name": "hero", "atlas": "hero.png", "pixelsPerUnit": 20,
//    "frames": [{"id": 0, "name": "idle_0", "rect": [x, y, w, h], "offset": [x,
//    y], "size": [w, h],
//                "pivot": [x, y], "borders": [left, bottom, right, top],
//                "anchors": [{"library": "hand", "point": [x, y], "angle": 0,
//                "behind": false,
//                             "size": [w, h], "type": "POINT"}]}]}
// Pixel positions are in the untrimmed frame, origin top-left, y down.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace eng {

struct SpriteAnchor {
    enum class Type { Point, Rect };
    std::string libraryId;
    Vec2 point;  // px in the untrimmed frame, origin top-left, y down
    float angle = 0.0f;
    bool behind = false;
    Vec2 size;
    Type type = Type::Point;
};

struct SpriteFrame {
    int id = 0;
    std::string name;
    Rect rect;        // texels in the atlas, top-left origin (the trimmed picture)
    Vec2 offset;      // top-left of `rect` inside the untrimmed frame
    Vec2 sourceSize;  // the untrimmed frame
    Vec2 pivot;       // in the untrimmed frame
    Vec4 borders;     // nine-slice: left, bottom, right, top (px)
    std::vector<SpriteAnchor> anchors;
};

class SpriteCollection {
public:
    // From content/sprites/NAME.json (and its atlas), cached by name. None with
    // one log line when missing.
    static std::shared_ptr<SpriteCollection> Load(std::string_view name);
    // From a frame table's text and an atlas already in memory.
    static std::shared_ptr<SpriteCollection> FromJson(std::string_view json, TexturePtr atlas, std::string name = {});
    // One frame covering `rect` of the texture; pivot normalised in the rect
    // (0.5, 0.5 = centre).
    static std::shared_ptr<SpriteCollection> FromTexture(TexturePtr texture, const Rect& rect, Vec2 pivot,
                                                         float pixelsPerUnit);
    // Where Load looks; empty: the content folder (ContentPath::Root) +
    // "/sprites".
    static void SetFolder(std::string folder);
    static std::string folder();
    static void ClearCache();

    explicit SpriteCollection(std::string name, TexturePtr atlas, float pixelsPerUnit = 20.0f);

    const std::string& name() const { return name_; }
    const TexturePtr& texture() const { return texture_; }
    // The atlas's own material ("Sprite/Default" showing the atlas), shared by
    // every sprite of it.
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr m) { material_ = std::move(m); }
    float pixelsPerUnit() const { return ppu_; }
    int count() const { return int(frames_.size()); }
    const std::vector<SpriteFrame>& frames() const { return frames_; }
    const SpriteFrame* GetFrame(int id) const;
    // -1 when absent.
    int FindId(std::string_view spriteName) const;
    std::optional<SpriteAnchor> Anchor(std::string_view spriteName, std::string_view libraryId) const;
    int AddFrame(SpriteFrame frame);

private:
    std::string name_;
    TexturePtr texture_;
    MaterialPtr material_;
    float ppu_ = 20.0f;
    std::vector<SpriteFrame> frames_;
};

using CollectionPtr = std::shared_ptr<SpriteCollection>;

// A frame by reference: collection and id.
struct Sprite {
    CollectionPtr collection;
    int id = -1;

    // "collection/sprite name"; an invalid sprite (and one log line) when either
    // is missing.
    static Sprite Load(std::string_view path);
    static Sprite FromTexture(TexturePtr texture, const Rect& rect, Vec2 pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = 10.0f);
    bool valid() const { return collection && collection->GetFrame(id); }
    const SpriteFrame* frame() const { return collection ? collection->GetFrame(id) : nullptr; }
    std::string name() const;
    // Untrimmed size in world units.
    Vec2 size() const;
};

// Sprite assets by resource path: a resource file (content/resources/PATH.json)
// holding {"sprite": "collection/sprite name"}, else the path itself read as
// "collection/sprite name". None (and one log line) when neither names a frame.
template <>
std::shared_ptr<const Sprite> Resources::Load<Sprite>(std::string_view path);

// What sprite renderers share: flips, colour, a toolkit scale (negative x
// mirrors) and the quad maths.
class SpriteRendererBase : public Renderer {
public:
    bool flipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool on) { flipY_ = on; }
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    Vec3 scale() const { return scale_; }
    void SetScale(const Vec3& s) { scale_ = s; }

protected:
    // Local rectangle of a frame around its pivot, in world units, with flips and
    // scale applied.
    void FrameQuad(const SpriteCollection& c, const SpriteFrame& f, Vec3 out[4]) const;
    void DrawFrame(DrawContext& ctx, const SpriteCollection& c, const SpriteFrame& f, Texture* texture);
    Bounds FrameBounds(const SpriteCollection* c, const SpriteFrame* f) const;
    Texture* TextureFor(const SpriteCollection& c) const;
    bool flipX_ = false, flipY_ = false;
    Color color_ = Color::white();
    Vec3 scale_{1, 1, 1};
    bool atlasTextureWins_ = false;  // a frame of another atlas showed while the material was kept
    static const bool registered_;   // class registration with the content fields above
};

// The toolkit's sprite: a frame of a collection, switched by id or name
// (animators drive it).
class ToolkitSprite : public SpriteRendererBase {
public:
    const CollectionPtr& collection() const { return collection_; }
    int spriteId() const { return id_; }
    // Frame and collection together; the material follows the atlas unless
    // ignoreMaterialChange.
    void SetSprite(CollectionPtr collection, int id);
    void SetSprite(int id);
    // Same collection; an unknown name logs and keeps the frame.
    bool SetSprite(std::string_view name);
    std::string CurrentSpriteName() const;
    const SpriteFrame* currentFrame() const { return collection_ ? collection_->GetFrame(id_) : nullptr; }
    // The geometry is built at draw time; kept for callers that ask for an
    // immediate rebuild.
    void Rebuild() {}

    bool ignoreMaterialChange = false;
    // Raised when a frame of another atlas changed the material.
    Event<ToolkitSprite*> onMaterialChanged;

    void Draw(DrawContext& ctx) override;
    // Content names frames by name; the name is resolved here, once the collection is known.
    void Awake() override;

protected:
    Bounds ComputeLocalBounds() const override { return FrameBounds(collection_.get(), currentFrame()); }

private:
    CollectionPtr collection_;
    int id_ = 0;
    std::string pendingName_;  // frame name from content, resolved in Awake
    static const bool registered_;
};

// An engine sprite asset on a renderer.
class PlainSprite : public SpriteRendererBase {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite s) { sprite_ = std::move(s); }
    void Draw(DrawContext& ctx) override;

protected:
    Bounds ComputeLocalBounds() const override { return FrameBounds(sprite_.collection.get(), sprite_.frame()); }

private:
    Sprite sprite_;
    static const bool registered_;
};

enum class SpriteAnchorPoint {
    LowerLeft,
    LowerCenter,
    LowerRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    UpperLeft,
    UpperCenter,
    UpperRight
};

// A nine-slice sprite sized in pixels: corners keep their size, edges and
// centre stretch.
class SlicedSprite : public SpriteRendererBase {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite s) { sprite_ = std::move(s); }
    // Atlas pixels (1 world unit = pixelsPerUnit of them).
    Vec2 dimensions() const { return dimensions_; }
    void SetDimensions(Vec2 px) { dimensions_ = px; }
    void SetDimensionsInUnits(Vec2 units);
    // left, bottom, right, top in pixels; negative values: take the frame's own.
    Vec4 borders() const;
    void SetBorders(const Vec4& b) {
        borders_ = b;
        customBorders_ = true;
    }
    SpriteAnchorPoint anchor = SpriteAnchorPoint::LowerLeft;
    bool drawCenter = true;
    void Draw(DrawContext& ctx) override;

protected:
    Bounds ComputeLocalBounds() const override;
    Vec2 Origin(float w, float h) const;
    Sprite sprite_;
    Vec2 dimensions_{32, 32};
    Vec4 borders_;
    bool customBorders_ = false;
    static const bool registered_;
};

// Repeats the sprite over an area sized in pixels; the last row and column are
// cropped.
class TiledSprite : public SlicedSprite {
public:
    void Draw(DrawContext& ctx) override;
};

}  // namespace eng
