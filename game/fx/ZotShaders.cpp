#include "game/fx/ZotShaders.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/math/Mathf.h"
#include "engine/render/Material.h"

namespace zot {
namespace {

using Props = std::vector<std::string>;

Props Join(std::initializer_list<Props> lists) {
    Props out;
    for (const Props& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
}

const Props kBase{"_MainTex", "_Color"};
const Props kFades{"_FadeOut", "_WhiteFlash", "_ZOffset", "_FlipX"};
const Props kRecolour{"_Mask",       "_SkinColor", "_TrousersColor", "_ShoesColor", "_WaistColor",   "_MetalColor",
                      "_ShirtColor", "_ItemColor", "_HatColor",      "_HairColor",  "_ShirtColorMul"};
const Props kPowerFx{"_FXType", "_HpFlash", "_FXColor", "_TimedFX", "_VSpos"};
const Props kBorders{"_BorderBlinkColor", "_BorderBlink"};

// The region numbers of the characters' masks: skin 1, hair 2, shirt 3 (which
// alone may be blended in part), trousers 4, shoes 5, waist 6, metal 7, item 8,
// hat 9.
const eng::Recolour kRegions{"_Mask",
                             {{"_SkinColor", ""},
                              {"_HairColor", ""},
                              {"_ShirtColor", "_ShirtColorMul"},
                              {"_TrousersColor", ""},
                              {"_ShoesColor", ""},
                              {"_WaistColor", ""},
                              {"_MetalColor", ""},
                              {"_ItemColor", ""},
                              {"_HatColor", ""}}};

// The outlines, behind the pictures, each from its own properties.
using eng::Outline;
using eng::OutlinePass;
using Passes = std::vector<OutlinePass>;
constexpr float kPi = 3.14159265358979f;
const eng::Color kPsychicPurple{0.62f, 0.2f, 0.95f, 1.0f};

// Enemies about to act blink their border at "_BorderBlink" half-periods a second.
const OutlinePass kBlink{[](const eng::Material& m, float time) {
    const float speed = m.GetFloat("_BorderBlink");
    if (speed == 0.0f) return Outline{};
    eng::Color c = m.GetColor("_BorderBlinkColor", eng::Color::white());
    c.a *= std::fabs(std::sin(time * speed * kPi));
    return Outline{c, 1};
}};
// Characters under the alien's mind control glow purple and turn half purple.
const OutlinePass kPsychic{[](const eng::Material& m, float) {
    const float v = eng::Mathf::Clamp01(m.GetFloat("_PsychicFX"));
    if (v <= 0.0f) return Outline{};
    return Outline{kPsychicPurple.WithAlpha(v), 1, kPsychicPurple, 0.5f * v};
}};
// What the alien carries by telekinesis: a purple outline and a quarter purple.
const OutlinePass kTelekinetic{[](const eng::Material& m, float) {
    if (m.GetFloat("_Telekinetic") <= 0.5f) return Outline{};
    return Outline{kPsychicPurple, 1, kPsychicPurple, 0.25f};
}};
// Items in reach pulse a white outline one and a half times a second.
const OutlinePass kPickable{[](const eng::Material& m, float time) {
    if (m.GetFloat("_Pickable") <= 0.5f) return Outline{};
    return Outline{eng::Color(1, 1, 1, 0.55f + 0.45f * std::sin(time * 2.0f * kPi * 1.5f)), 1};
}};
const OutlinePass kShield{[](const eng::Material& m, float) {
    return Outline{m.GetColor("_ShieldFXColor", eng::Color::clear()), 2};
}};
// Interface borders: outer two pixels, inner one, in "_BorderColor" scaled by "_BorderMul".
Outline Border(const eng::Material& m, const char* on, int width) {
    if (m.GetFloat(on) <= 0.0f) return Outline{};
    eng::Color c = m.GetColor("_BorderColor", eng::Color::clear());
    c.a *= m.GetFloat("_BorderMul", 1.0f);
    return Outline{c, width};
}
const OutlinePass kOuterBorder{[](const eng::Material& m, float) { return Border(m, "_OuterBorder", 2); }, true};
const OutlinePass kInnerBorder{[](const eng::Material& m, float) { return Border(m, "_InnerBorder", 1); }, true};
// Selected texts: an outline in their border colour, as strong as the selection.
const OutlinePass kSelected{[](const eng::Material& m, float) {
                                const float sel = eng::Mathf::Clamp01(m.GetFloat("_SelectedFX"));
                                if (sel <= 0.0f) return Outline{};
                                return Outline{m.GetColor("_BorderColor", eng::Color::white()).WithAlpha(sel), 1};
                            },
                            true};

// What the shader's own values are, or the fallback where it does not declare them: one overlay serves
// shaders that declare only some of its values.
float F(const eng::Material& m, const char* name, float fallback = 0.0f) {
    return m.HasProperty(name) ? m.GetFloat(name, fallback) : fallback;
}
eng::Color C(const eng::Material& m, const char* name, const eng::Color& fallback) {
    return m.HasProperty(name) ? m.GetColor(name, fallback) : fallback;
}

// The looks: what the shader's values make of the picture before it is drawn.
using eng::PictureLook;
// An opened balloon net shows only its "open" frame: the net overlay itself is not drawn at all.
PictureLook NetLook(const eng::Material& m, float) { return PictureLook{.hidden = F(m, "_Open") >= 0.5f}; }
// Water masks scroll vertically over the whole texture.
PictureLook ScrollLook(const eng::Material& m, float) { return PictureLook{.scrollY = F(m, "_YOffset")}; }
// Icon pulse: "_Side" scales the icon's brightness. Up to 1 it darkens through the colour; the part
// above 1 comes from an additive copy of the picture.
PictureLook IconLook(const eng::Material& m, float) {
    if (!m.IsSet("_Side")) return {};
    const float v = std::fabs(m.GetFloat("_Side"));
    const float k = std::min(v, 1.0f);
    return PictureLook{.factor = eng::Color(k, k, k, 1), .brighten = v - k};
}
PictureLook SkyLook(const eng::Material& m, float) {
    const eng::Color night = C(m, "_NightColor", eng::Color(0.05f, 0.05f, 0.2f, 1));
    const eng::Color day = C(m, "_DayColor", eng::Color(0.6f, 0.8f, 1, 1));
    return PictureLook{.factor = eng::Color::Lerp(night, day, F(m, "_Dawn"))};
}
// Italic slant of texts.
PictureLook TextLook(const eng::Material& m, float) { return PictureLook{.shear = F(m, "_Shear")}; }
PictureLook DevShadowLook(const eng::Material& m, float) {
    return PictureLook{.factor = eng::Color(0.2f, 0.1f, 0.3f, 0.25f * eng::Mathf::Clamp01(F(m, "__INTENSITY", 1.0f)))};
}

// The overlays, in front of the pictures.
using eng::Blend;
using eng::OverlayCanvas;
using eng::OverlayPass;
using Overlays = std::vector<OverlayPass>;

// Animated texts shimmer their glows once they run on their own clock ("_CustomTime", real seconds)
// or at their own speed ("_Speed" scales the clock); a text with neither keeps its steady glow.
float Shimmer(const eng::Material& m, float time) {
    if (!m.IsSet("_CustomTime") && !m.IsSet("_Speed")) return 1.0f;
    float t = m.IsSet("_CustomTime") ? m.GetFloat("_CustomTime") : time;
    if (m.IsSet("_Speed")) t *= m.GetFloat("_Speed");
    return 0.75f + 0.25f * std::sin(2.0f * kPi * t);
}
// Selected texts glow white: shimmering pictures, steady glyphs.
void SelectedGlow(const eng::Material& m, OverlayCanvas& o) {
    const float sel = eng::Mathf::Clamp01(F(m, "_SelectedFX"));
    const float shimmer = o.glyphs ? 1.0f : Shimmer(m, o.time);
    if (sel > 0.0f) o.Silhouette(eng::Color(1, 1, 1, 0.3f * sel * shimmer * o.picture.a), Blend::Add);
}
void IncreaseGlow(const eng::Material& m, OverlayCanvas& o, float shimmer) {
    if (const float v = F(m, "_IncreaseFXIntensity"); v != 0.0f)
        o.Silhouette(eng::Color(1, 1, 1, eng::Mathf::Clamp01(std::fabs(v) / 3.0f) * shimmer * o.picture.a), Blend::Add);
}
const OverlayPass kSelectedGlow{SelectedGlow, OverlayPass::Over::Both};
const OverlayPass kTextIncreaseGlow{
    [](const eng::Material& m, OverlayCanvas& o) { IncreaseGlow(m, o, Shimmer(m, o.time)); }};
const OverlayPass kBarIncreaseGlow{[](const eng::Material& m, OverlayCanvas& o) { IncreaseGlow(m, o, 1.0f); }};

// The power-up flash in the colour of its kind ("_FXType": -1 poison, 0 health, 1 energy, 2 rage)
// unless "_FXColor" names one, pulsing through "_HpFlash" and blinking while "_TimedFX" runs out.
eng::Color FxColour(const eng::Material& m) {
    const float type = F(m, "_FXType");
    eng::Color fx = type < -0.5f  ? eng::Color(0.55f, 0.85f, 0.2f, 1)
                    : type < 0.5f ? eng::Color(0.2f, 1.0f, 0.3f, 1)
                    : type < 1.5f ? eng::Color(1.0f, 0.8f, 0.2f, 1)
                                  : eng::Color(1.0f, 0.2f, 0.15f, 1);
    if (m.IsSet("_FXColor")) fx = C(m, "_FXColor", fx);
    return fx;
}
void PowerFlash(const eng::Material& m, OverlayCanvas& o, bool ring) {
    const eng::Color fx = FxColour(m);
    const float hp = F(m, "_HpFlash");
    float strength = hp > 0.0f ? std::sin(kPi * eng::Mathf::Clamp01(hp)) : 0.0f;
    const float timed = F(m, "_TimedFX");
    if (timed > 0.0f && timed < 1.0f)
        strength = std::max(strength, 0.5f * std::fabs(std::sin(o.time * 4.0f * kPi)) * (1.0f - timed));
    if (strength > 0.0f) o.Silhouette(fx.WithAlpha(strength * o.picture.a), Blend::Add);
    // The power-up ring: from where the character stood in the view when the effect began ("_VSpos",
    // viewport units), a ring of the overlay colour sweeps out across the picture while "_HpFlash"
    // runs from 0 to 1.
    if (ring && hp > 0.0f && hp < 1.0f && m.IsSet("_VSpos"))
        o.Ring(m.GetVector("_VSpos"), hp, fx.WithAlpha(0.8f * (1.0f - hp) * o.picture.a));
}
const OverlayPass kPowerFlash{[](const eng::Material& m, OverlayCanvas& o) { PowerFlash(m, o, true); }};
const OverlayPass kPanelFlash{[](const eng::Material& m, OverlayCanvas& o) { PowerFlash(m, o, false); }};
const OverlayPass kFlashColours{[](const eng::Material& m, OverlayCanvas& o) {
    for (const char* name : {"_FlashColor", "_FlashColor1"}) {
        const eng::Color fc = C(m, name, eng::Color::clear());
        if (fc.a > 0.0f) o.Silhouette(fc.WithAlpha(fc.a * o.picture.a), Blend::Alpha);
    }
}};
const OverlayPass kBarGlows{[](const eng::Material& m, OverlayCanvas& o) {
    if (F(m, "_FlashH") > 0.5f) {
        // A bright band sweeping along the fill once a second, in the bar's direction.
        const float side = F(m, "_Side", 1.0f) < 0.0f ? -1.0f : 1.0f;
        const float phase = o.time - std::floor(o.time);
        const float t0 = side > 0 ? phase : 1.0f - phase;
        o.Band(std::max(0.0f, t0 - 0.1f), std::min(1.0f, t0 + 0.1f), eng::Color(1, 1, 1, 0.6f * o.picture.a),
               Blend::Add);
    }
    if (F(m, "_Toggle") > 0.5f) o.Silhouette(eng::Color(1, 1, 1, 0.25f * o.picture.a), Blend::Add);
    if (const float v = F(m, "_FullFX"); v > 0.0f)
        o.Silhouette(eng::Color(1, 1, 1, eng::Mathf::Clamp01(v) * o.picture.a), Blend::Add);
    if (const float v = F(m, "_ErrorFX"); v > 0.0f)
        o.Silhouette(eng::Color(1, 0.1f, 0.1f, eng::Mathf::Clamp01(v) * o.picture.a), Blend::Alpha);
}};
const OverlayPass kWhiteFlash{[](const eng::Material& m, OverlayCanvas& o) {
                                  if (const float v = eng::Mathf::Clamp01(F(m, "_WhiteFlash")); v > 0.0f)
                                      o.Silhouette(eng::Color(1, 1, 1, v * o.picture.a), Blend::Alpha);
                              },
                              OverlayPass::Over::Both};

// What the alien's image effects draw over the screen.
// Mind control: the screen tinted purple and a beam from the alien to its victim.
void LinkBeam(const eng::Material& m, eng::ScreenCanvas& s) {
    const float intensity = m.GetFloat("_Intensity", 0.0f);
    if (intensity <= 0.0f) return;
    s.Fill(eng::Color(0.55f, 0.1f, 0.8f, 0.35f * eng::Mathf::Clamp01(intensity)), Blend::Alpha);
    const eng::Vec4 a = m.GetVector("_CharacterVPPosition"), b = m.GetVector("_TargetVPPosition");
    const eng::Vec2 pa{a.x * s.width, (1.0f - a.y) * s.height}, pb{b.x * s.width, (1.0f - b.y) * s.height};
    const eng::Vec2 d = (pb - pa).Normalized();
    const eng::Vec2 n{-d.y * 3.0f, d.x * 3.0f};
    s.Triangles({pa - n, pb - n, pb + n, pa - n, pb + n, pa + n},
                eng::Color(0.8f, 0.4f, 1.0f, 0.8f * eng::Mathf::Clamp01(intensity)), Blend::Add);
}
// Telekinesis: glows round each carried thing ("_Points", the first "_Points_Length"), blinking above 1.
void PointGlows(const eng::Material& m, eng::ScreenCanvas& s) {
    const float intensity = m.GetFloat("_Intensity", 0.0f);
    if (intensity <= 0.0f) return;
    const float k = intensity > 1.0f ? (std::sin(s.time * 20.0f) > 0 ? 1.0f : 0.4f) : intensity;
    const auto* pts = m.GetVectorArray("_Points");
    if (!pts) return;
    const int n = std::min<int>(int(pts->size()), m.GetInt("_Points_Length", int(pts->size())));
    for (int i = 0; i < n; ++i) {
        const eng::Vec2 p{(*pts)[i].x * s.width, (1.0f - (*pts)[i].y) * s.height};
        for (int ring = 3; ring >= 1; --ring) {
            const float rr = 6.0f * ring;
            s.Quad({p + eng::Vec2(-rr, rr), p + eng::Vec2(rr, rr), p + eng::Vec2(rr, -rr), p + eng::Vec2(-rr, -rr)},
                   eng::Color(0.7f, 0.4f, 1.0f, 0.15f * eng::Mathf::Clamp01(k)), Blend::Add);
        }
    }
}

struct Extras {
    Passes outlines{};
    eng::Recolour recolour{};
    eng::LookFn look{};
    Overlays overlays{};
    eng::ScreenFn screen{};
};
void Add(const char* name, eng::ShaderMode mode, Props props, bool lit = false, Extras x = {}) {
    eng::Shader::Register(eng::ShaderDesc{name, mode, std::move(props), lit, std::move(x.outlines),
                                          std::move(x.recolour), std::move(x.look), std::move(x.overlays),
                                          std::move(x.screen)});
}

}  // namespace

void RegisterShaders() {
    using eng::ShaderMode;
    Add("Zot/CharacterBase_LIT", ShaderMode::Character,
        Join({kBase, kFades, kRecolour, kPowerFx, kBorders, Props{"_PsychicFX", "_ShieldFXColor", "_Telekinetic"}}),
        true,
        {.outlines = {kBlink, kPsychic, kTelekinetic, kShield},
         .recolour = kRegions,
         .overlays = {kPowerFlash, kWhiteFlash}});
    Add("Zot/ShadowShader", ShaderMode::Shadow, Props{"_MainTex", "_Color", "_ZOffset", "_FadeOut"});
    Add("Zot/PickableItem_LIT", ShaderMode::Pickable,
        Join({kBase, kFades, kBorders, Props{"_Pickable", "_Telekinetic"}}), true,
        {.outlines = {kBlink, kTelekinetic, kPickable}, .overlays = {kWhiteFlash}});
    Add("Zot/PowerupItem_LIT", ShaderMode::Powerup,
        Join({kBase, kFades, kPowerFx, kBorders, Props{"_Pickable", "_Telekinetic"}}), true,
        {.outlines = {kBlink, kTelekinetic, kPickable}, .overlays = {kPowerFlash, kWhiteFlash}});
    Add("Unlit/Zot_Env_Shadow", ShaderMode::EnvShadow, Props{"_MainTex", "_Color", "_ZOffset"});
    Add("Zot/GenericGUIFX", ShaderMode::GUIFX,
        Join({kBase, Props{"_BorderColor", "_InnerBorder", "_OuterBorder", "_BorderMul", "_FlashColor", "_FlashColor1",
                           "_FadeOut", "_WhiteFlash", "_HpFlash", "_FXColor", "_Side", "_PsychicFX"}}),
        false,
        {.outlines = {kPsychic, kOuterBorder, kInnerBorder},
         .look = IconLook,
         .overlays = {kPanelFlash, kFlashColours, kWhiteFlash}});
    Add("Zot/HUDBar", ShaderMode::Bar,
        Join({kBase, kBorders,
              Props{"_FlashH", "_Toggle", "_IncreaseFXIntensity", "_FullFX", "_ErrorFX", "_Side", "_Speed",
                    "_FadeOut"}}),
        false, {.outlines = {kBlink}, .overlays = {kBarIncreaseGlow, kBarGlows}});
    Add("Zot/Text", ShaderMode::Text,
        Join({kBase, Props{"_SelectedFX", "_Shear", "_CustomTime", "_EnterAnimation", "_BorderColor",
                           "_IncreaseFXIntensity", "_Speed", "_FadeOut", "_Side"}}),
        false, {.outlines = {kSelected}, .look = TextLook, .overlays = {kSelectedGlow, kTextIncreaseGlow}});
    Add("Zot/ScreenQuad", ShaderMode::ScreenFade, Join({kBase, Props{"_FadeOut", "_YOffset"}}), false,
        {.look = ScrollLook});
    Add("Zot/Sky", ShaderMode::Sky, Join({kBase, Props{"_Dawn", "_DayColor", "_NightColor"}}), false,
        {.look = SkyLook});
    Add("Zot/WaterMask", ShaderMode::Sprite, Join({kBase, Props{"_YOffset"}}), false, {.look = ScrollLook});
    Add("Zot/Net", ShaderMode::Sprite, Join({kBase, Props{"_Open"}}), false, {.look = NetLook});
    Add("Hidden/PostProcess_EnemyAlienPsychic", ShaderMode::ImageEffect,
        Props{"_MainTex", "_Intensity", "_CharacterVPPosition", "_TargetVPPosition"}, false, {.screen = LinkBeam});
    Add("Hidden/PostProcess_EnemyAlienTelekinetic", ShaderMode::ImageEffect,
        Props{"_MainTex", "_Points", "_Points_Length", "_Intensity"}, false, {.screen = PointGlows});
    Add("Hidden/DevShadows", ShaderMode::TintOnly,
        Props{"_MainTex", "__INTENSITY", "__TIME", "_Points", "_Targets", "_Sources", "_TargetsCount", "_SourcesCount"},
        false, {.look = DevShadowLook});
}

}  // namespace zot
