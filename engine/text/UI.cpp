// Canvases, UI rectangles, images, texts and the pointer pass.
#include "engine/text/UI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/RenderFields.h"

namespace eng {

// Lays out, draws and hit-tests UI trees, and sends pointer events to what they hit. A canvas
// derives a scale from its target, walks its active subtree in pre-order and has each graphic draw
// into a rectangle computed from its ancestors on demand. Picking follows the same walk, so the
// last graphic hit is the one drawn on top. The pointer pass asks canvases from the topmost down,
// then the colliders seen by the main camera, and turns changes between frames into enter, exit,
// down and up calls.
struct UIRegistration {
    static void Run() {
        RegisterEnum<CanvasMode>(
            "CanvasMode", {{"Overlay", CanvasMode::Overlay}, {"ScreenSpaceCamera", CanvasMode::ScreenSpaceCamera}});
        RegisterEnum<UIImage::Type>("UIImageType",
                                    {{"Simple", UIImage::Type::Simple}, {"Sliced", UIImage::Type::Sliced}});
        Register<Canvas, Renderer>("Canvas")
            .Field("renderMode", &Canvas::mode_)
            .Field("worldCamera", &Canvas::camera_)
            .Field("planeDistance", &Canvas::planeDistance_)
            .Field("referenceSize", &Canvas::reference_);
        Register<UIRect, Component>("UIRect")
            .Field("anchorMin", &UIRect::anchorMin)
            .Field("anchorMax", &UIRect::anchorMax)
            .Field("anchoredPosition", &UIRect::anchoredPosition)
            .Field("sizeDelta", &UIRect::sizeDelta)
            .Field("pivot", &UIRect::pivot);
        Register<UIGraphic, Component>("UIGraphic")
            .Field("color", &UIGraphic::color_)
            .Field("raycastTarget", &UIGraphic::raycastTarget)
            .Field("material", &UIGraphic::material);
        Register<UIImage, UIGraphic>("UIImage")
            .Field("sprite", &UIImage::sprite_)
            .Field("type", &UIImage::type)
            .Field("fillCenter", &UIImage::fillCenter)
            .Field("borderScale", &UIImage::borderScale);
        Register<UIText, UIGraphic>("UIText")
            .Field("text", &UIText::text_)
            .Field("font", &UIText::fontName_)
            .Field("fontSize", &UIText::fontSize_)
            .Field("alignment", &UIText::alignment_)
            .Field("wordWrap", &UIText::wrap_)
            .Field("lineSpacing", &UIText::lineSpacing_)
            .Field("richText", &UIText::rich_)
            .Field("upperCase", &UIText::upper_)
            .Field("spriteCollection", &UIText::spriteCollection_);
        Register<VerticalLayout, Component>("VerticalLayout")
            .Field("spacing", &VerticalLayout::spacing)
            .Field("padding", &VerticalLayout::padding);
        Register<ScrollView, Component>("ScrollView")
            .Field("content", &ScrollView::content)
            .Method("ScrollToBottom", &ScrollView::ScrollToBottom)
            .Method("ScrollToTop", &ScrollView::ScrollToTop);
    }
};

// Called from the text registration during static initialisation, so both sets of classes are
// registered in one run.
void UI::RegisterClasses() { UIRegistration::Run(); }

namespace {

// State carried from one Update to the next. Objects are held through Ref and looked up again at
// each use, since they can be destroyed between frames.
struct PointerData {
    std::function<PointerState()> source;
    bool enabled = true;
    Ref<GameObject> hovered;
    Ref<GameObject> pressed;
    bool wasDown = false;
    bool moved = false;  // the pointer is somewhere else than in the frame before (or pressed)
    Vec2 lastPosition;
    bool hadPosition = false;
};

// The reset callback is registered once, on first use. It assigns a fresh value, which drops a
// custom source as well as the hover and press state and enables the pointer again.
PointerData& PD() {
    static PointerData d;
    static bool registered = [] {
        Statics::Register([] { PD() = PointerData{}; });
        return true;
    }();
    (void)registered;
    return d;
}

bool overlayInstalled = false;

// Draws the canvases that no camera draws: overlays, and camera canvases whose camera is unset or
// gone. The list is filled before any drawing starts.
void DrawOverlays() {
    SDL_Renderer* sdl = Display::renderer();
    if (!sdl) return;
    std::vector<Canvas*> list;
    for (Canvas* c : Canvas::AllInDrawOrder())
        if (c->renderMode() == CanvasMode::Overlay || !c->worldCamera()) list.push_back(c);
    if (list.empty()) return;
    // Cameras may have left another target or viewport set, and overlays cover the whole window.
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetViewport(sdl, nullptr);
    DrawContext ctx;
    ctx.sdl = sdl;
    ctx.viewport = Rect(0, 0, float(Display::width()), float(Display::height()));
    ctx.time = float(Time::UnscaledNow());
    // Each canvas is guarded separately, so an error in one need not keep the rest from drawing.
    for (Canvas* c : list) Guarded([&] { c->Draw(ctx); });
}

void InstallOverlay() {
    // Every canvas calls this on being enabled, but the hook must be added once, or overlays would
    // be drawn several times a frame.
    if (overlayInstalled) return;
    overlayInstalled = true;
    RenderPipeline::onBeforePresent().Add([] { DrawOverlays(); });
}

// Pre-order walk of a canvas's subtree (nested canvases excluded), active
// objects only.
template <class F>
void WalkCanvas(const Canvas* canvas, GameObject* obj, F&& visit) {
    if (!obj->activeInHierarchy()) return;
    // The starting canvas has a Canvas component too, so it is let through by identity; any other
    // canvas ends the walk there, with its whole subtree.
    if (obj != canvas->gameObject() && obj->GetComponent<Canvas>()) return;
    visit(obj);
    for (Transform* child : obj->transform()->children()) WalkCanvas(canvas, child->gameObject(), visit);
}

// The same walk with a call on leaving each object (clipping scopes).
template <class F, class G>
void WalkCanvas(const Canvas* canvas, GameObject* obj, F&& enter, G&& leave) {
    // An object turned away here gets neither call, so each leave matches an earlier enter and
    // children fall between the two.
    if (!obj->activeInHierarchy()) return;
    if (obj != canvas->gameObject() && obj->GetComponent<Canvas>()) return;
    enter(obj);
    for (Transform* child : obj->transform()->children()) WalkCanvas(canvas, child->gameObject(), enter, leave);
    leave(obj);
}

void Send(GameObject* obj, void (Component::*hook)()) {
    if (!obj) return;
    // The hooks may add or destroy components, so the list is copied first and each entry is
    // looked up again just before its call.
    std::vector<Ref<Component>> targets;
    for (const auto& c : obj->components()) targets.emplace_back(c.get());
    for (const Ref<Component>& r : targets) {
        Component* c = r.Get();
        if (c && c->isActiveAndEnabled()) Guarded([&] { (c->*hook)(); });
    }
}

}  // namespace

// ---- canvas ----

void Canvas::OnEnable() { InstallOverlay(); }

Canvas* Canvas::Enclosing(const GameObject* obj) {
    // The search starts at the object itself, so a canvas encloses itself.
    for (const GameObject* o = obj; o; o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
        if (Canvas* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
    std::vector<Canvas*> out;
    for (Renderer* r : Renderer::All())
        if (auto* c = dynamic_cast<Canvas*>(r); c && c->IsAlive() && c->isActiveAndEnabled()) out.push_back(c);
    // Camera canvases come before overlays whatever their sorting order, then the order and the
    // sequence number decide. Pointer::Update reads this list backwards, so a change here also
    // changes which canvas receives the pointer.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        bool ao = a->renderMode() == CanvasMode::Overlay || !a->worldCamera();
        bool bo = b->renderMode() == CanvasMode::Overlay || !b->worldCamera();
        if (ao != bo) return !ao;
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->sortSeq() < b->sortSeq();
    });
    return out;
}

bool Canvas::DrawsFor(const Camera* cam) const {
    // A null camera stands for the overlay pass. A camera canvas that has lost its camera answers
    // to that pass, the same test DrawOverlays uses to collect it.
    if (mode_ == CanvasMode::Overlay) return cam == nullptr;
    Camera* mine = camera_.Get();
    return mine ? cam == mine : cam == nullptr;
}

Rect Canvas::screenRect() const {
    if (mode_ == CanvasMode::ScreenSpaceCamera)
        if (Camera* c = camera_.Get()) return c->pixelRect();
    if (Display::isOpen()) return Rect(0, 0, float(Display::width()), float(Display::height()));
    // Without a window the reference size stands in, which gives a scale of 1, so rectangles can
    // still be computed.
    return Rect(0, 0, reference_.x, reference_.y);
}

float Canvas::scaleFactor() const {
    Rect r = screenRect();
    if (reference_.x <= 0 || reference_.y <= 0) return 1.0f;
    // The smaller ratio makes the whole reference area fit. For a reference of 1280×720, a
    // 1920×1080 screen gives 1.5, while 1600×720 gives min(1.25, 1) = 1 and a canvas 1600 units
    // wide.
    float s = std::min(r.width / reference_.x, r.height / reference_.y);
    return s > 0 ? s : 1.0f;
}

Rect Canvas::rect() const {
    Rect r = screenRect();
    float s = scaleFactor();
    return Rect(0, 0, r.width / s, r.height / s);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    Rect r = screenRect();
    float s = scaleFactor();
    // There is no vertical flip, so the screen point must count y upwards from the bottom, as
    // canvas units do.
    return {(screen.x - r.x) / s, (screen.y - r.y) / s};
}

Vec3 Canvas::SortPoint() const {
    // Sorts as a plane set at the plane distance in front of its camera, not by where the canvas
    // object itself stands.
    if (Camera* c = camera_.Get(); c && c->transform())
        return c->transform()->position() + c->transform()->forward() * planeDistance_;
    return Renderer::SortPoint();
}

void Canvas::Draw(DrawContext& ctx) {
    if (!DrawsFor(ctx.camera)) return;
    DrawTree(ctx, ctx.viewport);
}

void Canvas::DrawTree(DrawContext& ctx, Rect vp) {
    // The scale comes from the viewport being drawn into, while element rectangles come from
    // rect(). A target of the same shape but half the size thus shows the same layout at half the
    // scale.
    float s = reference_.x > 0 && reference_.y > 0 ? std::min(vp.width / reference_.x, vp.height / reference_.y) : 1.0f;
    if (s <= 0) return;
    PixelMap map;
    map.affine = true;
    // The origin is the viewport's bottom left corner and ey is negative, which turns canvas y up
    // into target y down.
    map.origin = Vec2(vp.x, vp.y + vp.height);
    map.ex = Vec2(s, 0);
    map.ey = Vec2(0, -s);
    map.viewport = vp;
    // Scroll views clip their subtree; nested ones clip to the intersection.
    std::vector<SDL_Rect> clips;
    auto applyClip = [&] {
        if (!ctx.sdl) return;
        if (clips.empty()) SDL_RenderSetClipRect(ctx.sdl, nullptr);
        else SDL_RenderSetClipRect(ctx.sdl, &clips.back());
    };
    SDL_Rect outer{};
    // A clip set by the caller becomes the bottom of the stack, so scroll views stay within it and
    // the last pop brings it back.
    const bool hadClip = ctx.sdl && SDL_RenderIsClipEnabled(ctx.sdl);
    if (hadClip) {
        SDL_RenderGetClipRect(ctx.sdl, &outer);
        clips.push_back(outer);
    }
    WalkCanvas(
        this, gameObject(),
        [&](GameObject* o) {
            Rect r;
            bool haveRect = false;
            for (const auto& c : o->components()) {
                auto* g = dynamic_cast<UIGraphic*>(c.get());
                if (!g || !g->isActiveAndEnabled()) continue;
                // The rectangle is worked out through the parents on every request, so it is
                // computed once per object, and only if a graphic needs it.
                if (!haveRect) {
                    r = UIRect::CanvasRectOf(o);
                    haveRect = true;
                }
                Guarded([&] { g->DrawUI(ctx, r, map); });
            }
            // Pushed after the object's own graphics are drawn, so a scroll view's background is
            // not cut by its own clip but its children are.
            if (ScrollView* sv = o->GetComponent<ScrollView>(); sv && sv->isActiveAndEnabled()) {
                Rect cr = UIRect::CanvasRectOf(o);
                // Maps the top left and bottom right canvas corners, because the flip makes the
                // top edge the smaller y in the target.
                Vec2 a = map.Map(cr.x, cr.yMax()), b = map.Map(cr.xMax(), cr.y);
                SDL_Rect clip{int(std::lround(a.x)), int(std::lround(a.y)), int(std::lround(b.x - a.x)),
                              int(std::lround(b.y - a.y))};
                if (!clips.empty()) {
                    SDL_Rect both;
                    // Rectangles that do not overlap become an empty clip. A null clip would
                    // switch clipping off and show everything.
                    if (!SDL_IntersectRect(&clip, &clips.back(), &both)) both = SDL_Rect{0, 0, 0, 0};
                    clip = both;
                }
                clips.push_back(clip);
                applyClip();
            }
        },
        [&](GameObject* o) {
            // Repeats the condition of the push. The two stay balanced as long as a scroll view is
            // not switched on or off while its subtree is being drawn.
            if (ScrollView* sv = o->GetComponent<ScrollView>(); sv && sv->isActiveAndEnabled()) {
                clips.pop_back();
                applyClip();
            }
        });
    if (!hadClip && ctx.sdl) SDL_RenderSetClipRect(ctx.sdl, nullptr);
}

UIGraphic* Canvas::Pick(Vec2 screen) const {
    if (!IsAlive() || !isActiveAndEnabled()) return nullptr;
    Rect sr = screenRect();
    if (!sr.Contains(screen)) return nullptr;
    Vec2 p = ScreenToCanvas(screen);
    UIGraphic* hit = nullptr;
    // Does not stop at the first hit: later objects are drawn over earlier ones, so the last match
    // wins.
    WalkCanvas(this, gameObject(), [&](GameObject* o) {
        for (const auto& c : o->components()) {
            auto* g = dynamic_cast<UIGraphic*>(c.get());
            if (g && g->raycastTarget && g->isActiveAndEnabled() && g->Hit(p)) hit = g;
        }
    });
    return hit;
}

// ---- rectangles ----

Rect UIRect::CanvasRectOf(const GameObject* obj) {
    if (!obj) return Rect(0, 0, 1280, 720);
    // A canvas comes before a UIRect on the same object and ends the climb through the parents. An
    // object with neither passes on its parent's rectangle, so plain grouping objects do not
    // disturb the layout.
    if (Canvas* c = obj->GetComponent<Canvas>()) return c->rect();
    if (UIRect* r = obj->GetComponent<UIRect>()) return r->canvasRect();
    Transform* p = obj->transform()->parent();
    return p ? CanvasRectOf(p->gameObject()) : Rect(0, 0, 1280, 720);
}

namespace {
Rect ParentRect(const Component* c) {
    Transform* p = c->transform() ? c->transform()->parent() : nullptr;
    return p ? UIRect::CanvasRectOf(p->gameObject()) : Rect(0, 0, 1280, 720);
}
}  // namespace

Rect UIRect::canvasRect() const {
    // Anchors are fractions of the parent, sizeDelta is added to the span between them, and the
    // pivot is the point being positioned. In a 1280×720 parent with both anchors and the pivot at
    // 0.5, a sizeDelta of 200×100 and a position of (10, 0), the pivot lands at (650, 360) and the
    // rectangle is (550, 310, 200, 100).
    Rect P = ParentRect(this);
    Vec2 a0{P.x + P.width * anchorMin.x, P.y + P.height * anchorMin.y};
    Vec2 a1{P.x + P.width * anchorMax.x, P.y + P.height * anchorMax.y};
    Vec2 size = (a1 - a0) + sizeDelta;
    Vec2 ref{a0.x + (a1.x - a0.x) * pivot.x, a0.y + (a1.y - a0.y) * pivot.y};
    Vec2 at = ref + anchoredPosition;
    return Rect(at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y);
}

Vec2 UIRect::size() const { return canvasRect().size(); }

void UIRect::SetSize(Vec2 s) {
    Rect P = ParentRect(this);
    // Solves canvasRect for sizeDelta, leaving the anchors and position alone, so the rectangle
    // grows about its pivot. Anchored across a parent 400 wide, a width of 380 stores -20.
    sizeDelta = s - Vec2(P.width * (anchorMax.x - anchorMin.x), P.height * (anchorMax.y - anchorMin.y));
}

void UIRect::Stretch() {
    // The pivot needs no reset: without an offset or a size difference it cancels out in
    // canvasRect.
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

// ---- graphics ----

bool UIGraphic::Hit(Vec2 p) const { return UIRect::CanvasRectOf(gameObject()).Contains(p); }

void UIImage::DrawUI(DrawContext& ctx, const Rect& r, const PixelMap& map) {
    auto quad = [&](Texture* tex, const Rect& src, float x0, float y0, float x1, float y1) {
        // Collapsed slices are skipped here, for instance an edge whose border is zero.
        if (x1 <= x0 || y1 <= y0) return;
        std::array<Vec2, 4> c{map.Map(x0, y0), map.Map(x1, y0), map.Map(x1, y1), map.Map(x0, y1)};
        ctx.DrawSpritePixels(tex, src, c, color_, material.get());
    };
    const SpriteFrame* f = sprite_.frame();
    Texture* tex = f ? sprite_.collection->texture().get() : nullptr;
    // An image without a usable sprite fills its rectangle with its plain colour.
    if (!f || !tex) {
        quad(Texture::White(), Rect(0, 0, 1, 1), r.x, r.y, r.xMax(), r.yMax());
        return;
    }
    if (type == Type::Simple) {
        quad(tex, f->rect, r.x, r.y, r.xMax(), r.yMax());
        return;
    }
    // Nine slices: corners keep their size, edges and centre stretch.
    float L = f->borders.x, B = f->borders.y, R = f->borders.z, T = f->borders.w;
    float k = borderScale > 0 ? borderScale : 1.0f;
    float l = L * k, b = B * k, rr = R * k, t = T * k;
    // When the borders are wider than the rectangle, both shrink in proportion so that they meet
    // and do not cross. Borders of 20 and 20 in a width of 30 are scaled by 0.75 to 15 each.
    if (l + rr > r.width && l + rr > 0) {
        float f2 = r.width / (l + rr);
        l *= f2;
        rr *= f2;
    }
    if (b + t > r.height && b + t > 0) {
        float f2 = r.height / (b + t);
        b *= f2;
        t *= f2;
    }
    const Rect& s = f->rect;
    // Four cut lines per axis bound three slices. Targets use the scaled borders while sources
    // keep the frame's own, so borderScale resizes a corner without taking in other texels.
    float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
    float ys[4] = {r.y, r.y + b, r.yMax() - t, r.yMax()};
    float sx[4] = {s.x, s.x + L, s.xMax() - R, s.xMax()};
    float sy[4] = {s.yMax(), s.yMax() - B, s.y + T, s.y};  // texel rows for the canvas rows (bottom up)
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // The row cuts run from the bottom up and texels from the top down, so entry j + 1 is
            // the smaller y and serves as the source's top.
            Rect src(sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]);
            if (src.width <= 0 || src.height <= 0) continue;
            quad(tex, src, xs[i], ys[j], xs[i + 1], ys[j + 1]);
        }
}

