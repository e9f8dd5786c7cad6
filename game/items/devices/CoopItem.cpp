/*
 * Binds up to two heroes to a prop and moves all three as one group. Begin records a hero's offset
 * and puts him in the carrying state; the pushes gathered during a frame are spent by Carry in
 * LateUpdate. Update turns the displacement into the direction in which OnCharacterEnter hits
 * bystanders. Release runs through DropCharacter, which keeps flags, binds and the other hero's
 * state in step, and ProcessFriendAI steers a computer partner through the same carry.
 */
#include "game/items/devices/CoopItem.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/devtools/StateDump.h"
#include "game/enemies/ringbrawler/CharacterStats_CADDORO.h"
#include "game/heroes/shared/CharacterState_COOPITEM.h"
#include "game/items/devices/DraggableItemCorner.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

void ToIdle(Character* c) {
    if (c && c->stateMachine) c->stateMachine->ChangeState<CharacterState_IDLE>();
}

std::string Name(const eng::Object* o) {
    const auto* c = dynamic_cast<const eng::Component*>(o);
    return c ? c->gameObject()->name() : "null";
}

}  // namespace

// Defined here, where MOVETO_OBJECT is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete it.
CoopItem::CoopItem() = default;
CoopItem::~CoopItem() = default;

eng::Vec3 CoopItem::GetPosition() { return transform()->position(); }

bool CoopItem::IsBound(const Character* character) const {
    return character && std::any_of(_characterBinds.begin(), _characterBinds.end(),
                                    [&](const auto& b) { return b.first.Get() == character; });
}

// Only the two heroes carry it together: an enemy standing in its area would otherwise be offered it and
// be bound into a carry that no hero's release ever ends.
bool CoopItem::CanInteract(Character* character) {
    return character && (character == Quab() || character == Orvanel()) && !IsBound(character);
}

void CoopItem::Begin() {
    InteractiveItem::Begin();
    Character* hero = _interactingCharacter.Get();
    eng::Log::Info("BEGIN COOP INTERACTION " + Name(hero), this);
    StateDump::NoteMilestone("coop interaction: " + Name(hero));
    if (!hero) return;
    hero->SetDirection({1, 0, 0});
    if (hero->interactions) hero->interactions->DropAllItems(1.0f);
    // The shift has to precede AddCharacter, which records the offset from where the hero stands:
    // with the item at x 10 and the hero at 9, he moves to 8.5 and is bound at -1.5.
    if (useQuabOffset && hero == Quab()) hero->transform()->SetPosition(hero->GetPosition() + eng::Vec3{-0.5f, 0, 0});
    AddCharacter(hero);
}

void CoopItem::End() {
    eng::Log::Info("END COOP INTERACTION " + Name(_interactingCharacter.Get()), this);
    // Only the interacting character is forgotten. The bind and the hero's flag stay, so the carry
    // goes on until DropCharacter.
    _interactingCharacter = nullptr;
}

void CoopItem::AddCharacter(Character* character) {
    if (!character) return;
    if (!IsBound(character)) _characterBinds.emplace_back(character, character->GetPosition() - GetPosition());
    if (character == Quab()) _quabAdded = true;
    if (character == Orvanel()) _orvanelAdded = true;
    if (CharacterStateMachine* m = character->stateMachine.Get())
        if (auto* s = m->ChangeState<CharacterState_COOPITEM>()) s->SetItem(this);
}

void CoopItem::DropCharacter(Character* character) {
    std::erase_if(_characterBinds, [&](const auto& b) { return !b.first || b.first.Get() == character; });
    if (character && character == Quab()) _quabAdded = false;
    if (character && character == Orvanel()) _orvanelAdded = false;
    // Skipped while the other hero still holds on. If Quab lets go first, his flag is already
    // clear, so only Orvanel is sent to idle below; the release that follows finds both flags
    // clear and puts the item down.
    if (!_quabAdded && !_orvanelAdded) {
        DropDown();
        EndCharacterInteraction();
    }
    // One hero letting go ends the carry for both; the other's state change comes back through here.
    if (_quabAdded) ToIdle(Quab());
    if (_orvanelAdded) ToIdle(Orvanel());
}

