/*
 * Drives a racer through an obstacle that takes a number of inputs to pass. EnterModule brings the
 * racer up to it and listens for animation frame events. Inputs are counted in iCurrent, by
 * UpdateModule for a human and by OnCorrectInput_CPU for a CPU, until EndModule starts the success
 * clip. From then on the animation leads: a frame event breaks the obstacle or moves the racer
 * over it, and the end of the clip returns the racer to idle.
 */
#include "game/minigames/training/MGTraining_ObstacleModule.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/training/MGTraining_Player.h"

namespace zot {

void MGTraining_ObstacleModule::EnterModule() {
    MGTraining_TrainingModule::EnterModule();
    MGTraining_Player* p = myPlayer.Get();
    if (!p) return;
    if (p->spriteAnimator.Get()) {
        p->PlayAnimation("AllModules_Idle");
        // The handler is stored on the racer and may outlast this module, so it holds a reference
        // that is tested before use.
        eng::Ref<MGTraining_ObstacleModule> self(this);
        p->SetFrameEventHandler([self](eng::SpriteAnimator* a, const eng::SpriteClip* c, int f) {
            if (self != nullptr) self->HandleAnimationEvent(a, c, f);
        });
    }
    // The racer stops 2.5 units short of the module: with the module at x 10 it slides to 7.5.
    eng::Tweens::MoveX(p->transform(), transform()->position().x - 2.5f, 0.333f);
}

void MGTraining_ObstacleModule::UpdateModule(MGTraining_Player* player, bool isCPU) {
    if (isEnding) return;
    if (!isCPU && player) {
        if (PressedThisFrame("Block", &InputState::block)) {
            ++iCurrent;
            if (eng::SpriteAnimator* body = Body(); body && body->currentFrame() > 3) body->Stop();
            player->PlayAnimation("ObstacleModule_Error");
        }
        // The count must exceed difficulty, so a difficulty of 5 takes six presses.
        if (iCurrent > difficulty) {
            if (!player->isHeavy) PlayAtModule("event:/Characters/Orvanel/Foley/Jump_Lateral");
            // The load clip starts only when neither it nor the error clip is on the body. Without
            // this test it would be started again each frame and would cut off the clip a press
            // has just begun.
            EndModule();
        } else if (!BodyClipIs("ObstacleModule_Load") && !BodyClipIs("ObstacleModule_Error")) {
            player->PlayAnimation("ObstacleModule_Load");
        }
    }
    MGTraining_TrainingModule::UpdateModule(player, isCPU);
}

// Applies the same counting rule as the human path, one step per call. Calls that arrive once the
// module is ending are ignored, so a late input cannot finish it twice.
void MGTraining_ObstacleModule::OnCorrectInput_CPU() {
    MGTraining_Player* p = myPlayer.Get();
    if (!p || isEnding) return;
    ++iCurrent;
    if (iCurrent > difficulty) {
        if (p->isHeavy) {
            if (eng::BoxCollider* box = myBox.Get()) box->gameObject()->SetActive(false);
        } else {
            PlayAtModule("event:/Characters/Orvanel/Foley/Jump_Special");
        }
        EndModule();
    } else if (!BodyClipIs("ObstacleModule_Load")) {
        p->PlayAnimation("ObstacleModule_Load");
    }
}

void MGTraining_ObstacleModule::EndModule() {
    if (isEnding) return;
    if (MGTraining_Player* p = myPlayer.Get()) {
        eng::Log::Info(p->gameObject()->name() + " is ending wall section", this);
        if (p->spriteAnimator.Get()) {
            eng::Ref<MGTraining_ObstacleModule> self(this);
            // The handler is set before the success clip starts, so the end of that clip cannot be
            // missed.
            p->SetClipCompletedHandler([self](eng::SpriteAnimator* a, const eng::SpriteClip* c) {
                if (self != nullptr) self->AnimCompletedCallback(a, c);
            });
            p->PlayAnimation("ObstacleModule_Success");
        }
    }
    MGTraining_TrainingModule::EndModule();
}

void MGTraining_ObstacleModule::SetDestroy(bool destroyed) {
    ShowBroken(disableOnBrokenList, enableOnBrokenList, destroyed);
}

void MGTraining_ObstacleModule::HandleAnimationEvent(eng::SpriteAnimator* animator, const eng::SpriteClip* clip,
                                                     int frame) {
    // The frame number is checked against the clip before it is used as an index.
    if (!clip || frame < 0 || frame >= clip->frameCount()) return;
    const std::string& text = clip->frames[static_cast<std::size_t>(frame)].eventText;
    eng::Log::Info(text, this);
    MGTraining_Player* p = myPlayer.Get();
    if (!p || animator != p->spriteAnimator.Get()) return;
    if (text == "PunchFx" || text == "Hit") {
        if (eng::GameObject* o = obstacleSorting.Get())
            eng::Tweens::ShakePosition(o->transform(), 0.3666f, 0.3666f, 3, 90.0f, false, true);
        PlayAtModule("event:/Characters/Quab/Actions/Punch");
    } else if (text == "ObstacleJumpTrigger") {
        // Both kinds of racer end up 2.999 units further on. A heavy one breaks the obstacle and
        // glides the whole way in one tween, while the others move 0.333 here and the remaining
        // 2.666 when the clip completes in AnimCompletedCallback.
        if (p->isHeavy) {
            SetDestroy(true);
            PlayAtModule("event:/Characters/Quab/Actions/Punch");
            eng::Tweens::MoveX(p->transform(), p->transform()->position().x + 2.999f, 0.5666f)
                .SetDelay(0.12f)
                .SetEase(eng::Ease::Linear);
            if (eng::GameObject* root = pezzettiniRoot.Get()) root->SetActive(true);
            ThrowPieces(pezzettiWobrek, -0.666f, 0.666f, 1.666f, 3.666f, 0.666f, 1.666f, 1.666f, 1.666f);
            ThrowPieces(pezzettiDrisselo, -6.666f, 6.666f, 2.666f, 3.666f, 1.666f, 6.666f, 1.666f, 1.666f);
            PlayAtModule("event:/Minigames/Training/ObstacleDestroy");
        } else {
            p->transform()->SetPosition(p->transform()->position() + eng::Vec3(0.333f, 0, 0));
            if (eng::GameObject* o = obstacleSorting.Get()) SetSortingOrderUnder(o->transform(), 2);
        }
        // The trigger is the last event this module needs. Dropping the handler keeps a repeated
        // trigger from moving the racer or throwing the pieces again.
        p->ClearFrameEventHandler();
    }
}

void MGTraining_ObstacleModule::AnimCompletedCallback(eng::SpriteAnimator* animator, const eng::SpriteClip* clip) {
    MGTraining_Player* p = myPlayer.Get();
    // The racer's animator can report other clips too, and only the success clip may move the
    // racer on.
    if (!p || !clip || clip->name != "ObstacleModule_Success" || animator != p->spriteAnimator.Get()) return;
    if (!p->isHeavy) p->transform()->SetPosition(p->transform()->position() + eng::Vec3(2.666f, 0, 0));
    // The handler goes before the idle clip starts, so the step forward is made once.
    p->ClearClipCompletedHandler();
    p->PlayAnimation("AllModules_Idle");
}

static const auto kReg =
    eng::Register<MGTraining_ObstacleModule, MGTraining_TrainingModule>("MGTraining_ObstacleModule")
        .Field("difficulty", &MGTraining_ObstacleModule::difficulty)
        .Field("disableOnBrokenList", &MGTraining_ObstacleModule::disableOnBrokenList)
        .Field("enableOnBrokenList", &MGTraining_ObstacleModule::enableOnBrokenList)
        .Field("obstacleSorting", &MGTraining_ObstacleModule::obstacleSorting)
        .Field("pezzettiniRoot", &MGTraining_ObstacleModule::pezzettiniRoot)
        .Field("pezzettiDrisselo", &MGTraining_ObstacleModule::pezzettiDrisselo)
        .Field("pezzettiWobrek", &MGTraining_ObstacleModule::pezzettiWobrek);

}  // namespace zot
