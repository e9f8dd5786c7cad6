/*
 * Runs the lift-and-throw attack as a two-phase machine that Exec steps once per call. Begin
 * chooses a hero, gathers nearby items through CollectPickables and starts PICK; when that time is
 * up Exec fixes the aim point and moves to THROW, which empties the item list one throw at a time
 * and then calls End. The item list is the state the steps share: RoteatePickedItems moves what is
 * in it, and End drops what is left in it. The static isRunning and cooldown flags belong to all
 * aliens together, so they are reset apart from any single attack.
 */
#include "game/enemies/alien/CharacterAttack_TELEKINETIC.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/SoundEmitter.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/core/Game.h"
#include "game/core/GameStats.h"
#include "game/enemies/alien/PostProcess_EnemyAlien.h"
#include "game/enemies/boxer/EnemyBoxerChain.h"
#include "game/enemies/ninja/EnemyNinjaNunchako.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"
#include "game/ui/hud/aim/HUDThrowAim.h"

namespace zot {

using Self = CharacterAttack_TELEKINETIC;
using TT = CharacterStats::TARGET_TYPE;

namespace {

constexpr const char* kAimTemplate = "Hud/HUDThrowAim_Alien";
constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;

// A dynamic_cast also matches states derived from S. A null character or one without a current
// state gives false.
template <class S>
bool InState(Character* c) {
    return c && dynamic_cast<S*>(c->currentState()) != nullptr;
}

void SetTargetType(Character* c, TT t) {
    if (CharacterStats* s = c ? c->stats.Get() : nullptr) s->targetTypeForOtherAIs = t;
}

}  // namespace

// Null counts as ignorable, so Begin can test the result of a lookup without checking it first.
// Heroes that block or are in the blocked state are passed over too.
bool Self::IsTargetIgnorable(Character* target) {
    return !target || target->IsIgnorable() || InState<CharacterState_BLOCKED>(target) ||
           InState<CharacterState_BLOCK>(target);
}

// With `pick` false this is a plain query that moves nothing, and `list` may be null when only the
// yes or no matters. Found items are appended; the list is not cleared here.
bool Self::CollectPickables(Character* character, AttackArea* area, int maxItems,
                            std::vector<eng::Ref<PickableItem>>* list, bool pick) {
    if (!character || !area || !LevelManager::exists()) return false;
    PickablesManager* book = LevelManager::instance()->pickablesManager();
    if (!book) return false;
    // The distance test below reads area->worldPosition, so it has to be brought up to date for
    // this character first.
    area->UpdateWorldPosition(character, true);
    // The loop walks a copy, so a lift that changes the level's own list cannot upset the
    // iteration.
    const PickablesManager::PickableList copy = book->pickables;
    int taken = 0;
    for (const PickableRef& entry : copy) {
        if (taken >= maxItems) break;
        auto* item = dynamic_cast<PickableItem*>(entry.Get());
        if (!item || !item->gameObject()->activeInHierarchy()) continue;
        if (dynamic_cast<EnemyBoxerChain*>(item) || dynamic_cast<EnemyNinjaNunchako*>(item)) continue;
        if ((item->GetPosition() - area->worldPosition).Length() > area->radius) continue;
        // Counted only after the filters, so inactive, excluded or distant entries do not use up
        // the limit.
        ++taken;
        if (pick) item->PickWithTelekinesis(character);
        if (list) list->push_back(eng::Ref<PickableItem>(item));
    }
    return taken > 0;
}

// The slots are spaced in whole degrees: five items give a step of 360 / 5 = 72, so index 2 sits
// 144 degrees past the base angle. At angle 0 an item is 3 to the right of the centre and 8 above
// it. A count of zero gives step 0 instead of a division by zero.
eng::Vec3 Self::CirclePoint(const eng::Vec3& center, float baseAngle, int index, int count) {
    const int step = count > 0 ? 360 / count : 0;
    const float angle = baseAngle + static_cast<float>(step * index) * kDeg2Rad;
    return center + eng::Vec3::up() * CIRCLE_HEIGHT + eng::Vec3::right() * (std::cos(angle) * CIRCLE_WIDTH) +
           eng::Vec3::forward() * (std::sin(angle) * CIRCLE_DEPTH);
}

// isRunning and _ended are set before anything can fail, because the early exits below go through
// End. A try that finds no hero or no item therefore still clears isRunning and starts the shared
// rest.
void Self::Begin(bool dontAddCharge) {
    isRunning = true;
    _ended = false;
    CharacterAttack::Begin(dontAddCharge);
    Character* me = character();
    SetTargetType(me, TT::BUSY);
    _phase = PHASE::PICK;
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    // One of the two heroes is drawn at about even odds; if that one is ignorable its friend is
    // tried, and if both fail the attack ends.
    Character* target = lm ? (eng::Random::Int(0, 100) < 50 ? lm->quab.Get() : lm->orvanel.Get()) : nullptr;
    if (IsTargetIgnorable(target)) target = lm ? lm->GetFriend(target) : nullptr;
    if (IsTargetIgnorable(target)) {
        End();
        return;
    }
    _attackTarget = target;
    for (const eng::Ref<PickableItem>& ref : _pickableItems) {
        if (PickableItem* p = ref.Get()) {
            Character* holder = p->picker();
            eng::Log::Info(" pi:" + p->gameObject()->name() + " state:" + std::to_string(static_cast<int>(p->state)) +
                           " picker:" + (holder ? holder->gameObject()->name() : std::string("null")) + " ");
            p->SetDefault();
        }
    }
    // CollectPickables only appends, so whatever an earlier use left in the list has to go first.
    _pickableItems.clear();
    // Without a target area the collection finds nothing, and the empty list ends the attack just
    // below.
    AttackArea* area = targetAreas.empty() ? nullptr : &targetAreas.front();
    CollectPickables(me, area, maxPickableItems, &_pickableItems, true);
    eng::Log::Info("_pickableItems" + std::to_string(_pickableItems.size()));
    if (_pickableItems.empty()) {
        End();
        return;
    }
    _phaseTime = 0.0f;
    // The marker's lead time is counted back from the throw: with 5 seconds before the throw and a
    // duration of 2, it appears after 3. Without game stats the result equals _preThrowTime, and
    // the marker is not shown since the phase changes first.
    GameStats* gs = GameStats::instance();
    _showHudTime =
        _preThrowTime - (gs ? gs->BOSS05_THEATER_bossTelekineticHudDuration.GetValueByCurrentDifficulty() : 0.0f);
    if (PostProcess_EnemyAlienTelekinetic* fx = PostProcess_EnemyAlienTelekinetic::instance()) {
        fx->SetUpPoints(maxPickableItems);
        fx->SetPickables(_pickableItems, 0.0f);
    }
    if (CharacterDrawer* d = me ? me->drawer.Get() : nullptr) {
        d->SetAnimationClipName(CharacterAnimation::ATTACK0, "telekinetic", false);
        d->PlayAnimation(CharacterAnimation::ATTACK0, 0, 0);
    }
    if (SoundEmitter* s = sfx.Get()) s->Play();
}

// In PICK _phaseTime counts from the lift, in THROW from the last throw; both uses rely on it
// being zeroed at the change.
void Self::Exec() {
    Character* me = character();
    Character* target = _attackTarget.Get();
    const float dt = eng::Time::Delta();
    PostProcess_EnemyAlienTelekinetic* fx = PostProcess_EnemyAlienTelekinetic::instance();
    if (_phase == PHASE::PICK) {
        _phaseTime += dt;
        // The speed grows with the time held: about 1 after 1.66 seconds and about 3 after 5, so
        // the circle turns ever faster and the items follow it more tightly.
        RoteatePickedItems(_phaseTime / 1.66f, false);
        if (_phaseTime > _preThrowTime) {
            _phase = PHASE::THROW;
            _phaseTime = 0.0f;
            // The aim point is taken once, here. Throws do not follow the hero afterwards, so
            // moving away from this spot avoids them.
            if (target) _targetPosition = target->GetPosition();
            DestroyHud();
        }
        // The glow rises to full over the first two seconds. In the last second before the throw
        // it pulses instead: a cosine of 1 gives 1.666, one of 0.5 gives 1.166 and a negative one
        // stays at 0.666, a beat of roughly 0.31 seconds.
        float intensity = std::clamp(_phaseTime * 0.5f, 0.0f, 1.0f);
        if (_phase == PHASE::PICK && _phaseTime > _preThrowTime - 1.0f) {
            SetTargetType(me, TT::TO_RUN_AWAY);
            const float c = std::cos(20.0f * _phaseTime);
            intensity = c < 0.0f ? 0.666f : std::min(c, 1.0f) + 0.666f;
        }
        if (fx) fx->SetPickables(_pickableItems, intensity);
        if (_phase == PHASE::PICK && !_hud && _phaseTime > _showHudTime && me && !me->IsIgnorable()) SetUpHud();
        if (me && target)
            if (CharacterState* s = me->currentState()) {
                // The alien is kept facing its hero along x; when both stand at practically the
                // same x a zero direction is passed instead of a side.
                const float dx = target->GetPosition().x - me->GetPosition().x;
                s->ForceDirection(std::fabs(dx) <= 0.00001f ? eng::Vec3{} : eng::Vec3{dx > 0 ? 1.0f : -1.0f, 0, 0});
            }
    } else {
        _phaseTime += dt;
        // Tested before throwing, so the attack ends on the step after the last item has left.
        if (_pickableItems.empty()) {
            End();
            return;
        }
        // The remaining items glide to fixed slots with no spin. The slots are worked out from the
        // current count, so going from five items to four widens the step from 72 to 90 degrees.
        RoteatePickedItems(3.0f, true);
        if (_phaseTime > THROW_INTERVAL) {
            _phaseTime = 0.0f;
            eng::Ref<PickableItem> first = _pickableItems.front();
            // The item must leave the list before it flies, or the next RoteatePickedItems would
            // pull it back to the circle. An item that has vanished still uses its turn.
            _pickableItems.erase(_pickableItems.begin());
            if (PickableItem* p = first.Get()) {
                const eng::Vec3 dir = (_targetPosition + eng::Vec3::up() * AIM_HEIGHT - p->GetPosition()).Normalized();
                p->OverridePhysics(true, dir);
                p->Throw(dir * THROW_SPEED);
            }
        }
        if (fx) fx->SetPickables(_pickableItems, 1.0f);
    }
    if (me && me->IsIgnorable() && _hud) DestroyHud();
}

// Moves each item part of the way to its slot on every call, so items rise from where they lay
// instead of jumping. `clearPos` zeroes the spin angle and follows a little faster.
void Self::RoteatePickedItems(float lerpSpeed, bool clearPos) {
    Character* me = character();
    if (!me) return;
    const int n = static_cast<int>(_pickableItems.size());
    const float dt = eng::Time::Delta();
    for (int i = 0; i < n; ++i) {
        PickableItem* p = _pickableItems[i].Get();
        if (!p) continue;
        _t += dt;
        float base = _t * lerpSpeed * 0.5f;
        if (clearPos) {
            _t = 0.0f;
            base = 0.0f;
        }
        const eng::Vec3 goal = CirclePoint(me->GetPosition(), base, i, n);
        // The share of the way covered this frame. In THROW at 60 frames a second it is 4 * (1/60)
        // * 3 = 0.2; the clamp keeps a long frame from overshooting the slot.
        const float k = std::clamp((clearPos ? 4.0f : 3.0f) * dt * lerpSpeed, 0.0f, 1.0f);
        eng::Transform* t = p->transform();
        t->SetPosition(eng::Vec3::Lerp(t->position(), goal, k));
    }
}

void Self::SetUpHud() {
    eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>(kAimTemplate));
    if (!go) return;
    if (Game* game = Game::existing()) game->AddToBeatEmUp(go->transform());
    _hud = go->GetComponent<HUDThrowAim>();
    Character* target = _attackTarget.Get();
    if (HUDThrowAim* aim = _hud.Get()) {
        aim->SetCharacter(character());
        if (target) {
            aim->SetStartPositionOnBegin(target->GetPosition() + eng::Vec3::up() * 3.0f);
            aim->KeepTargetEnemy(target);
        }
    }
}

