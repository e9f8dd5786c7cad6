/*
 * Runs a shooting duel as a state machine. Execute prepares a run and enters TUTORIAL, Update
 * moves on to TAKEGUNS, and SwitchToAim opens AIM. While aiming, Update slows time, hops each
 * cross-sight between targets and records which target it covers; ProcessInput reads that record
 * to settle a shot. Hitting the real targets, spending the bullets or running out of time leads
 * through SWITCH to SUCCESS or FAIL, whose routines play the ending, call end() and send the level
 * on. The routines run on Game and not on the duel, so they hold a reference to it and test it
 * after their waits.
 */
#include "game/minigames/level/western/Minigame_Duel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/input/InputState.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/Director.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/ZotVARS.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/level/western/CustomScript.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDHpBar.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/HintManager.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/prompts/PromptSprites.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"

namespace zot {

namespace {

// Finds the sprite that sits on the same game object as the animator; the result is null when
// there is no animator.
eng::ToolkitSprite* SpriteOf(eng::SpriteAnimator* a) {
    return a ? a->gameObject()->GetComponent<eng::ToolkitSprite>() : nullptr;
}

void Tint(eng::ToolkitSprite* s, const eng::Color& c) {
    if (s) s->SetColor(c);
}

// The result is null for an empty hero, a hero without a commander and a hero whose input is not
// an Input_PLAYER, so callers must test it before use.
Input_PLAYER* PlayerInput(Character* hero) {
    return hero && hero->commander ? dynamic_cast<Input_PLAYER*>(hero->commander->input()) : nullptr;
}

// The current state gets the first say on direction; the character is turned directly only when it
// has no state. A positive x faces along +x, a negative one along -x.
void Face(Character* c, float x) {
    if (!c) return;
    if (CharacterState* s = c->currentState()) s->ForceDirection({x, 0, 0});
    else c->SetDirection({x, 0, 0});
}

void PlayClip(Character* c, const char* clip) {
    if (c && c->drawer) c->drawer->PlayCutsceneAnimation(clip);
}

// A missing hero or missing stats reads as zero health, which Survive takes for a fallen hero.
// Writing health to such a hero does nothing.
float Health(const Character* c) { return c && c->stats ? c->stats->health : 0.0f; }
void SetHealth(Character* c, float v) {
    if (c && c->stats) c->stats->health = v;
}

// Also switches off the animator-driven material that TakeGuns switched on.
void ToIdle(Character* c) {
    if (!c) return;
    if (c->stateMachine) c->stateMachine->ChangeState<CharacterState_IDLE>();
    if (c->drawer) c->drawer->ToggleChangeMaterialByAnimator(false);
}

}  // namespace

// The cross-sight fields of one hero, so that both heroes run the same hop code.
struct Minigame_Duel::Aim {
    // The reference members point into the duel's own fields, so an Aim passed by value still
    // updates the duel. The plain members are read afresh each time an Aim is built.
    bool isPlayer;
    DuelCrossSight* cross;
    int& start;
    int& end;
    float& t;
    int& current;
    std::vector<int>& sequence;
    bool log;
};

Minigame_Duel::Aim Minigame_Duel::QuabAim() {
    // Filled by position, so the order must match the struct: start and end are both int
    // references, and swapping them would still compile. The closing flag makes only this hero's
    // first target get logged.
    return {quabIsPlayer, quabCross.Get(),   _startQuabTarget,   _endQuabTarget,
            _tQuab,       currentTargetQuab, targetSequenceQuab, true};
}
Minigame_Duel::Aim Minigame_Duel::OrvanelAim() {
    return {orvanelIsPlayer, orvanelCross.Get(),   _startOrvanelTarget,   _endOrvanelTarget,
            _tOrvanel,       currentTargetOrvanel, targetSequenceOrvanel, false};
}

// ---- rules ----

std::vector<int> Minigame_Duel::Shuffle(std::vector<int> ids, int seedValue) {
    // Going through 32 unsigned bits first keeps a negative seed from being sign-extended: -1
    // becomes 4294967295.
    eng::Rng rng(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seedValue)));
    // Walks back from the end, swapping each place with a random one at or before it. With {4, 7,
    // 9}, k = 0 at n = 3 gives {9, 7, 4}, and k = 1 at n = 2 then leaves it so. The upper bound of
    // Int must be exclusive, since k is used as an index. Equal ids and seed give an equal order;
    // lists of none or one come back unchanged.
    for (int n = static_cast<int>(ids.size()); n >= 2; --n) {
        const int k = rng.Int(0, n);
        std::swap(ids[static_cast<std::size_t>(k)], ids[static_cast<std::size_t>(n - 1)]);
    }
    return ids;
}

// The share of time used up, not the time left: 5 seconds of 20 give 0.25. Time past the limit
// stays at 1, and a zero limit gives 0 instead of a division by zero.
float Minigame_Duel::TimeBarValue(float time, float limit) {
    return limit != 0.0f ? eng::Mathf::Clamp01(time / limit) : 0.0f;
}

// Held at zero because the frame that ends the duel runs past the limit: 20.3 of 20 shows "0.0",
// where 12 of 20 shows "8.0".
std::string Minigame_Duel::TimeLeftText(float time, float limit) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(std::max(limit - time, 0.0f)));
    return buf;
}

// Settles who is still standing after the enemies' shots, writing the outcome back through the
// health references. In co-operative mode one fallen hero comes back with 5 health as long as the
// other stands: -10 and 30 become 5 and 30. If both fell, the values are left as they are. Alone,
// only the playing hero's health counts, and its fall sets both to zero.
bool Minigame_Duel::Survive(bool coop, bool quabPlays, float& quabHealth, float& orvanelHealth) {
    if (coop) {
        if (orvanelHealth <= 0.0f) {
            if (quabHealth <= 0.0f) return false;
            orvanelHealth = 5.0f;
        }
        if (quabHealth <= 0.0f) quabHealth = 5.0f;
        return true;
    }
    const float& playing = quabPlays ? quabHealth : orvanelHealth;
    if (playing <= 0.0f) {
        quabHealth = 0.0f;
        orvanelHealth = 0.0f;
        return false;
    }
    return true;
}

// Closes part of the gap to kSlowMotion on each call: a frame of 0.016 seconds covers 16 percent
// of what is left. The clamp makes a frame of 0.1 seconds or longer land on the goal instead of
// beyond it. The step must be in unscaled time, or the approach would slow itself down.
float Minigame_Duel::ApproachSlowMotion(float scale, float unscaledDt) {
    return scale + (kSlowMotion - scale) * eng::Mathf::Clamp01(unscaledDt * 10.0f);
}

// ---- set-up ----

void Minigame_Duel::Start() {
    LMinigame::Start();
    if (LevelManager::exists()) {
        quab = LevelManager::instance()->quab;
        orvanel = LevelManager::instance()->orvanel;
    }
    // FailAnimation throws these guns away and later puts them back at the positions saved here.
    if (quabGun) quabGunPosition = quabGun->transform()->position();
    if (orvanelGun) orvanelGunPosition = orvanelGun->transform()->position();
    if (eng::Resources::Exists("Particles/TargetParticle"))
        targetParticleTemplate = eng::Resources::Load<eng::Template>("Particles/TargetParticle");
    if (eng::Resources::Exists("GunMuzzle")) muzzleTemplate = eng::Resources::Load<eng::Template>("GunMuzzle");
    _mobileInputManager = MobileInputManager::instance();
    // ShowFireButton dresses the two button images differently, so their own look is kept for
    // RestoreFireButton. The size is taken from the up image alone and used for both.
    if (eng::PlainSprite* up = btnAUpRenderer.Get()) {
        btnFireUpColor = up->color();
        btnFireUp = up->sprite();
        btnAsize = up->transform()->localScale();
    }
    if (eng::PlainSprite* down = btnADownRenderer.Get()) {
        btnFireDownColor = down->color();
        btnFireDown = down->sprite();
    }
}

