/*
 * Turns move requests into a state change, a height tween and a set of carried characters. MoveUp
 * and MoveDown pass through Move, which picks the riders, sets MOVING and starts the tweens; the
 * platform tween's completion calls Idle, which lets the riders go. LateUpdate then does the work
 * of each frame: it snaps the platform, carries riders while MOVING and gives released ones their
 * agents back. The trigger callbacks fill the lists that decide who may ride and whether a block
 * forbids the move. Toggles reads state and isUp_, so state has to be set before it is called.
 */
#include "game/items/devices/ElevatorItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/devices/DraggableItem.h"
#include "game/items/devices/SwitchItem.h"

namespace zot {
namespace {

// The platform sits on a 0.05 grid, so that its sprite never shimmers between pixels.
constexpr float kSnapSteps = 20.0f;
// How far above or below the walking surface a character still stands on it when a ride starts.
constexpr float kRiderReach = 0.5f;

// The item must not be null: a reference whose object is gone also yields null from Get(), so a
// null item would match it. The callers here test their pointer first.
template <class T>
bool Listed(const std::vector<eng::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [&](const eng::Ref<T>& r) { return r.Get() == item; });
}

void Show(const std::vector<eng::Ref<eng::GameObject>>& objects, bool on) {
    for (const auto& ref : objects)
        if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

// One leg of the automatic cycle: the move, then the whole ride. A refused move (a block aboard) makes no
// ride, and the cycle goes on to wait for the other leg.
eng::Routine AutoLeg(eng::Ref<ElevatorItem> self, bool up) {
    if (up) self->MoveUp(false);
    else self->MoveDown(false);
    // The wait comes before the test, so even a refused leg takes a frame. A paused ride keeps
    // state at MOVING, which holds the cycle here until the ride is resumed and ends.
    do co_await eng::EndOfFrame;
    while (self && self->state == ElevatorItem::STATE::MOVING);
}

// One round is wait, leg, wait, other leg: with autoWaitTime 3 and moveTime 4 it lasts about 14
// seconds. The elevator can disappear during any wait, so self is tested again before it is next
// read.
eng::Routine AutoCycle(eng::Ref<ElevatorItem> self) {
    while (self) {
        co_await Game::StopOnPause{};
        if (!self) co_return;
        co_await eng::Seconds(self->autoWaitTime);
        if (!self) co_return;
        // With autoFlipUpDown false the first leg gets up = true and the second up = false; with
        // true the two swap.
        co_await AutoLeg(self, !self->autoFlipUpDown);
        if (!self) co_return;
        co_await eng::Seconds(self->autoWaitTime);
        if (!self) co_return;
        // No test of self follows this leg, because nothing reads it before the loop condition
        // does.
        co_await AutoLeg(self, self->autoFlipUpDown);
        co_await eng::EndOfFrame;
    }
}

// Both ends' links go off first, and the right one comes on only after the end of the frame. state
// and isUp_ are read after that wait, so the result follows what they hold by then: MoveUp, for
// one, changes isUp_ only after Move has started this routine.
eng::Routine LinksToggle(eng::Ref<ElevatorItem> self) {
    Show(self->toggleLinksUp, false);
    Show(self->toggleLinksDown, false);
    co_await eng::EndOfFrame;
    if (!self) co_return;
    const bool idle = self->state == ElevatorItem::STATE::IDLE;
    Show(self->toggleLinksUp, idle && self->isUp_);
    Show(self->toggleLinksDown, idle && !self->isUp_);
}

}  // namespace

eng::GameObject* ElevatorItem::platformSurface() const {
    eng::Transform* p = platform.Get();
    return p ? p->gameObject() : nullptr;
}

// A block aboard refuses the move even when forceMove is set; the flag only overrides a ride in
// progress. A refused request passes the unchanged isUp_ to the lever, so that it agrees with the
// platform again.
void ElevatorItem::MoveUp(bool forceMove) {
    if (_draggables.empty() && (state == STATE::IDLE || forceMove)) {
        if (targetUp) Move(targetUp->position());
        // Must stay after Move: ShadowUpdate runs inside it and takes isUp_ as the end being left.
        isUp_ = true;
    } else if (SwitchItem* s = switchItem.Get()) {
        s->Sync(isUp_);
    }
}

// Mirror of MoveUp, with the same order: isUp_ is still true while Move starts the shadow tweens.
void ElevatorItem::MoveDown(bool forceMove) {
    if (_draggables.empty() && (state == STATE::IDLE || forceMove)) {
        if (targetDown) Move(targetDown->position());
        isUp_ = false;
    } else if (SwitchItem* s = switchItem.Get()) {
        s->Sync(isUp_);
    }
}

// Puts the platform at the end isUp_ names, with no tween. The position is set before
// ReleaseRiders, which places the riders at the platform's height one last time; the other way
// round they would be left at the old height.
void ElevatorItem::SetIdle() {
    state = STATE::IDLE;
    Toggles(false);
    eng::Transform* end = isUp_ ? targetUp.Get() : targetDown.Get();
    if (eng::Transform* p = platform.Get(); p && end) p->SetPosition(end->position());
    ReleaseRiders();
    SetShadow();
}

// Only the tweens stop. state remains MOVING, so LateUpdate goes on holding the riders to the
// halted deck and new unforced moves are still refused.
void ElevatorItem::PauseElevator() {
    for (eng::Tween* t : {&tween, &_shadowScaleTW, &_shadowFadeTW})
        if (t->IsActive() && t->IsPlaying()) t->Pause();
}

void ElevatorItem::ResumeElevator() {
    for (eng::Tween* t : {&tween, &_shadowScaleTW, &_shadowFadeTW})
        if (t->IsActive()) t->Play();
}

// Only target.y is used; the platform keeps its own x and z. Without a platform nothing starts and
// state stays as it was.
void ElevatorItem::Move(const eng::Vec3& target) {
    eng::Transform* p = platform.Get();
    if (!p) return;
    if (SwitchItem* s = switchItem.Get()) s->SetInteractive(false);
    // Riders are chosen while the deck is still at its starting height, since OnPlatform compares
    // their height with it.
    TakeRiders();
    state = STATE::MOVING;
    Toggles(false);
    // A forced move can arrive in mid-ride, say 1.5 seconds into a 4 second one. The running tween
    // is killed so that two tweens don't drive the same height.
    if (tween.IsActive() && tween.IsPlaying() && tween.Elapsed() < moveTime) tween.Kill();
    eng::Ref<ElevatorItem> self(this);
    // The callback holds a reference rather than this, because the elevator may be destroyed
    // before the tween completes.
    tween = eng::Tweens::MoveY(p, target.y, moveTime).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (self) self->Idle();
    });
    ShadowUpdate();
    if (!sfxMoving.empty()) {
        // The loop of an interrupted ride is stopped first, or its handle would be overwritten
        // while it still plays.
        if (_sfcMovingEvent.IsValid()) _sfcMovingEvent.Stop(eng::AudioStopMode::AllowFadeout);
        _sfcMovingEvent = AudioManager::PlayEvent(sfxMoving, transform()->position());
    }
}