// Clearing _hud matters as much as destroying the object: Exec tests it to decide whether to
// create a marker. Calling this without a marker does nothing.
void Self::DestroyHud() {
    if (HUDThrowAim* aim = _hud.Get()) eng::Destroy(aim->gameObject());
    _hud = nullptr;
}

// May run more than once per Begin; _ended is read before it is set, so only the first call starts
// the rest. Items already thrown have left the list, so only those still held are dropped.
void Self::End() {
    const bool first = !_ended;
    _ended = true;
    isRunning = false;
    if (first && Game::exists()) Game::instance()->StartRoutine(TelekinesisCooldown());
    SetTargetType(character(), TT::TO_ATTACK_FROM_BACK);
    CharacterAttack::End();
    for (const eng::Ref<PickableItem>& ref : _pickableItems)
        if (PickableItem* p = ref.Get()) p->Drop({0, -1, 0});
    if (PostProcess_EnemyAlienTelekinetic* fx = PostProcess_EnemyAlienTelekinetic::existing()) fx->Hide();
    if (SoundEmitter* s = sfx.Get()) s->Stop(true);
}

void Self::OnDisable() {
    DestroyHud();
    // Items must not hang in the air over an alien that went away.
    if (!_ended) End();
}

// Runs on the Game and holds no reference to the attack, so the wait does not depend on the alien
// that started it.
eng::Routine Self::TelekinesisCooldown() {
    cooldown = true;
    co_await Game::WaitForSecondsWithPause(POWER_COOLDOWN);
    cooldown = false;
}

// The flags outlive any single attack, so a callback that puts both back to false is registered
// with the engine's statics.
static const bool kStatics = (eng::Statics::Register([] {
                                  Self::isRunning = false;
                                  Self::cooldown = false;
                              }),
                              true);
// Only these tuning values and the sound are registered here; the phase, its timer and the held
// items are run-time state.
static const auto kReg = eng::Register<Self, CharacterAttack>("CharacterAttack_TELEKINETIC")
                             .Field("maxPickableItems", &Self::maxPickableItems)
                             .Field("_preThrowTime", &Self::_preThrowTime)
                             .Field("sfx", &Self::sfx);

}  // namespace zot
