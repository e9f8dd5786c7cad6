/*
 * Ranks the party's players by score and lets each panel count up its own score, reveal a place
 * and show a trophy. The ranking is built in Awake because the panels look their place up in it
 * from Start. Each panel then runs by itself on a timed routine, and the one in first place
 * reports back through AllTrophyAssigned, which is what lets Update read the confirm and back
 * buttons. The ways out share loadSceneStarted, so a restart or a return to the menu is carried
 * out once.
 */
#include "game/minigames/party/PartyGame_FinalResults.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/StoryBoard.h"
#include "game/core/ZotCONSTS.h"
#include "game/devtools/StateDump.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/localization/Localization.h"
#include "game/minigames/base/MGPlayer.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

// Lowest score first, so a place is the list size minus the index. Scores 3, 7, 5, 1 sort to 1, 3,
// 5, 7, and the 7 at index 3 gets place 4 - 3 = 1. Equal scores still get different places, in no
// fixed order, because std::sort is not stable.
void PartyGame_FinalResults::Awake() {
    const auto slots = PlayerManager::players();
    playerPlacement.assign(slots.begin(), slots.end());
    std::sort(playerPlacement.begin(), playerPlacement.end(),
              [](const Player* a, const Player* b) { return a->score < b->score; });
}

void PartyGame_FinalResults::Start() { AddGamePadEventsListener(); }
void PartyGame_FinalResults::OnEnable() { AddGamePadEventsListener(); }
void PartyGame_FinalResults::OnDisable() { RemoveGamePadEventsListener(); }
void PartyGame_FinalResults::OnDestroy() { RemoveGamePadEventsListener(); }

void PartyGame_FinalResults::AddGamePadEventsListener() {
    // The callback holds a bare this, so it has to be removed before the component goes; OnDisable
    // and OnDestroy both do that.
    _gamePadEvents.Add([this] { OnGamePadDisconnection(); });
}

void PartyGame_FinalResults::RemoveGamePadEventsListener() { _gamePadEvents.Remove(); }

void PartyGame_FinalResults::EnableMenuInputsForAllPlayers() { GUIManager::EnableMenuInputs(); }

// A player gone: the party cannot go on with its seats, so it ends for the main menu, whatever was asked.
void PartyGame_FinalResults::OnGamePadDisconnection() {
    // Set without being tested first, so a restart already asked for does not stop this exit, and
    // later button presses do nothing.
    loadSceneStarted = true;
    PlayerManager::ClearAndDestroyInput();
    StoryBoard::BackToMainMenu();
    LevelLogic::StartOver();
}

void PartyGame_FinalResults::AllTrophyAssigned() {
    areAllTrophiesAssigned = true;
    StateDump::NoteMilestone("party final results shown");
    eng::GameObject* hints = inputIconsContainer.Get();
    if (!hints) return;
    // The resting height is read before the hints are dropped by 150 and shown, so that the tween
    // can bring them back to it: from a rest at 40 they start at -110 and rise to 40.
    const float y = hints->transform()->position().y;
    eng::Vec3 p = hints->transform()->position();
    p.y -= 150.0f;
    hints->transform()->SetPosition(p);
    hints->SetActive(true);
    eng::Tweens::MoveY(hints->transform(), y, 0.666f).SetEase(eng::Ease::OutQuad);
}

void PartyGame_FinalResults::Update() {
    if (eng::Time::Scale() < 0.1f || !areAllTrophiesAssigned) return;
    Player* first = PlayerManager::GetFirstHumanPlayer();
    eng::InputPlayer* in = first ? first->GetInputPlayer() : nullptr;
    if (!in) return;
    // A held button counts too, so this can run on many frames in a row; loadSceneStarted turns
    // the repeats into no-ops. Confirm wins when both are held.
    if (in->GetButton("Menu_Confirm")) RestartSequence();
    else if (in->GetButton("Menu_Abort")) BackToMainMenu();
}

void PartyGame_FinalResults::RestartSequence() {
    if (loadSceneStarted) return;
    loadSceneStarted = true;
    // The players' input is left alone here, unlike in BackToMainMenu, so the new party starts
    // with the same seats.
    eng::SceneManager::LoadScene("MG_PARTYGAME");
}

void PartyGame_FinalResults::BackToMainMenu() {
    if (loadSceneStarted) return;
    loadSceneStarted = true;
    PlayerManager::ClearAndDestroyInput();
    if (Game::exists()) {
        if (Game* g = Game::instance()) g->BackToMainMenu();
    } else {
        StoryBoard::BackToMainMenu();
    }
    LevelLogic::StartOver();
}