UIText::UIText() { Relayout(); }

void UIText::Awake() {
    if (!fontName_.empty() && (!font_ || font_->name() != fontName_)) font_ = Font::Load(fontName_);
    if (spriteCollection_ && !spriteAsset_) spriteAsset_ = SpriteAsset::FromCollection(spriteCollection_);
    Relayout();
}

FontAtlas* UIText::Atlas() const {
    Font* f = font_ ? font_.get() : Font::Default().get();
    return f ? f->AtSize(fontSize_) : nullptr;
}

void UIText::Relayout() {
    FontAtlas* atlas = Atlas();
    laidWith_ = atlas;
    if (!atlas) {
        layout_ = TextLayout{};
        return;
    }
    // The constructor can run before there is a game object. The width is then 0, which means no
    // wrapping and lines aligned within the widest one.
    float width = gameObject() ? UIRect::CanvasRectOf(gameObject()).width : 0.0f;
    laidWidth_ = width;
    RichText::Parse(text_, rich_, upper_, parsed_);
    LayoutSettings st;
    st.wrapWidth = wrap_ ? width : 0.0f;
    st.boxWidth = width;
    st.lineSpacing = lineSpacing_;
    // One setting serves two purposes: it anchors the block vertically and horizontally, and its
    // column also picks how lines align inside the width.
    st.anchor = alignment_;
    switch (alignment_) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: st.alignment = TextAlignment::Center; break;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: st.alignment = TextAlignment::Right; break;
        default: st.alignment = TextAlignment::Left; break;
    }
    st.color = color_;
    const std::shared_ptr<SpriteAsset>& asset = spriteAsset_ ? spriteAsset_ : SpriteAsset::Default();
    st.sprites = asset.get();
    layout_.Build(parsed_, *atlas, st);
}

