/*
 * Registers the tests' shaders by pairing property lists with small callbacks that read a
 * material's values at draw time. Join builds each property list, Extras carries the optional
 * outlines, recolouring, look and overlays, and Add hands both to eng::Shader::Register. The
 * callbacks find their values by property name, so a name read in one must match the name declared
 * for the shader that uses it.
 */
#include "support/TestShaders.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/math/Mathf.h"
#include "engine/render/Material.h"

namespace test {
namespace {

using Props = std::vector<std::string>;

// Keeps the order of the lists and drops no duplicates: base joined with {"_YOffset"} gives
// _MainTex, _Color, _YOffset.
Props Join(std::initializer_list<Props> lists) {
    Props out;
    for (const Props& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
}

// The outlines, regions, looks and overlays the tests look at, as a game would give them.
eng::PictureLook Scroll(const eng::Material& m, float) { return {.scrollY = m.GetFloat("_YOffset")}; }
eng::PictureLook Slant(const eng::Material& m, float) { return {.shear = m.GetFloat("_Shear")}; }
// The flash is scaled by the picture's own alpha, so it fades along with the picture: a
// _WhiteFlash of 0.5 on a picture at alpha 0.5 draws white at 0.25. At zero or below nothing is
// drawn.
const eng::OverlayPass kWhiteFlash{[](const eng::Material& m, eng::OverlayCanvas& o) {
                                       const float v = eng::Mathf::Clamp01(m.GetFloat("_WhiteFlash"));
                                       if (v > 0.0f)
                                           o.Silhouette(eng::Color(1, 1, 1, v * o.picture.a), eng::Blend::Alpha);
                                   },
                                   eng::OverlayPass::Over::Both};

// Every member has a default, so a caller names only what its shader needs; designated
// initialisers must follow this declaration order.
struct Extras {
    std::vector<eng::OutlinePass> outlines{};
    eng::Recolour recolour{};
    eng::LookFn look{};
    std::vector<eng::OverlayPass> overlays{};
};
// The values fill ShaderDesc by position, so their order must match its fields.
void Add(const char* name, eng::ShaderMode mode, Props props, bool lit = false, Extras x = {}) {
    eng::Shader::Register(eng::ShaderDesc{name, mode, std::move(props), lit, std::move(x.outlines),
                                          std::move(x.recolour), std::move(x.look), std::move(x.overlays)});
}

// _OuterBorder acts as a switch: any value above zero gives the same outline, and its size changes
// nothing.
const eng::OutlinePass kOuterBorder{[](const eng::Material& m, float) {
                                        return m.GetFloat("_OuterBorder") > 0.0f
                                                   ? eng::Outline{m.GetColor("_BorderColor", eng::Color::clear()), 2}
                                                   : eng::Outline{};
                                    },
                                    true};
// _SelectedFX replaces the border colour's own alpha: 0.4 gives alpha 0.4, and 1.5 is clamped to
// 1. At zero the outline is still returned, with alpha 0.
const eng::OutlinePass kSelected{
    [](const eng::Material& m, float) {
        const float sel = eng::Mathf::Clamp01(m.GetFloat("_SelectedFX"));
        return eng::Outline{m.GetColor("_BorderColor", eng::Color::white()).WithAlpha(sel), 1};
    },
    true};
// Only the shirt names a second property beside its colour.
const eng::Recolour kRegions{"_Mask", {{"_SkinColor", ""}, {"_HairColor", ""}, {"_ShirtColor", "_ShirtColorMul"}}};

}  // namespace

// Call this once main is running: it copies the constants above, which another file's static
// initialiser could reach before they are built.
void RegisterTestShaders() {
    using eng::ShaderMode;
    const Props base{"_MainTex", "_Color"};
    const Props fades{"_FadeOut", "_WhiteFlash", "_ZOffset", "_FlipX"};
    const Props recolour{"_Mask",       "_SkinColor", "_TrousersColor", "_ShoesColor", "_WaistColor",   "_MetalColor",
                         "_ShirtColor", "_ItemColor", "_HatColor",      "_HairColor",  "_ShirtColorMul"};
    const Props powerFx{"_FXType", "_HpFlash", "_FXColor", "_TimedFX", "_VSpos"};
    const Props borders{"_BorderBlinkColor", "_BorderBlink"};
    Add("Test/Character", ShaderMode::Character,
        Join({base, fades, recolour, powerFx, borders, Props{"_PsychicFX", "_ShieldFXColor", "_Telekinetic"}}), true,
        {.recolour = kRegions, .overlays = {kWhiteFlash}});
    Add("Test/Shadow", ShaderMode::Shadow, Props{"_MainTex", "_Color", "_ZOffset", "_FadeOut"});
    Add("Test/Pickable", ShaderMode::Pickable, Join({base, fades, borders, Props{"_Pickable", "_Telekinetic"}}), true,
        {.overlays = {kWhiteFlash}});
    Add("Test/Powerup", ShaderMode::Powerup, Join({base, fades, powerFx, borders, Props{"_Pickable", "_Telekinetic"}}),
        true, {.overlays = {kWhiteFlash}});
    Add("Test/EnvShadow", ShaderMode::EnvShadow, Props{"_MainTex", "_Color", "_ZOffset"});
    // Lists _FadeOut and _WhiteFlash itself, since joining fades would also declare _ZOffset and
    // _FlipX.
    Add("Test/GUIFX", ShaderMode::GUIFX,
        Join({base, Props{"_BorderColor", "_InnerBorder", "_OuterBorder", "_BorderMul", "_FlashColor", "_FlashColor1",
                          "_FadeOut", "_WhiteFlash", "_HpFlash", "_FXColor", "_Side", "_PsychicFX"}}),
        false, {.outlines = {kOuterBorder}, .overlays = {kWhiteFlash}});
    Add("Test/Text", ShaderMode::Text,
        Join({base, Props{"_SelectedFX", "_Shear", "_CustomTime", "_EnterAnimation", "_BorderColor",
                          "_IncreaseFXIntensity", "_Speed", "_FadeOut", "_Side"}}),
        false, {.outlines = {kSelected}, .look = Slant});
    Add("Test/ScreenFade", ShaderMode::ScreenFade, Join({base, Props{"_FadeOut", "_YOffset"}}), false,
        {.look = Scroll});
    Add("Test/Scroll", ShaderMode::Sprite, Join({base, Props{"_YOffset"}}), false, {.look = Scroll});
}

}  // namespace test