// The regular end of a ride, reached from the platform tween. The state changes before Toggles so
// that the toggles of the reached end come on and those of the move go off.
void ElevatorItem::Idle() {
    if (SwitchItem* s = switchItem.Get()) s->SetInteractive(true);
    state = STATE::IDLE;
    Toggles(false);
    if (!sfxMoving.empty() && _sfcMovingEvent.IsValid()) _sfcMovingEvent.Stop(eng::AudioStopMode::AllowFadeout);
    ReleaseRiders();
}

// The last carry brings the riders to the deck's final height. Their agents stay off here;
// SettleRiders switches them on later, counting frames from 0 for each rider.
void ElevatorItem::ReleaseRiders() {
    CarryRiders();
    for (const auto& ref : _riders)
        if (ref) _settling.push_back({ref, 0});
    _riders.clear();
}

// turnOff hides every group, whatever the state. Otherwise at most one of up, down and move is
// shown, and the links are left to the routine.
void ElevatorItem::Toggles(bool turnOff) {
    const bool idle = state == STATE::IDLE;
    Show(toggleUp, !turnOff && isUp_ && idle);
    Show(toggleDown, !turnOff && !isUp_ && idle);
    Show(toggleMove, !turnOff && state == STATE::MOVING);
    if (turnOff) {
        Show(toggleLinksUp, false);
        Show(toggleLinksDown, false);
        return;
    }
    // A routine from an earlier call in the same frame is replaced, so a single one decides about
    // the links.
    if (_linksToggleCR.IsRunning()) StopRoutine(_linksToggleCR);
    _linksToggleCR = StartRoutine(LinksToggle(eng::Ref<ElevatorItem>(this)));
}

