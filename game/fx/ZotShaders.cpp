#include "game/fx/ZotShaders.h"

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

void Add(const char* name, eng::ShaderMode mode, Props props, bool lit = false,
         eng::ImageOverlay overlay = eng::ImageOverlay::None, Passes outlines = {}, eng::Recolour recolour = {}) {
    eng::Shader::Register(
        eng::ShaderDesc{name, mode, std::move(props), lit, overlay, std::move(outlines), std::move(recolour)});
}

}  // namespace

void RegisterShaders() {
    using eng::ImageOverlay;
    using eng::ShaderMode;
    Add("Zot/CharacterBase_LIT", ShaderMode::Character,
        Join({kBase, kFades, kRecolour, kPowerFx, kBorders, Props{"_PsychicFX", "_ShieldFXColor", "_Telekinetic"}}),
        true, ImageOverlay::None, {kBlink, kPsychic, kTelekinetic, kShield}, kRegions);
    Add("Zot/ShadowShader", ShaderMode::Shadow, Props{"_MainTex", "_Color", "_ZOffset", "_FadeOut"});
    Add("Zot/PickableItem_LIT", ShaderMode::Pickable,
        Join({kBase, kFades, kBorders, Props{"_Pickable", "_Telekinetic"}}), true, ImageOverlay::None,
        {kBlink, kTelekinetic, kPickable});
    Add("Zot/PowerupItem_LIT", ShaderMode::Powerup,
        Join({kBase, kFades, kPowerFx, kBorders, Props{"_Pickable", "_Telekinetic"}}), true, ImageOverlay::None,
        {kBlink, kTelekinetic, kPickable});
    Add("Unlit/Zot_Env_Shadow", ShaderMode::EnvShadow, Props{"_MainTex", "_Color", "_ZOffset"});
    Add("Zot/GenericGUIFX", ShaderMode::GUIFX,
        Join({kBase, Props{"_BorderColor", "_InnerBorder", "_OuterBorder", "_BorderMul", "_FlashColor", "_FlashColor1",
                           "_FadeOut", "_WhiteFlash", "_HpFlash", "_FXColor", "_Side", "_PsychicFX"}}),
        false, ImageOverlay::None, {kPsychic, kOuterBorder, kInnerBorder});
    Add("Zot/HUDBar", ShaderMode::Bar,
        Join({kBase, kBorders,
              Props{"_FlashH", "_Toggle", "_IncreaseFXIntensity", "_FullFX", "_ErrorFX", "_Side", "_Speed",
                    "_FadeOut"}}),
        false, ImageOverlay::None, {kBlink});
    Add("Zot/Text", ShaderMode::Text,
        Join({kBase, Props{"_SelectedFX", "_Shear", "_CustomTime", "_EnterAnimation", "_BorderColor",
                           "_IncreaseFXIntensity", "_Speed", "_FadeOut", "_Side"}}),
        false, ImageOverlay::None, {kSelected});
    Add("Zot/ScreenQuad", ShaderMode::ScreenFade, Join({kBase, Props{"_FadeOut", "_YOffset"}}));
    Add("Zot/Sky", ShaderMode::Sky, Join({kBase, Props{"_Dawn", "_DayColor", "_NightColor"}}));
    Add("Zot/WaterMask", ShaderMode::Sprite, Join({kBase, Props{"_YOffset"}}));
    Add("Zot/Net", ShaderMode::Sprite, Join({kBase, Props{"_Open"}}));
    Add("Hidden/PostProcess_EnemyAlienPsychic", ShaderMode::ImageEffect,
        Props{"_MainTex", "_Intensity", "_CharacterVPPosition", "_TargetVPPosition"}, false,
        eng::ImageOverlay::LinkBeam);
    Add("Hidden/PostProcess_EnemyAlienTelekinetic", ShaderMode::ImageEffect,
        Props{"_MainTex", "_Points", "_Points_Length", "_Intensity"}, false, eng::ImageOverlay::PointGlows);
    Add("Hidden/DevShadows", ShaderMode::TintOnly,
        Props{"_MainTex", "__INTENSITY", "__TIME", "_Points", "_Targets", "_Sources", "_TargetsCount",
              "_SourcesCount"});
}

}  // namespace zot
