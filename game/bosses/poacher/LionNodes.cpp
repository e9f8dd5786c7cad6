/*
 * Decides what the freed lion does about the fight's steaks: go to one, attack whoever takes or
 * nears it, or eat. SEARCH_STEAK puts the nearest suitable steak into the context's pickableItem,
 * and ANIMAL_LION_NODE falls back on the fight's own steak when the search finds none. It then
 * moves, picks a target and starts or stops the eating state. Its own result stays false
 * throughout; it acts through the context's input and the state machine.
 */
#include "game/bosses/poacher/LionNodes.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/ai/AI.h"
#include "game/ai/NodeParams.h"
#include "game/bosses/poacher/BossFight_BOSS01_POACHER.h"
#include "game/bosses/poacher/BreakableItem_LionCage.h"
#include "game/bosses/poacher/CharacterState_EATING_LION.h"
#include "game/bosses/poacher/PickableItem_Steak.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;
using Fight = BossFight_BOSS01_POACHER;

}  // namespace

void SEARCH_STEAK::Do() {
    _result = false;
    AIContext* ctx = context();
    Character* me = character();
    Fight* f = Fight::instance.Get();
    if (!ctx || !me || !f) return;
    // The old choice is cleared first, so a failed search leaves null and not a steak from an
    // earlier run.
    ctx->pickableItem = nullptr;
    const eng::Vec3 from = me->GetPosition();
    PickableItem_Steak* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (const auto& ref : f->steaks) {
        PickableItem_Steak* s = ref.Get();
        if (!s || !s->gameObject()->activeInHierarchy()) continue;
        const eng::Vec3 p = s->GetPosition();
        if (!CameraServices::IsInViewPort(p)) continue;
        bool found = false;
        Utils::GetFirstPathNode(found, from, Utils::GetNavMeshPoint(p, 10.0f));
        if (!found) continue;
        const float d = (p - from).Length();
        // Distance is measured in a straight line, though a path must exist. The height limit
        // works upwards only: a steak far below still qualifies. On equal distances the earlier
        // steak in the list wins.
        if (d <= maxDistance && p.y - from.y < MAX_HEIGHT_ABOVE && d < bestD) {
            best = s;
            bestD = d;
        }
    }
    if (!best) return;
    _result = true;
    ctx->pickableItem = best;
}

void ANIMAL_LION_NODE::Initialize() {
    ZFC::YesNo::Initialize();
    _moveToSteak.useNavMeshPositionAsTarget = true;
    _moveToCharacter.maxDist = 0.5f;
}

// Each call restarts the full TARGET_TIME. The lion heads for the character's first front slot if
// there is one, otherwise for the character itself.
void ANIMAL_LION_NODE::Target(Character* character) {
    _targetCharacter = character;
    _targetCharacterTime = TARGET_TIME;
    CharacterSlot* slot = nullptr;
    if (CharacterSlotsManager* slots = character ? character->slots.Get() : nullptr) {
        const auto& front = slots->GetFrontSlots();
        if (!front.empty()) slot = front.front().Get();
    }
    _moveToCharacter.SetObject(slot ? slot->gameObject() : character->gameObject());
}

void ANIMAL_LION_NODE::Do() {
    _result = false;
    AIContext* ctx = context();
    Character* me = character();
    Fight* f = Fight::instance.Get();
    if (!ctx || !me || !f) return;
    if (BreakableItem_LionCage* c = f->cage.Get(); c && c->enabled()) return;  // still shut in

    _searchSteak.Exec(*ctx);
    // The fallback steak skips the search's tests for view, path, distance and height.
    if (!_searchSteak.result()) ctx->pickableItem = f->steak.Get();
    PickableItem* steak = ctx->pickableItem.Get();
    if (!steak) return;

    _moveToSteak.Exec(*ctx);
    const eng::Vec3 steakPoint = Utils::GetNavMeshPoint(steak->GetPosition(), 10.0f);
    // Nearness is taken from the walkable point by the steak, so a steak lying off the walkable
    // ground can still be reached.
    const bool atSteak = _moveToSteak.result() || Flat(steakPoint - me->GetPosition()).Length() < AT_STEAK_DISTANCE;

    bool attack = false;
    // A carrier is targeted anew on every run, which keeps the timer full for as long as the steak
    // is held. Otherwise the current target is kept until its time is up, and only then is a new
    // one sought around the steak, not around the lion.
    if (steak->state == PickableItem::STATE::PICKED && steak->picker()) {
        Target(steak->picker());
        attack = true;
    } else if (_targetCharacterTime <= 0.0f) {
        _targetCharacter = nullptr;
        if (LevelManager::exists()) {
            LevelManager* lm = LevelManager::instance();
            const auto near = lm->GetCharactersInArea(lm->GetCommanders(), steak->GetPosition(), GUARD_RADIUS, 10, me,
                                                      false, false, 1.0f);
            if (!near.empty()) {
                // The upper bound is exclusive: with three characters near, the index is 0, 1 or
                // 2.
                Target(near[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(near.size())))].Get());
                attack = true;
            }
        }
    } else {
        attack = true;
    }
    if (attack) {
        Character* t = _targetCharacter.Get();
        if (t && !t->IsIgnorable()) {
            _moveToCharacter.Exec(*ctx);
            if (_moveToCharacter.result() && _moveToCharacter.reached) {
                const eng::Vec3 look = Flat(t->GetPosition() - me->GetPosition()).Normalized();
                ctx->inputState.lookVector = look;
                ctx->inputState.attack0 = BS::DOWN;
            }
        }
        // Time runs down even while the target is ignorable or gone, so the lion does not stay
        // bound to someone it cannot attack.
        _targetCharacterTime -= eng::Time::Delta();
    }

    auto* eating = dynamic_cast<CharacterState_EATING_LION*>(me->currentState());
    if (atSteak && !_targetCharacter) {
        // The test for a running meal keeps the state from being entered again, and the steak from
        // being moved again, on every run.
        if (!eating && me->stateMachine)
            if (auto* e = me->stateMachine->ChangeState<CharacterState_EATING_LION>()) e->SetSteak(steak);
    } else if (eating) {
        // Stop refuses until the shortest meal is over, so it is called again on each run until
        // the lion gets up.
        eating->Stop();
    }
}

static const auto kRegSearch = eng::Register<SEARCH_STEAK, ZFC::YesNo>("SEARCH_STEAK")
                                   .Field("maxDistance", &SEARCH_STEAK::maxDistance, ZFC::FloatParam(0));
static const auto kRegLion = eng::Register<ANIMAL_LION_NODE, ZFC::YesNo>("ANIMAL_LION_NODE");

}  // namespace zot