// isUp_ still names the end being left. Going up it is false, so the shadow fades to 0.3 and
// shrinks to 0.8; going down it is true and both return to 1. The old tweens are killed first, so
// a reversed ride continues from the present look.
void ElevatorItem::ShadowUpdate() {
    eng::SpriteRendererBase* shadow = platformShadow.Get();
    if (!shadow) return;
    _shadowFadeTW.Kill();
    _shadowScaleTW.Kill();
    _shadowFadeTW = eng::Tweens::MemberAlpha(shadow, &eng::SpriteRendererBase::color,
                                             &eng::SpriteRendererBase::SetColor, isUp_ ? 1.0f : 0.3f, moveTime)
                        .SetEase(eng::Ease::Linear);
    _shadowScaleTW = eng::Tweens::Scale(shadow->transform(), isUp_ ? 1.0f : 0.8f, moveTime).SetEase(eng::Ease::Linear);
}

void ElevatorItem::SetShadow() {
    eng::SpriteRendererBase* shadow = platformShadow.Get();
    if (!shadow) return;
    shadow->SetColor({1, 1, 1, isUp_ ? 0.3f : 1.0f});
    shadow->SetScale(isUp_ ? eng::Vec3{1, 1, 1} : eng::Vec3{1, 1, 0.8f});
}

// Whatever state was loaded, SetIdle makes it IDLE and puts the platform at the end given by
// isUp_. All toggles go off first, then those of that end come on.
void ElevatorItem::Start() {
    _initialized = true;
    if (SwitchItem* s = switchItem.Get()) s->Sync(isUp_);
    Toggles(true);
    SetIdle();
    // The routine is started on Game, not on this component, which is why AutoCycle holds a
    // reference and tests it after its waits.
    if (autoCycle)
        if (Game* game = Game::existing()) game->StartRoutine(AutoCycle(eng::Ref<ElevatorItem>(this)));
}

void ElevatorItem::OnEnable() {
    // An enable before Start does nothing, as Start sets the toggles itself. A later one shows
    // them again for the current state.
    if (_initialized) Toggles(false);
}

// The riders stand on the deck where it is drawn: on its grid.
void ElevatorItem::LateUpdate() {
    // Snapping comes before CarryRiders, which copies the platform's height to the riders.
    // SettleRiders runs in IDLE too, since that is when released riders wait.
    if (eng::Transform* p = platform.Get()) p->SetPosition(ZotGFXS::Snap(p->position(), kSnapSteps));
    if (state == STATE::MOVING) CarryRiders();
    SettleRiders();
}

void ElevatorItem::OnTriggerEnter(eng::Collider* other) {
    Character* c = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    if (c && !Listed(_inShaft, c)) _inShaft.emplace_back(c);
}

// Repeating the enter handling catches a character who is inside but not listed; the duplicate
// test there makes this harmless. Blocks are recorded only while IDLE, so one that touches the
// trigger during a ride starts to count after it.
void ElevatorItem::OnTriggerStay(eng::Collider* other) {
    if (!other) return;
    OnTriggerEnter(other);
    if (state != STATE::IDLE) return;
    DraggableItem* block = other->gameObject()->GetComponent<DraggableItem>();
    if (!block || Listed(_draggables, block)) return;
    eng::Log::Info("ENTER " + block->gameObject()->name(), this);
    _draggables.emplace_back(block);
}

void ElevatorItem::OnTriggerExit(eng::Collider* other) {
    if (!other) return;
    // The sweep also drops references to characters that no longer exist.
    if (Character* c = other->gameObject()->GetComponent<Character>())
        std::erase_if(_inShaft, [&](const eng::Ref<Character>& r) { return !r || r.Get() == c; });
    DraggableItem* block = other->gameObject()->GetComponent<DraggableItem>();
    if (!block || !Listed(_draggables, block)) return;
    eng::Log::Info("EXIT " + block->gameObject()->name(), this);
    std::erase_if(_draggables, [&](const eng::Ref<DraggableItem>& r) { return !r || r.Get() == block; });
}

// The shaft trigger may reach beyond the deck, so height and footprint are both tested. With the
// platform at y 2.0 a character at 2.4 is on it and one at 2.6 is not; the edges of the collider's
// box count as on. Without a collider on the platform nobody rides.
bool ElevatorItem::OnPlatform(Character* c) const {
    eng::Transform* p = platform.Get();
    if (!c || !p) return false;
    const eng::Vec3 pos = c->GetPosition();
    if (std::fabs(pos.y - p->position().y) > kRiderReach) return false;
    const eng::Collider* deck = p->gameObject()->GetComponent<eng::Collider>();
    if (!deck) return false;
    const eng::Bounds b = deck->bounds();
    return pos.x >= b.min().x && pos.x <= b.max().x && pos.z >= b.min().z && pos.z <= b.max().z;
}