void CoopItem::GrabUp() {
    if (eng::GameObject* body = gfx.Get()) {
        // A lowering still under way would pull the body back to 0 against the lift, so it is
        // killed before the new tween starts.
        _tween.Kill();
        _tween = eng::Tweens::LocalMoveY(body->transform(), 1.1f, 0.3f).SetEase(eng::Ease::OutBounce).SetDelay(0.1f);
    }
    if (eng::GameObject* o = onlyStationary.Get()) o->SetActive(false);
    for (const auto& ref : toggleOnMove)
        if (eng::GameObject* o = ref.Get()) o->SetActive(true);
    AudioManager::PlayEvent("event:/Levels/06_Sportcenter/Backgrounds/PickUpBench", GetPosition());
}

void CoopItem::DropDown() {
    if (eng::GameObject* body = gfx.Get()) {
        _tween.Kill();
        // Captured by value, so the callback does not touch the item itself. It shows the
        // stationary parts only after the half-second drop, when the body is down again.
        eng::Ref<eng::GameObject> stationary = onlyStationary;
        _tween = eng::Tweens::LocalMoveY(body->transform(), 0.0f, 0.5f)
                     .SetEase(eng::Ease::OutBounce)
                     .OnComplete([stationary] {
                         if (eng::GameObject* o = stationary.Get()) o->SetActive(true);
                     });
    }
    for (const auto& ref : toggleOnMove)
        if (eng::GameObject* o = ref.Get()) o->SetActive(false);
    AudioManager::PlayEvent("event:/Levels/06_Sportcenter/Backgrounds/PutDownBench", GetPosition());
}

bool CoopItem::NearBoundHero(const eng::Vec3& point) const {
    return std::any_of(_characterBinds.begin(), _characterBinds.end(), [&](const auto& b) {
        return b.first && (b.first->GetPosition() - point).Length() < kPointTakenDistance;
    });
}

eng::Vec3 CoopItem::GetNearestInteractionPoint(const eng::Vec3& position) {
    const eng::Transform* best = nullptr;
    float bestDist = 0.0f;
    for (const auto& ref : interactionPoints) {
        const eng::Transform* t = ref.Get();
        if (!t || !t->gameObject()->activeInHierarchy() || NearBoundHero(t->position())) continue;
        const float d = (t->position() - position).SqrLength();
        if (!best || d < bestDist) {
            best = t;
            bestDist = d;
        }
    }
    return best ? best->position() : position;
}

// Takes the first free point in list order, not the nearest. With none free it falls back to the
// item itself, so the partner's walk still gets a target.
eng::GameObject* CoopItem::GetFreeInteractionPoint() {
    for (const auto& ref : interactionPoints) {
        eng::Transform* t = ref.Get();
        if (t && t->gameObject()->activeInHierarchy() && !NearBoundHero(t->position())) return t->gameObject();
    }
    return gameObject();
}

void CoopItem::OnCharacterEnter(Character* character) {
    if (_movedVector == eng::Vec3{} || !character || character == Quab() || character == Orvanel()) return;
    // The direction has unit length, so the push is 2.6 long whatever the item's speed: moving
    // right gives (2.6, 0, 0).
    const eng::Vec3 push = _movedVector.Normalized() * kHitPush;
    // Characters with these stats are hit without asking IsIgnorable; others are spared if
    // ignorable. The sounds below play either way.
    if (dynamic_cast<CharacterStats_CADDORO*>(character->stats.Get())) {
        if (character->commander) character->commander->ProcessHit(this, push, DamagerHitType::ENVIRONMENTAL);
    } else if (!character->IsIgnorable()) {
        if (character->commander) character->commander->ProcessHit(this, push, DamagerHitType::HEAVY);
    }
    AudioManager::PlayEvent("event:/Characters/Quab/Actions/Punch", GetPosition());
    AudioManager::PlayEvent("event:/Items/Hits/Wood/Big", GetPosition());
}

void CoopItem::OnTriggerStay(eng::Collider* other) {
    if (colliderMeaning == COLLIDER_MEANING::AREA && _characterBinds.size() < 2) EnterArea(other);
}

