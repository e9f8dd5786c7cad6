/*
 * Runs a timed brawl in which the bar also steers the camera. OnStart sets the enemy count and the
 * clock, and its routine walks a hero in, sets up the bar and takes the camera off the heroes.
 * Input events then measure the time between slaps to choose the sound's stage, while Update reads
 * the bar, slides the camera and runs the countdown. A full bar wins; an empty bar or a spent
 * clock fails. OnEnd hands the camera back to the heroes.
 */
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST_CONTAINER.h"

#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Effects.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/devtools/StateDump.h"
#include "game/minigames/base/MinigameTrigger.h"
#include "game/minigames/level/slapsburst/MinigameSlapsBurstSlider.h"
#include "game/minigames/level/slapsburst/SlapsburstParts.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/HUDButtonMG.h"

namespace zot {

using namespace slapsburst;
using Yard = Minigame_SLAPSBURST_CONTAINER;

namespace {
constexpr const char* GRUNT = "event:/ENEMIES/GENERAL GUYS/GRUNT/EnemyGrunt";
eng::Transform* CameraHandler() {
    CameraManager* cm = CameraManager::existing();
    return cm ? cm->gameCameraHandler() : nullptr;
}
}  // namespace

// The counts are fields set per item here, and no reduction is made for a computer-driven hero at
// this point. A level outside 0 to 2 leaves enemyCount as it was.
void Yard::SetDifficulty() {
    const int level = Options::instance() ? Options::instance()->difficultyIndex() : 1;
    if (level == 0) enemyCount = enemyCountEASY;
    else if (level == 1) enemyCount = enemyCountMID;
    else if (level == 2) enemyCount = enemyCountHARD;
}

// Must run after SetDifficulty, which overwrites enemyCount and would undo the halving.
void Yard::InitCountdown() {
    if (eng::TextMesh* text = countdownText.Get()) text->gameObject()->SetActive(false);
    _t_countdown = timeout;
    const int level = Options::instance() ? Options::instance()->difficultyIndex() : 1;
    if (level != 0) return;
    // Only the lowest level gets this help. With numTry 4, the call that brings currentTry to 5
    // turns 25 enemies into 12, or 6 with a computer-driven hero. OnStart calls this for each hero
    // who starts, so the counter counts those calls.
    if (++currentTry > numTry) {
        enemyCount /= 2;
        if (EitherHeroCpu()) enemyCount /= 2;
    }
}

void Yard::OnStart(Character* hero) {
    if (!hero) return;
    SetDifficulty();
    // The routine reads enemyCount only after its waits, by which time InitCountdown below has
    // made its reduction.
    if (Game::exists()) Game::instance()->StartRoutine(OnStartAnimation(hero));
    throwedEnemies.clear();
    InitCountdown();
}

eng::Routine Yard::OnStartAnimation(eng::Ref<Character> heroRef) {
    eng::Ref<Yard> self(this);
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    canProcessInput = false;
    eng::Vec3 to = hero->GetPosition();
    // Up to 2 units towards the zone the hero entered, if there is one, and then 6 units along x
    // in either case.
    if (MinigameTrigger* zone = EnteredBy(hero)) to = eng::Vec3::MoveTowards(to, zone->transform()->position(), 2.0f);
    StepUp(hero, to + eng::Vec3{6, 0, 0});
    LockIntoGame(hero, this);
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self) co_return;
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;
    Play(hero, CharacterAnimation::IDLE);
    if (hero == Quab() || !isQuabNeeded) {  // set up once, by the first hero the game needs
        canProcessInput = true;
        if (MinigameSlapsBurstSlider* bar = slapsSlider.Get()) bar->Init(enemyCount);
        ShowButtons();
    }
    // Recorded without a wait after input opens, so Update already has its starting point on its
    // first pass.
    if (eng::Transform* cam = CameraHandler()) _startCamPos = cam->position();
    // An empty list leaves the camera with nobody to follow, so that Update can place it; OnEnd
    // restores the following.
    if (CameraManager* cm = CameraManager::existing()) cm->FollowObjects({}, 1.0f);
}

// Faster slapping gives a higher stage. The bounds are exclusive: 0.35 s gives stage 2, and
// exactly 0.4 s also gives 2, not 1.
int Yard::StageForInterval(float interval) {
    if (interval > 0.4f) return 1;
    if (interval > 0.3f) return 2;
    if (interval > 0.2f) return 3;
    if (interval > 0.1f) return 4;
    return 5;
}

