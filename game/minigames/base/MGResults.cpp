/*
 * Fills and drives the result screen after a minigame. ShowResults writes the rows, then starts
 * one of two coroutines, depending on whether the current minigame is a party game. PartySequence
 * ends by setting waitForPartyGameNext, and until then Update does nothing. After that the
 * player's buttons or the timer lead to Retry, MainMenu, MinigameSelection or Next, which share
 * loadSceneStarted so that the first one taken wins. StorySequence needs no input: it shows the
 * verdict, tells the minigame to exit and destroys the screen.
 */
#include "game/minigames/base/MGResults.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/core/StoryBoard.h"
#include "game/core/Utils.h"
#include "game/localization/Localization.h"
#include "game/minigames/base/MGPlayer.h"
#include "game/minigames/base/Minigame.h"
#include "game/minigames/party/PartyGameManager.h"

namespace zot {

// Searches from cheapest to dearest and stores what it finds in _instance. A scene object with the
// right name but without the component falls through to the template. A failed search stores null,
// so the next call searches again and callers have to check the result.
MGResults* MGResults::Instance() {
    if (_instance != nullptr) return _instance.Get();
    if (eng::GameObject* go = eng::World::FindByName("MGResults"))
        if (auto* r = go->GetComponent<MGResults>()) return (_instance = r).Get();
    eng::GameObject* copy = nullptr;
    if (eng::Resources::Exists(TEMPLATE)) copy = eng::Instantiate(eng::Resources::Load<eng::Template>(TEMPLATE));
    MGResults* r = copy ? copy->GetComponent<MGResults>() : nullptr;
    if (!r) eng::Log::Error(std::string("MGResults: no results screen \"") + TEMPLATE + "\"");
    _instance = r;
    return r;
}

// Rows count from 0 and sentence keys from 1: row 2 gives "MG_RESULTS_WIN_3". The clamp keeps an
// odd row on an existing seat number, so row -1 reads as seat 1.
std::string MGResults::WinnerSentence(int row) {
    // One sentence per seat: each language puts the player's number where its own words want it.
    return Localization::GetSentence("MG_RESULTS_WIN_" + std::to_string(std::clamp(row + 1, 1, PlayerManager::kSlots)));
}

void MGResults::ShowResults(std::vector<eng::Ref<MGPlayer>>& players) {
    // Empty references sort as id 99 and so land behind the real players; the copy below drops
    // them. The order matters because the other overload takes a player's position in the list as
    // the row number. The caller's own list is reordered.
    std::stable_sort(players.begin(), players.end(), [](const eng::Ref<MGPlayer>& a, const eng::Ref<MGPlayer>& b) {
        return (a.Get() ? a->id : 99) < (b.Get() ? b->id : 99);
    });
    std::vector<MGPlayer*> live;
    for (const auto& p : players)
        if (p.Get()) live.push_back(p.Get());
    ShowResults(live);
}

// The position in the list, not the player's id, picks both the row and the PlayerManager slot, so
// pass the players in id order. Each player's trophyID must be set already, which
// Minigame::InitWinnerListAndPlayerVictory does at the start of the end sequence.
void MGResults::ShowResults(const std::vector<MGPlayer*>& players) {
    gameObject()->SetActive(true);
    Minigame* mg = Minigame::currentMinigame.Get();
    const bool party = mg && mg->IsPartyGame;
    std::vector<int> rows;
    if (party) {
        for (int i = 0; i < static_cast<int>(players.size()); ++i) {
            const MGPlayer* p = players[static_cast<std::size_t>(i)];
            // The min keeps the slot lookup in range for a player beyond the last seat; such a
            // player scores nothing here and has its texts blanked below.
            Player& slot = PlayerManager::player(std::min(i, PlayerManager::kSlots - 1));
            if (i < PlayerManager::kSlots && slot.isCPU())
                SetText(RefAt(PlayerNameList, i), Localization::GetSentence("PARTY_CPU"));
            if (i < PlayerManager::kSlots) {
                // Places count from 0, so first place earns 4 - 0 = 4 points and fourth place 4 -
                // 3 = 1. Tied players share a trophyID and therefore the points.
                const int pts = 4 - p->trophyID;
                SetText(RefAt(PtsList, i), "+" + std::to_string(pts));
                // For now the total column repeats this round's points. PartySequence replaces it
                // later with the slot's real sum, which is already raised on the next line.
                SetText(RefAt(TotalScoreList, i), std::to_string(pts));
                // This adds on each call, so the screen should be shown once per minigame.
                slot.score += pts;
                SetSpriteByName(RefAt(TrophyIcoList, i), TrophySpriteList, p->trophyID);
                SetSpriteByName(RefAt(PlayerFacesIcoList, i), FacesSpriteList,
                                MGPlayer::CharacterIndex(slot.character));
                rows.push_back(i);
            } else {
                SetText(RefAt(PtsList, i), "");
                SetText(RefAt(TotalScoreList, i), "");
                SetText(RefAt(PlayerNameList, i), "");
            }
            // Keeps a running best, starting from idWinner's default of 0. The comparison is
            // strict, so the earlier row keeps a tie: scores 3, 7, 7 end with idWinner 1. The
            // range check guards the index, as idWinner is a public field.
            if (idWinner >= 0 && idWinner < static_cast<int>(players.size()) &&
                players[static_cast<std::size_t>(idWinner)]->score < p->score)
                idWinner = i;
        }
        StartRoutine(PartySequence(rows));
    } else {
        SetActive(storyMode_root, true);
        // Run on the Game object, the sequence does not depend on this screen as its host, which
        // is why it checks a reference to itself after each wait.
        if (Game* game = Game::existing()) game->StartRoutine(StorySequence());
        else StartRoutine(StorySequence());
    }
    SetActive(RefAt(WinnerFrameList, idWinner), true);
    if (idWinner >= 0 && idWinner < static_cast<int>(players.size()))
        if (eng::SpriteRendererBase* ribbon = winnerRibbon.Get())
            ribbon->SetColor(players[static_cast<std::size_t>(idWinner)]->GetColor());
    SetText(winnerText.Get(), WinnerSentence(idWinner));
}

// Takes rows by value because the coroutine resumes long after ShowResults has returned and its
// local vector is gone.
eng::Routine MGResults::PartySequence(std::vector<int> rows) {
    co_await eng::Seconds(0.666f);
    SetActive(partyGame_root, true);
    if (PartyGameManager* m = PartyGameManager::instance()) {
        // The progress is the chain length minus the scenes still in the list: a length of 5 with
        // 3 scenes listed reads "2/5". Without a manager there is no chain to count, so the text
        // is hidden.
        const int len = m->minigameChainLenght;
        SetText(remaningMinigamesText.Get(),
                std::to_string(len - static_cast<int>(m->partyameSceneList.size())) + "/" + std::to_string(len));
    } else if (eng::TextMesh* t = remaningMinigamesText.Get()) {
        t->gameObject()->SetActive(false);
    }
    AudioManager::PlayOneShot("event:/UI/PhaseSwitch_IN");
    co_await eng::Seconds(1.666f);
    for (int i : rows) {
        eng::TextMesh* total = RefAt(TotalScoreList, i);
        if (!total) continue;
        total->SetText(std::to_string(PlayerManager::player(i).score));
        eng::Tweens::ShakeScale(total->transform(), 0.666f, 0.666f, 10, 90.0f, true);
    }
    AudioManager::PlayOneShot("event:/UI/PhaseSwitch_OUT");
    co_await eng::Seconds(0.666f);
    AudioManager::PlayOneShot("event:/UI/Hand");
    const bool single = PartyGameManager::partyGameMode == PartyGameManager::MODE::SINGLE;
    SetActive(single ? SingleModeRoot : SequenceModeRoot, true);
    // The flag is set last, so Update accepts no button before the panel for this mode is up and
    // the minigame has been told to exit.
    if (Minigame* mg = Minigame::currentMinigame.Get()) mg->Exit();
    waitForPartyGameNext = true;
}

eng::Routine MGResults::StorySequence() {
    eng::Ref<MGResults> self(this);
    co_await eng::Seconds(1.666f);
    if (self == nullptr) co_return;
    Minigame* mg = Minigame::currentMinigame.Get();
    // The empty list is enough because the verdict was worked out and kept at the start of the end
    // sequence. Asked for the first time with an empty list, IsPlayerWinner would log a warning
    // and answer false.
    const bool won = mg && mg->IsPlayerWinner({});
    SetActive(won ? storyWinRoot : storyLooseRoot, true);
    co_await eng::Seconds(3.666f);
    if (self == nullptr) co_return;
    if (Minigame* m = Minigame::currentMinigame.Get()) m->Exit();
    eng::Destroy(gameObject());
}

void MGResults::Update() {
    if (!waitForPartyGameNext) return;
    // The timer starts with the first frame after PartySequence has set the flag, so the waits
    // inside that sequence do not count towards it.
    _skipTimer += eng::Time::Delta();
    // At a tenth of normal speed or less, neither the buttons nor the automatic step acts.
    if (eng::Time::Scale() <= 0.1f) return;
    Player* first = PlayerManager::GetFirstHumanPlayer();
    eng::InputPlayer* in = first ? first->GetInputPlayer() : nullptr;
    // The setting swaps both names together, so one button can never mean confirm and abort at
    // once.
    const char* confirm = Main::invertedConfirmAbortButton ? "Menu_Abort" : "Menu_Confirm";
    const char* abort = Main::invertedConfirmAbortButton ? "Menu_Confirm" : "Menu_Abort";
    if (PartyGameManager::partyGameMode == PartyGameManager::MODE::SINGLE) {
        // Single mode has no automatic step, so without a human player's input there is nothing to
        // do. The chain below goes on without one, through the timer.
        if (!in) return;
        if (in->GetButton(confirm)) Retry();
        else if (in->GetButton(abort)) MainMenu();
        else if (in->GetButton("Menu_user")) MinigameSelection();
        return;
    }
    // The cast cuts off the fraction: with 5 seconds allowed and 1.2 gone, 3.8 is shown as "3".
    SetText(nextMGTimerText.Get(), std::to_string(static_cast<int>(autoSkipAfterSeconds - _skipTimer)));
    // The first limit holds back both ways of going on. With the defaults, confirm works after 2
    // seconds and the timer takes over after 5.
    if (_skipTimer > dontSkipTheFirstSeconds && (_skipTimer > autoSkipAfterSeconds || (in && in->GetButton(confirm))))
        Next();
}

// Update can call this again on later frames while the load is pending; the flag lets just the
// first call through. The other three exits are guarded in the same way.
void MGResults::Retry() {
    if (loadSceneStarted) return;
    loadSceneStarted = true;
    eng::SceneManager::LoadScene(eng::SceneManager::ActiveSceneName());
}

void MGResults::MainMenu() {
    if (loadSceneStarted) return;
    loadSceneStarted = true;
    // This is the one exit that also clears the player input, and it does so before StoryBoard
    // takes over.
    PlayerManager::ClearAndDestroyInput();
    StoryBoard::BackToMainMenu();
}

void MGResults::MinigameSelection() {
    if (loadSceneStarted) return;
    loadSceneStarted = true;
    eng::SceneManager::LoadScene("MG_PARTYGAME");
}

void MGResults::Next() {
    if (loadSceneStarted) return;
    loadSceneStarted = true;
    if (PartyGameManager* m = PartyGameManager::instance()) m->LoadNextScene();
}

void MGResults::OnDestroy() {
    // The check keeps a leftover copy that is being destroyed from unregistering the screen in
    // use.
    if (_instance.Get() == this) _instance = nullptr;
}

// The strings are separate from the C++ names, so renaming a member does not rename its registered
// field. Running state such as idWinner, _skipTimer and loadSceneStarted is not registered.
static const auto kReg = eng::Register<MGResults, eng::Component>("MGResults")
                             .Field("PlayerNameList", &MGResults::PlayerNameList)
                             .Field("PtsList", &MGResults::PtsList)
                             .Field("TotalScoreList", &MGResults::TotalScoreList)
                             .Field("WinnerFrameList", &MGResults::WinnerFrameList)
                             .Field("FacesSpriteList", &MGResults::FacesSpriteList)
                             .Field("PlayerFacesIcoList", &MGResults::PlayerFacesIcoList)
                             .Field("TrophySpriteList", &MGResults::TrophySpriteList)
                             .Field("TrophyIcoList", &MGResults::TrophyIcoList)
                             .Field("partyGame_root", &MGResults::partyGame_root)
                             .Field("storyMode_root", &MGResults::storyMode_root)
                             .Field("winnerRibbon", &MGResults::winnerRibbon)
                             .Field("winnerText", &MGResults::winnerText)
                             .Field("storyWinRoot", &MGResults::storyWinRoot)
                             .Field("storyLooseRoot", &MGResults::storyLooseRoot)
                             .Field("SingleModeRoot", &MGResults::SingleModeRoot)
                             .Field("SequenceModeRoot", &MGResults::SequenceModeRoot)
                             .Field("dontSkipTheFirstSeconds", &MGResults::dontSkipTheFirstSeconds)
                             .Field("autoSkipAfterSeconds", &MGResults::autoSkipAfterSeconds)
                             .Field("remaningMinigamesText", &MGResults::remaningMinigamesText)
                             .Field("nextMGTimerText", &MGResults::nextMGTimerText)
                             .Method("Retry", &MGResults::Retry)
                             .Method("MainMenu", &MGResults::MainMenu)
                             .Method("MinigameSelection", &MGResults::MinigameSelection)
                             .Method("Next", &MGResults::Next);

}  // namespace zot
