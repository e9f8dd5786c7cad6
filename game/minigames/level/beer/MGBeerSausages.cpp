/*
 * Runs the sausage and beer contest from entry to exit, with status deciding what Update does.
 * Execute takes the heroes, camera and HUD away from the level and starts the intro routine, which
 * ends by setting COUNTDOWN. Update then starts both tracks and counts the time down, and
 * CalculateResult compares their points when it runs out: a draw adds time, a computer's win ends
 * the game, a player's win leads to StartEndMinigame and back to the level. What Execute changes
 * is undone in two steps, by end as soon as there is a result and by StartEndMinigame behind a
 * fade. The routines outlive single frames, so they test their references after each wait.
 */
#include "game/minigames/level/beer/MGBeerSausages.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/Director.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/ZotVARS.h"
#include "game/devtools/StateDump.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/localization/Localization.h"
#include "game/minigames/level/beer/MGBeerAnimDirector.h"
#include "game/minigames/level/beer/MGBeerSausagesTrack.h"
#include "game/props/Placement.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileButtonsAnim.h"
#include "game/ui/touch/MobileMoveButtons.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"

namespace zot {
namespace {

using Track = MGBeerSausagesTrack;
using Anim = MGBeerAnimDirector::MGAnimation;

// Off for the length of the contest, from Execute to end. Without a Director there is nothing to
// switch.
void ToggleRules(bool on) {
    if (Director* d = Director::instance()) d->ToggleRules(on);
}

// Switches the hero's ClampInCameraArea component: Execute turns it off before the camera is moved
// to the table, and end turns it on again.
void ClampOn(Character* hero, bool on) {
    if (!hero) return;
    if (auto* clamp = hero->gameObject()->GetComponentInChildren<ClampInCameraArea>(true)) clamp->SetEnabled(on);
}

// Null when there is no camera manager; callers then skip moving the camera and the contest goes
// on.
eng::Transform* CameraHandler() {
    CameraManager* cm = CameraManager::existing();
    return cm ? cm->gameCameraHandler() : nullptr;
}

// The stick in place of the arrows, shown.
void UseStick(MobileInputManager* touch) {
    if (!touch) return;
    if (MobileMoveButtons* arrows = touch->mobileMoveButtons.Get()) arrows->enableAnalogic = true;
    touch->ShowAnalogicPad();
}

// The common wait of the contest's routines: the given time, then the pause check. It knows
// nothing of the contest object, so a caller has to test its own references when it returns.
eng::Routine Hold(float seconds) {
    co_await eng::Seconds(seconds);
    co_await Game::StopOnPause{};
}

}  // namespace

// The heroes may not be known yet at this point, so Execute looks them up once more. The winner
// banner is hidden by scale, not by switching it off, because ShowWinnerRoutine grows it from
// zero.
void MGBeerSausages::Awake() {
    LMinigame::Awake();
    if (LevelManager::exists()) {
        quab = LevelManager::instance()->quab;
        orvanel = LevelManager::instance()->orvanel;
    }
    if (winnerTextMesh) winnerTextMesh->transform()->SetLocalScale({0, 0, 0});
    if (!mobileInputManager) mobileInputManager = MobileInputManager::instance();
}

// A contest that is not enabled leaves the time scale and the touch controls as they are.
void MGBeerSausages::OnEnable() {
    if (!isEnabled) return;
    eng::Time::SetScale(1.0f);
    UseStick(mobileInputManager.Get());
}

// Called at GO, after Initialize has set quabIsPlayer, on which the choice of side depends. If
// both heroes are played by people, Quab's side is used.
void MGBeerSausages::ShowTouchControls() {
    // Without a Game object there is no known controller, so this counts as touch play.
    const bool touchPlay = !(Game::existing() && Game::existing()->controllerConnected);
    if (touchPlay) SetActive(quabIsPlayer ? mobileQuabBackground : mobileOrvanelBackground, true);
    // Only the alpha is changed, so each image keeps its own tint.
    for (const auto& r : btnSprites)
        if (eng::SpriteRendererBase* image = r.Get()) image->SetColor(image->color().WithAlpha(1.0f));
    MobileInputManager* touch = mobileInputManager.Get();
    if (!touch) return;
    UseStick(touch);
    // The HUD is away and with it the pad's buttons, but their set stays awake: the buttons linked below
    // are still to be pressed.
    if (MobileMultiTouchButtons* set = touch->mobileMultiTouchButtons.Get()) set->gameObject()->SetActive(true);
    // Pairs each button with its place on the chosen side; the places come from the fields and any
    // of them may be empty.
    const std::pair<const char*, eng::Transform*> spots[] = {{"Fire1", (quabIsPlayer ? btnAref_Q : btnAref_O).Get()},
                                                             {"Fire2", (quabIsPlayer ? btnBref_Q : btnBref_O).Get()},
                                                             {"Fire3", (quabIsPlayer ? btnXref_Q : btnXref_O).Get()}};
    for (const auto& [button, spot] : spots) {
        // The old link is removed first in any case; a button without a place on this side stays
        // unlinked.
        touch->UnlinkButton(button);
        if (spot) touch->LinkButtonToObject(button, spot, {0, 0, 0}, true);
    }
}

// The buttons go back to their places and away with the rest of the touch controls, which come back
// with the HUD (the level goes on after the contest).
void MGBeerSausages::HideTouchControls() {
    MobileInputManager* touch = mobileInputManager.Get();
    if (!touch) return;
    // Jump is released here as well, although ShowTouchControls links only the three Fire buttons.
    for (const char* button : {"Fire1", "Fire2", "Fire3", "Jump"}) touch->UnlinkButton(button);
    touch->HideVirtualPad();
    SetActive(mobileQuabBackground, false);
    SetActive(mobileOrvanelBackground, false);
    if (MobileButtonsAnim* anim = drinkBtnAnim.Get()) anim->frequencyUpDown = 0.0f;
}

// The clock is drawn twice, as text and as shadow, and both must carry the same string.
void MGBeerSausages::ShowTime(const std::string& text) {
    SetText(countdownTextMesh.Get(), text);
    SetText(countdownShadowTextMesh.Get(), text);
}

// Sets the contest up and hands over to the intro routine. The order matters: the heroes are
// looked up before Initialize, which asks whether each is a computer, and the setup is complete
// before StartIntroMinigame starts.
void MGBeerSausages::Execute() {
    LMinigame::Execute();
    if (MobileInputManager* touch = mobileInputManager.Get())
        if (MobileMoveButtons* arrows = touch->mobileMoveButtons.Get()) arrows->SetVisible(false);
    if (MobileButtonsAnim* anim = drinkBtnAnim.Get()) anim->frequencyUpDown = 16.0f;
    if (!isEnabled) return;
    if (LevelManager::exists()) {
        if (!quab) quab = LevelManager::instance()->quab;
        if (!orvanel) orvanel = LevelManager::instance()->orvanel;
    }
    eng::Time::SetScale(1.0f);
    Initialize();
    if (HUDManager* hud = HUDManager::instance()) hud->Hide();
    // Each hero drops what he carries and stands idle; a computer hero also gets the idle AI, so
    // that he does not go on acting as in the level while the track plays for him.
    for (Character* hero : {quab.Get(), orvanel.Get()}) {
        if (!hero) continue;
        if (hero->interactions) hero->interactions->DropAllItems(1.0f);
        if (CharacterDrawer* d = hero->drawer.Get()) d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
        ClampOn(hero, false);
        InitAI(hero);
    }
    if (PlayerManager* pm = PlayerManager::gameInstance()) {
        // An earlier subscription is removed first, so running Execute again does not leave two
        // handlers.
        if (_playersToken) pm->OnChanged.Remove(_playersToken);
        _playersToken = pm->OnChanged.Add(this, &MGBeerSausages::hOnPlayersChanged);
    }
    for (Character* hero : {quab.Get(), orvanel.Get()})
        if (hero && hero->stateMachine)
            if (auto* st = hero->stateMachine->ChangeState<CharacterState_MINIGAME>()) st->minigame = this;
    // The camera is set free before the intro, which places the camera handler itself.
    if (CameraManager* cm = CameraManager::existing()) cm->SetFree();
    ToggleRules(false);
    StartOnGame(this, StartIntroMinigame());
}

// Works once; isInitialized makes later calls return without touching the clock or the tracks.
void MGBeerSausages::Initialize() {
    if (isInitialized) return;
    quabIsPlayer = !IsComputer(quab.Get());
    orvanelIsPlayer = !IsComputer(orvanel.Get());
    // A first value for the display during the intro. SetDifficulty below may still replace
    // timeout, and Update copies it again when the contest starts.
    _time = timeout;
    ShowTime(TimeFormatter(timeout));
    ToggleRules(false);
    SetDifficulty();
    if (winnerTextMesh) winnerTextMesh->transform()->SetLocalScale({0, 0, 0});
    isInitialized = true;
}

// Copies the first enabled row for the chosen difficulty into both tracks. Without options the
// level is 1; if no row fits, timeout and the tracks keep the values they have.
void MGBeerSausages::SetDifficulty() {
    const int level = Options::instance() ? Options::instance()->difficultyIndex() : 1;
    for (const MGBeerSausagesDifficulty& row : difficulties) {
        if (!row.enabled || row.difficulty != level) continue;
        timeout = row.timeout;
        for (Track* t : {QuabTrack.Get(), OrvanelTrack.Get()}) {
            if (!t) continue;
            t->startSpeed = row.startSpeed;
            t->minSpeed = row.minSpeed;
            t->maxSpeed = row.maxSpeed;
            t->incSpeed = row.incSpeed;
            t->drinkRecupMultiplier = row.drinkRecupSpeed;
            t->timeNewSymbol = row.timeNewSymbol;
            t->maxNumSequence = row.maxNumSequence;
            // The computer's margin is widened by a fifth: a row value of 10 becomes 12.
            t->AI_ErrorMargin = row.AI_errorMargin * 1.2f;
            t->AI_MaxSpeedBeforeDrink = row.AI_maxSpeedBeforeDrink;
            t->AI_MinTimeDrink = row.AI_minTimeDrink;
            t->AI_MaxTimeDrink = row.AI_maxTimeDrink;
        }
        return;
    }
}

// Scales the clock to one size and then to another, 0.15 s each. The shadow is turned red and left
// so, and each caller puts textColor back afterwards. Only the text references are used, so they
// alone are tested.
eng::Routine MGBeerSausages::Pulse(eng::Vec3 big, eng::Vec3 small) {
    eng::Ref<eng::TextMesh> timer = countdownTextMesh, shadow = countdownShadowTextMesh;
    if (timer) eng::Tweens::Scale(timer->transform(), big, 0.15f).SetEase(eng::Ease::Linear);
    if (shadow) shadow->SetColor({1, 0, 0, 1});
    co_await Hold(0.15f);
    if (timer) eng::Tweens::Scale(timer->transform(), small, 0.15f).SetEase(eng::Ease::Linear);
    co_await Hold(0.15f);
}

// Fades out, moves the camera to the table, shows the instructions, counts 3, 2, 1, GO and lets
// the contest begin. Status stays INTRO throughout, for which Update has no case, so neither clock
// nor tracks are started early.
eng::Routine MGBeerSausages::StartIntroMinigame() {
    eng::Ref<MGBeerSausages> self(this);
    status = StatusMG::INTRO;
    co_await Hold(0.1f);
    if (!self) co_return;
    if (CameraManager* cm = CameraManager::existing()) cm->FadeOut(1.0f);
    co_await Hold(1.0f);
    if (!self) co_return;
    if (eng::Transform* cam = CameraHandler()) {
        // The level's camera position is kept before the move, as StartEndMinigame needs it to
        // return. The move waits for the one second fade, so the jump is not seen.
        StartCameraPosition = cam->position();
        if (MG_CameraPosition) cam->SetPosition(MG_CameraPosition->position());
    }
    if (CameraManager* cm = CameraManager::existing()) cm->FadeIn(1.0f);
    co_await Hold(2.0f);
    if (!self) co_return;
    if (eng::GameObject* msg = msgIntro.Get()) {
        eng::Transform* t = msg->transform();
        // The message's own height is its resting place: it is put 20 units higher, slides down to
        // it in a second, and later leaves by the same way.
        const float y = t->position().y;
        msg->SetActive(true);
        t->SetPosition(t->position() + eng::Vec3{0, 20, 0});
        eng::Tweens::MoveY(t, y, 1.0f);
        // The ten seconds include the slide down, so the message rests for about nine.
        co_await Hold(10.0f);
        if (!self) co_return;
        // The message is asked for again through its Ref, because the pointer taken before the
        // wait may no longer be valid.
        if (msgIntro) eng::Tweens::MoveY(msgIntro->transform(), y + 20.0f, 1.0f);
        co_await Hold(1.0f);
        if (!self) co_return;
        SetActive(msgIntro, false);
    }
    // Each digit lasts one second: 0.3 s of pulse and 0.7 s of rest in the normal colour.
    for (const char* digit : {"3", "2", "1"}) {
        ShowTime(digit);
        co_await Pulse({0.5f, 0.5f, 0.25f}, {0.2f, 0.2f, 0.25f});
        if (!self) co_return;
        if (countdownShadowTextMesh) countdownShadowTextMesh->SetColor(textColor);
        co_await Hold(0.7f);
        if (!self) co_return;
    }
    ShowTime("GO!");
    // GO shrinks to nothing and leaves the clock at zero size; the CountdownRoutine started by
    // Update brings it back with the time on it.
    co_await Pulse({0.6f, 0.6f, 0.25f}, {0, 0, 0.25f});
    if (!self) co_return;
    if (countdownShadowTextMesh) countdownShadowTextMesh->SetColor(textColor);
    ShowTouchControls();
    // The last step, after the touch buttons are in place: from the next Update on the contest is
    // running.
    status = StatusMG::COUNTDOWN;
}

// Drives the contest's clock. COUNTDOWN lasts a single frame, CONTEST until there is a winner, and
// in the other states only the touch arrows are looked after.
void MGBeerSausages::Update() {
    if (Game::isPaused() || !isEnabled) return;
    // The arrows are checked every frame and hidden again if something has shown them, since the
    // stick is used in their place.
    if (MobileInputManager* touch = mobileInputManager.Get())
        if (MobileMoveButtons* arrows = touch->mobileMoveButtons.Get(); arrows && arrows->IsVisible)
            arrows->SetVisible(false);
    switch (status) {
        case StatusMG::COUNTDOWN:
            eng::Time::SetScale(1.0f);
            StartOnGame(this, CountdownRoutine());
            for (Track* t : {QuabTrack.Get(), OrvanelTrack.Get()}) {
                if (!t) continue;
                t->Initialize();
                t->status = Track::STATUS::EATING;
            }
            // Read again here, because SetDifficulty may have changed timeout after Initialize
            // copied it.
            _time = timeout;
            status = StatusMG::CONTEST;
            break;
        case StatusMG::CONTEST:
            // The contest runs at normal speed, so a scale changed by something else is put back
            // before time is taken off the clock.
            if (eng::Time::Scale() != 1.0f) eng::Time::SetScale(1.0f);
            _time -= eng::Time::Delta();
            // TimeFormatter is called twice with the same time. The first call stores the seconds,
            // so the second finds them unchanged and does not start another pulse.
            if (countdownTextMesh) countdownTextMesh->SetText(TimeFormatter(_time));
            if (countdownShadowTextMesh) countdownShadowTextMesh->SetText(TimeFormatter(_time));
            if (_time < 0.0f) {
                // A draw: CalculateResult has announced the extra time, status stays CONTEST and
                // the tracks go on with their points for another 30 s.
                if (!CalculateResult()) {
                    _time = 30.0f;
                } else if (_isGameOver) {
                    // Leaving CONTEST stops the clock, so the result is not worked out again in
                    // the next frame while the game over is waiting.
                    status = StatusMG::RESULT;
                    StartOnGame(this, GameOverAfter(4.0f));
                } else {
                    StartOnGame(this, StartEndMinigame());
                    // An empty text clears the clock during the closing scene.
                    ShowTime({});
                    for (Track* t : {QuabTrack.Get(), OrvanelTrack.Get()})
                        if (t) t->status = Track::STATUS::END;
                }
            }
            break;
        default: break;
    }
}

std::string MGBeerSausages::TimeFormatter(float seconds) {
    if (seconds == 0.0f) return {};
    int s = static_cast<int>(seconds);
    int m = 0;
    if (seconds > 60.0f) {
        m = static_cast<int>(std::floor(seconds / 60.0f));
        s = static_cast<int>(std::floor(seconds - 60.0f * static_cast<float>(m)));
    }
    std::string text = std::to_string(s);
    if (s <= 9) text = "0" + text;
    // Below ten seconds the clock pulses once per second: _lastTime holds the seconds shown last,
    // so frames within the same second do not start a pulse.
    if (seconds < 10.0f && text != _lastTime) CountdownHUD();
    _lastTime = text;
    return std::to_string(m) + ":" + text;
}

// Compares the points and returns false for a draw. Otherwise it gives both figures their final
// status, shows the banner, calls end and returns true, with _isGameOver telling Update which way
// to go. A missing track counts as 0 points.
bool MGBeerSausages::CalculateResult() {
    const int q = QuabTrack ? QuabTrack->points : 0;
    const int o = OrvanelTrack ? OrvanelTrack->points : 0;
    if (q == o) {
        eng::Log::Info("PAIR! (extra time)");
        StartOnGame(this, ShowWinnerRoutine(Localization::GetSentence("MG_BEER_EXTRATIME")));
        return false;
    }
    const bool quabWins = q > o;
    Track* won = quabWins ? QuabTrack.Get() : OrvanelTrack.Get();
    Track* lost = quabWins ? OrvanelTrack.Get() : QuabTrack.Get();
    // The directors pick this up in their own Update and play the cheering or sulking clip from
    // there.
    if (won && won->animDirector) won->animDirector->status = Anim::SUCCESS;
    if (lost && lost->animDirector) lost->animDirector->status = Anim::FAIL;
    eng::Log::Info(quabWins ? "QUAB WINS!" : "ORVANEL WINS!");
    StateDump::NoteMilestone(quabWins ? "beer contest: Quab wins" : "beer contest: Orvanel wins");
    // True if the winner is played by a person. His points are kept until StartEndMinigame pays
    // them out. If the computer won, the game is lost; with two players that cannot happen.
    if (quabWins ? quabIsPlayer : orvanelIsPlayer) {
        (quabWins ? _quabPoints : _orvanelPoints) = quabWins ? q : o;
        if (LevelManager::exists())
            winner_ = quabWins ? LevelManager::instance()->quab : LevelManager::instance()->orvanel;
    } else {
        _isGameOver = true;
    }
    StartOnGame(this, ShowWinnerRoutine(Localization::GetSentence(quabWins ? "MG_BEER_QWIN_04" : "MG_BEER_OWIN_03")));
    end();
    return true;
}

// Gives the heroes back to the level: idle state, rules, normal AI, camera clamp, and joining or
// leaving allowed. It runs as soon as there is a result, while the camera is still at the table;
// positions and HUD follow in StartEndMinigame.
void MGBeerSausages::end() {
    if (LevelManager::exists()) LevelManager::instance()->canPlayerJoinOrLeave = true;
    for (Character* hero : {quab.Get(), orvanel.Get()}) {
        if (!hero) continue;
        if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_IDLE>();
        if (CharacterDrawer* d = hero->drawer.Get()) d->ToggleChangeMaterialByAnimator(false);
    }
    ToggleRules(true);
    ResetAI(quab.Get());
    ResetAI(orvanel.Get());
    if (PlayerManager* pm = PlayerManager::gameInstance(); pm && _playersToken) pm->OnChanged.Remove(_playersToken);
    // Zero means not subscribed, so a second call does not remove the handler again.
    _playersToken = 0;
    ClampOn(quab.Get(), true);
    ClampOn(orvanel.Get(), true);
}

// The way out after a player's win. Five seconds are left for the banner and the figures' final
// clips, then everything is moved back behind a fade.
eng::Routine MGBeerSausages::StartEndMinigame() {
    eng::Ref<MGBeerSausages> self(this);
    status = StatusMG::RESULT;
    co_await Hold(5.0f);
    if (!self) co_return;
    if (CameraManager* cm = CameraManager::existing()) cm->FadeOut(1.0f);
    co_await Hold(1.0f);
    if (!self) co_return;
    // Heroes and camera are moved while the screen is dark; an exit position that is missing
    // leaves its hero where he stands.
    if (quab && exitPosQuab) quab->transform()->SetPosition(exitPosQuab->position());
    if (orvanel && exitPosOrvanel) orvanel->transform()->SetPosition(exitPosOrvanel->position());
    if (eng::Transform* cam = CameraHandler()) cam->SetPosition(StartCameraPosition);
    if (CameraManager* cm = CameraManager::existing()) cm->FadeIn(1.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    HideTouchControls();
    if (HUDManager* hud = HUDManager::instance()) hud->Show();
    // Character switching returns to the setting saved from before the contest, which need not be
    // on.
    if (LevelManager::exists()) LevelManager::instance()->canSwitchCharacters = _originalSwitchableCharacterToggle;
    LeftByItsOwnWay();
    if (LevelLogic* runner = logic()) runner->GoTo(GoOnSuccess);
    // The contest forced the scale to 1; the game's own base scale applies again from here.
    eng::Time::SetScale(ZotVARS::timeScaleBase);
    // Points are paid only when a winner was recorded. CalculateResult stores the count of the
    // winning side alone.
    if (winner_) {
        if (quab && quab->stats) quab->stats->points.AddPoint(static_cast<float>(_quabPoints));
        if (orvanel && orvanel->stats) orvanel->stats->points.AddPoint(static_cast<float>(_orvanelPoints));
    }
}

// Leaves the losing banner and clips on screen for a while before the level's game over takes
// over.
eng::Routine MGBeerSausages::GameOverAfter(float seconds) {
    eng::Ref<MGBeerSausages> self(this);
    co_await eng::Seconds(seconds);
    if (self) GameOver();
}

void MGBeerSausages::GameOver() {
    if (LevelManager::exists()) LevelManager::instance()->GameOver();
}

void MGBeerSausages::CountdownHUD() { StartOnGame(this, CountdownRoutine()); }

// Shrinks the clock to nothing and grows it back to its normal 0.2. At the start of the contest
// this makes it appear after GO; in the last ten seconds it marks each new second.
eng::Routine MGBeerSausages::CountdownRoutine() {
    eng::Ref<MGBeerSausages> self(this);
    co_await Pulse({0, 0, 0.25f}, {0.2f, 0.2f, 0.25f});
    if (self && countdownShadowTextMesh) countdownShadowTextMesh->SetColor(textColor);
}

// The text is taken by value, because the routine goes on after its caller has returned and a
// reference to the caller's temporary string would dangle.
eng::Routine MGBeerSausages::ShowWinnerRoutine(std::string text) {
    eng::Ref<eng::TextMesh> banner = winnerTextMesh, shadow = winnerShadowTextMesh;
    if (!banner) co_return;
    banner->transform()->SetLocalScale({0, 0, 0});
    banner->SetText(text);
    eng::Tweens::Scale(banner->transform(), 0.3f, 0.15f);
    if (shadow) shadow->SetText(text);
    // The 1.5 s include the 0.15 s of growing. In a draw the banner is thus gone long before the
    // extra 30 s are over.
    co_await Hold(1.5f);
    if (banner) eng::Tweens::Scale(banner->transform(), 0.0f, 0.15f);
}

// Hands a hero's input to his own track, told apart by the sender; input from other characters is
// ignored.
void MGBeerSausages::ProcessInput(Character* sender, InputState& inputState) {
    if (QuabTrack && sender == quab.Get()) QuabTrack->ProcessInput(quab.Get(), inputState);
    if (OrvanelTrack && sender == orvanel.Get()) OrvanelTrack->ProcessInput(orvanel.Get(), inputState);
}

// Computer heroes get an idle AI for the contest, as their eating and drinking is played by the
// track; ResetAI gives them the main one back.
void MGBeerSausages::InitAI(Character* c) {
    if (IsComputer(c)) c->commander->PlugAI("Player/Idle");
}

void MGBeerSausages::ResetAI(Character* c) {
    if (IsComputer(c)) c->commander->PlugAI("Player/Main");
}

// Run again whenever the players change, so that a hero who passes to the computer during the
// contest gets the idle AI too. Heroes played by people are not touched.
void MGBeerSausages::SyncAIs() {
    InitAI(quab.Get());
    InitAI(orvanel.Get());
}

void MGBeerSausages::hOnPlayersChanged(PlayerManager::MODE) { SyncAIs(); }

// Hooks the winner's reset into the engine's list of statics. Register is called for its effect,
// and the comma expression supplies the value that the constant needs.
static const bool kStatics = (eng::Statics::Register([] { MGBeerSausages::ResetWinnerForTests(); }), true);

// Describes one row of the difficulties list, so it can be read field by field; SetDifficulty
// copies the rows into the tracks.
static const auto kRegRow = eng::RegisterRecord<MGBeerSausagesDifficulty>("MGBeerSausagesDifficulty")
                                .Field("enabled", &MGBeerSausagesDifficulty::enabled)
                                .Field("difficulty", &MGBeerSausagesDifficulty::difficulty)
                                .Field("timeout", &MGBeerSausagesDifficulty::timeout)
                                .Field("startSpeed", &MGBeerSausagesDifficulty::startSpeed)
                                .Field("minSpeed", &MGBeerSausagesDifficulty::minSpeed)
                                .Field("maxSpeed", &MGBeerSausagesDifficulty::maxSpeed)
                                .Field("incSpeed", &MGBeerSausagesDifficulty::incSpeed)
                                .Field("drinkRecupSpeed", &MGBeerSausagesDifficulty::drinkRecupSpeed)
                                .Field("timeNewSymbol", &MGBeerSausagesDifficulty::timeNewSymbol)
                                .Field("maxNumSequence", &MGBeerSausagesDifficulty::maxNumSequence)
                                .Field("AI_errorMargin", &MGBeerSausagesDifficulty::AI_errorMargin)
                                .Field("AI_maxSpeedBeforeDrink", &MGBeerSausagesDifficulty::AI_maxSpeedBeforeDrink)
                                .Field("AI_minTimeDrink", &MGBeerSausagesDifficulty::AI_minTimeDrink)
                                .Field("AI_maxTimeDrink", &MGBeerSausagesDifficulty::AI_maxTimeDrink);

// Besides the fields, end is registered as a method under its name, so renaming it in the class
// alone would keep the registered name as it is.
static const auto kReg = eng::Register<MGBeerSausages, LMinigame>("MGBeerSausages")
                             .Field("MG_CameraPosition", &MGBeerSausages::MG_CameraPosition)
                             .Field("QuabTrack", &MGBeerSausages::QuabTrack)
                             .Field("OrvanelTrack", &MGBeerSausages::OrvanelTrack)
                             .Field("timeout", &MGBeerSausages::timeout)
                             .Field("countdownTextMesh", &MGBeerSausages::countdownTextMesh)
                             .Field("countdownShadowTextMesh", &MGBeerSausages::countdownShadowTextMesh)
                             .Field("winnerTextMesh", &MGBeerSausages::winnerTextMesh)
                             .Field("winnerShadowTextMesh", &MGBeerSausages::winnerShadowTextMesh)
                             .Field("exitPosQuab", &MGBeerSausages::exitPosQuab)
                             .Field("exitPosOrvanel", &MGBeerSausages::exitPosOrvanel)
                             .Field("textColor", &MGBeerSausages::textColor)
                             .Field("msgIntro", &MGBeerSausages::msgIntro)
                             .Field("difficulties", &MGBeerSausages::difficulties)
                             .Field("mobileInputManager", &MGBeerSausages::mobileInputManager)
                             .Field("btnAref_Q", &MGBeerSausages::btnAref_Q)
                             .Field("btnBref_Q", &MGBeerSausages::btnBref_Q)
                             .Field("btnXref_Q", &MGBeerSausages::btnXref_Q)
                             .Field("btnAref_O", &MGBeerSausages::btnAref_O)
                             .Field("btnBref_O", &MGBeerSausages::btnBref_O)
                             .Field("btnXref_O", &MGBeerSausages::btnXref_O)
                             .Field("mobileQuabBackground", &MGBeerSausages::mobileQuabBackground)
                             .Field("mobileOrvanelBackground", &MGBeerSausages::mobileOrvanelBackground)
                             .Field("btnSprites", &MGBeerSausages::btnSprites)
                             .Field("drinkBtnAnim", &MGBeerSausages::drinkBtnAnim)
                             .Method("end", &MGBeerSausages::end);

}  // namespace zot