// The first enabled row for the level wins. When none matches, the tuning fields keep the values
// they already have.
void Minigame_Duel::SetDifficulty(int level) {
    for (const DuelDifficulty& row : difficulties) {
        if (!row.enabled || static_cast<int>(row.difficulty) != level) continue;
        numBulletForPlayer = row.numBulletForPlayer;
        timeout = row.timeout;
        crossSpeed = row.crossSpeed;
        precisionDistance = row.precisionDistance;
        damagOnFail = row.damagOnFail;
        return;
    }
}

void Minigame_Duel::Initialize() {
    // A second call during a run changes nothing; end() clears the flag, so the next Execute sets
    // everything up again.
    if (isInitialized) return;
    // Must come first: the bullet counts and the bullet icons made below depend on the row chosen
    // here. Without Options the duel uses level 1.
    SetDifficulty(Options::instance() ? Options::instance()->difficultyIndex() : 1);
    quabIsPlayer = IsHuman(quab.Get());
    orvanelIsPlayer = IsHuman(orvanel.Get());
    CoopMode = quabIsPlayer && orvanelIsPlayer;
    // numEnemiesInSinglePlayer may be larger than the list of figures, so the loops that count to
    // maxEnemies need a bound of their own as well.
    maxEnemies = CoopMode ? static_cast<int>(enemiesPre.size()) : numEnemiesInSinglePlayer;
    for (auto& f : enemiesPre) SetActive(f.Get(), false);
    for (int i = 0; i < maxEnemies && i < static_cast<int>(enemiesPre.size()); ++i) {
        eng::SpriteAnimator* figure = enemiesPre[static_cast<std::size_t>(i)].Get();
        SetActive(figure, true);
        // Figure i belongs to target i, but a sprite that is already set on the target is kept.
        if (i < static_cast<int>(targets.size()) && !targets[static_cast<std::size_t>(i)].enemySprite)
            targets[static_cast<std::size_t>(i)].enemySprite = SpriteOf(figure);
    }
    // _targets holds pointers into targets, so that list must not grow or be replaced during a
    // run. Target ids index _targets and not targets: alone, with the second of three targets
    // marked onlyCoop, id 1 means targets[2].
    _targets.clear();
    for (DuelTarget& t : targets) {
        t.hit = false;
        if (!CoopMode && t.onlyCoop) continue;
        // The ring is made once per target, hidden, and reused by later runs, because the record
        // keeps its reference.
        if (!t.duelTargetParticle && targetParticleTemplate)
            if (eng::GameObject* ring = eng::Instantiate(targetParticleTemplate, transform())) {
                ring->SetActive(false);
                t.duelTargetParticle = ring->GetComponent<DuelTargetParticle>();
            }
        _targets.push_back(&t);
    }
    _time = 0.0f;
    // Alone, the hero who does not play starts with no bullets. CheckBullets relies on this: it
    // ends the duel when both counts are used up, so one player's last shot is enough.
    _quabBullets = CoopMode || quabIsPlayer ? numBulletForPlayer : 0;
    _orvanelBullets = CoopMode || (orvanelIsPlayer && !quabIsPlayer) ? numBulletForPlayer : 0;
    if (eng::GameObject* bar = TimeBar.Get()) {
        bar->SetActive(true);
        _timeBar = bar->GetComponentInChildren<HUDHpBar>(true);
    }
    // Needs the bullet number and the player flags from above, since they decide how many icons
    // are made and whose bar is shown.
    InitHUDBullets();
    numHitQuab = numHitOrvanel = 0;
    for (DuelCrossSight* c : {quabCross.Get(), orvanelCross.Get()})
        if (c) Tint(c->crossShight.Get(), {1, 1, 1, 1});
    quabCrossOnTarget = orvanelCrossOnTarget = false;
    for (Character* hero : {quab.Get(), orvanel.Get()}) {
        Input_PLAYER* input = PlayerInput(hero);
        if (!input || !IsHuman(hero)) continue;
        eng::ControllerType type{};
        const std::string name = input->GetActionButton(eng::Input::ActionId("Attack0"), type);
        eng::Log::Info("BUTTTON NAME: " + name);
        if (HintManager::toggle)
            SetCrossAnimationAccordingToActionButton(hero, eng::ControllerType::Keyboard, name, "Attack0");
    }
    HideTouchButtons();
    isInitialized = true;
}

void Minigame_Duel::Execute() {
    LMinigame::Execute();
    // A duel switched off by DisableOnExit gets no further than the base class's part.
    if (!isEnabled) return;
    Initialize();
    if (LevelManager::exists()) LevelManager::instance()->canPlayerJoinOrLeave = false;
    // Player labels over the heroes in co-operative mode.
    DuelCrossSight* qc = quabCross.Get();
    DuelCrossSight* oc = orvanelCross.Get();
    for (DuelCrossSight* c : {qc, oc})
        if (c) {
            SetActive(c->player1label, false);
            SetActive(c->player2label, false);
        }
    if (CoopMode && quab && qc && oc) {
        Input_PLAYER* input = PlayerInput(quab.Get());
        // Labels go by player number and not by hero. If the first hero's input has any playerID
        // but 0, label one is taken from the other cross-sight and placed over the other hero. A
        // missing input counts as not swapped.
        const bool swapped = input && input->playerID != 0;
        eng::GameObject* one = swapped ? oc->player1label.Get() : qc->player1label.Get();
        eng::GameObject* two = swapped ? qc->player2label.Get() : oc->player2label.Get();
        Character* overOne = swapped ? orvanel.Get() : quab.Get();
        Character* overTwo = swapped ? quab.Get() : orvanel.Get();
        SetActive(one, true);
        SetActive(two, true);
        // Makes a free-standing copy of a label three units above the hero. It is placed once and
        // does not follow. The copies stay hidden until ShowCrossSights, and end() destroys them.
        auto copy = [](eng::GameObject* label, Character* over) -> eng::GameObject* {
            if (!label || !over) return nullptr;
            eng::GameObject* c = eng::Instantiate(label, nullptr);
            if (c) c->transform()->SetPosition(over->transform()->position() + eng::Vec3{0, 3, 0});
            return c;
        };
        tPlayerOne = copy(one, overOne);
        tPlayerTwo = copy(two, overTwo);
        SetActive(tPlayerOne, false);
        SetActive(tPlayerTwo, false);
    }
    if (HUDManager* hud = HUDManager::instance()) hud->Hide();
    for (Character* hero : {quab.Get(), orvanel.Get()})
        if (hero && hero->interactions) hero->interactions->DropAllItems(1.0f);
    InitAI(quab.Get());
    InitAI(orvanel.Get());
    if (PlayerManager::gameInstanceExists()) {
        // PlayerManager keeps this handler until it is removed, so the handler holds a tested
        // reference to the duel. The token is what end() needs to unsubscribe.
        eng::Ref<Minigame_Duel> self(this);
        _playersChangedToken = PlayerManager::gameInstance()->OnChanged.Add([self](PlayerManager::MODE m) {
            if (self) self->hOnPlayersChanged(static_cast<int>(m));
        });
    }
    // Each hero's new state is given a pointer back to this duel, provided the change of state
    // yielded one.
    for (Character* hero : {quab.Get(), orvanel.Get()})
        if (hero && hero->stateMachine)
            if (auto* st = hero->stateMachine->ChangeState<CharacterState_MINIGAME>()) st->minigame = this;
    if (CameraManager* cm = CameraManager::existing()) cm->SetFree();
    if (Director::exists()) Director::instance()->ToggleRules(false);
    // Set at the end of the set-up, with the clock at zero, so that Update counts the tutorial's
    // two seconds from here.
    status = StatusMG::TUTORIAL;
    _t = 0.0f;
}

void Minigame_Duel::hOnPlayersChanged(int) { SyncAIs(); }
// Runs again whenever the players change, so that a hero no longer led by a human gets the idle AI
// too.
void Minigame_Duel::SyncAIs() {
    InitAI(quab.Get());
    InitAI(orvanel.Get());
}
// Gives a hero without a human player an AI that idles through the duel; ResetAI plugs in the main
// one when the duel ends. Heroes led by a human are left alone by both.
void Minigame_Duel::InitAI(Character* c) {
    if (c && c->commander && !IsHuman(c)) c->commander->PlugAI("Player/Idle");
}
void Minigame_Duel::ResetAI(Character* c) {
    if (c && c->commander && !IsHuman(c)) c->commander->PlugAI("Player/Main");
}

