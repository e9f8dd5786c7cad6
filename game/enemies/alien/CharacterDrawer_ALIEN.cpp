/*
 * Switches the alien's electricity objects and fades its shield by animating the alpha of one
 * material colour. CharacterStats_ALIEN calls both effects as the mood changes. Absent parts are
 * skipped, so a drawer with only some of them still works.
 */
#include "game/enemies/alien/CharacterDrawer_ALIEN.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/render/Effects.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace zot {
namespace {
constexpr const char* kShieldColor = "_ShieldFXColor";
}  // namespace

// Each flag states the wanted end state of its part, so callers pass all three every time: the
// rage opens with start and sparks, then swaps start for loop.
void CharacterDrawer_ALIEN::ElectricityEffect(bool toggleStart, bool toggleLoop, bool toggleSparks) {
    if (eng::GameObject* s = electricityStart.Get()) s->SetActive(toggleStart);
    if (eng::GameObject* l = electricityLoop.Get()) l->SetActive(toggleLoop);
    if (eng::ParticleSystem* p = sparksParticles.Get()) {
        if (toggleSparks) p->Play();
        else p->Stop();
    }
}

// The goal colour is taken from the first renderer and shared by all: (0.2, 0.6, 1) fades to alpha
// 1 when switched on and to alpha 0 when switched off. With no renderer or material there, white
// is used.
void CharacterDrawer_ALIEN::ShieldEffect(bool toggle) {
    eng::Renderer* body = _renderers.empty() ? nullptr : _renderers.front().Get();
    eng::Material* bodyMaterial = body ? body->material() : nullptr;
    const eng::Color c = bodyMaterial ? bodyMaterial->GetColor(kShieldColor) : eng::Color{1, 1, 1, 1};
    const eng::Color end{c.r, c.g, c.b, toggle ? 1.0f : 0.0f};
    for (const eng::Ref<eng::Renderer>& ref : _renderers) {
        eng::Renderer* r = ref.Get();
        if (!r) continue;
        // A fade still running the other way must not fight this one.
        eng::Tweens::KillFor(r);
        eng::Material* m = r->material();
        if (!m || !m->HasProperty(kShieldColor)) continue;
        // The tween is bound to the renderer, which is what lets KillFor find it on the next
        // toggle. The material is fetched again at each read and write, so one that is gone by
        // then is skipped.
        eng::Tweens::To<eng::Color>(
            eng::Ref<eng::Object>(r),
            [r]() -> eng::Color {
                eng::Material* mm = r->material();
                return mm ? mm->GetColor(kShieldColor) : eng::Color{0, 0, 0, 0};
            },
            [r](const eng::Color& v) {
                if (eng::Material* mm = r->material()) mm->SetColor(kShieldColor, v);
            },
            end, SHIELD_FADE_TIME);
    }
}

// The registered base is the common enemy drawer; these three references are what this class adds.
static const auto kReg = eng::Register<CharacterDrawer_ALIEN, CharacterDrawer_ENEMYBASE>("CharacterDrawer_ALIEN")
                             .Field("sparksParticles", &CharacterDrawer_ALIEN::sparksParticles)
                             .Field("electricityStart", &CharacterDrawer_ALIEN::electricityStart)
                             .Field("electricityLoop", &CharacterDrawer_ALIEN::electricityLoop);

}  // namespace zot
