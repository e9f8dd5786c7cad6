/*
 * Counts repair presses on an obstacle and drives its growth, timeout, hints and removal. The
 * level and the life stage are kept in the attached BananaboatWeight, not here. While that is
 * ACTIVE and some role may repair, Update measures each player's distance and sets the near flags
 * that CanPressButton reads. Both press handlers end in Press, which takes one level off the
 * weight or calls Removal. The weight calls back into OnWeightIntroEnd once its intro has landed,
 * and its RemoveWeightFromBoat plays the departure.
 */
#include "game/minigames/bananaboat/BananaboatObstacle.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/core/platform/Achievements.h"
#include "game/minigames/bananaboat/Bananaboat.h"
#include "game/minigames/bananaboat/BananaboatWeight.h"
#include "game/minigames/bananaboat/MGBananaboat.h"
#include "game/minigames/bananaboat/MGBananaboat_Player.h"
#include "game/ui/prompts/MGButtonHint.h"

namespace zot {

namespace {
using OT = BananaboatObstacle::BananaboatObstacleType;

// Acts only on a real change, so activation callbacks are not fired again for an icon already in
// the wanted state; null is accepted.
void SetOn(eng::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

// False during the intro and outro as well, because only the ACTIVE state counts.
bool BananaboatObstacle::CanBeRepaired() const {
    const BananaboatWeight* w = bananaboatWeight.Get();
    return w && w->state == BananaboatWeightState::ACTIVE && (canBeRepairedByQuab || canBeRepairedByOrvanel);
}

// Each role needs both its permission and its own near flag. The weight's state is not looked at
// here; CanBeRepaired covers that.
bool BananaboatObstacle::CanPressButton(const MGBananaboat_Player* player) const {
    if (!player) return false;
    return player->imNuffel ? canBeRepairedByQuab && isNuffelNear : canBeRepairedByOrvanel && isTeskanNear;
}

// Levels 3 and 4 share IDLE_BIG, and a missing weight counts as level 1.
const char* BananaboatObstacle::GetStateByWeight() const {
    const float w = bananaboatWeight != nullptr ? bananaboatWeight->weight : 1.0f;
    return w <= 1.0f ? "IDLE_SMALL" : w <= 2.0f ? "IDLE_MEDIUM" : "IDLE_BIG";
}

void BananaboatObstacle::PlayState(const char* name) {
    if (eng::SpriteAnimator* a = spriteAnimator.Get()) a->Play(name);
}

// The weight deactivates this object when an outro ends, so each new activation must restore the
// presses, timers and icons here.
void BananaboatObstacle::OnEnable() {
    if (bananaboatWeight == nullptr) bananaboatWeight = gameObject()->GetComponent<BananaboatWeight>();
    DisableWaterParticles();
    _growTimer = 0.0f;
    resistance = difficulty;
    _timer = maxDuration;
    DisableRepairIcons();
    if (growOverTime) {
        transform()->SetLocalScale(eng::Vec3(1, 1, 1));
        if (fxParticle != nullptr) {
            DisableWaterParticles();
            // A short burst as the leak opens; the steady spray waits for OnWeightIntroEnd.
            if (!fxParticles.empty() && fxParticles.front().Get()) fxParticles.front()->Emit(eng::Random::Int(6, 15));
        }
    }
    achievementRepairTimer = 0.0f;
}

void BananaboatObstacle::OnWeightIntroEnd() {
    if (!growOverTime) return;
    transform()->SetLocalScale(eng::Vec3(1, 1, 1));
    PlayState(GetStateByWeight());
    // Levels count from 1 and the list from 0: weight 1 plays entry 0, weight 4 entry 3.
    if (bananaboatWeight != nullptr) EnableWaterParticles(static_cast<int>(bananaboatWeight->weight) - 1);
}

void BananaboatObstacle::EnableRepairIcons() {
    if (canBeRepairedByQuab) SetOn(nuffelIcon.Get(), true);
    if (canBeRepairedByOrvanel) SetOn(teskanIcon.Get(), true);
}

void BananaboatObstacle::DisableRepairIcons() {
    SetOn(nuffelIcon.Get(), false);
    SetOn(teskanIcon.Get(), false);
}

// Plays at most one system and stops the others. A level outside the list stops them all: with
// three systems, level 3 matches none. fxParticle serves only as a switch here.
void BananaboatObstacle::EnableWaterParticles(int level) {
    if (fxParticle == nullptr) return;
    for (std::size_t i = 0; i < fxParticles.size(); ++i)
        if (eng::ParticleSystem* ps = fxParticles[i].Get()) {
            if (static_cast<int>(i) == level) ps->Play();
            else ps->Stop();
        }
}

void BananaboatObstacle::DisableWaterParticles() {
    if (fxParticle == nullptr) return;
    for (auto& r : fxParticles)
        if (eng::ParticleSystem* ps = r.Get()) ps->Stop();
}

void BananaboatObstacle::Update() {
    BananaboatWeight* w = bananaboatWeight.Get();
    // The rest of Update, and LevelChanged below it, use the weight without checking again.
    if (!w) return;
    const float dt = eng::Time::Delta();
    const bool active = w->state == BananaboatWeightState::ACTIVE;
    if (active && (canBeRepairedByQuab || canBeRepairedByOrvanel)) {
        if (Bananaboat* b = w->myBoat.Get())
            for (auto& p : b->myPlayers)
                if (auto* bp = dynamic_cast<MGBananaboat_Player*>(p.Get())) UpdatePlayerInRange(bp);
    } else {
        // This branch also runs during the intro, so arrival time is spent from maxDuration: of
        // 6.666 s, a crocodile's 2.11 s intro leaves about 4.56 s aboard. Removal needs ACTIVE,
        // which in this branch means no role can repair it, so a repairable obstacle never times
        // out.
        _timer -= dt;
        if (_timer <= 0.0f && active) w->RemoveWeightFromBoat();
    }
    if (growOverTime && w->weight < static_cast<float>(maxGrowWeight)) {
        _growTimer += dt;
        achievementRepairTimer += dt;
        // Each level takes longer than the last: with the defaults 5 s, 10 s, then 15 s, about 30
        // s from level 1 to 4 if nobody presses. At maxGrowWeight both timers stand still.
        if (_growTimer > growAfterSeconds * w->weight) {
            w->weight += 1.0f;
            _growTimer = 0.0f;
            LevelChanged();
        }
    }
}

// Both callers have checked that the weight exists. Picture, leak sound and spray are changed
// together so that they show the same level.
void BananaboatObstacle::LevelChanged() {
    BananaboatWeight* w = bananaboatWeight.Get();
    PlayState(GetStateByWeight());
    w->leakLoop.SetParameter("LeakIntensity", w->weight);
    EnableWaterParticles(static_cast<int>(w->weight) - 1);
}

void BananaboatObstacle::UpdatePlayerInRange(MGBananaboat_Player* player) {
    // Only the horizontal gap counts. Local positions are compared, so the obstacle and the player
    // must share a parent space.
    const bool near =
        repairDistance > std::fabs(transform()->localPosition().x - player->transform()->localPosition().x);
    if (near) {
        if (player->imNuffel) ShowNuffelButton(player->isAI);
        else ShowTeskanButton(player->isAI);
    } else if (player->imNuffel) {
        HideNuffelButton();
    } else {
        HideTeskanButton();
    }
}

namespace {
void RestartHint(MGButtonHint* hint) {
    // Switching off first keeps the hint hidden under dualCharacterControl, even if it was showing
    // before.
    hint->gameObject()->SetActive(false);
    const MGBananaboat* m = MGBananaboat::instance.Get();
    if (!(m && m->dualCharacterControl)) hint->Show();
}
}  // namespace

void BananaboatObstacle::ShowNuffelButton(bool isCpu) {
    if (resistance > 0 && canBeRepairedByQuab && nuffelHintButton != nullptr && !isCpu)
        RestartHint(nuffelHintButton.Get());
    // Set for computer players and without a hint too, since CanPressButton depends on it.
    isNuffelNear = true;
}

void BananaboatObstacle::ShowTeskanButton(bool isCpu) {
    if (resistance > 0 && canBeRepairedByOrvanel && teskanHintButton != nullptr && !isCpu)
        RestartHint(teskanHintButton.Get());
    isTeskanNear = true;
}

void BananaboatObstacle::HideNuffelButton() {
    if (canBeRepairedByQuab && nuffelHintButton != nullptr) nuffelHintButton->gameObject()->SetActive(false);
    isNuffelNear = false;
}

void BananaboatObstacle::HideTeskanButton() {
    if (canBeRepairedByOrvanel && teskanHintButton != nullptr) teskanHintButton->gameObject()->SetActive(false);
    isTeskanNear = false;
}

// Plays the press sound for a person, then counts the press. The result is true only when the
// obstacle is leaving.
bool BananaboatObstacle::OnFixInput() {
    if (obstacleType == OT::KLEE_BOMB) AudioManager::PlayOneShot("event:/Minigames/BananaBoat/RepairBoat");
    else if (obstacleType == OT::ANGEL_OF_DEATH) AudioManager::PlayOneShot("event:/Minigames/BananaBoat/BirdScaring");
    return Press(false);
}

bool BananaboatObstacle::OnFixInputAI() { return Press(true); }

// One press. With difficulty 6 and weight 3, six presses bring the weight to 2, six more to 1, and
// the last six remove it: 18 in all if it does not grow meanwhile.
bool BananaboatObstacle::Press(bool byComputer) {
    // Any press restarts the wait for the next level, so steady pressing holds a leak at its size.
    if (growOverTime) _growTimer = 0.0f;
    // Every press is worth a trace line; it is no error.
    eng::Log::Info("Fixing object", this);
    if (--resistance > 0) return false;
    BananaboatWeight* w = bananaboatWeight.Get();
    if (growOverTime && w && w->weight > 1.0f) {
        w->weight -= 1.0f;
        resistance = difficulty;
        _growTimer = 0.0f;
        // A person's press has already sounded in OnFixInput; a computer's is heard only when a
        // level drops.
        if (byComputer) {
            if (obstacleType == OT::KLEE_BOMB) AudioManager::PlayOneShot("event:/Minigames/BananaBoat/RepairBoat");
            else if (obstacleType == OT::ANGEL_OF_DEATH)
                AudioManager::PlayOneShot("event:/Minigames/BananaBoat/BirdScaring");
        }
        LevelChanged();
        return false;
    }
    Removal();
    return true;
}

void BananaboatObstacle::Removal() {
    if (obstacleType == OT::KLEE_BOMB) {
        AudioManager::PlayOneShot("event:/Minigames/BananaBoat/RepairComplete");
        // Presses do not reset this timer, and it stops at full size, so it measures growing time
        // since the object was enabled.
        if (achievementRepairTimer >= 30.0f) Achievements::UnlockAchievement("ACHIEVEMENT_24");
    } else if (obstacleType == OT::ANGEL_OF_DEATH) {
        AudioManager::PlayOneShot("event:/Minigames/BananaBoat/BirdScaring");
    }
    // Hints must go here: once the weight leaves ACTIVE, Update no longer calls
    // UpdatePlayerInRange, which would otherwise hide them.
    if (nuffelHintButton != nullptr) nuffelHintButton->gameObject()->SetActive(false);
    if (teskanHintButton != nullptr) teskanHintButton->gameObject()->SetActive(false);
    DisableWaterParticles();
    if (BananaboatWeight* w = bananaboatWeight.Get()) w->RemoveWeightFromBoat();
}

// Clears the obstacle whatever its level or remaining presses, with the same clean-up as Removal
// but without its sound or achievement.
void BananaboatObstacle::ZephrunForceRepair() {
    if (nuffelHintButton != nullptr) nuffelHintButton->gameObject()->SetActive(false);
    if (teskanHintButton != nullptr) teskanHintButton->gameObject()->SetActive(false);
    DisableWaterParticles();
    if (BananaboatWeight* w = bananaboatWeight.Get()) w->RemoveWeightFromBoat();
}

using OTE = BananaboatObstacle::BananaboatObstacleType;
// The comma operator runs the registration and yields true, so initialising this constant does the
// work.
static const bool kEnum =
    (eng::RegisterEnum<OTE>("BananaboatObstacle.BananaboatObstacleType", {{"CROCCOSAURUS_REX", OTE::CROCCOSAURUS_REX},
                                                                          {"ANGEL_OF_DEATH", OTE::ANGEL_OF_DEATH},
                                                                          {"KLEE_BOMB", OTE::KLEE_BOMB}}),
     true);
// resistance and the timers are not listed because OnEnable sets them at every activation.
static const auto kReg = eng::Register<BananaboatObstacle, eng::Component>("BananaboatObstacle")
                             .Field("obstacleType", &BananaboatObstacle::obstacleType)
                             .Field("canBeRepairedByQuab", &BananaboatObstacle::canBeRepairedByQuab)
                             .Field("canBeRepairedByOrvanel", &BananaboatObstacle::canBeRepairedByOrvanel)
                             .Field("mySpriteRenderer", &BananaboatObstacle::mySpriteRenderer)
                             .Field("fxParticle", &BananaboatObstacle::fxParticle)
                             .Field("fxParticles", &BananaboatObstacle::fxParticles)
                             .Field("actionButtonToRepair", &BananaboatObstacle::actionButtonToRepair)
                             .Field("repairDistance", &BananaboatObstacle::repairDistance)
                             .Field("difficulty", &BananaboatObstacle::difficulty)
                             .Field("maxDuration", &BananaboatObstacle::maxDuration)
                             .Field("bananaboatWeight", &BananaboatObstacle::bananaboatWeight)
                             .Field("nuffelIcon", &BananaboatObstacle::nuffelIcon)
                             .Field("teskanIcon", &BananaboatObstacle::teskanIcon)
                             .Field("nuffelHintButton", &BananaboatObstacle::nuffelHintButton)
                             .Field("teskanHintButton", &BananaboatObstacle::teskanHintButton)
                             .Field("growOverTime", &BananaboatObstacle::growOverTime)
                             .Field("growAfterSeconds", &BananaboatObstacle::growAfterSeconds)
                             .Field("maxGrowWeight", &BananaboatObstacle::maxGrowWeight)
                             .Field("spriteAnimator", &BananaboatObstacle::spriteAnimator);

}  // namespace zot
