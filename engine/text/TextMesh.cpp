// Text meshes: settings, immediate layout, drawing through the camera.
#include "engine/text/TextMesh.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"
#include "engine/text/UI.h"

namespace eng {

// Registers the text classes for content loading and implements a renderer that keeps its text
// laid out. Setters store a value and call Relayout, which parses the string and rebuilds the
// layout in font pixels, while Awake does the same after content has written the fields directly.
// Draw compares the atlas and its generation with those of the layout, lays out again if either
// differs, and hands the result to DrawTextLayout with a matrix scaled to font pixels.
struct TextRegistration {
    static bool Run() {
        RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                {"UpperCenter", TextAnchor::UpperCenter},
                                                {"UpperRight", TextAnchor::UpperRight},
                                                {"MiddleLeft", TextAnchor::MiddleLeft},
                                                {"MiddleCenter", TextAnchor::MiddleCenter},
                                                {"MiddleRight", TextAnchor::MiddleRight},
                                                {"LowerLeft", TextAnchor::LowerLeft},
                                                {"LowerCenter", TextAnchor::LowerCenter},
                                                {"LowerRight", TextAnchor::LowerRight}});
        RegisterEnum<TextAlignment>(
            "TextAlignment",
            {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
        Register<TextMesh, Renderer>("TextMesh")
            .Field("text", &TextMesh::text_)
            .Field("font", &TextMesh::fontName_)
            .Field("fontSize", &TextMesh::fontSize_)
            .Field("characterSize", &TextMesh::characterSize_)
            .Field("scale", &TextMesh::scale_)
            .Field("color", &TextMesh::color_)
            .Field("bottomColor", &TextMesh::bottomColor_)
            .Field("useGradient", &TextMesh::gradient_)
            .Field("anchor", &TextMesh::anchor_)
            .Field("alignment", &TextMesh::alignment_)
            .Field("wrapWidth", &TextMesh::wrapWidth_)
            .Field("lineSpacing", &TextMesh::lineSpacing_)
            .Field("richText", &TextMesh::rich_)
            .Field("upperCase", &TextMesh::upper_)
            .Field("spriteCollection", &TextMesh::spriteCollection_);
        Register<TextMesh2D, TextMesh>("TextMesh2D");
        Register<RichTextMesh, TextMesh>("RichTextMesh");
        UI::RegisterClasses();
        return true;
    }
};

namespace {
// Initialising this constant runs the registration before main code uses the classes; the value
// itself carries nothing.
const bool registered = TextRegistration::Run();
}

TextMesh::TextMesh() { Relayout(); }

void TextMesh::Awake() {
    // Content supplies only a font name. A font already held under that name is kept, so waking
    // again does not load it a second time.
    if (!fontName_.empty() && (!font_ || font_->name() != fontName_)) font_ = Font::Load(fontName_);
    if (spriteCollection_ && !spriteAsset_) spriteAsset_ = SpriteAsset::FromCollection(spriteCollection_);
    Relayout();
}

FontAtlas* TextMesh::Atlas() const {
    // A null result means there is no font to draw with; Relayout then empties the layout and Draw
    // does nothing.
    Font* f = font_ ? font_.get() : Font::Default().get();
    return f ? f->AtSize(fontSize_) : nullptr;
}

void TextMesh::Relayout() {
    FontAtlas* atlas = Atlas();
    // Remembered even when null, so that Draw notices when an atlas turns up or a different one
    // takes its place.
    laidWith_ = atlas;
    if (!atlas) {
        layout_ = TextLayout{};
        return;
    }
    RichText::Parse(text_, rich_, upper_, parsed_);
    LayoutSettings st;
    // The wrap width is in world units but the layout works in font pixels. With a character size
    // of 0.05 and a scale of 1, 10 units become 200 pixels. A zero or negative horizontal scale
    // turns wrapping off instead of dividing by it.
    st.wrapWidth = wrapWidth_ > 0 && UnitsPerPixelX() > 0 ? wrapWidth_ / UnitsPerPixelX() : 0.0f;
    st.lineSpacing = lineSpacing_;
    st.anchor = anchor_;
    st.alignment = alignment_;
    st.color = color_;
    st.bottomColor = bottomColor_;
    st.gradient = gradient_;
    const std::shared_ptr<SpriteAsset>& asset = spriteAsset_ ? spriteAsset_ : SpriteAsset::Default();
    st.sprites = asset.get();
    layout_.Build(parsed_, *atlas, st);
}

void TextMesh::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    Relayout();
}