// Lets VerticalLayout measure a text whose rectangle it has just changed without waiting for the
// next draw. The tolerance avoids a new layout for rounding noise in the width.
void UIText::RefreshIfResized() {
    FontAtlas* atlas = Atlas();
    float width = gameObject() ? UIRect::CanvasRectOf(gameObject()).width : 0.0f;
    if (atlas != laidWith_ || std::fabs(width - laidWidth_) > 0.01f ||
        (atlas && layout_.generation != atlas->generation()))
        Relayout();
}

void UIText::SetText(std::string_view t) {
    // Assigning the same text every frame costs one comparison here, not a parse and a layout.
    if (t == text_) return;
    text_ = std::string(t);
    Relayout();
}
void UIText::SetColor(const Color& c) {
    color_ = c;
    Relayout();
}
void UIText::SetFont(FontPtr f) {
    font_ = std::move(f);
    // Kept in step with the font, so Awake does not load the earlier name over it.
    fontName_ = font_ ? font_->name() : std::string();
    Relayout();
}
void UIText::SetFontSize(int px) {
    fontSize_ = px;
    Relayout();
}
void UIText::SetAlignment(TextAnchor a) {
    alignment_ = a;
    Relayout();
}
void UIText::SetWordWrap(bool on) {
    wrap_ = on;
    Relayout();
}
void UIText::SetLineSpacing(float m) {
    lineSpacing_ = m;
    Relayout();
}
void UIText::SetRichText(bool on) {
    rich_ = on;
    Relayout();
}
void UIText::SetUpperCase(bool on) {
    upper_ = on;
    Relayout();
}
void UIText::SetSpriteAsset(std::shared_ptr<SpriteAsset> a) {
    spriteAsset_ = std::move(a);
    Relayout();
}

