/*
 * Directs the shoot-out from its Update, which waits until the gun sequence has been entered,
 * calls Begin once and then feeds the sights, aims the gun and times the dynamite each frame.
 * Players' presses arrive separately through hAttackInput, while computer-played heroes get theirs
 * from FeedSights; both end in CrossSight::ProcessInput. The gun reports hits through OnHit, and
 * the last one needed leads to Finish, which gives back what Begin took. The flags _started and
 * _done mark the stretch in which input is held.
 */
#include "game/levels/setpieces/train/LVL_TRAINBOSS_ShootOut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/InputState.h"
#include "game/core/Utils.h"
#include "game/items/pickables/TNT.h"
#include "game/levels/setpieces/train/Bullet.h"
#include "game/levels/setpieces/train/LVL_TRAINBOSS_Props.h"
#include "game/minigames/level/train/MG_Guns.h"

namespace zot {

using LVL_TRAINBOSS::CrossSight;
using LVL_TRAINBOSS::Gatling;
using LVL_TRAINBOSS::Pile;

void LVL_TRAINBOSS_ShootOut::Update() {
    MG_Guns* g = guns.Get();
    if (_done || !g || !g->entered()) return;
    if (!_started) Begin();
    FeedSights();
    AimGun();
    ThrowDynamite();
}

// The gun may outlive this component, so the handler is taken off. Fire buttons are released here
// only if the fight was cut short; after a win Finish has already done it.
void LVL_TRAINBOSS_ShootOut::OnDestroy() {
    if (Gatling* gun = gatling.Get()) gun->OnHit.Remove(this, &LVL_TRAINBOSS_ShootOut::hGatlingHit);
    if (_started && !_done) TakeFireButtons(false);
}

// Taking and leaving name the same object and handler, so the two calls must stay a pair.
// Computer-played heroes are passed over.
void LVL_TRAINBOSS_ShootOut::TakeFireButtons(bool take) {
    for (auto& s : sights) {
        CrossSight* sight = s.Get();
        Character* hero = sight ? sight->character.Get() : nullptr;
        if (!hero || !hero->stateMachine || !IsHuman(hero)) continue;
        if (take) hero->stateMachine->TakeAttackInputControl(this, &LVL_TRAINBOSS_ShootOut::hAttackInput);
        else hero->stateMachine->LeaveInputControl(this, &LVL_TRAINBOSS_ShootOut::hAttackInput);
    }
}

void LVL_TRAINBOSS_ShootOut::hAttackInput(Character* character, InputState* inputState) {
    if (_done || !character || !inputState) return;
    // Several of a hero's states may hand over the same press in one frame: it is one shot.
    const std::int64_t frame = eng::Time::Frame();
    for (std::size_t i = 0; i < sights.size(); ++i) {
        CrossSight* sight = sights[i].Get();
        if (!sight || sight->character.Get() != character) continue;
        // The list is sized on the first press and filled with -1, so that no sight appears to
        // have been used yet.
        if (_pressFrame.size() != sights.size()) _pressFrame.assign(sights.size(), -1);
        // Without this, two states passing on one press would raise the sight and fire it in the
        // same frame.
        if (_pressFrame[i] == frame) return;
        _pressFrame[i] = frame;
        sight->ProcessInput(*inputState);
    }
}

// Relies on Update having checked guns, which is used here without a test.
void LVL_TRAINBOSS_ShootOut::Begin() {
    _started = true;
    guns->StartAimMode();
    if (Gatling* gun = gatling.Get()) {
        gun->OnHit.Add(this, &LVL_TRAINBOSS_ShootOut::hGatlingHit);
        gun->Resume();
    }
    // FeedSights indexes this list by sight, so sights must not grow once the fight has begun.
    _computerClock.assign(sights.size(), 0.0f);
    TakeFireButtons(true);
    // A hero the computer plays stays at his cover and aims: his sight gets its button from here.
    for (auto& s : sights)
        if (CrossSight* sight = s.Get(); sight && !IsHuman(sight->character.Get()))
            CharacterCommander_CPU::ToggleInput(sight->character.Get(), false);
}

void LVL_TRAINBOSS_ShootOut::FeedSights() {
    const float dt = eng::Time::Delta();
    for (std::size_t i = 0; i < sights.size(); ++i) {
        CrossSight* sight = sights[i].Get();
        Character* hero = sight ? sight->character.Get() : nullptr;
        if (!hero) continue;
        if (IsHuman(hero)) {
            // His fire button comes through hAttackInput; this keeps the aim going between presses.
            InputState none;
            sight->ProcessInput(none);
            continue;
        }
        float& clock = _computerClock[i];
        clock += dt;
        InputState press;
        // A computer-played hero raises his sight after 1 second, then fires at the first red
        // moment later than computerAimSeconds. With 0.6, a sight that is red at 0.4 and again at
        // 0.9 fires at 0.9. The clock restarts after either press.
        const bool ready = sight->isOn() ? clock > computerAimSeconds && sight->isRed() : clock > 1.0f;
        if (ready) {
            press.attack0 = InputState::ButtonState::DOWN;
            clock = 0.0f;
        }
        sight->ProcessInput(press);
    }
}

// Walks the ring from the pile after the current one and ends on the current one itself. With
// three piles and _aimPile at 1 the order is 2, 0, 1; from the starting -1 it is 0, 1, 2. Gives
// null, leaving _aimPile alone, when no pile is left.
Pile* LVL_TRAINBOSS_ShootOut::NextPile() {
    const int n = static_cast<int>(piles.size());
    for (int k = 1; k <= n; ++k) {
        const int i = (_aimPile + k + n) % n;
        if (Pile* p = piles[static_cast<std::size_t>(i)].Get()) {
            _aimPile = i;
            return p;
        }
    }
    return nullptr;
}

void LVL_TRAINBOSS_ShootOut::AimGun() {
    Gatling* gun = gatling.Get();
    if (!gun) return;
    _aimClock += eng::Time::Delta();
    // A lost pile is replaced at once without waiting for aimSeconds. When all piles are gone this
    // stays true, so the aim at a hero is renewed each frame and follows him.
    const bool lost =
        _aimPile < 0 || _aimPile >= static_cast<int>(piles.size()) || !piles[static_cast<std::size_t>(_aimPile)];
    if (!lost && _aimClock < aimSeconds) return;
    _aimClock = 0.0f;
    eng::Transform* mouth = gun->mouth();
    const eng::Vec3 from = mouth ? mouth->position() : gun->transform()->position();
    eng::Vec3 at;
    if (Pile* p = NextPile()) {
        at = p->transform()->position() + eng::Vec3::up() * 2.0f;
    } else if (Character* h = Quab() ? Quab() : Orvanel()) {
        // The cover is gone: the gun sprays at the heroes themselves.
        at = h->GetPosition() + eng::Vec3::up() * 2.0f;
    } else {
        return;
    }
    const eng::Vec3 d = at - from;
    // The aim must not be zero, since the gun reads that as holding its fire; hence the fallback
    // to the left.
    gun->direction = d.SqrLength() > 0.0f ? d.Normalized() : eng::Vec3::left();
}

void LVL_TRAINBOSS_ShootOut::ThrowDynamite() {
    _dynamiteClock += eng::Time::Delta();
    if (_dynamiteClock < dynamiteSeconds) return;
    // The clock restarts before the checks, so a throw that finds no target waits the full
    // interval again.
    _dynamiteClock = 0.0f;
    const auto tpl = dynamiteTemplate.Get();
    // The boss picks on the players' heroes in turn: a hero the computer plays stands at his sight.
    Character* target = nullptr;
    // Two tries cover both heroes, and the counter carries over between throws. With two players
    // they take turns; if only Quab() is a player, the try that lands on Orvanel() is skipped and
    // the next one finds him.
    for (int tries = 0; tries < 2 && !target; ++tries) {
        Character* h = (_dynamiteTarget++ % 2 == 0) ? Quab() : Orvanel();
        if (IsHuman(h)) target = h;
    }
    if (!tpl || !target) return;
    const eng::Vec3 from = dynamiteThrowPoint ? dynamiteThrowPoint->position() : transform()->position();
    eng::GameObject* go = eng::Instantiate(tpl, from, eng::Quat::identity());
    auto* tnt = go ? go->GetComponent<LVL_TRAINBOSS::TNT>() : nullptr;
    if (!tnt) {
        if (go) eng::Destroy(go);
        return;
    }
    go->SetActive(true);
    // The target is the hero's position at the moment of the throw, so he can walk away from it.
    tnt->targetPosition = target->GetPosition();
    tnt->useStandardThrow = false;
    tnt->Throw({});
}

// Each hit counts as one, whatever the bullet's damage.
void LVL_TRAINBOSS_ShootOut::hGatlingHit(Bullet*) {
    if (_done) return;
    if (++_hits >= hitsToWin) Finish();
}

// Reached through OnHit from inside Gatling::Update, so the gun must still exist when this
// returns. OnSuccess comes last, after the buttons, the gun and the computer-played heroes have
// been released.
void LVL_TRAINBOSS_ShootOut::Finish() {
    TakeFireButtons(false);
    _done = true;
    if (Gatling* gun = gatling.Get()) {
        gun->Stop();
        // With the aim at zero as well, a later Resume alone would not start the firing again.
        gun->direction = {};
        gun->OnHit.Remove(this, &LVL_TRAINBOSS_ShootOut::hGatlingHit);
    }
    for (auto& s : sights) {
        CrossSight* sight = s.Get();
        if (!sight) continue;
        sight->Hide();
        if (!IsHuman(sight->character.Get())) CharacterCommander_CPU::ToggleInput(sight->character.Get(), true);
    }
    if (MG_Guns* g = guns.Get()) g->OnSuccess();
}

void LVL_TRAINBOSS_ShootOut::ShowIn(PlayerView& view) {
    if (!_started || _done) return;
    for (const auto& ref : sights) {
        LVL_TRAINBOSS::CrossSight* sight = ref.Get();
        Character* hero = sight ? sight->character.Get() : nullptr;
        if (!hero) continue;
        // A lowered sight keeps its last offset, so red is reported only together with a raised
        // one.
        view.sights.push_back({hero->InstanceId(), sight->isOn(), sight->isOn() && sight->isRed()});
    }
}

static const auto kRegShootOut = eng::Register<LVL_TRAINBOSS_ShootOut, eng::Component>("LVL_TRAINBOSS_ShootOut")
                                     .Field("guns", &LVL_TRAINBOSS_ShootOut::guns)
                                     .Field("gatling", &LVL_TRAINBOSS_ShootOut::gatling)
                                     .Field("sights", &LVL_TRAINBOSS_ShootOut::sights)
                                     .Field("piles", &LVL_TRAINBOSS_ShootOut::piles)
                                     .Field("dynamiteTemplate", &LVL_TRAINBOSS_ShootOut::dynamiteTemplate)
                                     .Field("dynamiteThrowPoint", &LVL_TRAINBOSS_ShootOut::dynamiteThrowPoint)
                                     .Field("hitsToWin", &LVL_TRAINBOSS_ShootOut::hitsToWin)
                                     .Field("aimSeconds", &LVL_TRAINBOSS_ShootOut::aimSeconds)
                                     .Field("dynamiteSeconds", &LVL_TRAINBOSS_ShootOut::dynamiteSeconds)
                                     .Field("computerAimSeconds", &LVL_TRAINBOSS_ShootOut::computerAimSeconds);

}  // namespace zot
