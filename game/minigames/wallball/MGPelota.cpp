#include "game/minigames/wallball/MGPelota.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/audio/AudioManager.h"
#include "game/core/Utils.h"
#include "game/core/platform/Achievements.h"
#include "game/minigames/base/MGResults.h"
#include "game/minigames/wallball/MGPelota_Ball.h"
#include "game/minigames/wallball/MGPelota_Player.h"
#include "game/minigames/wallball/MGPelota_Presentation.h"

namespace zot {

using PS = MGPelota_Player::PelotaPlayerState;

bool MGPelotaTeam::Has(const MGPelota_Player* p) const {
    return std::any_of(players.begin(), players.end(), [p](const auto& q) { return q.Get() == p; });
}

MGPelota_Player* MGPelota::Slot(int i) const { return RefAt(playerList, i); }

void MGPelota::MyAwake() {
    Minigame::MyAwake();
    instance = this;
}

void MGPelota::MyOnDestroy() {
    _musicEventInstance.Stop(eng::AudioStopMode::Immediate);
    _musicEventInstance.Release();
    _crowdEventInstance.Stop(eng::AudioStopMode::Immediate);
    _crowdEventInstance.Release();
    if (instance.Get() == this) instance = nullptr;
}

void MGPelota::Enter() {
    Minigame::Enter();
    // The court's throws are weighed for earth's pull; a story level played before leaves its heavier one.
    eng::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    CalculateBounds();
    const eng::Vec3 here = transform()->position();
    if (!musicEvent.empty()) _musicEventInstance = AudioManager::PlayEvent(musicEvent, here, 1.0f);
    _crowdEventInstance = AudioManager::PlayEvent("event:/Minigames/Pelota/CrowdLoop", here, 1.0f);
    InitTeamsAndScoreBoard();
    playerOrderList.clear();
    for (int i : {0, 2, 1, 3})
        if (MGPelota_Player* p = Slot(i)) playerOrderList.emplace_back(p);
    for (auto& p : playerOrderList)
        if (p.Get()) p->InitPlayer();
}

void MGPelota::CalculateBounds() {
    auto b = [](const eng::Ref<eng::Collider>& c) { return c.Get() ? c->bounds() : eng::Bounds(); };
    const float xLow = b(leftWall).max().x, xHigh = b(rightWall).min().x;
    const float yHigh = b(roof).min().y, yLow = b(ground).max().y;
    const float zHigh = b(backWall).min().z, zLow = b(frontWall).max().z;
    arenaBounds = eng::Bounds({(xLow + xHigh) / 2, (yLow + yHigh) / 2, (zLow + zHigh) / 2},
                              {xHigh - xLow, yHigh - yLow, zHigh - zLow});
    const eng::Vec3 s = arenaBounds.size();
    walkingArenaBounds = eng::Bounds(arenaBounds.center + eng::Vec3(0, 0, -1), {s.x - 4, s.y, s.z - 3});
}

void MGPelota::InitTeamsAndScoreBoard() {
    const int h = GetPlayerCount_HUMAN();
    eng::Log::Info("In questo gioco per bobottini cici sono " + std::to_string(h) + " umani.", this);
    team1 = std::make_unique<MGPelotaTeam>();
    team2 = std::make_unique<MGPelotaTeam>();
    for (int i = 0; i < 4; ++i) {
        MGPelota_Player* p = Slot(i);
        if (!p) continue;
        const bool first = i < 2;
        (first ? team1 : team2)->players.emplace_back(p);
        p->myTeam = first ? team1.get() : team2.get();
        p->opponentTeam = first ? team2.get() : team1.get();
        p->ptsSpriteRenderer_tens = first ? team1_ptsSpriteRenderer_tens : team2_ptsSpriteRenderer_tens;
        p->ptsSpriteRenderer_units = first ? team1_ptsSpriteRenderer_units : team2_ptsSpriteRenderer_units;
    }
    if (IsPartyGame) SetActive(scoreBoard_PartyGame_2v2, true);
    else if (h == 1) SetActive(scoreBoard_StoryMode_1vAI, true);
    else SetActive(scoreBoard_StoryMode_2vAI, true);
    gameMode = PelotaGameMode::TwoVsTwo;
}

eng::Routine MGPelota::IntroCutscene_CR() { co_await eng::Seconds(STEP); }

eng::Routine MGPelota::OnMinigameEnd_ZephrunFixEverything_CR() { co_await eng::Seconds(STEP); }

eng::Routine MGPelota::OnMinigameEnd_ShowResults() { return Minigame::OnMinigameEnd_ShowResults(); }

void MGPelota::MyUpdate() {
    if (!IsRunning() || !isTimerStarted) return;
    if (gameTimer > 0) {
        gameTimer -= eng::Time::Delta();
        SynxTimerText();
    } else if (!isTimerEnded) {
        gameTimer = 0;
        SynxTimerText();
        isTimerEnded = true;
    } else if (isLastPtsDone) {
        EndMatch();
    }
}

bool MGPelota::EarnsAchievement() const {
    const MGPelota_Player* first = Slot(0);
    if (!first || !first->myTeam || !first->opponentTeam) return false;
    const MGPelotaTeam* winners = first->myTeam->pts > first->opponentTeam->pts ? first->myTeam : first->opponentTeam;
    const MGPelotaTeam* losers = winners == first->myTeam ? first->opponentTeam : first->myTeam;
    if (losers->pts != 0) return false;
    return std::any_of(winners->players.begin(), winners->players.end(),
                       [](const auto& p) { return p.Get() && !p->isCPU; });
}

void MGPelota::EndMatch() {
    isEnded = true;
    for (auto& ref : playerList)
        if (MGPelota_Player* p = ref.Get(); p && p->myTeam) p->score = p->myTeam->pts;
    AudioManager::PlayOneShot("event:/Minigames/Pelota/ScoreSiren");
    if (EarnsAchievement()) Achievements::UnlockAchievement(ACHIEVEMENT);
    EndMinigame();
}

std::string MGPelota::TimerText(float seconds) { return Utils::ClockText(seconds); }

void MGPelota::SynxTimerText() {
    int minutes = 0, seconds = 0;
    if (!ClockTick(gameTimer, timerMinutes, timerSeconds, minutes, seconds)) return;
    SetClockDigits(timerSprite_minutes_tens.Get(), timerSprite_minutes_units.Get(), timerSprite_seconds_tens.Get(),
                   timerSprite_seconds_units.Get(), timerSprites, minutes, seconds);
    SetText(timer_text.Get(), TimerText(gameTimer));
}

void MGPelota::SelectPlayer(MGPelota_Player* selectPlayer) {
    for (auto& ref : playerList)
        if (MGPelota_Player* p = ref.Get()) SetActive(p->selector, !MatchOver() && p == selectPlayer);
}

void MGPelota::SelectPlayerTeam(MGPelota_Player* selectPlayer) {
    for (auto& ref : playerList)
        if (MGPelota_Player* p = ref.Get())
            SetActive(p->selector, !MatchOver() && selectPlayer && p->myTeam == selectPlayer->myTeam);
}

void MGPelota::DeselectAllPlayers() {
    for (auto& ref : playerList)
        if (MGPelota_Player* p = ref.Get()) SetActive(p->selector, false);
}

void MGPelota::OnPtsDone(MGPelota_Player* scoring_player) {
    for (auto& ref : playerList) {
        MGPelota_Player* p = ref.Get();
        if (!p) continue;
        p->SetState(PS::PTS_MADE);
        if (scoring_player && p->myTeam == scoring_player->myTeam) p->PlayWinAnimation();
        else p->PlayLoseAnimation();
    }
    AudioManager::PlayOneShot("event:/Minigames/Pelota/ScoreWisthle");
    AudioManager::PlayOneShot("event:/Minigames/Pelota/CrowdCheers");
    MGPelota_Player* server = nullptr;
    if (scoring_player && scoring_player->opponentTeam)
        for (auto& ref : playerList)
            if (MGPelota_Player* p = ref.Get(); p && p->myTeam == scoring_player->opponentTeam) {
                server = p;
                break;
            }
    StartRoutine(OnPtsDone_CR(server));
    if (isTimerEnded) isLastPtsDone = true;
}

eng::Routine MGPelota::OnPtsDone_CR(eng::Ref<MGPelota_Player> serving_player) {
    eng::Ref<MGPelota> self(this);
    DeselectAllPlayers();
    co_await eng::Seconds(STEP);
    if (self == nullptr) co_return;
    if (MGPelota_Ball* ball = MGPelota_Ball::instance.Get()) ball->gameObject()->SetActive(false);
    co_await eng::Seconds(STEP);
    if (self == nullptr) co_return;
    for (auto& ref : playerList)
        if (MGPelota_Player* p = ref.Get()) p->SetState(p == serving_player.Get() ? PS::SERVE : PS::W_FOR_SERVE);
}

static const auto kReg = eng::Register<MGPelota, Minigame>("MGPelota")
                             .Field("playerList", &MGPelota::playerList)
                             .Field("story_Quab_Orvanel_QuabAlt_OrvanelAlt_animations",
                                    &MGPelota::story_Quab_Orvanel_QuabAlt_OrvanelAlt_animations)
                             .Field("party_Quab_Orvanel_QuabAlt_OrvanelAlt_animations",
                                    &MGPelota::party_Quab_Orvanel_QuabAlt_OrvanelAlt_animations)
                             .Field("ground", &MGPelota::ground)
                             .Field("roof", &MGPelota::roof)
                             .Field("leftWall", &MGPelota::leftWall)
                             .Field("rightWall", &MGPelota::rightWall)
                             .Field("backWall", &MGPelota::backWall)
                             .Field("frontWall", &MGPelota::frontWall)
                             .Field("timer_text", &MGPelota::timer_text)
                             .Field("gameTimer", &MGPelota::gameTimer)
                             .Field("scoreBoard_StoryMode_1vAI", &MGPelota::scoreBoard_StoryMode_1vAI)
                             .Field("scoreBoard_StoryMode_2vAI", &MGPelota::scoreBoard_StoryMode_2vAI)
                             .Field("scoreBoard_PartyGame_1v1", &MGPelota::scoreBoard_PartyGame_1v1)
                             .Field("scoreBoard_PartyGame_2v2", &MGPelota::scoreBoard_PartyGame_2v2)
                             .Field("team1_ptsSpriteRenderer_tens", &MGPelota::team1_ptsSpriteRenderer_tens)
                             .Field("team1_ptsSpriteRenderer_units", &MGPelota::team1_ptsSpriteRenderer_units)
                             .Field("team2_ptsSpriteRenderer_tens", &MGPelota::team2_ptsSpriteRenderer_tens)
                             .Field("team2_ptsSpriteRenderer_units", &MGPelota::team2_ptsSpriteRenderer_units)
                             .Field("timerSprites", &MGPelota::timerSprites)
                             .Field("timerSprite_minutes_tens", &MGPelota::timerSprite_minutes_tens)
                             .Field("timerSprite_minutes_units", &MGPelota::timerSprite_minutes_units)
                             .Field("timerSprite_seconds_tens", &MGPelota::timerSprite_seconds_tens)
                             .Field("timerSprite_seconds_units", &MGPelota::timerSprite_seconds_units);

}  // namespace zot