// The first argument is the time between two slaps, not a frame time. A slow slap, stage 1, also
// starts the event again.
void Yard::SetSlapsStage(float deltaTime, eng::AudioInstance& instance) {
    const int stage = StageForInterval(deltaTime);
    instance.SetParameter("Stage", static_cast<float>(stage));
    if (stage == 1) instance.Start();
    eng::Log::Info("Stage " + std::to_string(stage) + ": " + std::to_string(deltaTime));
}

void Yard::AfterSlaps(int slaps, bool partnerHuman) {
    if (slaps > 0) {
        float interval = static_cast<float>(_tPress - _lastTime);
        // Both heroes write the same press time, so two human players alternating halve the
        // measured gap. A gap of 0.12 s counts as 0.24 s, which gives stage 3 instead of 4.
        if (partnerHuman) interval *= 2.0f;
        if (eventInstance.IsValid()) {
            SetSlapsStage(interval, eventInstance);
        } else {
            eng::Transform* cam = CameraHandler();
            // The first slap only creates the event; stages are set from the next one on.
            eventInstance = AudioManager::PlayEvent(soundSlaps, cam ? cam->position() : eng::Vec3{}, 1.0f);
        }
    } else if (eventInstance.IsValid() && eng::Time::Now() - _lastTime > 0.45) {
        // After more than 0.45 s without a slap the sound drops back to its slowest stage.
        eventInstance.SetParameter("Stage", 1.0f);
    }
}

void Yard::QuabInputEvent(InputState& input) {
    // Must come before SlapFrame, whose callback overwrites _tPress. With slaps at 10.0 and 10.25,
    // the second call keeps 10.0 here and the interval comes out as 0.25 s.
    _lastTime = _tPress;
    const int slaps = SlapFrame(*this, input, true, [this](int) { _tPress = eng::Time::Now(); });
    AfterSlaps(slaps, IsHuman(Orvanel()));
}

// The heavy hero's handler keeps the time of the press before; this one reads what it left.
void Yard::OrvanelInputEvent(InputState& input) {
    const int slaps = SlapFrame(*this, input, false, [this](int) { _tPress = eng::Time::Now(); });
    AfterSlaps(slaps, IsHuman(Quab()));
}

void Yard::HitEnemy() {
    // About nine hits in ten do nothing here; the rest shake the camera and grunt.
    if (eng::Random::Int(0, 10) != 0) return;
    const eng::Vec3 at = transform()->position();
    // The position is captured by value, so the callback does not need this object to be alive.
    ShakeGameCamera(0.2f, false, [at] { PlayAt(GRUNT, at); });
}

void Yard::ThrowEnemy() {
    const int n = static_cast<int>(ThrowPoints.size());
    if (n > 0) {
        const int i = eng::Random::Int(0, n);
        // Windows are paired with throw points by index, and the list may be shorter. The window
        // is switched on here, whereas the arcade switches its sprite off.
        if (i < static_cast<int>(WindowsList.size()))
            if (eng::GameObject* window = WindowsList[static_cast<std::size_t>(i)].Get()) window->SetActive(true);
        const Minigame_SLAPSBURST_ThrowEnemyPoint& point = ThrowPoints[static_cast<std::size_t>(i)];
        const eng::Vec3 at = point.go ? point.go->transform()->position() : transform()->position();
        // A fixed push up and back with a small sideways spread; the point's own force is not
        // used.
        const eng::Vec3 push{eng::Random::Float(-0.3f, 0.3f), 2.2f, -2.0f};
        if (CharacterDrawer* d = ThrowFigure(minigameEnemy.Get(), transform(), at, EnemiesFallAnimations, push))
            throwedEnemies.emplace_back(d);
    }
    // Counted even if there was no throw point and no figure flew.
    ++enemyThrowed;
    ShakeGameCamera(0.2f, false);
}

void Yard::Update() {
    if (!canProcessInput) return;
    PauseIfNoJoystick();
    MinigameSlapsBurstSlider* bar = slapsSlider.Get();
    // With no bar, 50 stands in for the reading: it neither wins nor loses and holds the camera
    // halfway, so only the clock can end the brawl.
    const float p = bar ? bar->Percentage() : 50.0f;
    if (p >= 100.0f) Win();
    else if (p <= 0.0f) Fail();
    if (eng::Transform* cam = CameraHandler(); cam && exitCamPos) {
        // The camera slides with the bar: at 25 % it stands a quarter of the way from its start to
        // exitCamPos. The clamp keeps it between the two.
        const float t = std::clamp(p * 0.01f, 0.0f, 1.0f);
        cam->SetPosition(_startCamPos + (exitCamPos->position() - _startCamPos) * t);
    }
    UpdateCountdown();
}