void UIText::DrawUI(DrawContext& ctx, const Rect& r, const PixelMap& map) {
    FontAtlas* atlas = Atlas();
    if (!atlas) return;
    // Resizing a parent does not notify the text, so a changed width is caught here, along with a
    // replaced or restarted atlas.
    if (atlas != laidWith_ || std::fabs(r.width - laidWidth_) > 0.01f || layout_.generation != atlas->generation())
        Relayout();
    // The layout's origin is its anchor point, so it has to be put at the matching point of the
    // rectangle: for a right-hand alignment the block extends left from the right edge.
    float ax = r.x, ay = r.yMax();
    switch (alignment_) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: ax = r.center().x; break;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: ax = r.xMax(); break;
        default: break;
    }
    switch (alignment_) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: ay = r.center().y; break;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: ay = r.y; break;
        default: break;
    }
    PixelMap m = map;
    // Only the origin moves. The axes keep the canvas scale, so one font pixel is one canvas unit.
    m.origin = map.Map(ax, ay);
    DrawTextLayout(ctx, layout_, *atlas, m, Color::white(), material.get());
}

// ---- layout and scrolling ----

void VerticalLayout::Apply() {
    // y is the distance down from the top edge. With a padding of 10, a spacing of 5 and children
    // 30 and 20 high, it runs 10, 45, 70, loses the last spacing to give 65 and ends at 75 with
    // the lower padding.
    float y = padding;
    for (Transform* child : transform()->children()) {
        GameObject* o = child->gameObject();
        if (!o->activeSelf()) continue;
        UIRect* r = o->GetComponent<UIRect>();
        if (!r) continue;
        float h = r->sizeDelta.y;
        if (UIText* t = o->GetComponent<UIText>()) {
            // The anchors and width are set before measuring, because a wrapped text's height
            // depends on its final width.
            r->anchorMin = {0, 1};
            r->anchorMax = {1, 1};
            r->sizeDelta.x = -2.0f * padding;
            t->RefreshIfResized();
            h = t->preferredSize().y;
        }
        r->anchorMin = {0, 1};
        r->anchorMax = {1, 1};
        // With a top pivot and top anchors, children hang from the upper edge, so the height set
        // on the container at the end does not shift them against that edge.
        r->pivot = {0.5f, 1.0f};
        r->sizeDelta = {-2.0f * padding, h};
        r->anchoredPosition = {0, -y};
        y += h + spacing;
    }
    // Takes back the spacing after the last child. With no children placed, y still equals the
    // padding and nothing is removed.
    if (y > padding) y -= spacing;
    y += padding;
    if (UIRect* own = GetComponent<UIRect>()) {
        Vec2 s = own->size();
        // Only the height is imposed; the current width is passed back unchanged.
        own->SetSize({s.x, y});
    }
}

