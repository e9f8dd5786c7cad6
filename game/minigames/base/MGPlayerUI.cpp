/*
 * Fills a player's panel from its competitor and keeps the score text in step. Start schedules
 * InitPlayerUI, which copies the seat and score; Update then compares those copies with the
 * competitor each frame and redraws on a difference. The portrait class does its work once, in
 * Start, and reads the slot directly instead of going through a competitor.
 */
#include "game/minigames/base/MGPlayerUI.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/base/MGPlayer.h"
#include "game/minigames/base/Minigame.h"

namespace zot {

// Taken in Awake so that ResetStartPos and MobilePos have their base before Start runs.
void MGPlayerUI::Awake() { _startPos = transform()->position(); }

void MGPlayerUI::Start() { Invoke("InitPlayerUI", 0.05f); }

// Runs again on a seat change, so each step overwrites what the last run set. Without a competitor
// it returns before `_initialized` is set, which keeps Update idle.
void MGPlayerUI::InitPlayerUI() {
    MGPlayer* p = player.Get();
    if (!p) return;
    _initialized = true;
    myPlayerID = p->id;
    const int hero = p->GetCharacterID();
    SetSpriteByName(portraitSpriteRenderer.Get(), portraitList, hero);
    SetSpriteByName(iconSpriteRenderer.Get(), iconList, p->id);
    // The icon is chosen in layers: the seat's own first, then the computer icon, then the arrow
    // when the current minigame is not a party game. With no current minigame the computer icon
    // stays.
    if (p->GetPlayer() && p->GetPlayer()->isCPU()) {
        SetSpriteByName(iconSpriteRenderer.Get(), {cpuIconSpriteRenderer}, 0);
        Minigame* mg = Minigame::currentMinigame.Get();
        if (mg && !mg->IsPartyGame) {
            SetSpriteByName(iconSpriteRenderer.Get(), {arrowIconSprite}, 0);
            if (overridePortraitsInStory) {
                if (overridePortraitList.empty()) gameObject()->SetActive(false);
                else SetSpriteByName(portraitSpriteRenderer.Get(), overridePortraitList, hero);
            }
        }
    }
    // The seat colour tints whichever icon won above. A score text that was not assigned is
    // searched for here, and the first one found is used.
    if (eng::ToolkitSprite* icon = iconSpriteRenderer.Get()) {
        icon->SetColor(p->GetColor());
        if (!scoreText.Get()) {
            const auto texts = gameObject()->GetComponentsInChildren<eng::TextMesh>(true);
            if (!texts.empty()) scoreText = texts.front();
        }
    }
    if (eng::TextMesh* t = scoreText.Get(); t && updateScoreText) {
        _cachedScore = p->score;
        originalScoreScale = t->transform()->localScale();
        SyncScoreText();
    }
}

// Also called for the first display, so the text gets its punch at setup too.
void MGPlayerUI::SyncScoreText() {
    MGPlayer* p = player.Get();
    if (!p) return;
    // Stored before the text is checked, so a panel without a text does not come back here every
    // frame for the same score.
    _cachedScore = p->score;
    eng::TextMesh* t = scoreText.Get();
    if (!t) return;
    t->SetText(std::to_string(p->score));
    // A score that changes again within the 0.333 s punch would leave the text at a half-way size;
    // stopping the tween and restoring the scale lets each punch start from the same size.
    _twScore.Kill();
    t->transform()->SetLocalScale(originalScoreScale);
    _twScore = eng::Tweens::PunchScale(t->transform(), eng::Vec3(0.666f, 0.666f, 0.666f), 0.333f, 1, 0.666f);
}

void MGPlayerUI::Update() {
    MGPlayer* p = player.Get();
    if (!_initialized || !updateScoreText || !p) return;
    // When a score text exists, this also refreshes `_cachedScore`, so the next check does not
    // punch a second time.
    if (myPlayerID != p->id) InitPlayerUI();
    if (_cachedScore != p->score) SyncScoreText();
}

void MGPlayerUI::ResetStartPos() { transform()->SetPosition(_startPos); }

// The offset counts from the stored start, not the current position, so calls do not add up: start
// x 10 with offset 3 gives 13 however often it is called.
void MGPlayerUI::MobilePos(const eng::Vec3& offset) { transform()->SetPosition(_startPos + offset); }

// The hero is read once, so a later change of the slot's hero does not alter the portrait. A
// `playerID` of -1 shows slot 0.
void MGPortrait::Start() {
    _player = &PlayerManager::player(std::clamp(playerID, 0, PlayerManager::kSlots - 1));
    SetSpriteByName(portraitRenderer.Get(), sprites, MGPlayer::CharacterIndex(_player->character));
}

// InitPlayerUI is registered because Start invokes it by name.
static const auto kReg = eng::Register<MGPlayerUI, eng::Component>("MGPlayerUI")
                             .Field("player", &MGPlayerUI::player)
                             .Field("updateScoreText", &MGPlayerUI::updateScoreText)
                             .Field("portraitSpriteRenderer", &MGPlayerUI::portraitSpriteRenderer)
                             .Field("portraitList", &MGPlayerUI::portraitList)
                             .Field("overridePortraitsInStory", &MGPlayerUI::overridePortraitsInStory)
                             .Field("overridePortraitList", &MGPlayerUI::overridePortraitList)
                             .Field("iconSpriteRenderer", &MGPlayerUI::iconSpriteRenderer)
                             .Field("iconList", &MGPlayerUI::iconList)
                             .Field("cpuIconSpriteRenderer", &MGPlayerUI::cpuIconSpriteRenderer)
                             .Field("arrowIconSprite", &MGPlayerUI::arrowIconSprite)
                             .Field("scoreText", &MGPlayerUI::scoreText)
                             .Method("InitPlayerUI", &MGPlayerUI::InitPlayerUI);
static const auto kRegPortrait = eng::Register<MGPortrait, eng::Component>("MGPortrait")
                                     .Field("playerID", &MGPortrait::playerID)
                                     .Field("portraitRenderer", &MGPortrait::portraitRenderer)
                                     .Field("sprites", &MGPortrait::sprites);

}  // namespace zot