// ---- phases ----

void Minigame_Duel::ShowIn(PlayerView& view) {
    // The heroes hold their guns until the level goes on from the duel, its end's sequence too.
    LevelLogic* runner = logic();
    if (!isInitialized && !(runner && runner->currentLogicItem() == this)) return;
    // The on-target flags keep their last value once aiming is over, so they are passed on only
    // during AIM.
    const bool aiming = status == StatusMG::AIM;
    for (auto [hero, plays, on] : {std::tuple{quab.Get(), quabIsPlayer, quabCrossOnTarget},
                                   std::tuple{orvanel.Get(), orvanelIsPlayer, orvanelCrossOnTarget}})
        if (hero && plays) view.sights.push_back({hero->InstanceId(), aiming, aiming && on});
}

void Minigame_Duel::Update() {
    if (!isEnabled || Game::isPaused()) return;
    switch (status) {
        case StatusMG::TUTORIAL:
            HideTouchButtons();
            // Game time, unlike the aiming clock below, which counts unscaled time.
            _t += eng::Time::Delta();
            if (_t > 2.0f) {
                status = StatusMG::TAKEGUNS;
                _t = 0.0f;
                TakeGuns();
            }
            break;
        // The order matters. The bullet-time state decides whether the cross-sights may hop, and
        // HiglightTargets comes after the hops to record what each cross-sight covers now, which
        // is what the next shot is judged by.
        case StatusMG::AIM:
            UpdateBulletTime();
            UpdateQuabTargetPositions();
            UpdateOrvanelTargetPositions();
            HiglightTargets();
            // Unscaled, so that slow motion does not stretch the time limit.
            _time += eng::Time::UnscaledDelta();
            // StartResult leaves AIM, so this runs once per duel. The result routines restore the
            // button again, which only writes the same saved look a second time.
            if (_time > timeout) {
                StartResult();
                RestoreFireButton();
            }
            UpdateTimeBar();
            break;
        // Keeps running so that the OFF state set by SwitchToResult can bring the time scale back
        // to its base. The cross-sights no longer start new hops, since they need the ON state.
        case StatusMG::SWITCH:
            UpdateBulletTime();
            UpdateQuabTargetPositions();
            UpdateOrvanelTargetPositions();
            break;
        default: break;
    }
}

void Minigame_Duel::StartResult() {
    // Keeps a second call from starting a second result routine while the first is still waiting.
    if (status == StatusMG::SWITCH) return;
    status = StatusMG::SWITCH;
    if (Game* g = Game::instance()) g->StartRoutine(SwitchToResult());
}

// Only heroes led by a human draw a gun.
void Minigame_Duel::TakeGuns() {
    for (auto [hero, plays] : {std::pair{quab.Get(), quabIsPlayer}, std::pair{orvanel.Get(), orvanelIsPlayer}}) {
        if (!hero || !plays) continue;
        Face(hero, 1.0f);
        if (hero->drawer) hero->drawer->ToggleChangeMaterialByAnimator(true);
        PlayClip(hero, "gun_intro");
    }
    if (Game* g = Game::instance()) g->StartRoutine(SwitchToAim());
}

eng::Routine Minigame_Duel::SwitchToAim() {
    eng::Ref<Minigame_Duel> self(this);
    // The cross-sights are shown a second before they can be used; shots count only once the
    // status is AIM.
    ShowCrossSights();
    co_await eng::Seconds(1.0f);
    // The wait may outlast the duel or its TAKEGUNS phase; in both cases aiming must not begin.
    if (!self || status != StatusMG::TAKEGUNS) co_return;
    _bulletTimeState = BULLETTIME_STATE::TURINING_ON_PT0;
    status = StatusMG::AIM;
    ShowTimeBar();
    ShowHUDBullet();
    // The ring's radius is the same distance HiglightTargets tests against, so the ring shows how
    // close a shot must be. Fake targets get no ring.
    for (DuelTarget* t : _targets)
        if (!t->isFakeTarget && t->duelTargetParticle) t->duelTargetParticle->SetTarget(t, precisionDistance);
}

// Puts a cross-sight three units along x and three above its hero, and keeps that point as the
// start position. The first hop leaves from there.
void Minigame_Duel::ShowCrossSights() {
    auto show = [](Character* hero, DuelCrossSight* cross, eng::Vec3& start) {
        if (!hero || !cross || !cross->crossShight) return;
        start = hero->transform()->position() + eng::Vec3{3, 3, 0};
        cross->crossShight->transform()->SetPosition(start);
        cross->crossShight->gameObject()->SetActive(true);
    };
    if (quabIsPlayer) show(quab.Get(), quabCross.Get(), startPositionCrossQuab);
    if (orvanelIsPlayer) show(orvanel.Get(), orvanelCross.Get(), startPositionCrossOrvanel);
    ShowFireButton();
    SetActive(tPlayerOne, true);
    SetActive(tPlayerTwo, true);
}

// A null player hides both cross-sights. The two player labels are hidden in either case.
void Minigame_Duel::HideCrossSight(Character* player) {
    auto hide = [](DuelCrossSight* c) {
        if (c && c->crossShight) c->crossShight->gameObject()->SetActive(false);
    };
    if (!player || player == quab.Get()) hide(quabCross.Get());
    if (!player || player == orvanel.Get()) hide(orvanelCross.Get());
    SetActive(tPlayerOne, false);
    SetActive(tPlayerTwo, false);
}

void Minigame_Duel::HideTouchButtons() {
    if (MobileInputManager* touch = _mobileInputManager.Get()) touch->HideVirtualPad();
}

void Minigame_Duel::ShowFireButton() {
    MobileInputManager* touch = _mobileInputManager.Get();
    if (!touch) return;
    // Both looks are read before either image changes: a look may be the other image itself.
    const eng::PlainSprite* upLook = btnFireUpRenderer.Get();
    const eng::PlainSprite* downLook = btnFireDownRenderer.Get();
    const std::pair<eng::PlainSprite*, std::optional<eng::Sprite>> dressed[] = {
        {btnAUpRenderer.Get(), upLook ? std::optional(upLook->sprite()) : std::nullopt},
        {btnADownRenderer.Get(), downLook ? std::optional(downLook->sprite()) : std::nullopt}};
    for (const auto& [image, look] : dressed) {
        if (!image) continue;
        image->SetColor(eng::Color::white());
        if (look) image->SetSprite(*look);
        // Scaled from the saved size and not from the current one, so repeated calls do not keep
        // enlarging the button.
        image->transform()->SetLocalScale(btnAsize * 3.0f);
    }
    if (!mobileBtnFireRef) return;
    // The pad's buttons stay hidden, but their set stays awake: the trigger linked below is still to be
    // pressed.
    if (MobileMultiTouchButtons* set = touch->mobileMultiTouchButtons.Get()) set->gameObject()->SetActive(true);
    touch->LinkButtonToObject("Fire1", mobileBtnFireRef.Get(), {0, 0, 0});
}

// Undoes ShowFireButton: look, size and the "Fire1" link. Without a touch manager ShowFireButton
// changed nothing, so there is nothing to put back.
void Minigame_Duel::RestoreFireButton() {
    MobileInputManager* touch = _mobileInputManager.Get();
    if (!touch) return;
    if (eng::PlainSprite* up = btnAUpRenderer.Get()) {
        up->SetColor(btnFireUpColor);
        up->SetSprite(btnFireUp);
        up->transform()->SetLocalScale(btnAsize);
    }
    if (eng::PlainSprite* down = btnADownRenderer.Get()) {
        down->SetColor(btnFireDownColor);
        down->SetSprite(btnFireDown);
        down->transform()->SetLocalScale(btnAsize);
    }
    touch->UnlinkButton("Fire1");
}

void Minigame_Duel::ShowTouchButtons() {
    if (MobileInputManager* touch = _mobileInputManager.Get()) {
        touch->ShowVirtualPad();
        touch->ShowMultiTouchButtons();
    }
}

