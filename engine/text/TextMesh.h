// Text in the world (and on the HUD, which is world space under the screen
// camera): a renderer that lays its text out whenever the text or a layout
// setting changes, so lineCount and bounds are right straight after a change.
// Glyphs are rasterised at `fontSize` pixels; one font pixel is
// `characterSize` × scale world units (1 suits the 1280×720 HUD space).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace eng {

class TextMesh : public Renderer {
public:
    TextMesh();

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    // The font drawn with; the engine's default face when none is set.
    const FontPtr& font() const { return font_; }
    void SetFont(FontPtr font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int pixels);
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float unitsPerPixel);
    Vec2 scale() const { return scale_; }
    void SetScale(Vec2 s);

    Color color() const { return color_; }
    void SetColor(const Color& c);
    // Vertical gradient from `color` at the top of each line to this at its
    // bottom, when useGradient.
    Color bottomColor() const { return bottomColor_; }
    void SetBottomColor(const Color& c);
    bool useGradient() const { return gradient_; }
    void SetUseGradient(bool on);
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { SetColor(color_.WithAlpha(a)); }

    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor a);
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a);
    // World units; 0: no wrapping.
    float wrapWidth() const { return wrapWidth_; }
    void SetWrapWidth(float units);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float multiplier);
    bool richText() const { return rich_; }
    void SetRichText(bool on);
    bool upperCase() const { return upper_; }
    void SetUpperCase(bool on);
    // Sprites for <sprite> tags; the default asset when none is set.
    const std::shared_ptr<SpriteAsset>& spriteAsset() const { return spriteAsset_; }
    void SetSpriteAsset(std::shared_ptr<SpriteAsset> asset);

    // Layout results, valid right after any change.
    int lineCount() const { return layout_.lineCount; }
    // The text block in local units (before the transform).
    Rect textRect() const;
    const TextLayout& layout() const { return layout_; }
    // Layout is always current; kept for callers that ask for it.
    void ForceLayout() {}
    void Apply() {}
    // Lays out again now (after the sprite asset's content changed).
    void Relayout();

    void Draw(DrawContext& ctx) override;
    // Content sets fields directly: lay out again once they are in.
    void Awake() override;

protected:
    Bounds ComputeLocalBounds() const override;
    float UnitsPerPixelX() const { return characterSize_ * scale_.x; }
    float UnitsPerPixelY() const { return characterSize_ * scale_.y; }

private:
    friend struct TextRegistration;
    FontAtlas* Atlas() const;
    std::string text_;
    std::string fontName_;  // content names the font
    FontPtr font_;
    int fontSize_ = 32;
    float characterSize_ = 1.0f;
    Vec2 scale_{1, 1};
    Color color_ = Color::white();
    Color bottomColor_ = Color::white();
    bool gradient_ = false;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    float wrapWidth_ = 0.0f;
    float lineSpacing_ = 1.0f;
    bool rich_ = false;
    bool upper_ = false;
    std::shared_ptr<SpriteAsset> spriteAsset_;
    CollectionPtr spriteCollection_;  // content names the sprites by collection
    ParsedText parsed_;
    TextLayout layout_;
    FontAtlas* laidWith_ = nullptr;
    double enterStart_ = -1.0;  // when the material's enter animation began
};

// The sprite toolkit's text: the same engine, named as content names it.
class TextMesh2D : public TextMesh {};

// Rich text in the world: markup on by default.
class RichTextMesh : public TextMesh {
public:
    RichTextMesh() { SetRichText(true); }
};

}  // namespace eng
