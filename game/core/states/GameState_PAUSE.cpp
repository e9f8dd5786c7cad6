/*
 * Shows the pause menu over the game and leaves it again through a short fade. Begin settles who
 * may drive the menu, then BeginPause opens the window, starts the snapshot and the backdrop
 * animation and holds the tweens; End gives back the input, the snapshot and the tweens. The
 * button handlers move between the windows, and leaving the main one goes through BeginResume to
 * FadeOut, which calls Game::Resume about half a second later. The flag fading_ ties these
 * together: while it is set, Update leaves the CRT effect alone and BeginResume starts no second
 * fade.
 */
#include "game/core/states/GameState_PAUSE.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/core/ZotVARS.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDTextBalloon.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {
namespace {

// `time` adds up over every pause; the back guard counts from the start of this one. One pause state runs at
// a time, so its start is kept here rather than in the state.
struct {
    // Only compared by address and not followed, so a pointer left from a state that is gone does
    // no harm here.
    const GameState_PAUSE* state = nullptr;
    float time = 0.0f;
} shownSince;

}  // namespace

bool GameState_PAUSE::IsUp() {
    Game* g = Game::existing();
    GameState* s = g ? g->currentState.Get() : nullptr;
    // Without the test of s, a missing current state would equal an unset pause state and count as
    // a pause.
    return s && s == g->pauseState.Get();
}

H725* GameState_PAUSE::Crt() {
    // The first one found is kept; while there is none, the search is repeated at each call and
    // callers get null, so each of them tests the result.
    if (h725 == nullptr) h725 = eng::World::FindFirst<H725>(true);
    return h725.Get();
}

void GameState_PAUSE::OpenMain() {
    if (GUIContainer* w = mainWindow.Get()) w->Open();
    if (GUISelectableElement* d = defaultSelection.Get()) GUIManager::instance()->SelectElement(d);
}

void GameState_PAUSE::Begin() {
    if (caller >= 0) {
        // Only the caller: whatever screen came before (hero selection opens the menus to everyone) must not
        // leave the other player's menu keys on, or the menu would answer them in one pause and not the next.
        GUIManager::DisableMenuInputs();
        GUIManager::EnableMenuInputs(eng::Input::Player(caller));
        // If the caller's pad goes away, everyone may drive the menu, or nobody could leave it.
        padToken_ = Main::OnGamePadDisconnection().Add([this] { EnableMenuInputsForAllPlayers(); });
    } else {
        GUIManager::EnableMenuInputs();
    }
    BeginPause();
}

void GameState_PAUSE::BeginPause() {
    GameState::Begin();
    shownSince = {this, time};
    // The menu's timers and fade add up Time::Delta, so play must not leave its own time scale
    // behind.
    eng::Time::SetScale(ZotVARS::timeScaleBase);
    if (H725* crt = Crt()) {
        crt->SetScreenQuadRenderer(quadRenderer.Get());
        crt->state = H725::PLAY_STATE::PLAYBACK;
    }
    OpenMain();
    for (auto& t : titleTexts)
        if (eng::Renderer* r = t.Get()) r->material()->SetFloat("_EnterAnimation", 1.0f);
    pauseSnapshot_ = eng::Audio::CreateInstance("snapshot:/Pause");
    pauseSnapshot_.Start();
    // At a rate of 0.2 the animation takes about five seconds; it needs no stop when the player
    // leaves early, as BeginResume starts its own from set values.
    StartRoutine(Animate(0.0f, 0.5f, -200.0f, -320.0f, 0.2f));
    Game::StopAllVibrations();
    UpdateSwitchButton();
    eng::TweenSystem::PauseEverything();
    AudioManager::PlayEvent("event:/UI/PauseOn", transform()->position());
}

void GameState_PAUSE::End() {
    GUIManager::DisableMenuInputs();
    // Zero means that no handler was added, which is the case when every player drives the menu.
    // Clearing the token keeps OnDestroy from removing it a second time.
    if (padToken_) {
        Main::OnGamePadDisconnection().Remove(padToken_);
        padToken_ = 0;
    }
    GameState::End();
    if (H725* crt = Crt()) crt->state = H725::PLAY_STATE::REC;
    pauseSnapshot_.Stop(eng::AudioStopMode::AllowFadeout);
    eng::TweenSystem::ResumeEverything();
    AudioManager::PlayEvent("event:/UI/Pause Off", transform()->position());
}

void GameState_PAUSE::Update() {
    // Counted before the fading test, so the time of the fade is included.
    time += eng::Time::Delta();
    if (fading_) return;
    changeTimer_ += eng::Time::Delta();
    // The first change comes after one second, the starting value of changePeriod_; each later one
    // waits for a newly drawn period.
    if (changeTimer_ > changePeriod_) {
        changeTimer_ = 0.0f;
        changePeriod_ = static_cast<float>(eng::Random::Int(4, 8));
        if (H725* crt = Crt()) {
            crt->state =
                crt->state == H725::PLAY_STATE::PLAYBACK ? H725::PLAY_STATE::PLAYFWD : H725::PLAY_STATE::PLAYBACK;
        }
    }
    // Rounding up keeps size times aspect at 640 or more: an aspect of 1.5 gives 426.67, so the
    // size is 427. Set each frame, it follows a change of the window's shape.
    if (eng::Camera* cam = eng::Camera::main()) cam->SetOrthographicSize(std::ceil(640.0f / cam->aspect()));
}

