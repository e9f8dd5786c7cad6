#include "game/minigames/training/MGTraining_WallModule.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/training/MGTraining_Player.h"

namespace zot {

namespace {
constexpr const char* kLightJump = "event:/Characters/Orvanel/Foley/Jump_Special";
}

void MGTraining_WallModule::EnterModule() {
    MGTraining_TrainingModule::EnterModule();
    difficulty = eng::Random::Int(MIN_DIFFICULTY, MAX_DIFFICULTY + 1);
    MGTraining_Player* p = myPlayer.Get();
    if (!p) return;
    p->PlayAnimation("AllModules_Idle");
    eng::Ref<MGTraining_WallModule> self(this);
    p->SetFrameEventHandler([self](eng::SpriteAnimator* a, const eng::SpriteClip* c, int f) {
        if (self != nullptr) self->HandleAnimationEvent(a, c, f);
    });
    eng::Tweens::MoveX(p->transform(), transform()->position().x - 2.5f, 0.333f);
}

void MGTraining_WallModule::UpdateModule(MGTraining_Player* player, bool isCPU) {
    if (isEnding) return;
    if (!isCPU && player) {
        if (PressedThisFrame("Grab", &InputState::grab)) {
            ++iCurrent;
            if (eng::SpriteAnimator* body = Body(); body && body->currentFrame() >= 4) body->Stop();
            player->PlayAnimation("WallModule_Error");
            if (!player->isHeavy) PlayAtModule(kLightJump);
        }
        if (iCurrent > difficulty) {
            if (!player->isHeavy) PlayAtModule(kLightJump);
            EndModule();
        } else if (!BodyClipIs("WallModule_Load") && !BodyClipIs("WallModule_Error")) {
            player->PlayAnimation("WallModule_Load");
        }
    }
    MGTraining_TrainingModule::UpdateModule(player, isCPU);
}

void MGTraining_WallModule::OnCorrectInput_CPU() {
    MGTraining_Player* p = myPlayer.Get();
    if (!p || isEnding) return;
    ++iCurrent;
    if (!p->isHeavy) PlayAtModule(kLightJump);
    if (iCurrent > difficulty) {
        if (!p->isHeavy) PlayAtModule(kLightJump);
        EndModule();
    } else if (!BodyClipIs("WallModule_Load")) {
        p->PlayAnimation("WallModule_Load");
    }
}

void MGTraining_WallModule::EndModule() {
    if (isEnding) return;
    MGTraining_Player* p = myPlayer.Get();
    if (p) {
        eng::Log::Info(p->gameObject()->name() + " is ending wall section", this);
        eng::Ref<MGTraining_WallModule> self(this);
        p->SetClipCompletedHandler([self](eng::SpriteAnimator* a, const eng::SpriteClip* c) {
            if (self != nullptr) self->SuccessAnimCallback(a, c);
        });
        p->PlayAnimation("WallModule_Success");
    }
    MGTraining_TrainingModule::EndModule();
}

void MGTraining_WallModule::SetDestroy(bool destroyed) {
    ShowBroken(disableOnBrokenList, enableOnBrokenList, destroyed);
}

void MGTraining_WallModule::HandleAnimationEvent(eng::SpriteAnimator* animator, const eng::SpriteClip* clip,
                                                 int frame) {
    if (!clip || frame < 0 || frame >= clip->frameCount()) return;
    const std::string& text = clip->frames[static_cast<std::size_t>(frame)].eventText;
    eng::Log::Info(text, this);
    MGTraining_Player* p = myPlayer.Get();
    if (!p || animator != p->spriteAnimator.Get()) return;
    if (text == "Hit") {
        eng::Tweens::ShakePosition(transform(), 0.1666f, 0.666f, 3, 90.0f, false, true);
        PlayAtModule("event:/Characters/Quab/Actions/Punch");
    } else if (text == "WallJumpTrigger") {
        if (p->isHeavy) {
            eng::Tweens::ShakePosition(transform(), 0.3666f, 0.666f, 3, 90.0f, false, true);
            eng::Tweens::MoveX(p->transform(), p->transform()->position().x + 3.666f, 0.666f)
                .SetDelay(0.12f)
                .SetEase(eng::Ease::Linear);
            SetDestroy(true);
            if (eng::BoxCollider* box = myBox.Get()) box->gameObject()->SetActive(false);
            PlayAtModule("event:/Minigames/Training/ObstacleDestroy");
            PlayAtModule("event:/Characters/Quab/Specials/Scrum");
            if (eng::GameObject* root = pezzettiniRoot.Get()) root->SetActive(true);
            ThrowPieces(pezzettiWobrek, -0.666f, 0.666f, 1.666f, 3.666f, 0.666f, 1.666f, 1.666f, 1.666f);
            ThrowPieces(pezzettiDrisselo, -6.666f, 6.666f, 2.666f, 3.666f, 1.666f, 6.666f, 1.666f, 1.666f);
        } else if (eng::GameObject* wall = shakeOnPunch.Get()) {
            SetSortingOrderUnder(wall->transform()->parent(), 1);
        }
        p->ClearFrameEventHandler();
    }
}

void MGTraining_WallModule::SuccessAnimCallback(eng::SpriteAnimator* animator, const eng::SpriteClip* clip) {
    MGTraining_Player* p = myPlayer.Get();
    if (!p || !clip || clip->name != "WallModule_Success" || animator != p->spriteAnimator.Get()) return;
    if (!p->isHeavy) p->transform()->SetPosition(p->transform()->position() + eng::Vec3(4.666f, 0, 0));
    p->ClearClipCompletedHandler();
    p->PlayAnimation("AllModules_Idle");
}

static const auto kReg = eng::Register<MGTraining_WallModule, MGTraining_TrainingModule>("MGTraining_WallModule")
                             .Field("disableOnBrokenList", &MGTraining_WallModule::disableOnBrokenList)
                             .Field("enableOnBrokenList", &MGTraining_WallModule::enableOnBrokenList)
                             .Field("shakeOnPunch", &MGTraining_WallModule::shakeOnPunch)
                             .Field("pezzettiniRoot", &MGTraining_WallModule::pezzettiniRoot)
                             .Field("pezzettiDrisselo", &MGTraining_WallModule::pezzettiDrisselo)
                             .Field("pezzettiWobrek", &MGTraining_WallModule::pezzettiWobrek);

}  // namespace zot