void PartyGame_FinalResults_Player::Start() {
    if (eng::TextMesh* t = scoreText.Get()) t->SetText("0");
    if (eng::TextMesh* t = placeText.Get()) t->SetText("");
    // The text's own position has to be read before it is moved onto the place text. The score
    // counts up there at full size, and ShowScore_Routine later sends it back to the remembered
    // position.
    if (eng::TextMesh* t = scoreText.Get()) {
        scoreTextStartPos = t->transform()->position();
        t->transform()->SetLocalScale(eng::Vec3(1, 1, 1));
        if (eng::TextMesh* place = placeText.Get()) t->transform()->SetPosition(place->transform()->position());
    }
    const int slot = std::clamp(playerID, 0, PlayerManager::kSlots - 1);
    for (auto& s : spritesToColor)
        if (s.Get()) s->SetColor(ZotCONSTS::Get().PLAYER_COLORS[static_cast<std::size_t>(slot)]);
    // The ranking holds pointers to the slots themselves, so the slot's address is enough to find
    // it. A slot that is not in the list gives place 0, which has no trophy sprite. The place must
    // be known before the routine below uses it.
    Player* me = &PlayerManager::player(slot);
    if (PartyGame_FinalResults* r = finalResults.Get()) {
        const auto& list = r->playerPlacement;
        const auto it = std::find(list.begin(), list.end(), me);
        myPlacement = static_cast<int>(list.size()) - static_cast<int>(it - list.begin());
    }
    StartRoutine(ShowScore_Routine());
    const int hero = MGPlayer::CharacterIndex(me->character);
    const auto& names = ZotCONSTS::Get().characterNames_Minigames;
    if (eng::TextMesh* t = playerName.Get(); t && hero < static_cast<int>(names.size()))
        t->SetText(names[static_cast<std::size_t>(hero)]);
    if (PartyGame_FinalResults* r = finalResults.Get())
        if (eng::ToolkitSprite* s = characterSprite.Get(); s && hero < static_cast<int>(r->characterSprites.size()))
            s->SetSprite(std::string_view(r->characterSprites[static_cast<std::size_t>(hero)]));
}

eng::Routine PartyGame_FinalResults_Player::ShowScore_Routine() {
    eng::Ref<PartyGame_FinalResults_Player> self(this);
    co_await eng::Seconds(1.0f);
    const Player& me = PlayerManager::player(std::clamp(playerID, 0, PlayerManager::kSlots - 1));
    // The panel may be destroyed during a wait, so self is tested before _shownScore is read. One
    // point takes 0.111 seconds: a score of 12 counts for about 1.3 seconds, and a score of 0
    // skips the loop.
    while (self != nullptr && _shownScore < me.score) {
        ++_shownScore;
        if (eng::TextMesh* t = scoreText.Get()) t->SetText(std::to_string(_shownScore));
        AudioManager::PlayOneShot("event:/UI/ButtonOver");
        co_await eng::Seconds(0.111f);
    }
    if (self == nullptr) co_return;
    if (eng::TextMesh* t = scoreText.Get()) {
        eng::Tweens::Scale(t->transform(), 0.5f, 0.666f);
        eng::Tweens::Move(t->transform(), scoreTextStartPos, 0.666f);
    }
    // Half the length of the tweens above, so the trophy appears while the score is still
    // shrinking and moving away.
    co_await eng::Seconds(0.333f);
    if (self == nullptr) co_return;
    std::string place = std::to_string(myPlacement);
    if (eng::TextMesh* t = placeText.Get())
        eng::Tweens::PunchScale(t->transform(), {0.1f, 0.1f, 0.1f}, 0.666f, 1, 1.0f);
    if (eng::ToolkitSprite* t = trophy.Get()) {
        // Shown first: a sprite that wakes up takes the frame its content names, over one set before.
        t->gameObject()->SetActive(true);
        PartyGame_FinalResults* r = finalResults.Get();
        if (r && myPlacement >= 1 && myPlacement <= static_cast<int>(r->throphySprites.size()))
            t->SetSprite(std::string_view(r->throphySprites[static_cast<std::size_t>(myPlacement - 1)]));
        // Starts tiny so that the elastic tween has something to grow from, up to three times its
        // normal size.
        t->transform()->SetLocalScale(eng::Vec3(0.1f, 0.1f, 0.1f));
        eng::Tweens::Scale(t->transform(), 3.0f, 0.666f).SetEase(eng::Ease::OutElastic);
    }
    // "1st" to "4th", in the reader's language.
    place = Localization::GetSentence("PARTY_PLACE_" + std::to_string(std::clamp(myPlacement, 1, 4)));
    if (eng::TextMesh* t = placeText.Get()) t->SetText(place);
    StateDump::NoteMilestone("party seat " + std::to_string(playerID) + " shown place " + std::to_string(myPlacement) +
                             " with " + std::to_string(_shownScore) + " (" + Player::ControllerName(me.controller) +
                             ")");
    if (myPlacement == 1) {
        AudioManager::PlayOneShot("event:/UI/PartyGame_Cheers");
        co_await eng::Seconds(3.333f);
        if (self == nullptr) co_return;
        // Without this call Update never accepts a button. The winner can speak for every panel:
        // the highest score counts the longest, so panels that started together have shown their
        // trophies by now.
        if (PartyGame_FinalResults* r = finalResults.Get()) r->AllTrophyAssigned();
    } else {
        AudioManager::PlayOneShot("event:/UI/PhaseSwitch_IN");
    }
}

static const auto kReg = eng::Register<PartyGame_FinalResults, eng::Component>("PartyGame_FinalResults")
                             .Field("characterSprites", &PartyGame_FinalResults::characterSprites)
                             .Field("throphySprites", &PartyGame_FinalResults::throphySprites)
                             .Field("inputIconsContainer", &PartyGame_FinalResults::inputIconsContainer);
using FRP = PartyGame_FinalResults_Player;
// The fields not listed, scoreTextStartPos, _shownScore and myPlacement, are worked out at run
// time.
static const auto kRegPlayer = eng::Register<FRP, eng::Component>("PartyGame_FinalResults_Player")
                                   .Field("finalResults", &FRP::finalResults)
                                   .Field("scoreText", &FRP::scoreText)
                                   .Field("placeText", &FRP::placeText)
                                   .Field("playerName", &FRP::playerName)
                                   .Field("spritesToColor", &FRP::spritesToColor)
                                   .Field("characterSprite", &FRP::characterSprite)
                                   .Field("playerID", &FRP::playerID)
                                   .Field("trophy", &FRP::trophy);

}  // namespace zot