void GameState_PAUSE::OnDestroy() {
    // Covers a state destroyed while still paused, when End has not stopped the snapshot; there is
    // no time left for a fadeout.
    if (pauseSnapshot_.IsValid()) pauseSnapshot_.Stop(eng::AudioStopMode::Immediate);
    // The handler holds a bare pointer to this state, so it must be gone before the state is.
    if (padToken_) {
        Main::OnGamePadDisconnection().Remove(padToken_);
        padToken_ = 0;
    }
    MyDestroy();
}

// Scales the screen quad's parent in depth and moves the main camera along z, one step a frame.
eng::Routine GameState_PAUSE::Animate(float fromDepth, float toDepth, float fromZ, float toZ, float rate) {
    eng::Transform* quadParent = quadRenderer != nullptr ? quadRenderer->transform()->parent() : nullptr;
    eng::Camera* cam = eng::Camera::main();
    // Refs rather than pointers, because the routine lives over many frames and either object may
    // be destroyed between two of them; each step asks again.
    eng::Ref<eng::Transform> parentRef(quadParent);
    eng::Ref<eng::Transform> camRef(cam ? cam->transform() : nullptr);
    if (eng::Transform* p = parentRef.Get()) {
        const eng::Vec3 s = p->localScale();
        p->SetLocalScale({s.x, s.y, fromDepth});
    }
    if (eng::Transform* c = camRef.Get()) {
        const eng::Vec3 lp = c->localPosition();
        c->SetLocalPosition({lp.x, lp.y, fromZ});
    }
    float t = 0.0f;
    // The last pass has t above 1, which is clamped to 1, so both values end exactly on their
    // targets whatever the frame length.
    while (t <= 1.0f) {
        t += eng::Time::Delta() * rate;
        const float k = std::clamp(t, 0.0f, 1.0f);
        if (eng::Transform* p = parentRef.Get()) {
            const eng::Vec3 s = p->localScale();
            // Moves from the present depth, not from fromDepth, so the steps compound and most of
            // the way is covered early. From 0 to 0.5 with k at 0.1 and then 0.2, the depth is
            // 0.05 and then 0.14, where a straight line would give 0.1.
            p->SetLocalScale({s.x, s.y, s.z + (toDepth - s.z) * k});
        }
        if (eng::Transform* c = camRef.Get()) {
            const eng::Vec3 lp = c->localPosition();
            c->SetLocalPosition({lp.x, lp.y, lp.z + (toZ - lp.z) * k});
        }
        co_await eng::EndOfFrame;
    }
    co_await eng::EndOfFrame;
}

void GameState_PAUSE::BeginResume() {
    if (H725* crt = Crt()) crt->state = H725::PLAY_STATE::PLAYFWD;
    // A second request during the fade must not start the routines again, or Resume would be
    // called twice.
    if (fading_) return;
    StartRoutine(FadeOut());
    // By the time FadeOut resumes the game, t is only about 0.3; the compounding steps have
    // brought the values close to their targets by then.
    StartRoutine(Animate(0.5f, 0.0f, -320.0f, -200.0f, 0.6f));
}

eng::Routine GameState_PAUSE::FadeOut() {
    fading_ = true;
    if (H725* crt = Crt()) {
        crt->ms = 0.0001f;
        crt->frameInc = 2;
        crt->state = H725::PLAY_STATE::PLAYFWD;
    }
    float t = 0.0f;
    for (;;) {
        // Written again in each frame so that no other change of the CRT state outlasts a frame of
        // the fade.
        if (H725* crt = Crt()) crt->state = H725::PLAY_STATE::PLAYFWD;
        t += eng::Time::Delta();
        co_await eng::EndOfFrame;
        // Tested after the wait, so the game resumes a frame after the time is reached: with
        // frames of 0.2 s, t runs 0.2, 0.4, 0.6 and the third pass is the last.
        if (t >= 0.5f) break;
    }
    // Resuming deactivates our object, which ends this routine after this step.
    if (Game* game = Game::instance()) game->Resume();
    // No wait may come between Resume and these lines, as the routine would not get past it. With
    // fading_ still set, the next pause could not be left through BeginResume.
    fading_ = false;
    if (H725* crt = Crt()) {
        crt->ms = 1.0f / 60.0f;
        crt->frameInc = 1;
    }
}

