/*
 * Hands a story level over to a minigame and takes it back. Execute enters the item; the entry
 * sequence then locks character switching, hides the HUD, fades out, and after half a second makes
 * and starts a copy of the scene's template. OnSuccess or OnFail starts the matching closing
 * sequence, which gives the switch setting back and ends in Finish, where the exit is taken and
 * the copy destroyed. The sequences run as routines on the Game object, so without a Game none of
 * them starts.
 */
#include "game/levels/logic/LMinigame.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/base/Minigame.h"
#include "game/ui/hud/HUDManager.h"

namespace zot {

void LMinigame::Start() {
    if (minigame != nullptr) minigame->gameObject()->SetActive(false);
}

void LMinigame::LinksToCheck(std::vector<const std::string*>& out) const {
    out.push_back(&GoOnEnable);
    out.push_back(&GoOnSuccess);
    out.push_back(&GoOnFailed);
}

// _entered keeps a second Execute from entering again while the minigame is still on, which would
// save the already locked switch setting as the original one. The base step runs either way.
void LMinigame::Execute() {
    if (!_entered) Enter();
    _entered = true;
    LogicItem::Execute();
}

void LMinigame::Enter() {
    BeginEntry();
    if (muteParamOnBegin != -1)
        AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Mute, static_cast<float>(muteParamOnBegin));
}

void LMinigame::BeginEntry() {
    current_ = this;
    if (Game* game = Game::instance()) game->StartRoutine(EntrySequence());
}

void LMinigame::OnSuccess() {
    if (Game* game = Game::instance()) game->StartRoutine(SuccessSequence());
}

void LMinigame::OnFail() {
    if (Game* game = Game::instance()) game->StartRoutine(FailureSequence());
}

eng::Routine LMinigame::EntrySequence() {
    // The routine runs on Game and can outlive this item, so self is tested after the waits before
    // members are used again.
    eng::Ref<LMinigame> self(this);
    if (LevelManager::exists()) {
        LevelManager* lm = LevelManager::instance();
        // Saved before the lock, since both closing sequences put this value back.
        _originalSwitchableCharacterToggle = lm->canSwitchCharacters;
        lm->canSwitchCharacters = false;
    }
    if (HideHUD) {
        if (HUDManager* hud = HUDManager::instance()) hud->Hide();
    }
    if (FadeOnExecute) {
        if (CameraManager* cm = CameraManager::existing()) cm->FadeOut(0.5f);
    }
    // Gives the 0.5 second fade time to finish; the wait is the same when FadeOnExecute is off.
    co_await eng::Seconds(0.5f);
    co_await Game::StopOnPause{};
    if (self == nullptr || minigame == nullptr) co_return;
    minigame->IsPartyGame = false;
    // The template itself is not played: a fresh copy beside it lets the item be entered again
    // later.
    eng::GameObject* copy = eng::Instantiate(minigame->gameObject(), minigame->transform()->parent());
    minigameCopy = copy ? copy->GetComponent<Minigame>() : nullptr;
    if (minigameCopy == nullptr) co_return;
    if (Game* game = Game::instance()) game->RunMinigame(minigameCopy.Get());
    minigameCopy->Enter();
}

void LMinigame::Finish(const std::string& exit) {
    // Done before the exit is taken: a minigame that follows straight on becomes current and sets its own
    // music value, and both must stand.
    LeftByItsOwnWay();
    if (LevelLogic* runner = logic()) runner->GoTo(exit);
    // Even if the exit leads back to this item, this still hits the old copy, because a new entry
    // waits half a second before it makes its own.
    if (minigameCopy != nullptr) eng::Destroy(minigameCopy->gameObject());
    minigameCopy = nullptr;
}

void LMinigame::LeftByItsOwnWay() {
    if (muteParamOnEnd != -1)
        AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Mute, static_cast<float>(muteParamOnEnd));
    // Lets a later Execute enter the item afresh.
    _entered = false;
    if (current_ == this) current_ = nullptr;
}

eng::Routine LMinigame::SuccessSequence() {
    eng::Ref<LMinigame> self(this);
    if (LevelManager::exists()) LevelManager::instance()->canSwitchCharacters = _originalSwitchableCharacterToggle;
    // The last node skips the HUD, the fade and the wait, so Finish follows at once.
    if (!isLastNodeBeforeLevelComplete) {
        if (HUDManager* hud = HUDManager::instance()) hud->Show();
        if (FadeInOnSuccess) {
            if (CameraManager* cm = CameraManager::existing()) cm->FadeIn(0.5f);
            co_await eng::Seconds(0.5f);
            co_await Game::StopOnPause{};
        }
    }
    if (self != nullptr) Finish(GoOnSuccess);
}

// Shows the HUD even when isLastNodeBeforeLevelComplete is set, and waits 0.5 seconds without the
// fade or 0.5 + 0.5 = 1 second with it.
eng::Routine LMinigame::FailureSequence() {
    eng::Ref<LMinigame> self(this);
    if (LevelManager::exists()) LevelManager::instance()->canSwitchCharacters = _originalSwitchableCharacterToggle;
    if (HUDManager* hud = HUDManager::instance()) hud->Show();
    if (FadeInOnSuccess) {
        if (CameraManager* cm = CameraManager::existing()) cm->FadeIn(0.5f);
        co_await eng::Seconds(0.5f);
        co_await Game::StopOnPause{};
    }
    co_await eng::Seconds(0.5f);
    co_await Game::StopOnPause{};
    if (self != nullptr) Finish(GoOnFailed);
}

static const auto kRegMinigame = eng::Register<LMinigame, LogicItem>("LMinigame")
                                     .Field("minigame", &LMinigame::minigame)
                                     .Field("GoOnSuccess", &LMinigame::GoOnSuccess)
                                     .Field("GoOnFailed", &LMinigame::GoOnFailed)
                                     .Field("FadeOnExecute", &LMinigame::FadeOnExecute)
                                     .Field("HideHUD", &LMinigame::HideHUD)
                                     .Field("isLastNodeBeforeLevelComplete", &LMinigame::isLastNodeBeforeLevelComplete)
                                     .Field("FadeInOnSuccess", &LMinigame::FadeInOnSuccess)
                                     .Field("muteParamOnBegin", &LMinigame::muteParamOnBegin)
                                     .Field("muteParamOnEnd", &LMinigame::muteParamOnEnd)
                                     .Method("OnSuccess", &LMinigame::OnSuccess)
                                     .Method("OnFail", &LMinigame::OnFail);

}  // namespace zot
