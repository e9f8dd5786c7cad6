// Materials and shaders. SDL's renderer has no programmable shaders, so a
// Shader here is a named effect program: the list of properties it declares and
// the passes it draws (base, silhouette flash, outlines, overlays) from the
// material's values. Values set for names a shader does not declare are kept
// and ignored, so swapping the shader back finds them again. What a game's own
// properties mean (its outlines, recoloured regions, looks and overlays) the
// game says when it registers its shaders.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Texture.h"

namespace eng {

// What an effect program draws; several shader names share a program.
enum class ShaderMode {
    Sprite,        // texture × colour: what unset and unknown materials draw with
    Character,     // lit character look: fades, flashes, power-up overlays
    Shadow,        // flattened dark silhouette
    GUIFX,         // interface pictures
    Pickable,      // items: the plain program, with their outlines
    Powerup,       // power-up items
    EnvShadow,     // environment shadow: dark multiply of the texture
    ScreenFade,    // full-screen quad: black overlay by _FadeOut
    Additive,      // particles and glows
    Bar,           // HUD bars
    Text,          // font materials: shear, reveal
    Sky,           // the picture in its look's colour, always blended, nothing over it
    ToolkitBlend,  // the sprite toolkit's two-texture vertex-colour blend
    ImageEffect,   // full-screen copies through a material
    TintOnly,      // development effects: nothing but a flat quad in the look's colour
};

class Material;

// An outline around a picture, drawn behind it `width` pixels out each way with
// its alpha scaled by the picture's. The picture itself may take on part of a
// colour as well.
struct Outline {
    Color colour = Color::clear();  // alpha 0: no outline
    int width = 1;                  // pixels
    Color tint = Color::clear();    // the picture moves towards its red, green and blue, keeping its alpha
    float tintAmount = 0.0f;        // 0: the picture keeps its colour
};

// One outline a shader draws, worked out from a material's values at a time
// (unscaled seconds). Passes run in their order: each later one sees the
// picture as the earlier ones tinted it.
struct OutlinePass {
    std::function<Outline(const Material& material, float time)> look;
    bool aroundText = false;  // also drawn around the glyphs of texts drawn with the shader
};

// Recolouring by regions: the red channel of a mask texture numbers the
// regions (25 per step, 0 for none); each region whose colour the material sets
// takes that colour over the picture's own shading.
struct Recolour {
    struct Region {
        std::string colour;    // colour property of the region
        std::string strength;  // float property: how far the colour replaces the picture's (empty or unset: all)
    };
    std::string mask;             // texture property of the mask; empty: nothing is recoloured
    std::vector<Region> regions;  // region n + 1 at place n
};

// What a shader's own properties make of a picture before it is drawn.
struct PictureLook {
    bool hidden = false;            // nothing of the picture is drawn
    Color factor = Color::white();  // multiplies the picture's colour
    float brighten = 0.0f;          // over 0: an additive copy at colour × brighten follows the picture, since
                                    // SDL's colour modulation stops at 1
    float scrollY = 0.0f;           // texture heights the picture scrolls by, repeating over the whole texture
    float shear = 0.0f;             // italic slant: the top edge slides sideways a tenth of the height per unit
};
using LookFn = std::function<PictureLook(const Material& material, float time)>;

// How an overlay lays its colour over what is already drawn.
enum class Blend { Alpha, Add };

// What an overlay pass draws on: the picture (or the glyphs of a text) just
// drawn, in target pixels.
class OverlayCanvas {
public:
    Color picture;        // the colour the picture was drawn with: overlays scale their alpha by its
    float time = 0.0f;    // unscaled seconds
    bool glyphs = false;  // over a text's glyphs rather than a picture

    virtual ~OverlayCanvas() = default;
    // The picture's silhouette in one colour.
    virtual void Silhouette(const Color& colour, Blend blend) = 0;
    // The silhouette of the part from `from` to `to` (0..1) across the picture, left to right as it shows
    // on screen. Glyphs have no such part: nothing is drawn.
    virtual void Band(float from, float to, const Color& colour, Blend blend) = 0;
    // An additive ring around a viewport point, `progress` (0..1) of the way out to the picture's farthest
    // corner, kept inside the picture's bounding rectangle. Not drawn over glyphs.
    virtual void Ring(const Vec4& viewportCentre, float progress, const Color& colour) = 0;
};

// One overlay a shader draws in front of its pictures, from a material's
// values. Passes run in their order.
struct OverlayPass {
    enum class Over { Pictures, Glyphs, Both };
    std::function<void(const Material& material, OverlayCanvas& canvas)> draw;
    Over over = Over::Pictures;
};

// What an image effect draws over its full-screen copy, in target pixels
// (origin top-left).
class ScreenCanvas {
public:
    float width = 0.0f, height = 0.0f;  // target pixels
    float time = 0.0f;                  // unscaled seconds