void Minigame_Duel::UpdateBulletTime() {
    switch (_bulletTimeState) {
        case BULLETTIME_STATE::OFF: eng::Time::SetScale(ZotVARS::timeScaleBase); break;
        // Play goes on at normal speed for half a second of game time before the slowdown starts.
        case BULLETTIME_STATE::TURINING_ON_PT0:
            bulletWarm += eng::Time::Delta();
            if (bulletWarm > 0.5f) _bulletTimeState = BULLETTIME_STATE::TURINING_ON_PT1;
            break;
        case BULLETTIME_STATE::TURINING_ON_PT1:
            // Emptied here so that the next duel gets its full half second again.
            bulletWarm = 0.0f;
            eng::Time::SetScale(ApproachSlowMotion(eng::Time::Scale(), eng::Time::UnscaledDelta()));
            // ON is what lets the cross-sights move, so kSlowMotion has to lie below 0.2. The
            // scale only closes in on that value and would otherwise not pass this test.
            if (eng::Time::Scale() < 0.2f) _bulletTimeState = BULLETTIME_STATE::ON;
            break;
        case BULLETTIME_STATE::ON:
            // Goes on approaching, so the scale settles at kSlowMotion instead of stopping just
            // under 0.2.
            eng::Time::SetScale(ApproachSlowMotion(eng::Time::Scale(), eng::Time::UnscaledDelta()));
            break;
    }
}

// ---- cross-sights ----

std::vector<int> Minigame_Duel::shuffleSequence() {
    // Leaves out the targets both cross-sights are heading for, so that the two do not meet on one
    // target and neither picks its present one again. Fake targets stay in. Of five targets, with
    // 1 hit and disabled and the cross-sights bound for 0 and 3, the list is a shuffle of {2, 4}.
    std::vector<int> ids;
    for (int i = 0; i < static_cast<int>(_targets.size()); ++i) {
        if (disableTargetOnHit && _targets[static_cast<std::size_t>(i)]->hit) continue;
        if (i == _endQuabTarget || i == _endOrvanelTarget) continue;
        ids.push_back(i);
    }
    // Advancing the seed varies the order from call to call, while the same starting seed and the
    // same play repeat the same sequence.
    seed += 1;
    return Shuffle(std::move(ids), seed);
}

void Minigame_Duel::MoveCross(DuelCrossSight* cross, int id) {
    if (!cross || !cross->crossShight || id < 0 || id >= static_cast<int>(_targets.size())) return;
    DuelTarget* t = _targets[static_cast<std::size_t>(id)];
    if (!t->target) return;
    eng::Transform* tr = cross->crossShight->transform();
    // An earlier move still running on this transform would pull against the new one.
    eng::Tweens::KillFor(tr);
    // A crossSpeed of 4 gives a move of 0.25 seconds, which matches the hop clock in
    // UpdateTargetPositions. The fallback of one second avoids dividing by zero. The target's
    // position is read once, when the move starts.
    eng::Tweens::Move(tr, t->target->position(), crossSpeed > 0.0f ? 1.0f / crossSpeed : 1.0f).SetEase(targetEase);
}

void Minigame_Duel::UpdateQuabTargetPositions() { UpdateTargetPositions(QuabAim()); }
void Minigame_Duel::UpdateOrvanelTargetPositions() { UpdateTargetPositions(OrvanelAim()); }

// Moves one cross-sight along its shuffled list, one hop at a time. end is the target it is
// heading for, current the list place of the following one, and t the progress of the hop from 0
// to 1.
void Minigame_Duel::UpdateTargetPositions(Aim a) {
    if (!a.isPlayer || _bulletTimeState != BULLETTIME_STATE::ON) return;
    // An end of -1 means that no hop has started yet. The front of the new list is used at once,
    // so current points to the second entry, which may lie past the end of a list of one.
    if (a.end == -1) {
        a.sequence = shuffleSequence();
        // No target to go to: the cross-sight waits where it is until one frees up.
        if (a.sequence.empty()) return;
        a.end = a.sequence.front();
        a.current = 1;
        if (a.log) eng::Log::Info("NextTarget:" + std::to_string(a.end));
        a.t = 0.0f;
        MoveCross(a.cross, a.end);
    }
    // At a crossSpeed of 4 a hop takes a quarter second of game time, so slow motion stretches it
    // in real time.
    a.t += eng::Time::Delta() * crossSpeed;
    if (a.t <= 1.0f) return;
    // Remembered in case the next stop turns out to be the present one and the step has to be
    // taken back.
    const int oldStart = a.start;
    a.start = a.end;
    if (a.sequence.empty()) {
        // Every other target is hit or taken by the other cross-sight: stay, and look again next hop.
        a.sequence = shuffleSequence();
        a.current = 0;
        a.t = 0.0f;
        return;
    }
    // The list can be shorter than current expects: after a first list of one entry, current is 1
    // and has to wrap to 0.
    if (a.current >= static_cast<int>(a.sequence.size())) a.current = 0;
    a.end = a.sequence[static_cast<std::size_t>(a.current)];
    a.current += 1;
    // The list is refilled as soon as its last entry is taken, and only after end was updated,
    // because shuffleSequence leaves out the current end. The other way round, the new list could
    // begin with the stop just chosen.
    if (a.current >= static_cast<int>(a.sequence.size())) {
        a.current = 0;
        a.sequence = shuffleSequence();
    }
    a.t = 0.0f;
    if (a.end != a.start) {
        MoveCross(a.cross, a.end);
    } else {
        // No distance to travel, so the step is undone and t put at 1 to try again next frame. A
        // first list of {2} leads here: the hop to 2 ends, the wrap picks 2 again, and the
        // refilled list without 2 supplies the next stop.
        a.start = oldStart;
        a.t = 1.0f;
    }
}

// Rebuilds the aiming record from nothing each frame: tint, flag and target id for each
// cross-sight. Shoot trusts these values, so they must not outlive the frame in which the
// cross-sight left its target.
void Minigame_Duel::HiglightTargets() {
    for (auto [cross, plays] :
         {std::pair{quabCross.Get(), quabIsPlayer}, std::pair{orvanelCross.Get(), orvanelIsPlayer}})
        if (plays && cross) Tint(cross->crossShight.Get(), {1, 1, 1, 1});
    quabCrossOnTarget = orvanelCrossOnTarget = false;
    idEnemyAimedQuab = idEnemyAimedOrvanel = -1;
    for (int i = 0; i < static_cast<int>(_targets.size()); ++i) {
        DuelTarget* t = _targets[static_cast<std::size_t>(i)];
        if (t->hit || t->isFakeTarget || !t->target) continue;
        const eng::Vec3 at = t->target->position();
        auto test = [&](Character* hero, bool plays, DuelCrossSight* cross, bool& flag, int& aimed) {
            if (!plays || !cross || !cross->crossShight) return;
            // A distance equal to precisionDistance still counts as off target.
            if (eng::Vec3::Distance(cross->crossShight->transform()->position(), at) >= precisionDistance) return;
            Tint(cross->crossShight.Get(), colorOnTarget);
            if (Input_PLAYER* input = PlayerInput(hero)) {
                const char* action = actionShot == Action::Attack1 ? "Attack1" : "Attack0";
                eng::ControllerType type{};
                const std::string name = input->GetActionButton(eng::Input::ActionId(action), type);
                if (HintManager::toggle)
                    SetCrossAnimationAccordingToActionButton(hero, eng::ControllerType::Keyboard, name, action);
            }
            // When several targets are in range, the last one in the list is the one a shot will
            // hit.
            aimed = i;
            flag = true;
        };
        test(quab.Get(), quabIsPlayer, quabCross.Get(), quabCrossOnTarget, idEnemyAimedQuab);
        test(orvanel.Get(), orvanelIsPlayer, orvanelCross.Get(), orvanelCrossOnTarget, idEnemyAimedOrvanel);
    }
    if (!_mobileInputManager) return;
    // Played by touch, one pad prompt shows which cross-sight to fire at, the heavy hero's first; the
    // other cross-sight's prompt goes, so that no prompt stays on a cross-sight that has left its target.
    DuelCrossSight* prompt = quabCrossOnTarget ? quabCross.Get() : orvanelCrossOnTarget ? orvanelCross.Get() : nullptr;
    for (DuelCrossSight* c : {quabCross.Get(), orvanelCross.Get()})
        if (c && c != prompt) SetActive(c->btn.Get(), false);
    if (!prompt) return;
    // The pad prompt and the key prompt share the cross-sight, so showing one means hiding the
    // other.
    SetActive(prompt->btn.Get(), true);
    SetActive(prompt->key.Get(), false);
    if (eng::SpriteAnimator* btn = prompt->btn.Get()) btn->Play("xbONE_X_up");
}

