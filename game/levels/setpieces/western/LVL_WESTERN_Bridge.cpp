/*
 * Runs the bridge from intact to collapsed to creaking, together with the barrel puzzle beside it.
 * Update polls hero distances and moves the state on from BEGIN to BROKEN, then the BreakBridge
 * routine plays the timed collapse and sets WALKABLE itself, after which Update chooses between
 * the shake and idle clips. The barrel check and the computer hero's steering run in the same
 * Update whatever the bridge's state. Most scene references are tested before use, so a missing
 * one drops its own effect and leaves the rest running.
 */
#include "game/levels/setpieces/western/LVL_WESTERN_Bridge.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/IInput.h"
#include "game/characters/input/InputState.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/items/devices/DraggableItem.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {

namespace {
// Full 3D distance, height included, and strictly less than the radius. A missing hero or area
// counts as not near, so callers can pass either unchecked.
bool Near(const Character* c, const eng::Transform* area) {
    return c && area &&
           eng::Vec3::Distance(c->transform()->position(), area->position()) < LVL_WESTERN_Bridge::kAreaRadius;
}
}  // namespace

// Height is left out, so a barrel resting above or below its mark still counts. Off by 0.3 on both
// x and z gives about 0.42 and passes; off by 0.4 on both gives about 0.57 and fails.
bool LVL_WESTERN_Bridge::BarrelOnMark(const eng::Vec3& barrel, const eng::Vec3& mark) {
    return std::hypot(barrel.x - mark.x, barrel.z - mark.z) < 0.5f;
}

void LVL_WESTERN_Bridge::Update() {
    eng::GameObject* step = climbableBarrel.Get();
    DraggableItem* barrel = draggableBarrel.Get();
    // The inactive step doubles as the once-only guard: MakeBarrelClimbable switches it on, so
    // this condition fails from the next frame.
    if (step && !step->activeSelf() && barrel && ghostBarrel &&
        BarrelOnMark(barrel->transform()->position(), ghostBarrel->transform()->position()))
        MakeBarrelClimbable();

    Character* orvanel = Orvanel();
    Character* quab = Quab();
    switch (_state) {
        case STATE::BEGIN:
            if (Near(orvanel, endArea.Get())) {
                // The state changes before the routine starts, so the next Update cannot start a
                // second collapse while the first is still waiting.
                _state = STATE::BROKEN;
                StartRoutine(BreakBridge());
            }
            break;
        case STATE::WALKABLE:
            if (eng::SpriteAnimator* a = bridgeAnim.Get()) {
                if (Near(orvanel, midArea.Get()) || Near(quab, midArea.Get())) {
                    // Asking for the clip first matters because this runs on every frame a hero
                    // stays near; an unconditional Play would be issued again each time.
                    if (!a->IsPlaying("LVL_Western_BridgeFall_shake")) a->Play("LVL_Western_BridgeFall_shake");
                    PlaySound();
                } else if (!a->IsPlaying("LVL_Western_BridgeFall_idle")) {
                    a->Play("LVL_Western_BridgeFall_idle");
                }
            }
            break;
        // BROKEN does nothing here: the routine owns the bridge until it sets WALKABLE.
        default: break;
    }

    // The same name serves twice, as the logic step that must be current and as the world object
    // to walk towards. Outside that step, or with a human playing him, his input is left alone.
    if (quab && PlayerManager::IsQuabCPU() && LevelLogic::currentLogicItemName == "TR_moveBarrel" && quab->commander &&
        quab->commander->input())
        if (eng::GameObject* mark = eng::World::FindByName("TR_moveBarrel")) {
            InputState& in = quab->commander->input()->state();
            // Normalizing keeps only the direction, so his push does not weaken as he nears the
            // mark. It is worked out anew each frame and so follows him if he is knocked off line.
            in.moveVector = (mark->transform()->position() - quab->transform()->position()).Normalized();
            in.lookVector = {1, 0, 0};
        }
}

// Also registered by name below, so it can run without Update's checks and tests its references
// again. The step is switched on before the early return, so it appears even when there is no
// draggable barrel left.
void LVL_WESTERN_Bridge::MakeBarrelClimbable() {
    // A marker line in the log for whoever follows the puzzle; the barrel in place is no fault.
    eng::Log::Info("--------------------------------------------------");
    SetActive(climbableBarrel, true);
    if (eng::GameObject* ground = climbableBarrelGround.Get()) ground->SetLayer(ZotCONSTS::Get().LAYER_GROUND);
    DraggableItem* barrel = draggableBarrel.Get();
    if (!barrel) return;
    if (ghostBarrel) barrel->transform()->SetPosition(ghostBarrel->transform()->position());
    // The interaction is ended while the draggable still exists; destroying it first would leave
    // nothing to call this on. Destroy is then handed the DraggableItem, not its game object.
    barrel->ForceEndInteraction();
    eng::Destroy(barrel);
}