    virtual ~ScreenCanvas() = default;
    virtual void Fill(const Color& colour, Blend blend) = 0;
    // An untextured quad, corners in order round it.
    virtual void Quad(const std::array<Vec2, 4>& corners, const Color& colour, Blend blend) = 0;
    // Untextured triangles, three points each.
    virtual void Triangles(const std::vector<Vec2>& points, const Color& colour, Blend blend) = 0;
};
using ScreenFn = std::function<void(const Material& material, ScreenCanvas& canvas)>;

// How the renderer draws one shader name: the program, the properties it
// declares (HasProperty answers from these), whether scene lights tint it, and
// what its own properties ask for: outlines, recolouring, the picture's look,
// overlays, and for image effects what lies over the copy.
struct ShaderDesc {
    std::string name;
    ShaderMode mode = ShaderMode::Sprite;
    std::vector<std::string> properties;
    bool lit = false;
    std::vector<OutlinePass> outlines{};
    Recolour recolour{};
    LookFn look{};
    std::vector<OverlayPass> overlays{};
    ScreenFn screen{};
};

class Shader {
public:
    // Adds a shader, or redefines the one of that name in place (materials that
    // already use it see the new definition). Registrations last for the whole
    // run. None, with an error logged, for an empty name.
    static const Shader* Register(ShaderDesc desc);
    // None when the name is unknown.
    static const Shader* ByName(std::string_view name);
    // The named shader, else the default one; an unknown name is logged once.
    static const Shader* Resolve(std::string_view name);
    // "Sprite/Default": what an unset or unknown material draws with.
    static const Shader* Default();
    static bool SupportsImageEffects() { return true; }

    const std::string& name() const { return name_; }
    ShaderMode mode() const { return mode_; }
    bool isSupported() const { return true; }
    bool Declares(std::string_view property) const;
    bool lit() const { return lit_; }
    const std::vector<OutlinePass>& outlines() const { return outlines_; }
    const Recolour& recolour() const { return recolour_; }
    // Empty when the shader's properties leave the picture as it is.
    const LookFn& look() const { return look_; }
    const std::vector<OverlayPass>& overlays() const { return overlays_; }
    // Empty when an image effect draws nothing over its copy.
    const ScreenFn& screen() const { return screen_; }

    // Global values every material sees unless it sets its own.
    static void SetGlobalFloat(std::string_view name, float v);
    static void SetGlobalVector(std::string_view name, const Vec4& v);
    static void SetGlobalColor(std::string_view name, const Color& c);
    static void SetGlobalTexture(std::string_view name, TexturePtr t);
    static float GetGlobalFloat(std::string_view name, float fallback = 0.0f);
    static Vec4 GetGlobalVector(std::string_view name);
    static Color GetGlobalColor(std::string_view name, const Color& fallback = Color::white());
    static TexturePtr GetGlobalTexture(std::string_view name);

    explicit Shader(ShaderDesc desc);

private:
    std::string name_;
    ShaderMode mode_;
    std::vector<std::string> props_;  // sorted
    bool lit_ = false;
    std::vector<OutlinePass> outlines_;
    Recolour recolour_;
    LookFn look_;
    std::vector<OverlayPass> overlays_;
    ScreenFn screen_;
};

class Material {
public:
    using Value = std::variant<float, Color, Vec4, TexturePtr, std::vector<Vec4>>;

    explicit Material(const Shader* shader = nullptr, std::string name = {});
    Material(const Material& copyOf) = default;
    Material& operator=(const Material&) = default;
    static std::shared_ptr<Material> Create(std::string_view shaderName, std::string name = {});
    static std::shared_ptr<Material> CopyOf(const Material& m) { return std::make_shared<Material>(m); }

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const Shader* shader() const { return shader_; }
    // Keeps every stored value; null means the default shader.
    void SetShader(const Shader* s) { shader_ = s ? s : Shader::Default(); }
    // True iff the shader declares the name, whether a value was set or not.
    bool HasProperty(std::string_view name) const { return shader_->Declares(name); }

    void SetFloat(std::string_view name, float v) { Set(name, v); }
    void SetInt(std::string_view name, int v) { Set(name, float(v)); }
    void SetColor(std::string_view name, const Color& c) { Set(name, c); }
    void SetVector(std::string_view name, const Vec4& v) { Set(name, v); }
    void SetTexture(std::string_view name, TexturePtr t) { Set(name, std::move(t)); }
    void SetVectorArray(std::string_view name, std::vector<Vec4> list) { Set(name, std::move(list)); }
    // Where a texture's picture starts and how often it repeats, in whole-texture
    // units (0..1); pictures wrap around, so offsets of any size scroll.
    void SetTextureOffset(std::string_view name, Vec2 uv);
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureScale(std::string_view name) const;  // (1, 1) unless set
    // The main texture was offset or scaled: drawing checks this first, so
    // untouched materials cost nothing.
    bool mainTextureMoved() const { return mainTexMoved_; }

    // Own value, else the global value of that name, else the fallback.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    int GetInt(std::string_view name, int fallback = 0) const { return int(GetFloat(name, float(fallback))); }
    Color GetColor(std::string_view name, const Color& fallback = Color::white()) const;
    Vec4 GetVector(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;
    const std::vector<Vec4>* GetVectorArray(std::string_view name) const;
    // Only values set on this material.
    bool IsSet(std::string_view name) const { return values_.find(name) != values_.end(); }

    // Unscaled time at which "_EnterAnimation" last turned on.
    double enterAnimationStart() const { return enterStart_; }

    // The main tint: "_Color" × "_TintColor".
    Color color() const { return GetColor("_Color") * GetColor("_TintColor"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }

private:
    void Set(std::string_view name, Value v);
    const Shader* shader_;
    std::string name_;
    std::map<std::string, Value, std::less<>> values_;
    double enterStart_ = -1.0;
    bool mainTexMoved_ = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