void Minigame_Duel::SetCrossAnimationAccordingToActionButton(Character* player, eng::ControllerType,
                                                             const std::string& buttonName,
                                                             std::string_view actionName) {
    // These key prompts belong to the cabinet build; elsewhere the call does nothing.
    if (!ShowInputButtons || !Game::IS_CAB) return;
    // The player is tested for null first, or a null player would match a hero slot that is itself
    // empty.
    DuelCrossSight* cross = player && player == quab.Get()      ? quabCross.Get()
                            : player && player == orvanel.Get() ? orvanelCross.Get()
                                                                : nullptr;
    if (!cross) return;
    const Input_PLAYER* input = PlayerInput(player);
    // The colour depends on the action and on the player number, with player 0 assumed when the
    // hero has no player input.
    const eng::Color color = Game::GetActionCabBtn(actionName, input ? input->playerID : 0).first;
    ShowPromptSprite(cross->key.Get(), cross->btn.Get(), "keybSmall_up", 0, true, color);
    if (eng::TextMesh* t = cross->text.Get()) t->SetText(buttonName);
}

// ---- shooting ----

void Minigame_Duel::ProcessInput(Character* sender, InputState& inputState) {
    if (status != StatusMG::AIM) return;
    // Unscaled, so that slow motion does not lengthen the pause between shots.
    const float dt = eng::Time::UnscaledDelta();
    _t_bullet_quab += dt;
    _t_bullet_orvanel += dt;
    // Only the press itself fires; holding the button does not.
    if (inputState.attack0 != InputState::ButtonState::DOWN) return;
    bool missed = false;
    if (sender && sender == quab.Get() && quabIsPlayer && _quabBullets > 0 && _t_bullet_quab > timeBetweenShots)
        Shoot(sender, true, missed);
    if (sender && sender == orvanel.Get() && orvanelIsPlayer && _orvanelBullets > 0 &&
        _t_bullet_orvanel > timeBetweenShots)
        Shoot(sender, false, missed);
    // Reached by a press that fired nothing as well. The bullet counts are unchanged then, so no
    // further icon is used up.
    CheckBullets(missed);
}

// Settles a shot from what the last HiglightTargets recorded, without measuring again. Hit or
// miss, it costs a bullet and restarts that hero's pause between shots. A miss is reported through
// missed, which later makes the bullet's icon fly off.
void Minigame_Duel::Shoot(Character* hero, bool isQuab, bool& missed) {
    const bool on = isQuab ? quabCrossOnTarget : orvanelCrossOnTarget;
    const char* name = isQuab ? "Quab" : "Orvanel";
    if (on) {
        (isQuab ? numHitQuab : numHitOrvanel) += 1;
        eng::Log::Info(std::string("Yeah! ") + name);
        if (!soundHitTarget.empty()) AudioManager::PlayOneShot(soundHitTarget, hero->gameObject());
        HitEnemy(isQuab ? idEnemyAimedQuab : idEnemyAimedOrvanel);
    } else {
        eng::Log::Info(std::string("NOOO! ") + name);
        if (!soundMissTarget.empty()) AudioManager::PlayOneShot(soundMissTarget, hero->gameObject());
        missed = true;
    }
    (isQuab ? _t_bullet_quab : _t_bullet_orvanel) = 0.0f;
    (isQuab ? _quabBullets : _orvanelBullets) -= 1;
    if (DuelCrossSight* c = (isQuab ? quabCross : orvanelCross).Get()) c->ShootAnimation();
}

void Minigame_Duel::HitEnemy(int index) {
    // Covers the -1 that stands for no aimed target.
    if (index < 0 || index >= static_cast<int>(_targets.size())) return;
    DuelTarget* t = _targets[static_cast<std::size_t>(index)];
    if (t->hit) return;
    // Must be set before the lists are rebuilt, because shuffleSequence reads it. It also hides
    // the target's ring, which watches this flag.
    t->hit = true;
    Tint(t->enemySprite.Get(), {0.2f, 0.2f, 0.2f, 1});
    // Both lists are replaced, since either could still hold the target just hit. Hops already
    // under way run to their end.
    targetSequenceQuab = shuffleSequence();
    currentTargetQuab = 0;
    targetSequenceOrvanel = shuffleSequence();
    currentTargetOrvanel = 0;
}

// Fake targets do not stand in the way of a win. With no targets at all, or only fake ones, the
// result is true.
bool Minigame_Duel::EnemiesDefetaed() const {
    return std::all_of(_targets.begin(), _targets.end(), [](const DuelTarget* t) { return t->isFakeTarget || t->hit; });
}

void Minigame_Duel::CheckBullets(bool missed) {
    // A last bullet that hits the last target ends the duel as a win, since SwitchToResult looks
    // at the targets and not at the bullets.
    if (EnemiesDefetaed() || (_quabBullets <= 0 && _orvanelBullets <= 0)) {
        StartResult();
    } else if (hideCrossSightWith0Bullet) {
        if (_orvanelBullets <= 0) HideCrossSight(orvanel.Get());
        if (_quabBullets <= 0) HideCrossSight(quab.Get());
    }
    // Uses up the icons from the number of bullets left upwards: with one of three left, those at
    // 1 and 2. UseBullet skips icons already spent, so going over them again after later shots
    // does no harm.
    for (int i = std::max(_quabBullets, 0); i < numBulletForPlayer; ++i) UseBullet(RefAt(HUDBulletsQuab, i), missed);
    for (int i = std::max(_orvanelBullets, 0); i < numBulletForPlayer; ++i)
        UseBullet(RefAt(HUDBulletsOrvanel, i), missed);
}

eng::Routine Minigame_Duel::SwitchToResult() {
    eng::Ref<Minigame_Duel> self(this);
    // Update's SWITCH branch turns this into the normal time scale while the routine waits.
    _bulletTimeState = BULLETTIME_STATE::OFF;
    HideCrossSight(nullptr);
    co_await eng::Seconds(0.8f);
    if (!self) co_return;
    HideTimeBar();
    HideHUDBullet();
    // Goes over targets and not _targets, which also clears the dark tint that HitEnemy gave the
    // enemies.
    for (DuelTarget& t : targets) Tint(t.enemySprite.Get(), {1, 1, 1, 1});
    for (DuelTarget& t : targets) SetActive(t.duelTargetParticle.Get(), false);
    Game* g = Game::instance();
    if (EnemiesDefetaed()) {
        status = StatusMG::SUCCESS;
        if (scriptSuccess) scriptSuccess->Execute(delayScriptSuccess);
        if (g) g->StartRoutine(SuccessAnimation());
        ProcessAchievements();
    } else {
        status = StatusMG::FAIL;
        if (scriptFail) scriptFail->Execute(0.0f);
        if (g) g->StartRoutine(FailAnimation());
    }
}

// Takes back what Execute changed: joining and leaving, the HUD, hero states, rules, AIs, the
// subscription and the objects made for this run. Both result routines call it before they send
// the level on.
void Minigame_Duel::end() {
    if (LevelManager::exists()) {
        LevelManager::instance()->canPlayerJoinOrLeave = true;
        LevelManager::instance()->canSwitchCharacters = _originalSwitchableCharacterToggle;
    }
    if (HUDManager* hud = HUDManager::instance()) hud->Show();
    ToIdle(quab.Get());
    ToIdle(orvanel.Get());
    if (Director::exists()) Director::instance()->ToggleRules(true);
    ResetAI(quab.Get());
    ResetAI(orvanel.Get());
    if (PlayerManager::gameInstanceExists() && _playersChangedToken != 0)
        PlayerManager::gameInstance()->OnChanged.Remove(_playersChangedToken);
    // Zero stands for not subscribed, so a further call has nothing to remove.
    _playersChangedToken = 0;
    SetActive(TimeBar, false);
    ClearHUDBullets();
    for (auto& label : {tPlayerOne, tPlayerTwo})
        if (label) eng::Destroy(label.Get());
    LeftByItsOwnWay();
    // From here on ShowIn reports the sights only while the level still has this duel as its
    // current item.
    isInitialized = false;
}