void ScrollView::SetVerticalPosition(float v) {
    position_ = Mathf::Clamp01(v);
    Place();
}

void ScrollView::Place() {
    GameObject* c = content.Get();
    if (!c) return;
    UIRect* r = c->GetComponent<UIRect>();
    if (!r) return;
    // Runs first because it sets the content's height, which the overflow below is computed from.
    if (VerticalLayout* l = c->GetComponent<VerticalLayout>()) l->Apply();
    const Rect view = UIRect::CanvasRectOf(gameObject());
    // Read before the anchors change, as the size depends on them.
    const float h = r->size().y;
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1.0f};
    r->sizeDelta.x = 0.0f;
    r->SetSize({view.width, h});
    float overflow = std::max(0.0f, h - view.height);
    // Position 1 shows the top and 0 the bottom. Content 500 high in a view of 200 overflows by
    // 300: at 1 it stays in place, at 0 it moves up by 300. Content that fits never moves.
    r->anchoredPosition = {0, overflow * (1.0f - position_)};
}

// ---- pointer ----

void Pointer::SetSource(std::function<PointerState()> source) { PD().source = std::move(source); }
void Pointer::SetEnabled(bool on) { PD().enabled = on; }
bool Pointer::enabled() { return PD().enabled; }
GameObject* Pointer::hovered() { return PD().hovered.Get(); }
bool Pointer::moved() { return PD().moved; }
GameObject* Pointer::pressed() { return PD().pressed.Get(); }
bool Pointer::IsPointerOver(const GameObject* obj) { return obj && PD().hovered.Get() == obj; }
bool Pointer::IsPointerOver(const Collider* c) { return c && IsPointerOver(c->gameObject()); }

