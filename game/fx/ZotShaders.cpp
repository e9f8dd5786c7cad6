#include "game/fx/ZotShaders.h"

#include <initializer_list>
#include <string>
#include <vector>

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

void Add(const char* name, eng::ShaderMode mode, Props props, bool lit = false,
         eng::ImageOverlay overlay = eng::ImageOverlay::None) {
    eng::Shader::Register(eng::ShaderDesc{name, mode, std::move(props), lit, overlay});
}

}  // namespace

void RegisterShaders() {
    using eng::ShaderMode;
    Add("Zot/CharacterBase_LIT", ShaderMode::Character,
        Join({kBase, kFades, kRecolour, kPowerFx, kBorders, Props{"_PsychicFX", "_ShieldFXColor", "_Telekinetic"}}),
        true);
    Add("Zot/ShadowShader", ShaderMode::Shadow, Props{"_MainTex", "_Color", "_ZOffset", "_FadeOut"});
    Add("Zot/PickableItem_LIT", ShaderMode::Pickable, Join({kBase, kFades, kBorders, Props{"_Pickable", "_Telekinetic"}}),
        true);
    Add("Zot/PowerupItem_LIT", ShaderMode::Powerup,
        Join({kBase, kFades, kPowerFx, kBorders, Props{"_Pickable", "_Telekinetic"}}), true);
    Add("Unlit/Zot_Env_Shadow", ShaderMode::EnvShadow, Props{"_MainTex", "_Color", "_ZOffset"});
    Add("Zot/GenericGUIFX", ShaderMode::GUIFX,
        Join({kBase, Props{"_BorderColor", "_InnerBorder", "_OuterBorder", "_BorderMul", "_FlashColor", "_FlashColor1",
                           "_FadeOut", "_WhiteFlash", "_HpFlash", "_FXColor", "_Side", "_PsychicFX"}}));
    Add("Zot/HUDBar", ShaderMode::Bar,
        Join({kBase, kBorders,
              Props{"_FlashH", "_Toggle", "_IncreaseFXIntensity", "_FullFX", "_ErrorFX", "_Side", "_Speed",
                    "_FadeOut"}}));
    Add("Zot/Text", ShaderMode::Text,
        Join({kBase, Props{"_SelectedFX", "_Shear", "_CustomTime", "_EnterAnimation", "_BorderColor",
                           "_IncreaseFXIntensity", "_Speed", "_FadeOut", "_Side"}}));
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