// The waits add up: first smoke at 1.1 seconds, second at 1.3, third with the stronger shake at
// 1.4, walkable at 2.5. The component may be destroyed during a wait, so self is tested after each
// one before any member is touched.
eng::Routine LVL_WESTERN_Bridge::BreakBridge() {
    eng::Ref<LVL_WESTERN_Bridge> self(this);
    if (eng::SpriteAnimator* a = bridgeAnim.Get()) a->Play();
    if (!soundOnCrash.empty()) AudioManager::PlayEvent(soundOnCrash, transform()->position());
    co_await eng::Seconds(1.1f);
    if (!self) co_return;
    CameraServices::Shake(0.1f, 0.1f);
    PlaySmoke(smokePT0.Get(), "SmokeFloor0");
    PlaySmoke(smokeBig1.Get(), "SmokeFloor1");
    PlaySmoke(smokeHuge1.Get(), "SmokeFloor2");
    PlaySmoke(smokeUp0.Get(), "SmokeFloor3");
    if (BreakableItem* b = endBarrell.Get()) b->Break(eng::Vec3{4, 0, 0});
    co_await eng::Seconds(0.2f);
    if (!self) co_return;
    PlaySmoke(smokePT1.Get(), "SmokeFloor0");
    PlaySmoke(smokePT2.Get(), "SmokeFloor0");
    PlaySmoke(smokeBig0.Get(), "SmokeFloor1");
    PlaySmoke(smokeHuge0.Get(), "SmokeFloor2");
    PlaySmoke(smokeUp1.Get(), "SmokeFloor3");
    co_await eng::Seconds(0.1f);
    if (!self) co_return;
    PlaySmoke(smokePT3.Get(), "SmokeFloor0");
    PlaySmoke(smokeBig2.Get(), "SmokeFloor1");
    CameraServices::Shake(0.2f, 0.85f);
    co_await eng::Seconds(1.1f);
    if (!self) co_return;
    // The intact walkway stays active through the whole collapse and goes only at this last step.
    SetActive(platformArea, false);
    for (auto& p : pieces)
        if (p) p->SetSortingOrder(-1);
    // Set last, because from here Update starts playing the shake and idle clips, which would cut
    // into the collapse clip if the state changed earlier.
    _state = STATE::WALKABLE;
}

// Called on every frame a hero is near the middle. The kept instance stops the creaks from piling
// up: a new one starts only once the last is no longer playing.
void LVL_WESTERN_Bridge::PlaySound() {
    if (soundOnWalk.empty()) return;
    if (_eventInstance.IsValid() && _eventInstance.GetPlaybackState() == eng::AudioPlaybackState::Playing) return;
    _eventInstance = AudioManager::PlayEvent(soundOnWalk, transform()->position());
}

// The object is switched on before its animator is used, as the smoke may be inactive until now.
// Stop followed by Play at time 0 makes a repeated clip start from its beginning.
void LVL_WESTERN_Bridge::PlaySmoke(eng::SpriteAnimator* animator, const char* clip) {
    if (!animator) return;
    animator->gameObject()->SetActive(true);
    animator->Stop();
    animator->Play(clip, 0.0f);
}

using BS = LVL_WESTERN_Bridge::STATE;
// The comma expression drops the registration's result and yields true, giving the static
// something to hold. Statics in one source file initialize in order, so the enum is registered
// before the component.
static const bool kRegEnum =
    (eng::RegisterEnum<BS>("LVL_WESTERN_Bridge.STATE",
                           {{"BEGIN", BS::BEGIN}, {"BROKEN", BS::BROKEN}, {"WALKABLE", BS::WALKABLE}}),
     true);
// The state and the playing sound instance are not registered as fields.
static const auto kReg = eng::Register<LVL_WESTERN_Bridge, eng::Component>("LVL_WESTERN_Bridge")
                             .Field("endArea", &LVL_WESTERN_Bridge::endArea)
                             .Field("midArea", &LVL_WESTERN_Bridge::midArea)
                             .Field("platformArea", &LVL_WESTERN_Bridge::platformArea)
                             .Field("pieces", &LVL_WESTERN_Bridge::pieces)
                             .Field("bridgeAnim", &LVL_WESTERN_Bridge::bridgeAnim)
                             .Field("soundOnWalk", &LVL_WESTERN_Bridge::soundOnWalk)
                             .Field("soundOnCrash", &LVL_WESTERN_Bridge::soundOnCrash)
                             .Field("smokePT0", &LVL_WESTERN_Bridge::smokePT0)
                             .Field("smokePT1", &LVL_WESTERN_Bridge::smokePT1)
                             .Field("smokePT2", &LVL_WESTERN_Bridge::smokePT2)
                             .Field("smokePT3", &LVL_WESTERN_Bridge::smokePT3)
                             .Field("smokeBig0", &LVL_WESTERN_Bridge::smokeBig0)
                             .Field("smokeBig1", &LVL_WESTERN_Bridge::smokeBig1)
                             .Field("smokeBig2", &LVL_WESTERN_Bridge::smokeBig2)
                             .Field("smokeHuge0", &LVL_WESTERN_Bridge::smokeHuge0)
                             .Field("smokeHuge1", &LVL_WESTERN_Bridge::smokeHuge1)
                             .Field("smokeUp0", &LVL_WESTERN_Bridge::smokeUp0)
                             .Field("smokeUp1", &LVL_WESTERN_Bridge::smokeUp1)
                             .Field("endBarrell", &LVL_WESTERN_Bridge::endBarrell)
                             .Field("draggableBarrel", &LVL_WESTERN_Bridge::draggableBarrel)
                             .Field("ghostBarrel", &LVL_WESTERN_Bridge::ghostBarrel)
                             .Field("climbableBarrel", &LVL_WESTERN_Bridge::climbableBarrel)
                             .Field("climbableBarrelGround", &LVL_WESTERN_Bridge::climbableBarrelGround)
                             .Method("MakeBarrelClimbable", &LVL_WESTERN_Bridge::MakeBarrelClimbable);

}  // namespace zot