void Yard::MoveCamera(const eng::Vec3& to, float duration) {
    if (eng::Transform* cam = CameraHandler()) MoveLinear(cam, to, duration);
}

void Yard::UpdateCountdown() {
    // Input is tested again because Win or Fail may have closed it earlier in the same Update. A
    // timeout of 0 turns the clock off.
    if (Game::isPaused() || !canProcessInput || timeout == 0.0f) return;
    // Unscaled time ignores slow motion, and is the reason the pause has to be tested by hand
    // above.
    _t_countdown -= eng::Time::UnscaledDelta();
    // The text stays hidden until the clock is below 11, so the first number shown is 10: 10.9
    // rounds down to it.
    if (_t_countdown >= 11.0f) return;
    eng::TextMesh* text = countdownText.Get();
    if (text && !text->gameObject()->activeSelf()) text->gameObject()->SetActive(true);
    sec = static_cast<int>(std::floor(_t_countdown));
    // Update runs many times a second, but the text and the pulse change only when the whole
    // second does.
    if (sec != lastSec) {
        for (eng::TextMesh* t : {text, countdownShadowText.Get()})
            if (t) t->SetText(std::to_string(sec));
        lastSec = sec;
        if (Game::exists()) Game::instance()->StartRoutine(CountdownPulse());
    }
    if (_t_countdown < 0.0f) {
        // The clock is refilled before Fail, so the next attempt starts with the full time.
        // Running out then follows the same path as an empty bar.
        _t_countdown = timeout;
        if (text) text->gameObject()->SetActive(false);
        MoveCamera(_startCamPos, 0.5f);
        Fail();
    }
}

// Shrinks the number to nothing and grows it to 15, in 0.15 s each. It holds a ref to the text and
// uses nothing of the game after the wait, so the text is all it tests.
eng::Routine Yard::CountdownPulse() {
    eng::Ref<eng::TextMesh> text = countdownText;
    if (!text) co_return;
    eng::Tweens::Scale(text->transform(), eng::Vec3{0, 0, 0.25f}, 0.15f);
    co_await Game::WaitForSecondsWithPause(0.15f);
    if (!text) co_return;
    eng::Tweens::Scale(text->transform(), eng::Vec3{15, 15, 0.25f}, 0.15f);
    co_await Game::WaitForSecondsWithPause(0.15f);
}

void Yard::Win() {
    eng::Log::Info(gameObject()->name() + ": the brawl is won");
    StateDump::NoteMilestone(gameObject()->name() + ": brawl won");
    SetZones(false);
    WinAttempt(*this, [this](Character* h) { return OnEndAnimation(h); });
    // The thrown figures are left in place until the brawl is won, and flashed away here.
    if (Game::exists()) Game::instance()->StartRoutine(FlashAndRemove(throwedEnemies, true));
}

eng::Routine Yard::OnEndAnimation(eng::Ref<Character> heroRef) {
    eng::Ref<Yard> self(this);
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    canProcessInput = false;
    totalEndAnimationTimer = 1.0f;
    if (eventInstance.IsValid()) {
        eng::Log::Info("Stage 6");
        // The event may have been left at any stage, so it is started again for its closing stage.
        eventInstance.Start();
        eventInstance.SetParameter("Stage", 6.0f);
    }
    hero->SetDirection({1, 0, 0});
    Play(hero, CharacterAnimation::WALK);
    // The hero reappears at the exit instead of walking there. The random offsets here and in the
    // walk keep two heroes from moving as one.
    const eng::Vec3 from =
        (exitPos ? exitPos->position() : hero->GetPosition()) + eng::Vec3{eng::Random::Float(0.0f, 1.5f), 0, 0};
    hero->transform()->SetPosition(from);
    MoveLinear(hero->transform(), from + eng::Vec3{eng::Random::Float(8.0f, 10.0f), 0, eng::Random::Float(1.5f, 2.5f)},
               1.5f);
    // As long as the walk above, so the hero goes idle when he arrives.
    co_await Game::WaitForSecondsWithPause(1.5f);
    if (!self || !(hero = heroRef.Get())) co_return;
    Play(hero, CharacterAnimation::IDLE);
    EndMinigame();
    canProcessInput = state != MinigameState::END;  // a game over takes no more input
    if (!eventInstance.IsValid()) co_return;
    co_await Game::WaitForSecondsWithPause(1.5f);
    // Both heroes' end routines share this event, so the other one may have released and cleared
    // it during the wait.
    if (!self || !eventInstance.IsValid()) co_return;
    eventInstance.Stop(eng::AudioStopMode::AllowFadeout);
    eventInstance.Release();
    // An empty handle is no longer valid, which makes the next slap create a new event in
    // AfterSlaps.
    eventInstance = {};
}