// Returns true while the partner walks to a free point or mirrors the human's stick, and false
// when the human is not carrying and on the frame that presses grab.
bool CoopItem::ProcessFriendAI(AIContext& context) {
    Character* partner = context.character();
    Character* human = partner && LevelManager::exists() ? LevelManager::instance()->GetFriend(partner) : nullptr;
    if (!human || !dynamic_cast<CharacterState_COOPITEM*>(human->currentState())) return false;
    if (dynamic_cast<CharacterState_COOPITEM*>(partner->currentState())) {
        // Holding on too: only the mirrored stick, none of the chart's standing orders.
        if (auto* cpu = dynamic_cast<CharacterCommander_CPU*>(context.commander.Get()))
            if (Input_CPU* in = cpu->flowchartInput())
                if (auto* fc = dynamic_cast<AI_FC*>(in->ai())) fc->ClearExecAlwaysNodes();
        // Mirroring lets the pair pass the push threshold: two sticks at 0.8 sum to 1.6 and move
        // the item, two at 0.7 sum to 1.4 and do not.
        if (CharacterState* s = human->currentState()) context.inputState.moveVector = s->inputState().moveVector;
        return true;
    }
    if (!moveTo) {
        moveTo = std::make_unique<MOVETO_OBJECT>();
        moveTo->maxDist = 0.2f;
        moveTo->debugLogEnabled = true;
        // The target is chosen once and kept while moveTo exists; the reset on arrival makes the
        // next walk choose again.
        moveTo->SetObject(GetFreeInteractionPoint());
        if (eng::NavAgent* a = partner->navMeshAgent()) a->SetObstacleAvoidance(eng::ObstacleAvoidance::None);
    }
    moveTo->Exec(context);
    eng::Log::Info(
        "MOVE RESULT = " + std::to_string(moveTo->result()) + " NODE RESULT =" + std::to_string(!moveTo->reached),
        this);
    if (!moveTo->reached) return true;
    context.inputState.grab = InputState::ButtonState::DOWN;
    moveTo.reset();
    if (eng::NavAgent* a = partner->navMeshAgent()) a->SetObstacleAvoidance(eng::ObstacleAvoidance::High);
    return false;
}

// Without this the first Update would take the distance from the initial _lastPosition as
// movement, and an item at rest could hit someone.
void CoopItem::Start() { _lastPosition = GetPosition(); }

void CoopItem::Update() {
    const eng::Vec3 p = GetPosition();
    _movedVector = (p - _lastPosition).Normalized();
    _lastPosition = p;
}

void CoopItem::LateUpdate() {
    if (AreBothCharacterAdded()) Carry();
    // Cleared even when only one hero holds on, or pushes would pile up over frames: a full stick
    // of 1 would reach 2 on the second.
    _pushVector = {};
}

void CoopItem::Carry() {
    const eng::Vec3 start = GetPosition();
    if (onlyXAxis) _pushVector.z = 0.0f;
    // Direction counts as well as strength: two full sticks at right angles sum to about 1.41 and
    // stay under 1.5. A sum of 1.8 at speed 2 moves the item 3.6 units per second.
    if (_pushVector.Length() > kPushThreshold)
        transform()->SetPosition(start + _pushVector * (speed * Game::deltaTime()));
    bool blocked = false;
    const eng::Vec3 direction = _pushVector.Normalized();
    for (const auto& ref : corners) {
        DraggableItemCorner* corner = ref.Get();
        if (!corner || !corner->Raycast(direction)) continue;
        blocked = true;
        eng::Log::Info("STOP " + corner->gameObject()->name(), this);
    }
    const eng::Vec3 at = GetPosition();
    for (const auto& [ref, offset] : _characterBinds) {
        Character* hero = ref.Get();
        if (!hero) continue;
        // Places are rebuilt from the stored offsets, not by adding the step, so rounding does not
        // build up. The height stays the hero's own.
        const eng::Vec3 target = at + offset;
        const eng::Vec3 place{target.x, hero->GetPosition().y, target.z};
        if (!Utils::IsOnNavMesh(place, navMeshDist)) blocked = true;
        if (blocked) break;
        hero->transform()->SetPosition(place);
        if (eng::NavAgent* a = hero->navMeshAgent(); a && a->enabled()) a->Warp(place);
    }
    // A failed test takes back the item's whole step. There is no sliding along an edge: a
    // diagonal push against one leaves the item where it was.
    if (blocked) transform()->SetPosition(start);
}

static const auto kReg = eng::Register<CoopItem, InteractiveItem>("CoopItem")
                             .Field("speed", &CoopItem::speed)
                             .Field("useQuabOffset", &CoopItem::useQuabOffset)
                             .Field("onlyXAxis", &CoopItem::onlyXAxis)
                             .Field("gfx", &CoopItem::gfx)
                             .Field("onlyStationary", &CoopItem::onlyStationary)
                             .Field("toggleOnMove", &CoopItem::toggleOnMove)
                             .Field("navMeshDist", &CoopItem::navMeshDist)
                             .Field("corners", &CoopItem::corners)
                             .Field("marks", &CoopItem::marks);

}  // namespace zot
