// The screen-space UI layer: canvases in the 1280×720 space the HUD is drawn
// in, rectangles anchored inside their parents, images (plain, sliced, flat
// colour), rich texts, and pointer events for UI elements and colliders.
//
// A canvas draws its subtree in hierarchy order (later siblings on top) over
// the picture of its camera, sorted among that camera's renderers by its
// sorting layer and order; with no camera it draws over the whole display after
// every camera. Canvas units are scaled uniformly to fit the viewport; the
// canvas grows along the other axis when the aspect differs from 16:9.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"

namespace eng {

class Collider;
class UIGraphic;

enum class CanvasMode { Overlay, ScreenSpaceCamera };

class Canvas final : public Renderer {
public:
    CanvasMode renderMode() const { return mode_; }
    void SetRenderMode(CanvasMode m) { mode_ = m; }
    Camera* worldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Camera* c) { camera_ = c; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    Vec2 referenceSize() const { return reference_; }
    void SetReferenceSize(Vec2 s) { reference_ = s; }

    // The canvas nearest above an object (itself included); none.
    static Canvas* Enclosing(const GameObject* obj);
    // Enabled canvases on active objects, bottom first (cameras' canvases by
    // sorting order, then overlay ones by sorting order).
    static std::vector<Canvas*> AllInDrawOrder();

    // The canvas's own rectangle in canvas units (origin bottom-left).
    Rect rect() const;
    // Where the canvas lands on the display, screen pixels (origin bottom-left).
    Rect screenRect() const;
    float scaleFactor() const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    // The topmost raycast target under a screen point; none.
    UIGraphic* Pick(Vec2 screen) const;

    void Draw(DrawContext& ctx) override;
    Vec3 SortPoint() const override;
    void OnEnable() override;

private:
    friend struct UIRegistration;
    bool DrawsFor(const Camera* cam) const;
    void DrawTree(DrawContext& ctx, Rect screen);
    CanvasMode mode_ = CanvasMode::ScreenSpaceCamera;
    Ref<Camera> camera_;
    float planeDistance_ = 100.0f;
    Vec2 reference_{1280, 720};
};

// Placement of a UI object inside its parent's rectangle. Anchors are fractions
// of the parent (0,0 bottom-left); the pivot is a fraction of this rectangle.
class UIRect final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition;  // pivot relative to the anchors' reference point
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    // Size in canvas units.
    Vec2 size() const;
    void SetSize(Vec2 size);
    // Fill the parent.
    void Stretch();
    // The rectangle in canvas units (origin the canvas's bottom-left).
    Rect canvasRect() const;
    // Same, for any object under a canvas (objects without a UIRect fill their
    // parent).
    static Rect CanvasRectOf(const GameObject* obj);
};

// What a canvas draws and picks.
class UIGraphic : public Component {
public:
    Color color() const { return color_; }
    virtual void SetColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { SetColor(color_.WithAlpha(a)); }
    bool raycastTarget = true;
    // Optional material (effects such as GUIFX borders).
    MaterialPtr material;

    // Engine use: draw inside `rect` (canvas units) through the canvas mapping.
    virtual void DrawUI(DrawContext& ctx, const Rect& rect, const PixelMap& map) = 0;
    // Whether a canvas point hits it (inside its rectangle by default).
    virtual bool Hit(Vec2 canvasPoint) const;

protected:
    friend struct UIRegistration;
    Color color_ = Color::white();
};

class UIImage final : public UIGraphic {
public:
    enum class Type { Simple, Sliced };
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite s) { sprite_ = std::move(s); }
    Type type = Type::Simple;
    bool fillCenter = true;
    // Canvas units per sprite pixel for sliced borders.
    float borderScale = 1.0f;

    void DrawUI(DrawContext& ctx, const Rect& rect, const PixelMap& map) override;

private:
    friend struct UIRegistration;
    Sprite sprite_;
};

