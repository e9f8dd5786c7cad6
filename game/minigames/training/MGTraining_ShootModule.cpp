#include "game/minigames/training/MGTraining_ShootModule.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/core/platform/Achievements.h"
#include "game/minigames/training/MGTraining_Player.h"

namespace zot {

using SS = MGTraining_ShootModule::MGTraining_ShootModuleState;

bool MGTraining_ShootModule::CanFire() const { return eng::Time::Now() - _fireTime > _fireFrequency; }

void MGTraining_ShootModule::EnterModule() {
    MGTraining_TrainingModule::EnterModule();
    targetAnimators = {targetGrabAnimator, targetBlockAnimator, targetAttack0Animator};
    Invoke("SpawnTargets", 0.666f);
    MGTraining_Player* p = myPlayer.Get();
    if (p && p->spriteAnimator.Get()) {
        p->PlayAnimation("ShootModule_PickWeapon");
        eng::Ref<MGTraining_ShootModule> self(this);
        p->SetFrameEventHandler([self](eng::SpriteAnimator* a, const eng::SpriteClip* c, int f) {
            if (self != nullptr) self->HandleAnimationEvent(a, c, f);
        });
    }
}

void MGTraining_ShootModule::HandleAnimationEvent(eng::SpriteAnimator* /*animator*/, const eng::SpriteClip* clip,
                                                  int frame) {
    if (!clip || frame < 0 || frame >= clip->frameCount()) return;
    const eng::ClipFrame& f = clip->frames[static_cast<std::size_t>(frame)];
    eng::Log::Info(f.eventText, this);
    if (f.eventText != "ShowGun") return;
    if (eng::ToolkitSprite* gun = gunSprite.Get()) gun->SetEnabled(f.eventInt != 0);
    if (MGTraining_Player* p = myPlayer.Get()) p->ClearFrameEventHandler();
}

void MGTraining_ShootModule::PlayTarget(int i, const std::string& state) {
    if (eng::SpriteAnimator* a = targetAnimators[static_cast<std::size_t>(i)].Get()) a->Play(state);
}

void MGTraining_ShootModule::SpawnTargets() {
    isTargetsEvil = {true, true, true};
    isTargetDestroyed = {false, false, false};
    isTargetsEvil[static_cast<std::size_t>(eng::Random::Int(0, 3))] = false;
    for (int i = 0; i < 3; ++i)
        PlayTarget(i, isTargetsEvil[static_cast<std::size_t>(i)] ? animState_banditUp : animState_ladyUp);
    PlayAtModule("event:/Minigames/Training/CardboarUp");
    Invoke("OnSpawnTargetEnd", 0.666f);
}

void MGTraining_ShootModule::OnSpawnTargetEnd() { shootPhase = SS::SHOOT; }

void MGTraining_ShootModule::HideTargets() {
    for (int i = 0; i < 3; ++i)
        if (!isTargetDestroyed[static_cast<std::size_t>(i)])
            PlayTarget(i, isTargetsEvil[static_cast<std::size_t>(i)] ? animState_banditDown : animState_ladyDown);
    PlayAtModule("event:/Minigames/Training/CardboarDown");
}

bool MGTraining_ShootModule::AllBadGuysDown() const {
    for (std::size_t i = 0; i < 3; ++i)
        if (isTargetsEvil[i] && !isTargetDestroyed[i]) return false;
    return true;
}

void MGTraining_ShootModule::WaveCleared() {
    ++iCurrent;
    if (iCurrent > difficulty) EndModule();
    else StartRoutine(ReloadTargets_CR());
}

void MGTraining_ShootModule::UpdateModule(MGTraining_Player* player, bool isCPU) {
    if (isEnding) return;
    if (!isCPU && player && CanFire() && shootPhase == SS::SHOOT) {
        int target = -1;
        const char* action = nullptr;
        if (PressedThisFrame("Block", &InputState::block)) target = 1, action = "Block";
        else if (PressedThisFrame("Grab", &InputState::grab)) target = 0, action = "Grab";
        else if (PressedThisFrame("Attack0", &InputState::attack0)) target = 2, action = "Attack0";
        if (target >= 0) {
            PlayAtModule("event:/Minigames/Training/CardboarDHit");
            if (player->spriteAnimator.Get()) player->PlayAnimation("ShootModule_Shot");
            PlayTarget(target, animState_allDown);
            UpdateDestryTarget(target, player);
            _fireTime = eng::Time::Now();
            if (std::string_view(action) == "Grab") PlayAtModule("event:/Minigames/Training/Shots");
            else AudioManager::PlayOneShot("event:/Minigames/Training/Shots", player->gameObject());
            StartRoutine(ShootMuzzle_CR());
            if (AllBadGuysDown()) WaveCleared();
        }
    }
    MGTraining_TrainingModule::UpdateModule(player, isCPU);
}

void MGTraining_ShootModule::OnCorrectInput_CPU() {
    if (isEnding || !CanFire() || shootPhase != SS::SHOOT) return;
    MGTraining_Player* p = myPlayer.Get();
    for (int i = 0; i < 3; ++i) {
        if (!isTargetsEvil[static_cast<std::size_t>(i)] || isTargetDestroyed[static_cast<std::size_t>(i)]) continue;
        PlayAtModule("event:/Minigames/Training/CardboarDHit");
        if (p) AudioManager::PlayOneShot("event:/Minigames/Training/Shots", p->gameObject());
        StartRoutine(ShootMuzzle_CR());
        PlayTarget(i, animState_allDown);
        UpdateDestryTarget(i, nullptr);
        break;
    }
    _fireTime = eng::Time::Now();
    _fireFrequency = eng::Random::Float(0.333f, 0.666f);
    if (AllBadGuysDown()) WaveCleared();
}

void MGTraining_ShootModule::UpdateDestryTarget(int i, MGTraining_Player* player) {
    if (i < 0 || i > 2 || isTargetDestroyed[static_cast<std::size_t>(i)]) return;
    isTargetDestroyed[static_cast<std::size_t>(i)] = true;
    const bool bandit = isTargetsEvil[static_cast<std::size_t>(i)];
    if (!bandit) {
        StartRoutine(Error_CR());
        if (player && ++player->achievementWrongTargetsHit > WRONG_TARGETS_FOR_ACHIEVEMENT)
            Achievements::UnlockAchievement("ACHIEVEMENT_27");
    }
    const auto& roots = bandit ? pezzettiniBanditRoot : pezzettiniLadyRoot;
    eng::GameObject* tpl =
        static_cast<std::size_t>(i) < roots.size() ? roots[static_cast<std::size_t>(i)].Get() : nullptr;
    if (!tpl) return;
    eng::GameObject* debris = eng::Instantiate(tpl, tpl->transform()->parent());
    if (!debris) return;
    debris->SetActive(true);
    std::vector<eng::Ref<eng::ToolkitSprite>> pieces;
    for (eng::ToolkitSprite* s : debris->GetComponentsInChildren<eng::ToolkitSprite>(true)) pieces.emplace_back(s);
    ThrowPieces(pieces, 2.666f, 6.666f, 1.666f, 2.666f, 0.666f, 1.666f, 0.666f, 0.0f);
    if (eng::SpriteAnimator* fx = debris->GetComponentInChildren<eng::SpriteAnimator>(true)) {
        fx->Play("HitFX5");
        eng::Destroy(fx->gameObject(), 0.2666f);
    }
    eng::Destroy(debris, 0.666f);
}

eng::Routine MGTraining_ShootModule::ShootMuzzle_CR() {
    eng::Ref<MGTraining_Player> racer = myPlayer;
    eng::SpriteAnimator* muzzle = racer != nullptr ? racer->gunMuzzleAnimator.Get() : nullptr;
    if (racer != nullptr) racer->PlayAnimation("ShootModule_Shot");
    if (!muzzle) co_return;
    eng::Ref<eng::SpriteAnimator> flash(muzzle);
    muzzle->gameObject()->SetActive(true);
    muzzle->Play("GunMuzzle");
    co_await eng::Seconds(0.1666f);
    if (eng::SpriteAnimator* m = flash.Get()) {
        m->Stop();
        m->gameObject()->SetActive(false);
    }
}

eng::Routine MGTraining_ShootModule::Error_CR() {
    eng::Ref<MGTraining_ShootModule> self(this);
    shootPhase = SS::ERROR;
    SetHintsActive(false);
    if (MGTraining_Player* p = myPlayer.Get(); p && p->spriteAnimator.Get()) p->PlayAnimation("ShootModule_Error");
    co_await eng::Seconds(ERROR_SECONDS);
    if (self == nullptr) co_return;
    SetHintsActive(true);
    shootPhase = SS::SHOOT;
    if (MGTraining_Player* p = myPlayer.Get(); p && p->spriteAnimator.Get()) p->PlayAnimation("ShootModule_Aim");
}

eng::Routine MGTraining_ShootModule::ReloadTargets_CR() {
    eng::Ref<MGTraining_ShootModule> self(this);
    shootPhase = SS::RELOAD;
    co_await eng::Seconds(0.25f);
    if (self == nullptr) co_return;
    HideTargets();
    co_await eng::Seconds(0.666f);
    if (self == nullptr) co_return;
    SpawnTargets();
}

void MGTraining_ShootModule::EndModule() {
    if (isEnding) return;
    HideTargets();
    if (MGTraining_Player* p = myPlayer.Get(); p && p->spriteAnimator.Get()) p->PlayAnimation("ShootModule_Success");
    MGTraining_TrainingModule::EndModule();
}

static const auto kRegPhase = [] {
    eng::RegisterEnum<SS>(
        "MGTraining_ShootModuleState",
        {{"WAIT", SS::WAIT}, {"SHOOT", SS::SHOOT}, {"ERROR", SS::ERROR}, {"RELOAD", SS::RELOAD}, {"END", SS::END}});
    return 0;
}();

static const auto kReg = eng::Register<MGTraining_ShootModule, MGTraining_TrainingModule>("MGTraining_ShootModule")
                             .Field("targetGrabAnimator", &MGTraining_ShootModule::targetGrabAnimator)
                             .Field("targetBlockAnimator", &MGTraining_ShootModule::targetBlockAnimator)
                             .Field("targetAttack0Animator", &MGTraining_ShootModule::targetAttack0Animator)
                             .Field("difficulty", &MGTraining_ShootModule::difficulty)
                             .Field("pezzettiniBanditRoot", &MGTraining_ShootModule::pezzettiniBanditRoot)
                             .Field("pezzettiniLadyRoot", &MGTraining_ShootModule::pezzettiniLadyRoot)
                             .Field("gunSprite", &MGTraining_ShootModule::gunSprite)
                             .Method("SpawnTargets", &MGTraining_ShootModule::SpawnTargets)
                             .Method("OnSpawnTargetEnd", &MGTraining_ShootModule::OnSpawnTargetEnd);

}  // namespace zot