void TextMesh::SetFont(FontPtr font) {
    font_ = std::move(font);
    // The name follows the font, so a later Awake does not replace it with the one content had
    // named.
    fontName_ = font_ ? font_->name() : std::string();
    Relayout();
}

void TextMesh::SetFontSize(int pixels) {
    if (pixels == fontSize_) return;
    fontSize_ = pixels;
    Relayout();
}

void TextMesh::SetCharacterSize(float s) {
    // The layout is in font pixels, so this changes line breaks only through the converted wrap
    // width; the drawn size is applied in Draw and textRect.
    characterSize_ = s;
    Relayout();
}

void TextMesh::SetScale(Vec2 s) {
    scale_ = s;
    Relayout();
}

void TextMesh::SetColor(const Color& c) {
    color_ = c;
    Relayout();
}

void TextMesh::SetBottomColor(const Color& c) {
    bottomColor_ = c;
    Relayout();
}

void TextMesh::SetUseGradient(bool on) {
    gradient_ = on;
    Relayout();
}

void TextMesh::SetAnchor(TextAnchor a) {
    anchor_ = a;
    Relayout();
}

void TextMesh::SetAlignment(TextAlignment a) {
    alignment_ = a;
    Relayout();
}

void TextMesh::SetWrapWidth(float units) {
    wrapWidth_ = units;
    Relayout();
}

void TextMesh::SetLineSpacing(float m) {
    lineSpacing_ = m;
    Relayout();
}

void TextMesh::SetRichText(bool on) {
    rich_ = on;
    Relayout();
}

void TextMesh::SetUpperCase(bool on) {
    upper_ = on;
    Relayout();
}

void TextMesh::SetSpriteAsset(std::shared_ptr<SpriteAsset> asset) {
    spriteAsset_ = std::move(asset);
    Relayout();
}

Rect TextMesh::textRect() const {
    const Rect& b = layout_.bounds;
    return Rect(b.x * UnitsPerPixelX(), b.y * UnitsPerPixelY(), b.width * UnitsPerPixelX(),
                b.height * UnitsPerPixelY());
}

Bounds TextMesh::ComputeLocalBounds() const {
    Rect r = textRect();
    // A negative scale mirrors the text and gives a negative size, so the absolute value is taken
    // for the bounds. The centre holds either way.
    return Bounds(Vec3(r.center().x, r.center().y, 0.0f), Vec3(std::fabs(r.width), std::fabs(r.height), 0.0f));
}

void TextMesh::Draw(DrawContext& ctx) {
    FontAtlas* atlas = Atlas();
    if (!atlas) return;
    if (atlas != laidWith_ || layout_.generation != atlas->generation()) Relayout();
    const Material* m = activeMaterial();
    // Titles reveal from the left over 0.3 s once their enter animation starts.
    float reveal = 1.0f;
    if (m && m->shader()->Declares("_EnterAnimation")) {
        if (m->GetFloat("_EnterAnimation") >= 1.0f) {
            // A negative start marks the animation as not running. The first draw that sees it on
            // records the time, and dropping below 1 rearms it. After 0.15 s the reveal is 0.5;
            // values beyond 1 are clamped in DrawTextLayout.
            if (enterStart_ < 0) enterStart_ = Time::UnscaledNow();
            reveal = float((Time::UnscaledNow() - enterStart_) / 0.3);
        } else {
            enterStart_ = -1.0;
        }
    }
    Mat4 local = transform() ? transform()->localToWorldMatrix() : Mat4::identity();
    // The pixel scale goes on the right, so it applies first: font pixels become local units, and
    // the transform then takes those to the world.
    local = local * Mat4::Scale(Vec3(UnitsPerPixelX(), UnitsPerPixelY(), 1.0f));
    DrawTextLayout(ctx, layout_, *atlas, PixelMap::FromWorld(ctx, local), Color::white(), m, reveal);
}

}  // namespace eng
