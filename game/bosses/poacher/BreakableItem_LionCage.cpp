/*
 * Turns a run of blows into an open cage and a staged exit. ApplyDamage raises the door and Update
 * lets it sink, so the door's local y decides when a blow calls Open. Open shuts the cage off at
 * once and hands the slow part to ExitCR, which hides the lion, waits for the exit clip, then
 * shows the lion at the exit point and puts it in its roaring state.
 */
#include "game/bosses/poacher/BreakableItem_LionCage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/ai/AIArea.h"
#include "game/bosses/fight/BossFightPhase.h"
#include "game/bosses/poacher/CharacterState_ROAR_LION.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {

void BreakableItem_LionCage::Initialize() { BreakableItem::Initialize(); }

void BreakableItem_LionCage::Update() {
    eng::Transform* door = doorRoot.Get();
    if (!door) return;
    const eng::Vec3 p = door->localPosition();
    // The loss is a share of the current height, so the door drops fast when high and slows near
    // zero: at 3.0 it sinks about 1.4 units per second, at 0.5 about 0.23. The clamp keeps a frame
    // longer than about 2.1 seconds from carrying it past zero.
    door->SetLocalPosition({p.x, p.y - p.y * std::clamp(eng::Time::Delta() * DOOR_SINK_RATE, 0.0f, 1.0f), p.z});
}

void BreakableItem_LionCage::ApplyDamage(float /*damage*/, const eng::Vec3& pushVector, Character* character) {
    if ((character && character->faction == Character::Faction::EVIL) || !enabled()) return;
    if (eng::Transform* door = doorRoot.Get()) {
        // The height is tested before the step is added, so the blow that lifts the door to the
        // limit does not open it. Leaving the sinking aside, a door at 0 reaches 3.5 with the
        // seventh blow and the eighth opens it.
        if (door->localPosition().y < DOOR_OPEN_HEIGHT) {
            eng::Tweens::LocalMoveY(door, door->localPosition().y + DOOR_STEP, 0.2f)
                .SetOwner(eng::Ref<eng::Object>(door));
        } else {
            Open();
        }
    }
    // The shake, dust and knock of a hit, but never a lost point: the cage only ever opens.
    BreakableItem::ApplyDamage(0.0f, pushVector, character);
}

void BreakableItem_LionCage::ShowIn(PlayerView& view) {
    ShowTheArrow(view, hudArrow.Get());
    if (!_opened) ShowToStrike(view, *this);
}

void BreakableItem_LionCage::Open() {
    _opened = true;
    Character* l = lion.Get();
    if (l) l->ToggleNavMeshAgent(true);
    // The routine gets a Ref instead of a bare this, so that after its waits it can find out
    // whether the cage still exists.
    if (eng::Component* host = Game::RoutineHost(this))
        host->StartRoutine(ExitCR(eng::Ref<BreakableItem_LionCage>(this)));
    // From here on ApplyDamage returns at its enabled() test, so further blows cannot start a
    // second exit.
    SetEnabled(false);
    SetActive(hudArrow, false);
    if (eng::Collider* c = _collider.Get()) eng::Destroy(c);
    if (l) l->transform()->SetParent(transform()->parent());
    if (AIArea* area = aiArea.Get()) area->gameObject()->SetActive(false);
}

eng::Routine BreakableItem_LionCage::ExitCR(eng::Ref<BreakableItem_LionCage> self) {
    if (!self) co_return;
    if (eng::SpriteAnimator* a = self->exitAnimation.Get()) {
        a->gameObject()->SetActive(true);
        // The lion's own library serves the exit: its "exit" clip, else whatever the animator starts with.
        if (a->GetClipByName(EXIT_CLIP)) a->Play(EXIT_CLIP);
        else a->PlayOnce();
    }
    if (Character* l = self->lion.Get()) l->gameObject()->SetActive(false);
    co_await eng::NextFrame;
    co_await eng::NextFrame;
    if (!self) co_return;
    if (eng::Transform* f = self->front.Get()) f->SetLocalPosition({0.14f, 0.72f, 0.22f});
    if (eng::Transform* r = self->rail.Get()) {
        r->SetLocalRotation(eng::Quat::Euler(0.0f, -3.787f, 0.0f));
        r->SetLocalPosition({2.75f, -0.27f, -0.04f});
    }
    while (self && self->exitAnimation && self->exitAnimation->isPlaying()) co_await eng::NextFrame;
    if (!self) co_return;
    // Looked up again because the lion may have gone during the waits. It is moved while still
    // inactive, so it does not show at its old place, and the roar starts only once it is active.
    Character* l = self->lion.Get();
    if (l) {
        if (eng::Transform* p = self->exitPoint.Get()) BossFightPhase::SetCharacterPosition(l, p->position());
        l->gameObject()->SetActive(true);
    }
    if (self->hideExitAnimationOnEnd) SetActive(self->exitAnimation, false);
    if (l && l->stateMachine) l->stateMachine->ChangeState<CharacterState_ROAR_LION>();
}

static const auto kReg = eng::Register<BreakableItem_LionCage, BreakableItem>("BreakableItem_LionCage")
                             .Field("lion", &BreakableItem_LionCage::lion)
                             .Field("doorRoot", &BreakableItem_LionCage::doorRoot)
                             .Field("rail", &BreakableItem_LionCage::rail)
                             .Field("front", &BreakableItem_LionCage::front)
                             .Field("exitAnimation", &BreakableItem_LionCage::exitAnimation)
                             .Field("hideExitAnimationOnEnd", &BreakableItem_LionCage::hideExitAnimationOnEnd)
                             .Field("exitPoint", &BreakableItem_LionCage::exitPoint)
                             .Field("aiArea", &BreakableItem_LionCage::aiArea)
                             .Field("hudArrow", &BreakableItem_LionCage::hudArrow)
                             .Method("Open", &BreakableItem_LionCage::Open);

}  // namespace zot