void Pointer::Update() {
    PointerData& d = PD();
    // While disabled, nothing is refreshed and no events are sent, so the hover, press and moved
    // values stay as the last pass left them.
    if (!d.enabled) return;
    PointerState st;
    if (d.source) {
        st = d.source();
    } else {
        st.position = Mouse::Position();
        st.down = Mouse::GetButton(0);
        // Touch is consulted only while the mouse button is up. A touch that has ended still
        // supplies its position but counts as released.
        if (!st.down && Touch::Count() > 0) {
            TouchPoint t = Touch::Get(0);
            st.position = t.position;
            st.down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        }
    }
    // A held pointer counts as moved even when still, and so does one that has just appeared,
    // since there is no earlier position to compare with.
    d.moved = st.present &&
              (!d.hadPosition || st.down || st.position.x != d.lastPosition.x || st.position.y != d.lastPosition.y);
    d.lastPosition = st.position;
    d.hadPosition = st.present;
    GameObject* target = nullptr;
    if (st.present) {
        // UI first, topmost canvas first; then colliders through the main
        // camera.
        std::vector<Canvas*> canvases = Canvas::AllInDrawOrder();
        for (auto it = canvases.rbegin(); it != canvases.rend() && !target; ++it)
            if (UIGraphic* g = (*it)->Pick(st.position)) target = g->gameObject();
        if (!target) {
            if (Camera* cam = Camera::main()) {
                Ray ray = cam->ScreenPointToRay(Vec3(st.position.x, st.position.y, 0.0f));
                // Trigger colliders can be hit as well, so an object needs no solid collider to
                // receive the pointer.
                if (auto hit =
                        Physics::Raycast(ray, Physics::kMaxDistance, Layers::kDefaultQuery, QueryTriggers::Collide))
                    target = hit->collider ? hit->collider->gameObject() : nullptr;
            }
        }
    }
    GameObject* old = d.hovered.Get();
    if (target != old) {
        // Stored before the hooks run, so code inside them already sees the new object as hovered.
        // The old object is told first, and its hook may destroy the new one, which is why the
        // target is asked again whether it is alive.
        d.hovered = target;
        if (old) Send(old, &Component::OnPointerExit);
        if (target && target->IsAlive()) Send(target, &Component::OnPointerEnter);
    }
    // A pointer that disappears while held counts as released.
    const bool down = st.down && st.present;
    if (down && !d.wasDown) {
        // Remembered because the release goes to the object that was pressed, wherever the pointer
        // is by then. A press on nothing stores null, and its release notifies nobody.
        d.pressed = target;
        if (target && target->IsAlive()) Send(target, &Component::OnPointerDown);
    }
    if (!down && d.wasDown) {
        GameObject* p = d.pressed.Get();
        // Cleared before the call, so pressed() is already null inside OnPointerUp.
        d.pressed = nullptr;
        if (p) Send(p, &Component::OnPointerUp);
    }
    d.wasDown = down;
}

namespace {
// Adding the hook from a static initialiser means no other code has to start the pointer pass.
const World::HookToken kPointerPass = World::AddHook(
    Phase::Input, [] { Pointer::Update(); }, 100);
}

}  // namespace eng
