/*
 * Drives one racer from the start signal to its place in the ranking. InitPlayer takes over the
 * lane's modules and sets the computer's pace, OnMinigameStart enters the first module, and Update
 * runs the current one each frame until EndModule steps iCurrentModule past the last. From then on
 * wait stops the module updates and score holds the result. Body and shadow stay in step because
 * PlayAnimation gives both the same clip, so a clip started directly on spriteAnimator would leave
 * the shadow behind.
 */
#include "game/minigames/training/MGTraining_Player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/core/ZotCONSTS.h"
#include "game/core/platform/Achievements.h"
#include "game/fx/ZotGFXS.h"
#include "game/minigames/training/MGTraining.h"
#include "game/minigames/training/MGTraining_Sequence.h"
#include "game/minigames/training/MGTraining_TrainingModule.h"
#include "game/save/Options.h"

namespace zot {

// Null for an index outside the list; EndModule relies on this to recognise the finish.
MGTraining_TrainingModule* MGTraining_Player::CurrentModule() const {
    if (iCurrentModule < 0 || iCurrentModule >= static_cast<int>(TrainingModuleList.size())) return nullptr;
    return TrainingModuleList[static_cast<std::size_t>(iCurrentModule)].Get();
}

// At equal x the factor is 0.666, not 1. With the leader at 20 and this racer at 10 it is 2 *
// 0.666 = 1.332; with the leader at 5 and this racer at 20, 0.1665 is raised to 0.333.
float MGTraining_Player::CatchUpMultiplier(float leaderX, float ownX) {
    // A racer standing on x = 0 gives no ratio (it would divide by nothing): it keeps its own pace.
    const float ratio = (leaderX / 10.0f) / (ownX / 10.0f);
    if (std::fabs(ownX) < 1e-4f || !std::isfinite(ratio)) return 1.0f;
    return std::clamp(ratio * 0.666f, 0.333f, 1.666f);
}

// Needs a finished lane: the module list is copied here, so modules added to the sequence later
// would not reach the racer. A racer without a player slot counts as a computer.
void MGTraining_Player::InitPlayer(MGTraining_Sequence* sequence) {
    const Player* slot = GetPlayer();
    isCpu = !slot || slot->isCPU();
    mySequence = sequence;
    TrainingModuleList = sequence ? sequence->traningSequence : std::vector<eng::Ref<MGTraining_TrainingModule>>{};
    ai_zaghitudine = eng::Random::Float(6.666f, 6.999f);
    const MGTraining* race = MGTraining::instance.Get();
    const bool party = race && race->IsPartyGame;
    // The body is swapped before the shadow is made and the first clip played, since both work
    // from spriteAnimator.
    if (!party && storyOverrideAnimator.Get()) {
        if (eng::SpriteAnimator* body = spriteAnimator.Get()) body->gameObject()->SetActive(false);
        spriteAnimator = storyOverrideAnimator;
        storyOverrideAnimator->gameObject()->SetActive(true);
        isHeavy = false;
    }
    myShadowAnimator = CreateShadowFromSprite(spriteAnimator.Get());
    PlayAnimation("AllModules_Idle");
    const Options* options = Options::instance();
    const int level = options ? options->difficultyIndex() : 1;
    // Outside party games level 2 gives 9.666 to 9.999 inputs per second and level 0 gives 4.666
    // to 4.999; a party game keeps the drawn 6.666 to 6.999.
    if (!party) {
        if (level == 2) ai_zaghitudine += 3.0f;
        else if (level == 0) ai_zaghitudine -= 2.0f;
    }
    // Unlike the pace, this follows the difficulty in party games too.
    easyMode = level == 0;
    if (party)
        if (eng::SpriteAnimator* body = spriteAnimator.Get())
            if (auto* r = body->GetComponent<eng::Renderer>())
                if (eng::Material* m = r->material())
                    m->SetColor("_ShirtColor",
                                ZotCONSTS::Get().PLAYER_GRAY_COLORS[static_cast<std::size_t>(std::clamp(id, 0, 3))]);
}

eng::SpriteAnimator* MGTraining_Player::CreateShadowFromSprite(eng::SpriteAnimator* animator) {
    eng::SpriteAnimator* shadow = ZotGFXS::CreateShadowFromSprite(animator);
    if (!shadow) return nullptr;
    if (auto* s = shadow->GetComponent<eng::ToolkitSprite>()) {
        s->SetSortingOrder(-1);
        eng::Color c = ZotCONSTS::Get().SHADOW_COLOR;
        s->SetColor(eng::Color(c.r * 0.666f, c.g * 0.666f, c.b * 0.666f, c.a * 0.666f));
    }
    // The flattening goes on the shadow's parent, which leaves the shadow's own transform
    // untouched.
    if (eng::Transform* holder = shadow->transform()->parent()) {
        holder->SetLocalPosition(eng::Vec3(0, 0, 0));
        holder->SetLocalScale(eng::Vec3(1, 0.2666f, 1));
    }
    return shadow;
}

void MGTraining_Player::OnMinigameStart() {
    if (MGTraining_TrainingModule* m = CurrentModule()) m->EnterModule();
}

// Enters the next module, or finishes the race when none is left.
void MGTraining_Player::EndModule() {
    iCurrentModule += 1;
    if (MGTraining_TrainingModule* next = CurrentModule()) {
        next->EnterModule();
        return;
    }
    MGTraining* race = MGTraining::instance.Get();
    playerState = MGTraining_PlayerState::FINISHED;
    // Read before this racer is appended, so it counts those already home: the first gets 4 - 0 =
    // 4 points, the second 3. A racer out by earlyLoss is not added here and takes no place from
    // the others.
    const int finishers = race ? static_cast<int>(race->playersWinOrder.size()) : 0;
    score = 4 - finishers;
    if (race) race->playersWinOrder.emplace_back(this);
    wait = true;
    PlayAnimation("AllModules_Idle");
    if (finishers == 0) achievementCountBeforeSecond = true;
}

void MGTraining_Player::PlayAnimation(std::string_view name) {
    if (eng::SpriteAnimator* a = spriteAnimator.Get()) a->Play(name);
    if (eng::SpriteAnimator* s = myShadowAnimator.Get()) s->Play(name);
}

void MGTraining_Player::PlayAnimation(std::string_view name, float frameRate) {
    if (eng::SpriteAnimator* a = spriteAnimator.Get()) a->Play(name, 0.0f, frameRate);
    if (eng::SpriteAnimator* s = myShadowAnimator.Get()) s->Play(name, 0.0f, frameRate);
}

// Takes the old handler off first, because only one token is kept and a second subscription would
// lose the first.
void MGTraining_Player::SetFrameEventHandler(FrameEventHandler handler) {
    ClearFrameEventHandler();
    if (eng::SpriteAnimator* a = spriteAnimator.Get()) _frameEventToken = a->onFrameEvent.Add(std::move(handler));
}

// Token 0 means nothing is subscribed. The token belongs to the animator it came from, so clear
// the handler before pointing spriteAnimator elsewhere.
void MGTraining_Player::ClearFrameEventHandler() {
    if (eng::SpriteAnimator* a = spriteAnimator.Get(); a && _frameEventToken) a->onFrameEvent.Remove(_frameEventToken);
    _frameEventToken = 0;
}

void MGTraining_Player::SetClipCompletedHandler(ClipCompletedHandler handler) {
    ClearClipCompletedHandler();
    if (eng::SpriteAnimator* a = spriteAnimator.Get()) _completedToken = a->onCompleted.Add(std::move(handler));
}

void MGTraining_Player::ClearClipCompletedHandler() {
    if (eng::SpriteAnimator* a = spriteAnimator.Get(); a && _completedToken) a->onCompleted.Remove(_completedToken);
    _completedToken = 0;
}

void MGTraining_Player::OnDestroy() {
    ClearFrameEventHandler();
    ClearClipCompletedHandler();
}

void MGTraining_Player::Win() {
    if (spriteAnimator.Get()) PlayAnimation("EndModule_Victory");
}

void MGTraining_Player::Lose() {
    if (spriteAnimator.Get()) PlayAnimation("EndModule_Loose");
}

void MGTraining_Player::Update() {
    // The race's own frame decides nothing once it is over, so neither does a racer: the scores the
    // results show are the ones the end ranked.
    const Minigame* game = Minigame::currentMinigame.Get();
    if (!game || game->IsPaused() || !game->IsRunning()) return;
    // Tested before earlyLoss, so a racer that finishes in the same frame it drops out of view
    // keeps its finishing score.
    if (wait) {
        if (achievementCountBeforeSecond && !isCpu) {
            achievementTimeBeforeSecond += eng::Time::Delta();
            if (achievementTimeBeforeSecond >= LEAD_SECONDS) {
                // Dropping the flag ends the count, so the unlock is requested once.
                achievementCountBeforeSecond = false;
                Achievements::UnlockAchievement("ACHIEVEMENT_26");
            }
        }
        return;
    }
    if (earlyLoss) {
        score = 0;
        playerState = MGTraining_PlayerState::FINISHED;
        wait = true;
        return;
    }
    // The probe lies 0.666 in front of the racer, so it is out only when that point has also
    // passed the left edge, viewport x 0. The flag takes effect on the next running frame; the
    // module still updates in this one.
    if (const eng::Camera* cam = gameCamera.Get()) {
        const eng::Vec3 ahead = transform()->position() + eng::Vec3(0.666f, 0, 0);
        if (cam->WorldToViewportPoint(ahead).x < 0.0f) earlyLoss = true;
    }
    if (MGTraining_TrainingModule* m = CurrentModule()) m->UpdateModule(this, isCpu);
    // Worked out after the module update, so the new factor paces the next frame. Without a
    // leading human the last value stays.
    const MGTraining* race = MGTraining::instance.Get();
    if (const MGTraining_Player* lead = race ? race->firstHumanPlayer.Get() : nullptr)
        ai_zaghitudine_multiplier = CatchUpMultiplier(lead->transform()->position().x, transform()->position().x);
}

// Registers the enum names during static initialisation; the returned 0 merely gives the constant
// a value. It stands above kReg and therefore runs before it.
static const auto kRegState = [] {
    using S = MGTraining_Player::MGTraining_PlayerState;
    eng::RegisterEnum<S>("MGTraining_PlayerState",
                         {{"IDLE", S::IDLE}, {"RUNNING", S::RUNNING}, {"FINISHED", S::FINISHED}});
    return 0;
}();

static const auto kReg = eng::Register<MGTraining_Player, MGPlayer>("MGTraining_Player")
                             .Field("isHeavy", &MGTraining_Player::isHeavy)
                             .Field("spriteAnimator", &MGTraining_Player::spriteAnimator)
                             .Field("storyOverrideAnimator", &MGTraining_Player::storyOverrideAnimator)
                             .Field("gunMuzzleAnimator", &MGTraining_Player::gunMuzzleAnimator)
                             .Field("gameCamera", &MGTraining_Player::gameCamera);

}  // namespace zot