void Yard::OnEnd(Character* hero) {
    BackToPlay(hero);
    if (CameraManager* cm = CameraManager::existing()) {
        // Heroes who are missing or have no mid point are left out, so the camera may follow one
        // or none.
        std::vector<eng::Ref<eng::Transform>> mids;
        for (Character* c : {Quab(), Orvanel()})
            if (c && c->interactions)
                if (eng::Transform* m = c->interactions->midPoint()) mids.emplace_back(m);
        cm->FollowObjects(mids, 1.0f);
    }
}

void Yard::Fail() {
    eng::Log::Info(gameObject()->name() + ": the brawl is lost");
    _t_countdown = timeout;
    // Scaled to nothing instead of switched off; CountdownPulse grows it again at the next change
    // of second.
    if (eng::TextMesh* text = countdownText.Get()) text->transform()->SetLocalScale({0, 0, 0});
    SetZones(false);
    LoseAttempt(*this);
    PunchBothOut(this, [this] { return YardPunchOut(); });
}

// Thrown back to the yard's gate and walked four units in again; the slaps loop holds meanwhile.
PunchOut Yard::YardPunchOut() {
    eng::Ref<Yard> self(this);
    // Starts from the common steps and replaces only what differs here, so changes to
    // FistsPunchOut reach the yard too.
    PunchOut steps = FistsPunchOut(*this, &Yard::enemyCount);
    steps.fades = false;
    // With no start position, or with the game gone, the hero is knocked down where he stands.
    steps.knockedTo = [self](Character* h) {
        return self && self->startCharacterPos ? self->startCharacterPos->position() : h->GetPosition();
    };
    steps.walkTo = [](Character* h) { return h->GetPosition() + eng::Vec3{4, 0, 0}; };
    auto holdLoop = [self](bool paused) {
        if (!self || !self->eventInstance.IsValid()) return;
        self->eventInstance.SetParameter("Stage", 0.0f);
        self->eventInstance.SetPaused(paused);
    };
    // The capture copies the old callback before the assignment replaces it, so begin is the
    // common step and not this wrapper. The loop is held before that step runs.
    steps.onBegin = [begin = steps.onBegin, holdLoop](Character* h) {
        holdLoop(true);
        begin(h);
    };
    // The reverse order of onBegin: the common step puts the hero back in the brawl first, and
    // then the loop is let go.
    steps.onBack = [back = steps.onBack, holdLoop](Character* h) {
        back(h);
        holdLoop(false);
    };
    return steps;
}

void Yard::VisibilityToggle(bool toggle) { ToggleFigures(throwedEnemies, toggle); }

// The three enemy counts are registered here, so each yard can have its own, unlike the fixed
// numbers of Minigame_SLAPSBURST.
static const auto kReg = eng::Register<Yard, SlapsburstBrawl>("Minigame_SLAPSBURST_CONTAINER")
                             .Field("minigameEnemy", &Yard::minigameEnemy)
                             .Field("windowParticle", &Yard::windowParticle)
                             .Field("WindowsList", &Yard::WindowsList)
                             .Field("quabTrigger", &Yard::quabTrigger)
                             .Field("orvanelTrigger", &Yard::orvanelTrigger)
                             .Field("soundSlaps", &Yard::soundSlaps)
                             .Field("exitPos", &Yard::exitPos)
                             .Field("exitCamPos", &Yard::exitCamPos)
                             .Field("startCharacterPos", &Yard::startCharacterPos)
                             .Field("enemyCountEASY", &Yard::enemyCountEASY)
                             .Field("enemyCountMID", &Yard::enemyCountMID)
                             .Field("enemyCountHARD", &Yard::enemyCountHARD)
                             .Field("countdownText", &Yard::countdownText)
                             .Field("countdownShadowText", &Yard::countdownShadowText)
                             .Field("timeout", &Yard::timeout)
                             .Field("numTry", &Yard::numTry);

}  // namespace zot