// ---- bars ----

void Minigame_Duel::UseBullet(eng::GameObject* bullet, bool missed) {
    // The icon's first child is the picture of the bullet. Switching it off marks the bullet as
    // spent, so an inactive child means there is nothing left to do.
    if (!bullet || bullet->transform()->childCount() == 0) return;
    eng::GameObject* child = bullet->transform()->GetChild(0)->gameObject();
    if (!child->activeSelf()) return;
    if (missed) {
        // The copy is taken while the child is still active; it flies off while the original is
        // switched off below.
        if (eng::GameObject* copy = eng::Instantiate(child, child->transform()->parent())) {
            // Using the time scale as the duration keeps the flight at about one second of real
            // time: at a scale of 0.2 it lasts 0.2 seconds of game time.
            const float d = eng::Time::Scale();
            const eng::Vec3 to{1050.0f + static_cast<float>(eng::Random::Int(-250, 250)), 514.0f, 0.0f};
            eng::Tweens::LocalJump(copy->transform(), to, 100.0f, 1, d);
            eng::Tweens::PunchRotation(copy->transform(), eng::Vec3{0, 0, -500.0f}, d, 0, 0.0f);
            eng::Destroy(copy, 0.5f);
        }
    }
    child->SetActive(false);
}

void Minigame_Duel::InitHUDBullets() {
    // Without both portraits there is no bullet bar, and the icon lists are left as they are.
    if (!HUDPortraitQuab || !HUDPortraitOrvanel) return;
    // Copies the template beside itself, once per bullet. Both lists are filled whatever the mode;
    // SetBulletBar then places the ones in use.
    auto fill = [this](std::vector<eng::Ref<eng::GameObject>>& list) {
        list.clear();
        if (!HUDBulletSprite) return;
        for (int i = 0; i < numBulletForPlayer; ++i)
            list.emplace_back(eng::Instantiate(HUDBulletSprite.Get(), HUDBulletSprite->transform()->parent()));
    };
    fill(HUDBulletsQuab);
    fill(HUDBulletsOrvanel);
    SetActive(HUDPortraitQuab.Get(), false);
    SetActive(HUDPortraitOrvanel.Get(), false);
    if (CoopMode) {
        SetBulletBar(0, quab.Get());
        SetBulletBar(1, orvanel.Get());
    } else {
        // A lone player gets the first place, whichever hero it is.
        SetBulletBar(0, quabIsPlayer ? quab.Get() : orvanel.Get());
    }
}

void Minigame_Duel::SetBulletBar(int p, Character* player) {
    const bool isQuab = player == quab.Get();
    eng::Transform* portrait = (isQuab ? HUDPortraitQuab : HUDPortraitOrvanel).Get();
    if (!portrait) return;
    portrait->gameObject()->SetActive(true);
    // The icons are placed relative to the portrait, so the portrait has to be moved first.
    portrait->SetLocalPosition(BulletBarPortrait(p));
    auto& icons = isQuab ? HUDBulletsQuab : HUDBulletsOrvanel;
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        eng::GameObject* icon = icons[static_cast<std::size_t>(i)].Get();
        if (!icon) continue;
        icon->SetActive(true);
        icon->transform()->SetLocalPosition(portrait->localPosition() + eng::Vec3{BulletIconOffset(p, i), 0, 0});
    }
}

void Minigame_Duel::ShowHUDBullet() {
    // Slides in after half a second, with the icons close behind one another; the way out starts
    // at once with wider gaps.
    if (Game* g = Game::instance()) g->StartRoutine(SlideBullets(1305.0f, 0.5f, 0.04f));
}
void Minigame_Duel::HideHUDBullet() {
    if (Game* g = Game::instance()) g->StartRoutine(SlideBullets(1460.0f, 0.0f, 0.1f));
}

// The bar slides in (to 1305) or out (to 1460): portraits first, then one pair of icons after another.
eng::Routine Minigame_Duel::SlideBullets(float height, float leadWait, float stepWait) {
    eng::Ref<Minigame_Duel> self(this);
    if (leadWait > 0.0f) {
        co_await eng::Seconds(leadWait);
        co_await Game::StopOnPause{};
        if (!self) co_return;
    }
    for (auto& p : {HUDPortraitQuab, HUDPortraitOrvanel})
        if (p) eng::Tweens::LocalMoveY(p.Get(), height, 0.2f).SetEase(eng::Ease::OutBounce);
    co_await eng::Seconds(stepWait);
    co_await Game::StopOnPause{};
    // The reference is tested before numBulletForPlayer is read, since the duel may be gone after
    // any of the waits. Icons are looked up again at each step because ClearHUDBullets can empty
    // the lists in between.
    for (int i = 0; self && i < numBulletForPlayer; ++i) {
        for (auto* list : {&HUDBulletsQuab, &HUDBulletsOrvanel})
            if (eng::GameObject* icon = RefAt(*list, i))
                eng::Tweens::LocalMoveY(icon->transform(), height, 0.2f).SetEase(eng::Ease::OutBounce);
        co_await eng::Seconds(stepWait);
        co_await Game::StopOnPause{};
    }
}

void Minigame_Duel::ClearHUDBullets() {
    for (auto* list : {&HUDBulletsQuab, &HUDBulletsOrvanel}) {
        for (auto& icon : *list)
            if (icon) eng::Destroy(icon.Get());
        list->clear();
    }
    SetActive(HUDPortraitQuab.Get(), false);
    SetActive(HUDPortraitOrvanel.Get(), false);
}

void Minigame_Duel::ShowTimeBar() {
    // The bar is in view at a local y of 1000 and is put away at 850.
    if (TimeBar) eng::Tweens::LocalMoveY(TimeBar->transform(), 1000.0f, 0.4f).SetEase(eng::Ease::Flash);
}
void Minigame_Duel::HideTimeBar() {
    if (TimeBar) eng::Tweens::LocalMoveY(TimeBar->transform(), 850.0f, 0.3f).SetEase(eng::Ease::Flash);
}

void Minigame_Duel::UpdateTimeBar() {
    // The bar fills while the label counts down: 5 seconds into a limit of 20, the bar is at 0.25
    // and the label reads "15.0".
    if (HUDHpBar* bar = _timeBar.Get(); bar && timeout != 0.0f) bar->SetValue(TimeBarValue(_time, timeout));
    if (TimeLabel && TimeLabelShadow) {
        const std::string text = TimeLeftText(_time, timeout);
        TimeLabel->SetText(text);
        TimeLabelShadow->SetText(text);
    }
}

// ---- results ----

void Minigame_Duel::SpawnMuzzle(const eng::Vec3& at) {
    // The flash is optional; when its template was found, each one is removed after a second.
    if (!muzzleTemplate) return;
    if (eng::GameObject* m = eng::Instantiate(muzzleTemplate, at, eng::Quat::identity())) eng::Destroy(m, 1.0f);
}

