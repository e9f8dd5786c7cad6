/*
 * Begin stages the visible part at once: a 5-unit rise over 1.666 s, the clip and the shadow's
 * release. It then hands the hero to Explode, a routine run by Game that paces the rest with
 * waits. Counted from the start, the cry comes at 0.3 s, the shrinking at 1.3 s, the blast at
 * about 1.97 s and the damage at about 2.63 s.
 */
#include "game/heroes/shared/CharacterState_SUICIDE.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/ui/hud/HUDTextBalloon.h"

namespace zot {

// The base Begin runs first, even when there is no character. A missing drawer or sprite only
// drops the visuals; the routine starts as long as Game exists.
void CharacterState_SUICIDE::Begin() {
    CharacterState_CUTSCENE::Begin();
    Character* c = character();
    if (!c) return;
    CharacterDrawer* d = c->drawer.Get();
    eng::ToolkitSprite* sprite = d ? d->GetMainSprite() : nullptr;
    if (sprite) eng::Tweens::LocalMoveY(sprite->transform(), 5.0f, 1.666f);
    if (d) {
        d->StopAnimation();
        d->SetAnimationClipName(CharacterAnimation::CUSTOM, "idleHeadFlip", false);
        d->PlayAnimation(CharacterAnimation::CUSTOM, 100.0f, 0.0f);
    }
    // The shadow stays behind on the ground while the body rises.
    if (sprite && sprite->transform()->childCount() > 0) sprite->transform()->GetChild(0)->SetParent(nullptr, true);
    if (Game* g = Game::instance()) g->StartRoutine(Explode(eng::Ref<Character>(c)));
}

// Static and given a Ref, so it relies on no member of the state. The hero may vanish during a
// wait, hence the check after each one.
eng::Routine CharacterState_SUICIDE::Explode(eng::Ref<Character> hero) {
    co_await eng::Seconds(0.3f);
    if (!hero) co_return;
    // The cry is no line of the texts: it shows as written, unvoiced, for a second.
    if (HUDTextBalloon* balloon =
            HUDTextBalloon::ShowMessage("GOKU AIUTOOOO!!!", hero.Get(), eng::Vec3::up() * 8.666f, "", false))
        balloon->duration = 1.0f;
    co_await eng::Seconds(1.0f);
    if (!hero) co_return;
    eng::Tweens::Scale(hero->transform(), 0.01f, 0.666f);
    if (CharacterDrawer* d = hero->drawer.Get())
        if (eng::ToolkitSprite* sprite = d->GetMainSprite())
            eng::Tweens::LocalMoveY(sprite->transform(), 10.666f, 0.666f);
    co_await eng::Seconds(0.666f);
    if (!hero) co_return;
    // The blast sits at body height, 1.266 above the hero's position, and 0.1666 toward the back.
    const eng::Vec3 at = hero->GetPosition() + eng::Vec3::back() * 0.1666f + eng::Vec3::up() * 1.266f;
    if (auto t = eng::Resources::Exists("RadialExplosion") ? eng::Resources::Load<eng::Template>("RadialExplosion")
                                                           : nullptr)
        eng::Instantiate(t, at, eng::Quat::identity());
    else eng::Log::Warning("SUICIDE: no \"RadialExplosion\" resource");
    AudioManager::PlayEvent("event:/Levels/07_Bowling/CS/CherryExplode", hero->GetPosition());
    co_await eng::Seconds(0.666f);
    if (!hero) co_return;
    // The damage waits until the blast has been on screen for 0.666 s, and it names no attacker.
    if (CharacterStats* s = hero->stats.Get()) s->ApplyDamage(66666.0f, nullptr);
}

static const auto kReg = eng::Register<CharacterState_SUICIDE, CharacterState_CUTSCENE>("CharacterState_SUICIDE");

}  // namespace zot
