/*
 * Watches the heroes' heights against the raised yellow lift and shuts down the levers in step.
 * Update does the watching; Block jams a lever and disables its collider, and Explode marks the
 * blast as done and starts Blow, which plays the timed effects. The lever colliders double as the
 * puzzle's progress: once neither the blue nor the yellow one is enabled, Update does nothing
 * more. SetEndPuzzle and EndElevatorExplosion are entry points outside that watch, registered by
 * name.
 */
#include "game/levels/setpieces/market/LVL02_MARKET_elevatorPuzzle.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/items/devices/SwitchItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

constexpr const char* kYellowStop = "cranelever_yellow_stop";
constexpr const char* kBlueStop = "cranelever_blue_stop";
constexpr const char* kExplodeSound = "event:/Levels/02_Market/Backgrounds/LeverExplode";

eng::Collider* LeverCollider(SwitchItem* lever) { return lever ? lever->GetComponent<eng::Collider>() : nullptr; }

// A lever that is missing or has no collider counts as dead, the same as one that Block has
// jammed.
bool LeverLive(SwitchItem* lever) {
    eng::Collider* c = LeverCollider(lever);
    return c && c->enabled();
}

// The lever shows it is jammed and takes no more hands.
void Block(SwitchItem* lever, const char* clip) {
    if (!lever) return;
    if (eng::SpriteAnimator* a = lever->switchAnimator.Get()) a->Play(clip);
    if (eng::Collider* c = LeverCollider(lever)) c->SetEnabled(false);
}

void SetActive(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}

// Takes the blast by value because the routine outlives its caller: the copy keeps the references
// usable across the waits. The burst and its sound come 0.666 s in, and the burst is hidden about
// 0.93 s in.
eng::Routine Blow(LVL02_MARKET_elevatorPuzzle::Blast blast) {
    co_await Game::WaitForSecondsWithPause(0.666f);
    if (eng::SpriteRendererBase* smoke = blast.smoke.Get()) {
        smoke->gameObject()->SetActive(true);
        eng::Tweens::MemberAlpha(smoke, &eng::SpriteRendererBase::color, &eng::SpriteRendererBase::SetColor, 1.0f,
                                 1.666f);
    }
    SetActive(blast.explosion, true);
    // The sparks lead up to the burst and go out in the frame it appears.
    SetActive(blast.sparks, false);
    AudioManager::PlayEvent(kExplodeSound, blast.soundAt);
    co_await Game::WaitForSecondsWithPause(0.2666f);
    SetActive(blast.explosion, false);
}

}  // namespace

void LVL02_MARKET_elevatorPuzzle::Explode(Blast blast, bool sparksAlreadyOn) {
    *blast.exploded = true;
    // The flag above is set before the routine starts, not when the burst shows, so an Update
    // during the wait cannot start a second blast. The routine runs on Game rather than on this
    // component.
    if (!sparksAlreadyOn) SetActive(blast.sparks, true);
    if (Game* game = Game::existing()) game->StartRoutine(Blow(std::move(blast)));
}

void LVL02_MARKET_elevatorPuzzle::SetEndPuzzle() {
    if (ElevatorItem* yellow = elevatorYellow.Get()) {
        // Set before SetIdle, so that call already sees the lift as up. Update also accepts the
        // yellow lift only with this flag true.
        yellow->isUp_ = true;
        yellow->SetIdle();
    }
}

void LVL02_MARKET_elevatorPuzzle::EndElevatorExplosion() {
    SwitchItem* lever = switchEnd.Get();
    Block(lever, kYellowStop);
    _endExploded = true;
    SetActive(switchEndSparks, true);
    // Without an end lever the sound plays at the puzzle's own position.
    const eng::Vec3 at = lever ? lever->transform()->position() : transform()->position();
    // The sparks were switched on just above, hence true for the last argument.
    Explode({&_endExploded, switchEndSparks, switchEndExplosion, switchEndSmoke, at}, true);
}

void LVL02_MARKET_elevatorPuzzle::Update() {
    // One live lever is enough to go on. After the first hero alone has jammed the blue lever, the
    // yellow one is still live, so the second hero's arrival can still be noticed.
    if (!LeverLive(switchYellow.Get()) && !LeverLive(switchBlue.Get())) return;
    ElevatorItem* yellow = elevatorYellow.Get();
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    Character* first = lm ? lm->quab.Get() : nullptr;
    Character* second = lm ? lm->orvanel.Get() : nullptr;
    if (!yellow || !first || !yellow->targetUp) return;
    // A lift still on its way does not count, even if the hero is already high enough.
    if (yellow->state != ElevatorItem::STATE::IDLE || !yellow->isUp_) return;
    const float top = yellow->targetUp->position().y;
    // Only height is compared. With the top at 5, a first hero at 5 passes; a second at 3 leaves
    // the yellow lever alone while the blue steps below still run.
    if (first->GetPosition().y < top) return;
    const eng::Vec3 here = transform()->position();
    if (second && second->GetPosition().y >= top) {
        Block(switchYellow.Get(), kYellowStop);
        if (!_yellowExploded)
            Explode({&_yellowExploded, switchYellowSparks, switchYellowExplosion, switchYellowSmoke, here}, false);
    }
    // Reached with or without the second hero, and repeated every frame while the yellow lever is
    // live and the first hero stays up. Each step therefore has to bear repeating: isUp_ ends the
    // MoveUp calls, and _blueExploded keeps the blast to one.
    if (ElevatorItem* blue = elevatorBlue.Get(); blue && !blue->isUp_) blue->MoveUp(true);
    Block(switchBlue.Get(), kBlueStop);
    if (!_blueExploded) Explode({&_blueExploded, switchBlueSparks, switchBlueExplosion, switchBlueSmoke, here}, false);
}

using P = LVL02_MARKET_elevatorPuzzle;
static const auto kReg = eng::Register<P, eng::Component>("LVL02_MARKET_elevatorPuzzle")
                             .Field("switchBlue", &P::switchBlue)
                             .Field("switchYellow", &P::switchYellow)
                             .Field("switchEnd", &P::switchEnd)
                             .Field("elevatorBlue", &P::elevatorBlue)
                             .Field("elevatorYellow", &P::elevatorYellow)
                             .Field("elevatorEnd", &P::elevatorEnd)
                             .Field("switchBlueSparks", &P::switchBlueSparks)
                             .Field("switchBlueExplosion", &P::switchBlueExplosion)
                             .Field("switchBlueSmoke", &P::switchBlueSmoke)
                             .Field("switchYellowSparks", &P::switchYellowSparks)
                             .Field("switchYellowExplosion", &P::switchYellowExplosion)
                             .Field("switchYellowSmoke", &P::switchYellowSmoke)
                             .Field("switchEndSparks", &P::switchEndSparks)
                             .Field("switchEndExplosion", &P::switchEndExplosion)
                             .Field("switchEndSmoke", &P::switchEndSmoke)
                             .Method("SetEndPuzzle", &P::SetEndPuzzle)
                             .Method("EndElevatorExplosion", &P::EndElevatorExplosion);

}  // namespace zot