void ElevatorItem::TakeRiders() {
    for (const auto& ref : _inShaft) {
        Character* c = ref.Get();
        // A forced move in mid-ride comes through here with riders still listed; they are kept and
        // not added twice.
        if (!c || Listed(_riders, c) || !OnPlatform(c)) continue;
        _riders.emplace_back(c);
        // Someone still settling from the last ride must leave that list, or SettleRiders would
        // switch his agent on during this one.
        std::erase_if(_settling, [&](const Settling& s) { return s.character.Get() == c; });
    }
}

// A rider keeps to the deck and its height for the whole ride, whatever his own state does meanwhile.
void ElevatorItem::CarryRiders() {
    eng::Transform* p = platform.Get();
    const eng::Collider* deck = p ? p->gameObject()->GetComponent<eng::Collider>() : nullptr;
    if (!deck) return;
    const eng::Bounds b = deck->bounds();
    for (const auto& ref : _riders) {
        Character* c = ref.Get();
        if (!c) continue;
        c->ToggleNavMeshAgent(false);
        const eng::Vec3 pos = c->GetPosition();
        // With a deck from x 1 to 3, a rider who has strayed to 3.4 is put back at 3.0, while one
        // at 2.2 keeps his x. Height is always the platform's.
        c->transform()->SetPosition(
            {std::clamp(pos.x, b.min().x, b.max().x), p->position().y, std::clamp(pos.z, b.min().z, b.max().z)});
    }
}

// Returning true takes the entry off the list. A rider leaves when mesh is found within 0.3 of
// him, or on the 30th miss, when the raised count is no longer below kSettleFrames; his agent
// comes on in both cases.
void ElevatorItem::SettleRiders() {
    std::erase_if(_settling, [](Settling& s) {
        Character* c = s.character.Get();
        if (!c) return true;
        const eng::Vec3 pos = c->GetPosition();
        const auto ground = eng::Nav::SamplePosition(pos, 0.3f);
        if (!ground && ++s.frames < kSettleFrames) return false;
        c->ToggleNavMeshAgent(true);
        // pos was read before the agent came on, so the warp keeps him where the ride left him.
        if (eng::NavAgent* a = c->navMeshAgent()) a->Warp(pos);
        return true;
    });
}

using ES = IElevatorDevice::STATE;
// The comma expression registers the enum and then yields true, so that registration runs as part
// of initializing a static.
static const bool kRegEnum =
    (eng::RegisterEnum<ES>("ElevatorItem.STATE", {{"IDLE", ES::IDLE}, {"MOVING", ES::MOVING}}), true);

// The strings are the names content uses, and some differ from the members, such as "auto" for
// autoCycle. A member can be renamed freely, but a changed string no longer matches existing
// content.
static const auto kReg = eng::Register<ElevatorItem, eng::Component>("ElevatorItem")
                             .Field("state", &ElevatorItem::state)
                             .Field("isUp", &ElevatorItem::isUp_)
                             .Field("platform", &ElevatorItem::platform)
                             .Field("targetUp", &ElevatorItem::targetUp)
                             .Field("targetDown", &ElevatorItem::targetDown)
                             .Field("moveTime", &ElevatorItem::moveTime)
                             .Field("toggleUp", &ElevatorItem::toggleUp)
                             .Field("toggleDown", &ElevatorItem::toggleDown)
                             .Field("toggleMove", &ElevatorItem::toggleMove)
                             .Field("toggleLinksUp", &ElevatorItem::toggleLinksUp)
                             .Field("toggleLinksDown", &ElevatorItem::toggleLinksDown)
                             .Field("auto", &ElevatorItem::autoCycle)
                             .Field("autoWaitTime", &ElevatorItem::autoWaitTime)
                             .Field("autoFlipUpDown", &ElevatorItem::autoFlipUpDown)
                             .Field("switchItem", &ElevatorItem::switchItem)
                             .Field("platformShadow", &ElevatorItem::platformShadow)
                             .Field("sfxMoving", &ElevatorItem::sfxMoving)
                             .Method("MoveUp", &ElevatorItem::MoveUp)
                             .Method("MoveDown", &ElevatorItem::MoveDown)
                             .Method("SetIdle", &ElevatorItem::SetIdle)
                             .Method("PauseElevator", &ElevatorItem::PauseElevator)
                             .Method("ResumeElevator", &ElevatorItem::ResumeElevator);

}  // namespace zot