// Rich text inside a rectangle: wraps at its width, aligned inside it.
class UIText final : public UIGraphic {
public:
    UIText();
    const std::string& text() const { return text_; }
    void SetText(std::string_view t);
    void SetColor(const Color& c) override;
    const FontPtr& font() const { return font_; }
    void SetFont(FontPtr f);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int px);
    // Where the block sits in the rectangle; also the line alignment.
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool wordWrap() const { return wrap_; }
    void SetWordWrap(bool on);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float m);
    bool richText() const { return rich_; }
    void SetRichText(bool on);
    bool upperCase() const { return upper_; }
    void SetUpperCase(bool on);
    void SetSpriteAsset(std::shared_ptr<SpriteAsset> a);

    int lineCount() const { return layout_.lineCount; }
    // The text block in canvas units, relative to the rectangle's alignment
    // point.
    Rect textBounds() const { return layout_.bounds; }
    Vec2 preferredSize() const { return {layout_.bounds.width, layout_.bounds.height}; }
    void ForceLayout() {}
    void Relayout();
    // Lays out again when the rectangle's width changed since the last layout.
    void RefreshIfResized();

    void Awake() override;
    void DrawUI(DrawContext& ctx, const Rect& rect, const PixelMap& map) override;

private:
    friend struct UIRegistration;
    FontAtlas* Atlas() const;
    std::string text_;
    std::string fontName_;
    FontPtr font_;
    int fontSize_ = 16;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    bool rich_ = true;
    bool upper_ = false;
    std::shared_ptr<SpriteAsset> spriteAsset_;
    CollectionPtr spriteCollection_;  // content names the sprites by collection
    ParsedText parsed_;
    TextLayout layout_;
    float laidWidth_ = -1.0f;
    FontAtlas* laidWith_ = nullptr;
};

// Stacks its active children from the top down, each as tall as its own
// rectangle (a text: as tall as its lines), stretched to this width; the
// object's own rectangle grows to fit them. Applied every LateUpdate and on
// request.
class VerticalLayout final : public Component {
public:
    float spacing = 0.0f;
    float padding = 0.0f;
    void Apply();
    void LateUpdate() override { Apply(); }
};

// A window onto taller content: the content object (with a UIRect, usually a
// VerticalLayout) hangs from the view's top edge and is shifted by the scroll
// position; what falls outside the view is clipped when drawn.
class ScrollView final : public Component {
public:
    Ref<GameObject> content;
    // 1: the top of the content shows, 0: its bottom.
    float verticalPosition() const { return position_; }
    void SetVerticalPosition(float v);
    void ScrollToBottom() { SetVerticalPosition(0.0f); }
    void ScrollToTop() { SetVerticalPosition(1.0f); }
    void LateUpdate() override { Place(); }
    // Puts the content where the scroll position says (after its size changed).
    void Place();

private:
    float position_ = 1.0f;
};

// Pointer events: each frame (in the input phase) the pointer is tested
// against the UI elements of the canvases (topmost first) and then, through a
// ray from the main camera, against colliders on every layer but
// IgnoreRaycast, triggers included. The hit object's components get
// OnPointerEnter/OnPointerExit when the hovered object changes, OnPointerDown
// on a primary press over it, and OnPointerUp on release — sent to the object
// the press began on, wherever the pointer is by then.
struct PointerState {
    Vec2 position;  // screen pixels, origin bottom-left
    bool down = false;
    bool present = true;  // false: no pointer at all this frame (nothing hovered)
};

class Pointer {
public:
    // Where the pointer comes from; empty: the mouse, or the first finger in
    // touch play.
    static void SetSource(std::function<PointerState()> source);
    static void SetEnabled(bool on);
    static bool enabled();
    // The frame's pass (installed in the input phase; tests may call it).
    static void Update();
    static GameObject* hovered();
    // True in a frame where the pointer moved, was pressed or first appeared: what it hovers then is what the
    // player points at, not what a screen opened under a pointer left lying still.
    static bool moved();
    static GameObject* pressed();
    static bool IsPointerOver(const GameObject* obj);
    static bool IsPointerOver(const Collider* collider);
};

struct UI {
    static void RegisterClasses();
};

}  // namespace eng
