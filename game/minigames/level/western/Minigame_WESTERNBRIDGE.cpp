/*
 * Runs the crossing of the western bridge, where a barrel has to be dragged into place and then
 * climbed to reach the far side. Enter hides the HUD, switches the director's rules off and gives
 * computer-played heroes their bridge AI; Update waits for the agile hero to pass the far bank,
 * and OnSuccess puts things back. The two AI nodes are state machines that write into the input
 * state of their context. They meet only through the minigame: the heavy hero drags until
 * BarrelInPlace holds, and the same test releases the agile hero from his wait. Enter has to come
 * first, since it sets the instance the nodes look up.
 */
#include "game/minigames/level/western/Minigame_WESTERNBRIDGE.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/characters/states/movement/CharacterState_CLIMB_H.h"
#include "game/combat/Director.h"
#include "game/core/Utils.h"
#include "game/items/devices/DraggableItem.h"
#include "game/items/devices/JumpableElement.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/setpieces/western/LVL_WESTERN_Bridge.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/MobileInputManager.h"

namespace zot {

namespace {
using BS = InputState::ButtonState;

void ShowMobileInput() {
    if (MobileInputManager* m = MobileInputManager::instance()) {
        m->ShowVirtualPad();
        m->ShowMultiTouchButtons();
    }
}
}  // namespace

// ---- the minigame ----

bool Minigame_WESTERNBRIDGE::BarrelInPlace() const {
    // The test uses the local position, so it is relative to the barrel's parent. With no barrel
    // the answer is false, which is why the agile hero's wait has a second condition for that
    // case.
    const DraggableItem* b = draggableItem.Get();
    return b && InPlace(b->transform()->localPosition());
}

void Minigame_WESTERNBRIDGE::Enter() {
    instance_ = this;
    if (HUDManager* hud = HUDManager::instance()) hud->Hide();
    if (Director::exists()) Director::instance()->ToggleRules(false);
    if (LevelManager::exists()) {
        _quab = LevelManager::instance()->quab;
        _orvanel = LevelManager::instance()->orvanel;
    }
    // Covers the player mode as it stands on entry; the subscription below covers later changes.
    SyncAIs();
    // A token of 0 means not subscribed, so entering again does not add a second handler.
    if (PlayerManager::gameInstanceExists() && _playersChangedToken == 0) {
        eng::Ref<Minigame_WESTERNBRIDGE> self(this);
        _playersChangedToken = PlayerManager::gameInstance()->OnChanged.Add([self](PlayerManager::MODE m) {
            if (self) self->hOnPlayersChanged(static_cast<int>(m));
        });
    }
    LMinigame::Enter();
}

void Minigame_WESTERNBRIDGE::SyncAIs() {
    InitAI(_quab.Get());
    InitAI(_orvanel.Get());
}

void Minigame_WESTERNBRIDGE::InitAI(Character* c) {
    // A hero played by a human keeps the commander as it is; only computer-played ones get a
    // bridge AI.
    if (!c || !c->commander || IsHuman(c)) return;
    c->commander->PlugAI(c == _orvanel.Get() ? "Player/MG_WesternBridgeAI_Orvanel" : "Player/MG_WesternBridgeAI_Quab");
}

void Minigame_WESTERNBRIDGE::hOnPlayersChanged(int) { SyncAIs(); }

void Minigame_WESTERNBRIDGE::Update() {
    if (!_entered || _succeeded) return;
    // Only the agile hero's x decides the finish; the heavy hero may still be on the near side.
    // The flag is set before OnSuccess, so later frames with x still past the limit do not finish
    // twice.
    if (Character* o = _orvanel.Get(); o && o->transform()->localPosition().x > kFarBankX) {
        _succeeded = true;
        OnSuccess();
    }
}

void Minigame_WESTERNBRIDGE::OnSuccess() {
    if (HUDManager* hud = HUDManager::instance()) hud->Show();
    if (Director::exists()) Director::instance()->ToggleRules(true);
    if (PlayerManager::gameInstanceExists()) {
        // Unsubscribed before the main AI is plugged in, so that a later change of player mode
        // cannot bring the bridge AI back through SyncAIs.
        if (_playersChangedToken != 0) PlayerManager::gameInstance()->OnChanged.Remove(_playersChangedToken);
        _playersChangedToken = 0;
        if (PlayerManager::IsQuabCPU() && _quab && _quab->commander) _quab->commander->PlugAI("Player/Main");
        if (PlayerManager::IsOrvanelCPU() && _orvanel && _orvanel->commander)
            _orvanel->commander->PlugAI("Player/Main");
    }
    LMinigame::OnSuccess();
}

void Minigame_WESTERNBRIDGE::OnDestroy() {
    // Cleared only if it still points here: when another instance has entered since, its
    // registration must survive this one's destruction.
    if (instance_.Get() == this) instance_ = nullptr;
}

// ---- the heavy hero's node ----

MG_QUAB_WESTERNBRIDGE::MG_QUAB_WESTERNBRIDGE() = default;
MG_QUAB_WESTERNBRIDGE::~MG_QUAB_WESTERNBRIDGE() = default;

void MG_QUAB_WESTERNBRIDGE::Initialize() {
    _moveToBARREL = std::make_unique<MOVETO_OBJECT>();
    _moveToBARREL->maxDist = 0.1f;
    _moveToTARGETwithBARREL = std::make_unique<MOVETO_OBJECT>();
    // The drag keeps this tight 0.1, while the approach to the barrel is widened to 0.6 in Do.
    _moveToTARGETwithBARREL->maxDist = 0.1f;
    ShowMobileInput();
}

// The usual path is MOVE_TO_BARREL, DRAG_BARREL, IDLE. IDLE leads back to DRAG_BARREL when the
// barrel is free but not in place. State changes follow what the barrel reports, not the buttons
// pressed, so a press that has no effect is simply repeated on the next call.
void MG_QUAB_WESTERNBRIDGE::Do() {
    Minigame_WESTERNBRIDGE* mg = Minigame_WESTERNBRIDGE::instance();
    AIContext* ctx = context();
    Character* c = character();
    if (!mg || !ctx || !c || !_moveToBARREL) return;
    InputState& pad = ctx->inputState;
    DraggableItem* barrel = mg->draggableItem.Get();
    switch (_state) {
        case QUAB_AI_STATE::MOVE_TO_BARREL:
            if (!barrel) return;
            _moveToBARREL->objectName = "DRAGGABLE_BARREL_AI_TAKE_TARGET";
            _moveToBARREL->maxDist = 0.6f;
            _moveToBARREL->Exec(*ctx);
            if (_moveToBARREL->result()) {
                Utils::SetAIDirection(*ctx, {1, 0, 0});
                pad.attack0 = BS::DOWN;
            }
            if (barrel->IsInteracting()) {
                ShowMobileInput();
                _state = QUAB_AI_STATE::DRAG_BARREL;
            }
            break;
        case QUAB_AI_STATE::DRAG_BARREL: {
            _moveToTARGETwithBARREL->objectName = "DRAGGABLE_BARREL_AI_PUT_TARGET";
            _moveToTARGETwithBARREL->Exec(*ctx);
            if (eng::GameObject* put = eng::World::FindByName("DRAGGABLE_BARREL_AI_PUT_TARGET")) {
                // Written after Exec, so this straight heading to the put target is the one that
                // stands. It is normalized, so the push is equally strong at any distance.
                const eng::Vec3 v = (put->transform()->position() - c->transform()->position()).Normalized();
                pad.moveVector = v;
                pad.lookVector = v;
            }
            if (mg->BarrelInPlace()) {
                Utils::SetAIDirection(*ctx, {1, 0, 0});
                pad.grab = BS::UP;
            }
            // Reached by the release above, but also by any other end of the drag or by the loss
            // of the barrel.
            if (!barrel || !barrel->IsInteracting()) {
                ShowMobileInput();
                _state = QUAB_AI_STATE::IDLE;
                // Moves the barrel exactly onto the ghost's position, however the drag ended.
                if (auto* bridge = eng::World::FindFirst<LVL_WESTERN_Bridge>())
                    if (bridge->draggableBarrel && bridge->ghostBarrel)
                        bridge->draggableBarrel->transform()->SetPosition(bridge->ghostBarrel->transform()->position());
            }
            break;
        }
        case QUAB_AI_STATE::IDLE:
            ShowMobileInput();
            // Nothing is left to do once the barrel is in place or gone. Otherwise the hero is put
            // straight at the barrel's first interaction point, without walking, and forced into
            // the interact state; this repeats on each call until the barrel reports the
            // interaction.
            if (!barrel || mg->BarrelInPlace()) return;
            if (!barrel->interactionPoints.empty() && barrel->interactionPoints[0])
                c->transform()->SetPosition(barrel->interactionPoints[0]->position());
            Utils::SetAIDirection(*ctx, {1, 0, 0});
            pad.grab = BS::DOWN;
            if (c->stateMachine)
                if (auto* s = c->stateMachine->ChangeState<CharacterState_INTERACT>()) s->SetInteractiveItem(barrel);
            if (barrel->IsInteracting()) _state = QUAB_AI_STATE::DRAG_BARREL;
            break;
    }
}

// ---- the agile hero's node ----

MG_ORVANEL_WESTERNBRIDGE::MG_ORVANEL_WESTERNBRIDGE() = default;
MG_ORVANEL_WESTERNBRIDGE::~MG_ORVANEL_WESTERNBRIDGE() = default;

void MG_ORVANEL_WESTERNBRIDGE::Initialize() {
    _moveToBARREL = std::make_unique<MOVETO_OBJECT>();
    _moveToBARREL->maxDist = 0.1f;
}

void MG_ORVANEL_WESTERNBRIDGE::Do() {
    ShowMobileInput();
    Minigame_WESTERNBRIDGE* mg = Minigame_WESTERNBRIDGE::instance();
    AIContext* ctx = context();
    Character* c = character();
    if (!mg || !ctx || !c || !_moveToBARREL) return;
    InputState& pad = ctx->inputState;
    // Null unless the hero is in the climb state at this moment; the later cases rely on that
    // test.
    auto* climbing = dynamic_cast<CharacterState_CLIMB*>(c->currentState());
    switch (_state) {
        case ORVANEL_AI_STATE::WAIT_BARREL:
            if (mg->BarrelInPlace()) {
                // Not null here, because BarrelInPlace is false without a barrel.
                DraggableItem* barrel = mg->draggableItem.Get();
                SetActive(barrel->disableObjectOnDrag, true);
                // Ends the drag from this side, without waiting for the heavy hero to let go. The
                // item and its collider are then switched off before the barrel is set at its
                // fixed local spot.
                barrel->ForceEndInteraction();
                barrel->SetEnabled(false);
                if (auto* col = barrel->gameObject()->GetComponent<eng::Collider>()) col->SetEnabled(false);
                barrel->transform()->SetLocalPosition({3.45f, 0, -0.9f});
                _state = ORVANEL_AI_STATE::MOVE_TO_BARREL;
            } else if (!mg->draggableItem && mg->climbableBarrel &&
                       mg->climbableBarrel->gameObject()->activeInHierarchy()) {
                // The bridge took the barrel over as a step before this frame's look: it is in place.
                _state = ORVANEL_AI_STATE::MOVE_TO_BARREL;
            }
            break;
        case ORVANEL_AI_STATE::MOVE_TO_BARREL:
            _moveToBARREL->objectName = "DRAGGABLE_BARREL_IP_SX";
            _moveToBARREL->climbable = mg->climbableBarrel;
            _moveToBARREL->Exec(*ctx);
            if (_moveToBARREL->result()) {
                Utils::SetAIDirection(*ctx, {1, 0, 0});
                pad.grab = BS::DOWN;
            }
            // World height tells that he is up on the barrel: at 1.9 he keeps trying, at 2.0 he
            // goes on to the jump.
            if (c->transform()->position().y >= 2.0f) _state = ORVANEL_AI_STATE::JUMP_OVER_BARREL;
            break;
        case ORVANEL_AI_STATE::JUMP_OVER_BARREL:
            // Pushes right and presses grab on each call until the climb is of type ClimbTypeH.
            pad.moveVector = {1, 0, 0};
            pad.lookVector = {1, 0, 0};
            pad.grab = BS::DOWN;
            if (climbing && dynamic_cast<CharacterState_CLIMB::ClimbTypeH*>(climbing->climb()))
                _state = ORVANEL_AI_STATE::CLIMB;
            break;
        case ORVANEL_AI_STATE::CLIMB:
            if (climbing) {
                pad.grab = BS::PRESSING;
                // Elements held before local x 40 are kept from dropping him; from 40 on, each
                // element's own setting is left alone.
                if (c->transform()->localPosition().x < 40.0f)
                    if (ClimbableElement* e = climbing->_climbableElement.Get()) e->canFall = false;
                if (auto* h = dynamic_cast<CharacterState_CLIMB::ClimbTypeH*>(climbing->climb())) {
                    // The push follows the swing: a swingDir of -1 turns it into (-1, 0, 0), so he
                    // pushes left on the way back.
                    pad.moveVector = eng::Vec3{1, 0, 0} * h->swingDir();
                    pad.lookVector = pad.moveVector;
                }
            }
            // Tested even when he is no longer climbing, so letting go beyond 53 still leads to
            // FALL.
            if (c->transform()->localPosition().x > 53.0f) _state = ORVANEL_AI_STATE::FALL;
            break;
        // Keeps pushing right and towards negative z; the node stays in this state while Update
        // watches for the far bank.
        case ORVANEL_AI_STATE::FALL: pad.moveVector = eng::Vec3{1, 0, -1}; break;
        case ORVANEL_AI_STATE::END: break;
    }
}

using QS = MG_QUAB_WESTERNBRIDGE::QUAB_AI_STATE;
using OS = MG_ORVANEL_WESTERNBRIDGE::ORVANEL_AI_STATE;
// The comma expression runs both registrations during static initialization and yields true, which
// gives the constant its value.
static const bool kRegEnums =
    (eng::RegisterEnum<QS>(
         "MG_QUAB_WESTERNBRIDGE.QUAB_AI_STATE",
         {{"MOVE_TO_BARREL", QS::MOVE_TO_BARREL}, {"DRAG_BARREL", QS::DRAG_BARREL}, {"IDLE", QS::IDLE}}),
     eng::RegisterEnum<OS>("MG_ORVANEL_WESTERNBRIDGE.ORVANEL_AI_STATE", {{"WAIT_BARREL", OS::WAIT_BARREL},
                                                                         {"MOVE_TO_BARREL", OS::MOVE_TO_BARREL},
                                                                         {"JUMP_OVER_BARREL", OS::JUMP_OVER_BARREL},
                                                                         {"CLIMB", OS::CLIMB},
                                                                         {"FALL", OS::FALL},
                                                                         {"END", OS::END}}),
     true);
static const auto kReg = eng::Register<Minigame_WESTERNBRIDGE, LMinigame>("Minigame_WESTERNBRIDGE")
                             .Field("draggableItem", &Minigame_WESTERNBRIDGE::draggableItem)
                             .Field("climbableBarrel", &Minigame_WESTERNBRIDGE::climbableBarrel);
static const auto kRegQuab = eng::Register<MG_QUAB_WESTERNBRIDGE, ZFC::YesNo>("MG_QUAB_WESTERNBRIDGE");
static const auto kRegOrvanel = eng::Register<MG_ORVANEL_WESTERNBRIDGE, ZFC::YesNo>("MG_ORVANEL_WESTERNBRIDGE");

}  // namespace zot