// Plays the win: the heroes shoot the guns out of the enemies' hands one by one, holster their
// own, and the enemies run off. After that the duel is closed, points are given and the level goes
// on.
eng::Routine Minigame_Duel::SuccessAnimation() {
    eng::Ref<Minigame_Duel> self(this);
    co_await eng::Seconds(0.5f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    RestoreFireButton();
    for (int i = 0; self && i < static_cast<int>(enemyGuns.size()) && i < maxEnemies; ++i) {
        eng::GameObject* gun = enemyGuns[static_cast<std::size_t>(i)].Get();
        SetActive(gun, true);
        const bool odd = (i % 2) == 1;
        // Shots alternate, even guns for the first hero and odd ones for the second. If the hero
        // whose turn it is has no human player, the other takes the shot, so a lone player fires
        // them all.
        Character* shooter = odd ? orvanel.Get() : quab.Get();
        if (!(odd ? orvanelIsPlayer : quabIsPlayer)) shooter = odd ? quab.Get() : orvanel.Get();
        if (shooter) {
            PlayClip(shooter, "gun_multishoot");
            // The hero's own position stands in when there is no drawer to supply the hand.
            eng::Vec3 hand = shooter->transform()->position();
            if (shooter->drawer) shooter->drawer->GetHandPosition(0, hand);
            SpawnMuzzle(hand + eng::Vec3{0.25f, 0, 0});
        }
        if (!soundShot.empty() && quab) AudioManager::PlayOneShot(soundShot, quab->gameObject());
        co_await eng::Seconds(0.1f);
        co_await Game::StopOnPause{};
        if (!self) co_return;
        if (Game* g = Game::instance(); g && gun) g->StartRoutine(SimulateThrow(eng::Ref<eng::GameObject>(gun), false));
        // The aiming figure is swapped for a full character at this point, which can then play the
        // hit and run away.
        if (eng::SpriteAnimator* figure = RefAt(enemiesPre, i)) SetActive(figure, false);
        Character* post = RefAt(enemiesPost, i);
        SetActive(post, true);
        co_await eng::Seconds(0.1f);
        co_await Game::StopOnPause{};
        if (!self) co_return;
        // Looked up again, because the character may have been destroyed during the wait. The list
        // of clips must not be empty, or there would be no valid index to draw.
        if ((post = RefAt(enemiesPost, i)) && !hitAnims.empty())
            PlayClip(
                post,
                hitAnims[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(hitAnims.size())))].c_str());
    }
    if (!self) co_return;
    co_await eng::Seconds(1.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (quabIsPlayer) PlayClip(quab.Get(), "gun_outro");
    if (orvanelIsPlayer) PlayClip(orvanel.Get(), "gun_outro");
    co_await eng::Seconds(1.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    for (auto& gun : enemyGuns) SetActive(gun.Get(), false);
    ShowTouchButtons();
    // The heroes leave the duel's state here, well before end(), which does the same again.
    ToIdle(quab.Get());
    ToIdle(orvanel.Get());
    co_await eng::Seconds(1.3f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    // Stays invalid when no sound is started, which is why it is tested before being stopped.
    eng::AudioInstance escape;
    if (!soundEnemyEscape.empty() && !enemiesPost.empty() && enemiesPost[0])
        escape = AudioManager::PlayEvent(soundEnemyEscape, enemiesPost[0]->transform()->position(), 1.0f);
    // Each enemy covers 20 units in 2 seconds, and the next starts 0.4 seconds later, so a runner
    // is about four units on its way when the following one sets off.
    for (int i = 0; self && i < maxEnemies; ++i) {
        if (Character* c = RefAt(enemiesPost, i)) {
            Face(c, 1.0f);
            if (c->drawer) c->drawer->PlayAnimation(CharacterAnimation::RUN, 0.0f, 0.0f);
            eng::Tweens::Move(c->transform(), c->transform()->position() + eng::Vec3{20, 0, 0}, 2.0f)
                .SetEase(eng::Ease::Linear);
        }
        co_await eng::Seconds(0.4f);
        co_await Game::StopOnPause{};
    }
    if (!self) co_return;
    co_await eng::Seconds(1.2f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    for (auto& c : enemiesPost) SetActive(c.Get(), false);
    if (escape.IsValid()) escape.Stop(eng::AudioStopMode::AllowFadeout);
    co_await eng::Seconds(1.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    end();
    // The hit counts survive end(); only Initialize clears them. With pointsHit at 100, three hits
    // earn 300.
    if (quabIsPlayer && quab && quab->stats) quab->stats->points.AddPoint(pointsHit * static_cast<float>(numHitQuab));
    if (orvanelIsPlayer && orvanel && orvanel->stats)
        orvanel->stats->points.AddPoint(pointsHit * static_cast<float>(numHitOrvanel));
    // Decided before GoTo, so that the duel is already switched off, if it should be, when the
    // level moves on.
    isEnabled = !DisableOnExit;
    ActiveteDeactivateItems();
    if (LevelLogic* runner = logic()) runner->GoTo(GoOnSuccess);
    eng::Log::Info(gameObject()->name() + ": " + GoOnSuccess);
}

// Plays the loss: each playing hero is shot, loses health and drops the gun. If someone survives,
// the heroes run back and the level takes its failure route.
eng::Routine Minigame_Duel::FailAnimation() {
    eng::Ref<Minigame_Duel> self(this);
    RestoreFireButton();
    co_await eng::Seconds(0.2f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (HUDManager* hud = HUDManager::instance()) hud->Show();
    co_await eng::Seconds(0.3f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    // The lambda uses the duel through this, so it may be called only where self has just been
    // tested.
    auto shoot = [this](Character* hero, int figure, const char* fire, eng::GameObject* gun,
                        const eng::Vec3& muzzleOffset) {
        if (!hero) return;
        if (!soundShot.empty()) AudioManager::PlayOneShot(soundShot, hero->gameObject());
        // Figure 0 fires at the first hero and figure 1 at the second; the same index finds the
        // enemy's gun, where the flash appears.
        if (eng::SpriteAnimator* f = RefAt(enemiesPre, figure)) f->Play(fire);
        if (eng::GameObject* eg = RefAt(enemyGuns, figure)) SpawnMuzzle(eg->transform()->position() + muzzleOffset);
        PlayClip(hero, "stunned");
        eng::Tweens::Move(hero->transform(), hero->transform()->position() + eng::Vec3{-3, 0, 0}, 0.75f)
            .SetEase(eng::Ease::Linear);
        // Health may drop below zero here; Survive sorts that out once both heroes have been shot.
        SetHealth(hero, Health(hero) - damagOnFail);
        if (gun) {
            gun->SetActive(true);
            if (Game* g = Game::instance()) g->StartRoutine(SimulateThrow(eng::Ref<eng::GameObject>(gun), true));
        }
    };
    if (quabIsPlayer) {
        shoot(quab.Get(), 0, "shot01_fire", quabGun.Get(), {});
        // As long as the hero's push backwards, so the idle pose comes when the slide is done.
        co_await eng::Seconds(0.75f);
        co_await Game::StopOnPause{};
        if (!self) co_return;
        if (quab && quab->drawer) quab->drawer->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
        if (eng::SpriteAnimator* f = RefAt(enemiesPre, 0)) f->Play("shot01_idle");
    }
    if (orvanelIsPlayer) {
        shoot(orvanel.Get(), 1, "shot02_fire", orvanelGun.Get(), eng::Vec3{1.0f / -15.0f, 1.0f / 5.0f, 1.0f / -40.0f});
        co_await eng::Seconds(0.33f);
        co_await Game::StopOnPause{};
        if (!self) co_return;
        if (orvanel && orvanel->drawer) orvanel->drawer->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
        if (eng::SpriteAnimator* f = RefAt(enemiesPre, 1)) f->Play("shot02_idle");
    }
    // Survive changes its arguments, so it works on copies that are written back. A lone hero with
    // 15 health and a damagOnFail of 20 arrives at -5, and both heroes end at 0.
    float hq = Health(quab.Get()), ho = Health(orvanel.Get());
    const bool lives = Survive(CoopMode, quabIsPlayer, hq, ho);
    SetHealth(quab.Get(), hq);
    SetHealth(orvanel.Get(), ho);
    // With nobody left, the routine stops here: it neither calls end() nor sends the level on.
    if (!lives) co_return;
    co_await eng::Seconds(2.5f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    // Puts the thrown guns back for another run. The throw has to be over by now, as it would go
    // on moving the gun: 1 / speedThrow must stay below the roughly 2.8 seconds since the last
    // shot.
    for (auto [gun, at] : {std::pair{quabGun.Get(), quabGunPosition}, std::pair{orvanelGun.Get(), orvanelGunPosition}})
        if (gun) {
            gun->SetActive(false);
            gun->transform()->SetPosition(at);
        }
    for (Character* hero : {quab.Get(), orvanel.Get()}) {
        if (!hero) continue;
        // Input is off while the heroes are moved by script. It has to be switched on again below,
        // before the duel closes.
        if (hero->commander && hero->commander->input()) hero->commander->input()->SetActive(false);
        Face(hero, -1.0f);
    }
    co_await eng::Seconds(0.1f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    for (Character* hero : {quab.Get(), orvanel.Get()}) {
        if (!hero) continue;
        if (hero->drawer) hero->drawer->PlayCutsceneAnimation("run");
        eng::Tweens::Move(hero->transform(), hero->transform()->position() + eng::Vec3{-10, 0, 0}, 1.0f)
            .SetEase(eng::Ease::Linear);
    }
    if (eng::Transform* cam = CameraServices::gameCameraHandler())
        eng::Tweens::Move(cam, cam->position() + eng::Vec3{-30, 0, 0}, 1.5f).SetEase(eng::Ease::Linear);
    co_await eng::Seconds(1.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    for (Character* hero : {quab.Get(), orvanel.Get()}) {
        if (!hero) continue;
        Face(hero, 1.0f);
        if (hero->drawer) hero->drawer->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
        if (hero->commander && hero->commander->input()) hero->commander->input()->SetActive(true);
    }
    end();
    isEnabled = !DisableOnExit;
    ActiveteDeactivateItems();
    if (LevelLogic* runner = logic()) runner->GoTo(GoOnFailed);
    eng::Log::Info(gameObject()->name() + ": " + GoOnFailed);
}

// Throws a gun along an arc, spinning it on the way. The gun is held by reference and tested each
// frame, since it may be destroyed in flight.
eng::Routine Minigame_Duel::SimulateThrow(eng::Ref<eng::GameObject> gun, bool heroGun) {
    if (!gun) co_return;
    eng::Vec3 target{};
    if (heroGun) {
        // A hero's gun flies to a point 15 units behind the first hero, whichever hero it belonged
        // to. An enemy's gun goes to a random destination, or to the origin when there is none.
        if (quab) target = quab->transform()->position() - eng::Vec3{15, 0, 0};
    } else if (!gunsDestinations.empty()) {
        if (eng::Transform* d = RefAt(gunsDestinations, eng::Random::Int(0, static_cast<int>(gunsDestinations.size()))))
            target = d->position();
    }
    const eng::Vec3 start = gun->transform()->position();
    const float spin = static_cast<float>(eng::Random::Int(500, 1500));
    // Copied before the first wait, so the loop does not read this field from a duel that may be
    // gone by then.
    const float speed = speedThrow;
    float i = 0.0f;
    while (i < 1.0f) {
        if (!gun) co_return;
        gun->transform()->SetPosition(ThrowArc(start, target, i));
        // spin is the whole turn in degrees, reached at the end of the flight: 900 stands at 450
        // halfway.
        gun->transform()->SetEulerAngles({0, 0, spin * eng::Mathf::Clamp01(i)});
        // Progress runs from 0 to 1, so a speedThrow of 2 makes the flight last half a second of
        // game time.
        i += eng::Time::Delta() * speed;
        co_await Game::StopOnPause{};
        co_await eng::EndOfFrame;
    }
}

using St = Minigame_Duel::StatusMG;
using BT = Minigame_Duel::BULLETTIME_STATE;
using Act = Minigame_Duel::Action;
// The comma operator runs the three registrations in order, and the closing true gives the
// constant its value.
static const bool kRegEnums =
    (eng::RegisterEnum<St>("Minigame_Duel.StatusMG", {{"TUTORIAL", St::TUTORIAL},
                                                      {"TAKEGUNS", St::TAKEGUNS},
                                                      {"AIM", St::AIM},
                                                      {"SWITCH", St::SWITCH},
                                                      {"SUCCESS", St::SUCCESS},
                                                      {"FAIL", St::FAIL}}),
     eng::RegisterEnum<BT>("Minigame_Duel.BULLETTIME_STATE", {{"OFF", BT::OFF},
                                                              {"ON", BT::ON},
                                                              {"TURINING_ON_PT0", BT::TURINING_ON_PT0},
                                                              {"TURINING_ON_PT1", BT::TURINING_ON_PT1}}),
     eng::RegisterEnum<Act>("Minigame_Duel.Action", {{"Attack0", Act::Attack0}, {"Attack1", Act::Attack1}}), true);
// Registers the fields that can be set from outside; the state of a run, such as _targets or the
// bullet counts, is left out. timeout, crossSpeed, precisionDistance, damagOnFail and
// numBulletForPlayer are only defaults, since SetDifficulty overwrites them when a row matches.
static const auto kReg = eng::Register<Minigame_Duel, LMinigame>("Minigame_Duel")
                             .Field("hitAnims", &Minigame_Duel::hitAnims)
                             .Field("enemiesPre", &Minigame_Duel::enemiesPre)
                             .Field("enemiesPost", &Minigame_Duel::enemiesPost)
                             .Field("numEnemiesInSinglePlayer", &Minigame_Duel::numEnemiesInSinglePlayer)
                             .Field("numBulletForPlayer", &Minigame_Duel::numBulletForPlayer)
                             .Field("pointsHit", &Minigame_Duel::pointsHit)
                             .Field("disableTargetOnHit", &Minigame_Duel::disableTargetOnHit)
                             .Field("targets", &Minigame_Duel::targets)
                             .Field("timeout", &Minigame_Duel::timeout)
                             .Field("timeBetweenShots", &Minigame_Duel::timeBetweenShots)
                             .Field("damagOnFail", &Minigame_Duel::damagOnFail)
                             .Field("crossSpeed", &Minigame_Duel::crossSpeed)
                             .Field("precisionDistance", &Minigame_Duel::precisionDistance)
                             .Field("colorOnTarget", &Minigame_Duel::colorOnTarget)
                             .Field("hideCrossSightWith0Bullet", &Minigame_Duel::hideCrossSightWith0Bullet)
                             .Field("ShowInputButtons", &Minigame_Duel::ShowInputButtons)
                             .Field("quabCross", &Minigame_Duel::quabCross)
                             .Field("orvanelCross", &Minigame_Duel::orvanelCross)
                             .Field("TimeBar", &Minigame_Duel::TimeBar)
                             .Field("TimeLabel", &Minigame_Duel::TimeLabel)
                             .Field("TimeLabelShadow", &Minigame_Duel::TimeLabelShadow)
                             .Field("HUDPortraitQuab", &Minigame_Duel::HUDPortraitQuab)
                             .Field("HUDPortraitOrvanel", &Minigame_Duel::HUDPortraitOrvanel)
                             .Field("HUDBulletSprite", &Minigame_Duel::HUDBulletSprite)
                             .Field("delayScriptSuccess", &Minigame_Duel::delayScriptSuccess)
                             .Field("scriptSuccess", &Minigame_Duel::scriptSuccess)
                             .Field("scriptFail", &Minigame_Duel::scriptFail)
                             .Field("difficulties", &Minigame_Duel::difficulties)
                             .Field("soundHitTarget", &Minigame_Duel::soundHitTarget)
                             .Field("soundMissTarget", &Minigame_Duel::soundMissTarget)
                             .Field("soundShot", &Minigame_Duel::soundShot)
                             .Field("soundEnemyEscape", &Minigame_Duel::soundEnemyEscape)
                             .Field("enemyGuns", &Minigame_Duel::enemyGuns)
                             .Field("gunsDestinations", &Minigame_Duel::gunsDestinations)
                             .Field("quabGun", &Minigame_Duel::quabGun)
                             .Field("orvanelGun", &Minigame_Duel::orvanelGun)
                             .Field("speedThrow", &Minigame_Duel::speedThrow)
                             .Field("seed", &Minigame_Duel::seed)
                             .Field("mobileBtnFireRef", &Minigame_Duel::mobileBtnFireRef)
                             .Field("btnAUpRenderer", &Minigame_Duel::btnAUpRenderer)
                             .Field("btnADownRenderer", &Minigame_Duel::btnADownRenderer)
                             .Field("btnFireUpRenderer", &Minigame_Duel::btnFireUpRenderer)
                             .Field("btnFireDownRenderer", &Minigame_Duel::btnFireDownRenderer);

}  // namespace zot
