/*
 * Lays out one or two boats, scrolls the backdrop, and turns what the boats report into scores and
 * the end of the game. Enter chooses the party or the story layout, starts the intro routine and,
 * the first time only, sets up the players and the sounds. After that the boats drive the flow
 * through OnBoatArrived and OnBoatLoseAllBananas, and isEnded keeps EndMinigame from being called
 * twice from here. The two OnMinigameEnd routines clear the decks and pose the characters.
 * Characters reach this object through the static instance, which is set on awake and on entry and
 * cleared on destruction.
 */
#include "game/minigames/bananaboat/MGBananaboat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/audio/AudioManager.h"
#include "game/core/Analytics.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/minigames/bananaboat/Bananaboat.h"
#include "game/minigames/bananaboat/BananaboatEffects.h"
#include "game/minigames/bananaboat/BananaboatObstacle.h"
#include "game/minigames/bananaboat/MGBananaboat_Player.h"
#include "game/ui/prompts/MGButtonHint.h"

namespace zot {

namespace {
using PS = MGBananaboat_Player::BananaboatPlayerState;

// Accepts a null boat and skips empty seats, so callers can pass the result of Boat(i) unchecked.
template <class F>
void ForPlayers(Bananaboat* boat, F f) {
    if (!boat) return;
    for (auto& p : boat->myPlayers)
        if (MGPlayer* mp = p.Get()) f(mp);
}

// A boat whose root is switched off, like the second one in the story, does not count as running,
// so it cannot hold up the end check.
bool Running(const Bananaboat* b) { return b && b->gameObject()->activeInHierarchy() && b->enabled(); }

BananaboatWater* WaterUnder(eng::Transform* root) {
    return root ? root->gameObject()->GetComponentInChildren<BananaboatWater>(true) : nullptr;
}
}  // namespace

bool MGBananaboat::PauseTest() {
    const Minigame* m = Minigame::currentMinigame.Get();
    return m && m->IsPaused();
}

// An index outside the list and an empty entry both give null, so callers test the pointer and
// need not know the list's size.
Bananaboat* MGBananaboat::Boat(int i) const {
    return i >= 0 && i < static_cast<int>(bananaboatList.size()) ? bananaboatList[static_cast<std::size_t>(i)].Get()
                                                                 : nullptr;
}

// Exactly one human is required: with two, each drives a character of their own.
bool MGBananaboat::DualControlWanted() const {
    return !IsPartyGame && playerControlAI && PlayerManager::GetPlayerCount_HUMAN() == 1;
}

void MGBananaboat::MyAwake() {
    Minigame::MyAwake();
    instance = this;
    dualCharacterControl = DualControlWanted();
}

void MGBananaboat::Enter() {
    currentMinigame = this;
    instance = this;
    if (IsPartyGame) {
        dualCharacterControl = false;
        InitBoatPartyGame();
    } else {
        // Must be settled before InitBoatStory, which reads it to decide on the hint colours.
        dualCharacterControl = DualControlWanted();
        InitBoatStory();
    }
    InitControllerEvents();
    Game* game = Game::existing();
    if (!IsPartyGame && game) game->StartRoutine(Enter_CR());
    else StartRoutine(Enter_CR());
    // Entering again repeats the boat layout and the intro but not this block. Without the latch,
    // a second entry would start the looping sounds again and overwrite the handles that
    // MyOnDestroy needs to stop the first ones.
    if (!_baseInitialized) {
        _baseInitialized = true;
        InitCPUs();
        InitPlayers();
        CheckForcedPlayers();
        OnInitializationEnd();
        Analytics::SendMinigameStart(gameObject()->name());
    }
}

void MGBananaboat::InitBoatPartyGame() {
    Bananaboat* first = Boat(0);
    if (first && first->transform()->parent()) first->transform()->parent()->SetPosition(eng::Vec3(0, -7.74f, -6.666f));
    for (int i = 0; i < 2; ++i) {
        Bananaboat* b = Boat(i);
        eng::Transform* root = b ? b->transform()->parent() : nullptr;
        if (!root) continue;
        root->gameObject()->SetActive(true);
        // Cancels the root's own height, so it has to come after the root is placed: the first
        // root at y -7.74 gives an offset of 7.74.
        if (BananaboatWater* w = WaterUnder(root)) w->yOffset = -root->position().y;
    }
    if (eng::Renderer* m = waterMask12.Get()) m->material()->SetFloat("_YOffset", 0.0002f);
    if (eng::Renderer* m = waterMask34.Get()) m->material()->SetFloat("_YOffset", -0.39f);
    for (auto* t : {hippos_bg.Get(), hippos_fg.Get(), hippos_mg.Get()})
        if (t) t->gameObject()->SetActive(false);
}

void MGBananaboat::InitBoatStory() {
    if (Bananaboat* first = Boat(0)) {
        if (eng::Transform* root = first->transform()->parent()) {
            root->SetPosition(eng::Vec3(0, 0, 0));
            root->gameObject()->SetActive(true);
            if (BananaboatWater* w = WaterUnder(root)) w->yOffset = -root->position().y;
        }
    }
    if (Bananaboat* second = Boat(1))
        if (eng::Transform* root = second->transform()->parent()) root->gameObject()->SetActive(false);
    if (Game::IS_CAB && dualCharacterControl) {
        const Player* single = PlayerManager::GetSinglePlayer();
        const int id = single ? single->ID : 0;
        // The mask keeps the index within 0 to 3, so the table needs at least four colours. The
        // second hint takes colour 1, or colour 0 when the player is number 1, so for ids 0 to 3
        // the two hints use different entries.
        const auto& colors = ZotCONSTS::Get().PLAYER_COLORS;
        if (MGButtonHint* h = quabJoypadButton.Get()) h->ForceColor(colors[static_cast<std::size_t>(id & 3)]);
        if (MGButtonHint* h = orvanelJoypadButton.Get()) h->ForceColor(colors[id == 1 ? 0 : 1]);
    }
}

// The engine and water handles are kept because MyOnDestroy has to stop and release them. Music
// plays only if an event is set.
void MGBananaboat::OnInitializationEnd() {
    const eng::Vec3 here = transform()->position();
    if (!musicEvent.empty()) _musicEventInstance = AudioManager::PlayEvent(musicEvent, here, 1.0f);
    _sfxBananaEngine = AudioManager::PlayEvent("event:/Minigames/BananaBoat/BananaBoatEngine", here, 1.0f);
    _sfxWaterAmbience = AudioManager::PlayEvent("event:/Minigames/BananaBoat/BananaWaterAmbient", here, 1.0f);
}

eng::Routine MGBananaboat::IntroCutscene_CR() { co_await eng::Seconds(STEP); }

void MGBananaboat::MyUpdate() { UpdateBackground(); }

// Parallax: each layer slides left at its own speed in units per second, and the faster ones look
// nearer. In a 0.1 s frame the clouds move 0.01 and hippos_fg moves 1.9666.
void MGBananaboat::UpdateBackground() {
    const float dt = eng::Time::Delta();
    const struct {
        eng::Transform* t;
        float speed;
    } layers[] = {{bg_clouds.Get(), 0.1f},   {bg_mountains.Get(), 0.2666f}, {bg_trees.Get(), 0.666f},
                  {bg_island.Get(), 0.999f}, {hippos_bg.Get(), 3.333f},     {hippos_mg.Get(), 9.666f},
                  {hippos_fg.Get(), 19.666f}};
    for (const auto& l : layers)
        if (l.t) l.t->SetPosition(l.t->position() + eng::Vec3(-1, 0, 0) * (dt * l.speed));
}

void MGBananaboat::OnBoatArrived(Bananaboat* boat) {
    if (!boat) return;
    // Arriving is worth 4 points on top of the cargo: 600 bananas give 600 / 100 + 4 = 10. The
    // game ends here only once no running boat is still under way.
    ForPlayers(boat, [boat](MGPlayer* p) { p->score = boat->totalBananas / 100 + 4; });
    if (CheckEndCondition() && !isEnded) {
        isEnded = true;
        EndMinigame();
    }
}

// One emptied boat ends the game at once for both. The other boat scores its cargo without the 4
// points for arriving, so 600 bananas give 6. The loser's zero is written last because the loop
// has just scored that boat too.
void MGBananaboat::OnBoatLoseAllBananas(Bananaboat* boat) {
    for (int i = 0; i < 2; ++i) {
        Bananaboat* b = Boat(i);
        if (b) ForPlayers(b, [b](MGPlayer* p) { p->score = b->totalBananas / 100; });
    }
    ForPlayers(boat, [](MGPlayer* p) { p->score = 0; });
    if (!isEnded) {
        isEnded = true;
        EndMinigame();
    }
}

// Boats that are not running are skipped, so with none running the answer is true.
bool MGBananaboat::CheckEndCondition() const {
    for (const auto& r : bananaboatList) {
        const Bananaboat* b = r.Get();
        if (!Running(b)) continue;
        if (!b->isArrived && !b->haveLostAllBananas) return false;
    }
    return true;
}

// Also registered by name below. It ends the game with the scores as they stand.
void MGBananaboat::End() {
    if (isEnded) return;
    isEnded = true;
    EndMinigame();
}

eng::Routine MGBananaboat::OnMinigameEnd_ZephrunFixEverything_CR() {
    eng::Ref<MGBananaboat> self(this);
    for (std::size_t i = 0; i < bananaboatList.size(); ++i) {
        eng::Ref<Bananaboat> boat = bananaboatList[i];
        if (Running(boat.Get())) {
            // Takes the front obstacle until the list is empty. Each pass drops at least one
            // entry, by the obstacle's own repair or by the erase below, so one that stays listed
            // cannot stall the loop.
            while (boat != nullptr && !boat->Obstacles.empty()) {
                eng::Ref<BananaboatObstacle> first = boat->Obstacles.front();
                if (first.Get()) first->ZephrunForceRepair();
                // A missing entry cannot take itself out of the list.
                if (!boat->Obstacles.empty() && boat->Obstacles.front().Get() == first.Get())
                    boat->Obstacles.erase(boat->Obstacles.begin());
                // The minigame or the boat can be destroyed during this pause, so self is tested
                // before any member is used again, and the loop condition tests the boat.
                co_await eng::Seconds(0.1f);
                if (self == nullptr) co_return;
            }
        }
        if (Bananaboat* b = boat.Get()) {
            if (BananaboatDanger* s = b->rightDangerSign.Get()) s->gameObject()->SetActive(false);
            if (BananaboatDanger* s = b->leftDangerSign.Get()) s->gameObject()->SetActive(false);
        }
    }
    for (auto& p : mgPlayers)
        if (auto* bp = dynamic_cast<MGBananaboat_Player*>(p.Get())) bp->PlayForcedAnimation(PS::IDLE);
    co_await eng::Seconds(STEP);
}

eng::Routine MGBananaboat::OnMinigameEnd_WinLooseAnims_CR() {
    co_await eng::Seconds(STEP);
    Bananaboat* b0 = Boat(0);
    Bananaboat* b1 = Boat(1);
    auto win = [](MGPlayer* p) { p->Win(); };
    auto lose = [](MGPlayer* p) { p->Lose(); };
    if (IsPartyGame) {
        // A missing boat counts as 0 bananas. Equal cargo has no winner: 300 against 300 makes
        // both crews lose.
        const int n0 = b0 ? b0->totalBananas : 0, n1 = b1 ? b1->totalBananas : 0;
        if (n0 > n1) {
            ForPlayers(b0, win);
            ForPlayers(b1, lose);
        } else if (n1 > n0) {
            ForPlayers(b1, win);
            ForPlayers(b0, lose);
        } else {
            ForPlayers(b0, lose);
            ForPlayers(b1, lose);
        }
    } else if (b0) {
        // In the story the crew wins unless the boat lost everything; having arrived is not asked
        // for.
        if (b0->haveLostAllBananas) ForPlayers(b0, lose);
        else ForPlayers(b0, win);
    }
}

// In the story the list of players is ignored, since both heroes share one result. The answer is
// also stored in playerVictory, and a missing boat counts as a win.
bool MGBananaboat::IsPlayerWinner(const std::vector<MGPlayer*>& players) {
    if (IsPartyGame) return Minigame::IsPlayerWinner(players);
    const Bananaboat* b0 = Boat(0);
    playerVictory = !(b0 && b0->haveLostAllBananas);
    return playerVictory;
}

void MGBananaboat::MyOnDestroy() {
    _sfxBananaEngine.Stop(eng::AudioStopMode::Immediate);
    _sfxBananaEngine.Release();
    _sfxWaterAmbience.Stop(eng::AudioStopMode::Immediate);
    _sfxWaterAmbience.Release();
    // Another minigame may have put itself in instance since, and its entry must survive this
    // one's destruction.
    if (instance.Get() == this) instance = nullptr;
}

// Runs during static initialisation. The quoted names are plain strings, so renaming a member does
// not rename its registered entry.
static const auto kReg = eng::Register<MGBananaboat, Minigame>("MGBananaboat")
                             .Field("bananaboatList", &MGBananaboat::bananaboatList)
                             .Field("playerSpeedMultiplier", &MGBananaboat::playerSpeedMultiplier)
                             .Field("playerControlAI", &MGBananaboat::playerControlAI)
                             .Field("waterMask12", &MGBananaboat::waterMask12)
                             .Field("waterMask34", &MGBananaboat::waterMask34)
                             .Field("quabJoypadButton", &MGBananaboat::quabJoypadButton)
                             .Field("orvanelJoypadButton", &MGBananaboat::orvanelJoypadButton)
                             .Field("bg_clouds", &MGBananaboat::bg_clouds)
                             .Field("bg_mountains", &MGBananaboat::bg_mountains)
                             .Field("bg_trees", &MGBananaboat::bg_trees)
                             .Field("bg_island", &MGBananaboat::bg_island)
                             .Field("hippos_bg", &MGBananaboat::hippos_bg)
                             .Field("hippos_mg", &MGBananaboat::hippos_mg)
                             .Field("hippos_fg", &MGBananaboat::hippos_fg)
                             .Method("End", &MGBananaboat::End);

}  // namespace zot