void GameState_PAUSE::UpdateSwitchButton() {
    if (eng::GameObject* b = switchButton.Get()) b->SetActive(PlayerManager::CanSwitch());
    // The portraits are independent of each other: hero 1 decides this one and hero 0 the next, so
    // both show when both heroes are human.
    if (eng::GameObject* q = switchQuabPortrait.Get()) q->SetActive(PlayerManager::IsHeroHuman(1));
    if (eng::GameObject* o = switchOrvanelPortrait.Get()) o->SetActive(PlayerManager::IsHeroHuman(0));
}

void GameState_PAUSE::EnableMenuInputsForAllPlayers() { GUIManager::EnableMenuInputs(); }

void GameState_PAUSE::hButtonSelect() {
    GUISelectableElement* e = GUIManager::instance()->currentElement.Get();
    eng::Log::Info("-->" + (e ? e->ToString() : std::string("null")));
}

void GameState_PAUSE::hClickOnDrop() {
    if (GUIContainer* w = mainWindow.Get()) w->Close(true);
    if (GUIContainer* w = dropWindow.Get()) w->Open();
}

void GameState_PAUSE::hClickOnControls() {
    if (GUIContainer* w = mainWindow.Get()) w->Close(true);
    if (GUIContainer* w = controlsWindow.Get()) w->Open();
}

void GameState_PAUSE::hBackFromDrop() {
    if (GUIContainer* w = dropWindow.Get()) w->Close(true);
    // The selection returns to defaultSelection, not to the button that led to the other window.
    OpenMain();
}

void GameState_PAUSE::hBackFromControls() {
    if (GUIContainer* w = controlsWindow.Get()) w->Close(true);
    OpenMain();
}

void GameState_PAUSE::hBackFromMain() {
    // Not in the pause's first second, so the release of the key that opened it does not close it again.
    const float since = shownSince.state == this ? shownSince.time : 0.0f;
    // If the pause began with time at 30, a press at 30.8 is ignored and one at 31.2 closes the
    // menu.
    if (time - since < 1.0f) return;
    if (GUIContainer* w = mainWindow.Get()) w->Close(true);
    BeginResume();
}

void GameState_PAUSE::hClickOnRestart() {
    // Restarting, like going back to the main menu, skips BeginResume, so no fade is played.
    if (GUIContainer* w = mainWindow.Get()) w->gameObject()->SetActive(false);
    if (Game* game = Game::instance()) game->Restart();
    HUDTextBalloon::ResetCaches();
    AudioManager::SetMusicParam("Mute", 0.0f);
}

void GameState_PAUSE::hClickOnBackToMainMenu() {
    if (Game* game = Game::instance()) game->BackToMainMenu();
    LevelLogic::StartOver();
    HUDTextBalloon::ResetCaches();
}

void GameState_PAUSE::hSwitch() {
    // Asked again here because the button is shown or hidden only when the pause begins.
    if (!PlayerManager::CanSwitch()) return;
    PlayerManager::Switch();
    hBackFromMain();
}

// The caller is class-wide and would outlive a reset of the game's statics; -1 gives the menu back
// to everyone. The comma makes the registration part of initialising a constant.
static const bool kReset = (eng::Statics::Register([] { GameState_PAUSE::caller = -1; }), true);

// Scene buttons reach the handlers through these strings, so renaming a method must leave its
// string as it is.
static const auto kReg = eng::Register<GameState_PAUSE, GameState>("GameState_PAUSE")
                             .Field("h725", &GameState_PAUSE::h725)
                             .Field("quadRenderer", &GameState_PAUSE::quadRenderer)
                             .Field("titleTexts", &GameState_PAUSE::titleTexts)
                             .Field("mainWindow", &GameState_PAUSE::mainWindow)
                             .Field("dropWindow", &GameState_PAUSE::dropWindow)
                             .Field("controlsWindow", &GameState_PAUSE::controlsWindow)
                             .Field("defaultSelection", &GameState_PAUSE::defaultSelection)
                             .Field("switchButton", &GameState_PAUSE::switchButton)
                             .Field("switchQuabPortrait", &GameState_PAUSE::switchQuabPortrait)
                             .Field("switchOrvanelPortrait", &GameState_PAUSE::switchOrvanelPortrait)
                             .Method("BeginResume", &GameState_PAUSE::BeginResume)
                             .Method("EnableMenuInputsForAllPlayers", &GameState_PAUSE::EnableMenuInputsForAllPlayers)
                             .Method("hButtonSelect", &GameState_PAUSE::hButtonSelect)
                             .Method("hClickOnDrop", &GameState_PAUSE::hClickOnDrop)
                             .Method("hClickOnControls", &GameState_PAUSE::hClickOnControls)
                             .Method("hBackFromDrop", &GameState_PAUSE::hBackFromDrop)
                             .Method("hBackFromControls", &GameState_PAUSE::hBackFromControls)
                             .Method("hBackFromMain", &GameState_PAUSE::hBackFromMain)
                             .Method("hClickOnRestart", &GameState_PAUSE::hClickOnRestart)
                             .Method("hClickOnBackToMainMenu", &GameState_PAUSE::hClickOnBackToMainMenu)
                             .Method("hSwitch", &GameState_PAUSE::hSwitch);

}  // namespace zot
