/*
 * Plays the jacket scene in two stages, a wait and then the cutscene clip, and returns to idle
 * when the clip ends. DropJacket places the fight's own jacket object where the character stands.
 */
#include "game/bosses/poacher/CharacterState_GETOFFJACKET.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/bosses/poacher/BossFight_BOSS01_POACHER.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

void CharacterState_GETOFFJACKET::Begin() { CharacterState_CUTSCENE::Begin(); }

void CharacterState_GETOFFJACKET::Update() {
    CharacterState_CUTSCENE::Update();
    _waitTime += eng::Time::Delta();
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (_wait) {
        if (_waitTime > WAIT) {
            if (d) {
                d->StopAnimation();
                d->PlayCutsceneAnimation("_cs_getOffJacket");
            }
            _wait = false;
            // The same counter serves both stages, so it restarts here and JACKET_FALLS_AFTER is
            // measured from the start of the clip.
            _waitTime = 0.0f;
        }
        return;
    }
    if (_waitTime > JACKET_FALLS_AFTER && !_jacketFallen) DropJacket();
    if (!d || !d->IsCutsceneAnimationIsPlaying("_cs_getOffJacket")) {
        // A clip that ends early, or a missing drawer, still drops the jacket before the state is
        // left.
        if (!_jacketFallen) DropJacket();
        ChangeState<CharacterState_IDLE>();
    }
}

void CharacterState_GETOFFJACKET::DropJacket() {
    // Set before the lookups, so a missing jacket or character is not tried again every frame.
    _jacketFallen = true;
    BossFight_BOSS01_POACHER* f = BossFight_BOSS01_POACHER::instance.Get();
    eng::GameObject* j = f ? f->jacket.Get() : nullptr;
    Character* c = character();
    if (!j || !c) return;
    j->transform()->SetPosition(c->GetPosition());
    j->transform()->SetLocalScale({c->direction().x >= 0.0f ? 1.0f : -1.0f, 1.0f, 1.0f});
    j->SetActive(true);
}

static const auto kReg =
    eng::Register<CharacterState_GETOFFJACKET, CharacterState_CUTSCENE>("CharacterState_GETOFFJACKET");

}  // namespace zot
