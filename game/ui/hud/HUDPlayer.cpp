/*
 * Keeps each player's panel showing the state of that player's hero. A slot change reaches
 * HUDPlayer, which picks the hero from the level manager and hands it to the panel's Initialize;
 * that moves the event subscriptions from the former hero to the new one. From then on the event
 * handlers mostly just store targets, flags and timers, and UpdateHUD turns these into text,
 * colour and position once a frame. Hits reported by the hero open the enemy bar, a plain
 * HUDCharacter that hides itself again through its own two subscriptions. Handlers must be removed
 * before a panel is rebound or destroyed, because the heroes' events hold pointers to it.
 */
#include "game/ui/hud/HUDPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterPoint.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/core/Game.h"
#include "game/heroes/tied/DoubleCharactersManager.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDHpBar.h"
#include "game/ui/hud/HUDPowerup.h"
#include "game/ui/hud/HUDSpecialChargeBar.h"

namespace zot {
namespace {

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Opaque black is the starting value of the two static label colours, so here it stands for "not
// captured yet". Exact float comparison works because that value is set from literals.
bool IsBlack(const eng::Color& c) { return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 1.0f; }

// When no sprite loads under the name, the renderer keeps the one it has.
void SetSpriteByName(eng::PlainSprite* r, const std::string& name) {
    if (!r) return;
    if (auto s = eng::Resources::Load<eng::Sprite>(name)) r->SetSprite(*s);
}

Game* GameOrNone() { return Game::exists() ? Game::instance() : nullptr; }

// Puts a label back to its colour one frame later, after the frame's own colour writes.
eng::Routine RecolourNextFrame(eng::Ref<eng::TextMesh> label, eng::Color c) {
    co_await eng::NextFrame;
    // The label is looked up again after the wait, since it may have been destroyed in the
    // meantime.
    if (eng::TextMesh* t = label.Get()) t->SetColor(c);
}

}  // namespace

// ---- HUDCharacter ----

void HUDCharacter::Start() {
    // Covers a panel whose character was already assigned before Start. Initialize is virtual, so
    // a hero panel runs its own, fuller version here.
    if (Character* c = character.Get()) Initialize(c);
}

// UpdateHUD is virtual, so this single Update also drives the hero panel's version.
void HUDCharacter::Update() { UpdateHUD(); }

void HUDCharacter::OnDestroy() { Unsubscribe(); }

// A token of 0 means no subscription. The fields are cleared even when the old enemy is already
// gone, so no stale token is later used on another character.
void HUDCharacter::Unsubscribe() {
    if (Character* old = subscribed_.Get()) {
        if (deathToken_) old->events.OnDeath.Remove(deathToken_);
        if (attackerToken_) old->events.OnAttackerChanged.Remove(attackerToken_);
    }
    deathToken_ = attackerToken_ = 0;
    subscribed_ = nullptr;
}

void HUDCharacter::Initialize(Character* newCharacter) {
    // A null character changes nothing: the panel stays bound to the one it had.
    if (!newCharacter) return;
    // This comparison has to come before character is overwritten below. ShowEnemyBar calls in
    // here on each hit, and without the check repeated hits on one enemy would stack up handlers.
    if (isEnemy && newCharacter != character.Get()) {
        Unsubscribe();
        deathToken_ = newCharacter->events.OnDeath.Add(this, &HUDCharacter::hEnemyDeath);
        attackerToken_ = newCharacter->events.OnAttackerChanged.Add(this, &HUDCharacter::hAttackerChanged);
        subscribed_ = newCharacter;
    }
    character = newCharacter;
    // The name shown to the player: the character's display name ("Thug", a name drawn from the pool), not
    // the name of its object, which for a spawned enemy is its template's ("ENEMY_BASE(Clone)").
    if (eng::TextMesh* t = textCharacterName.Get())
        t->SetText(Upper(newCharacter->characterName.empty() ? newCharacter->gameObject()->name()
                                                             : newCharacter->characterName));
    // Anyone who is not the level's quab gets the other portrait, and so does everyone when there
    // is no level manager.
    if (portrait != nullptr) {
        LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
        const bool quab = lm && lm->quab.Get() == newCharacter;
        SetSpriteByName(portrait.Get(), quab ? "HUDportrait_QUAB" : "HUDportrait_ORVANEL");
    }
    // The rest position, which UpdateHUD writes back each frame and the help shake is measured
    // from.
    _originalpos = transform()->localPosition();
}

void HUDCharacter::UpdateHUD() {
    Character* c = character.Get();
    if (!c) return;
    // The bar takes a fraction: 30 health out of 120 gives 0.25. A maximum of 0 gives an empty bar
    // instead of a division by zero.
    if (CharacterStats* s = c->stats.Get(); s && hpBar != nullptr)
        hpBar->SetValue(s->maxHealth > 0.0f ? s->health / s->maxHealth : 0.0f);
    // Undoes the previous frame's shake. The hero panel adds its offset after this call, so
    // offsets never add up and the panel is back at rest once the shake ends.
    transform()->SetLocalPosition(_originalpos);
}

// Gives up its own subscription before hiding the bar. ShowEnemyBar is what turns the object on
// again.
void HUDCharacter::hEnemyDeath() {
    eng::Log::Info("------hEnemyDeath");
    if (Character* c = subscribed_.Get(); c && deathToken_) c->events.OnDeath.Remove(deathToken_);
    deathToken_ = 0;
    gameObject()->SetActive(false);
}

void HUDCharacter::hAttackerChanged() {
    eng::Log::Info("------hAttackerChanged");
    if (Character* c = subscribed_.Get(); c && attackerToken_) c->events.OnAttackerChanged.Remove(attackerToken_);
    attackerToken_ = 0;
    gameObject()->SetActive(false);
}

// ---- HUDCharacter_PLAYER ----

std::string HUDCharacter_PLAYER::ScoreText(float lerp) {
    // Rounding up lets a climbing score reach its final figure while the smoothed value is still
    // just short of it: 1233.2 reads as 1234, padded with 7 - 4 = 3 zeros in the darker colour.
    const std::string digits = std::to_string(static_cast<long long>(std::ceil(lerp)));
    // Besides dropping the padding, this early return keeps the unsigned 7 - digits.size() below
    // from wrapping round to a huge count.
    if (digits.size() >= 7) return digits;
    return "<#AA7100>" + std::string(7 - digits.size(), '0') + "<#FFD300>" + digits;
}

std::string HUDCharacter_PLAYER::PendingText(float lerp, float mul) {
    // The test truncates while the text rounds up: 0.9 gives an empty string, 1.2 gives "+2". This
    // is what clears the label as the pending value sinks towards 0.
    if (static_cast<long long>(lerp) < 1) return {};
    std::string s = "+" + std::to_string(static_cast<long long>(std::ceil(lerp)));
    // The multiplier is cut to a whole number, so 2.5 reads "X2". At 1 or below nothing is
    // appended.
    if (mul > 1.0f) s += "  X" + std::to_string(static_cast<long long>(mul));
    return s;
}

// Goes by shown_, the hero the tokens were obtained from, and not by character, which the base
// class may change by itself. Clearing both at the end makes a second call do nothing.
void HUDCharacter_PLAYER::RemoveHandlers() {
    Character* c = shown_.Get();
    if (!c) return;
    c->events.OnNotEnoughSpecialCharge.Remove(tokens_.special);
    c->events.OnAskFriendHelp.Remove(tokens_.help);
    c->events.OnAttackHit.Remove(tokens_.attack);
    c->events.OnDamagerHit.Remove(tokens_.damager);
    c->events.OnPsychicChange.Remove(tokens_.psychic);
    c->events.OnPowerupChange.Remove(tokens_.powerup);
    if (CharacterStats* s = c->stats.Get()) {
        s->points.OnAddingPointsChanged.Remove(tokens_.adding);
        s->points.OnCurrentPointsChanged.Remove(tokens_.current);
        s->points.OnPreDumpToCurrentPoints.Remove(tokens_.pre);
        s->points.OnPostDumpToCurrentPoints.Remove(tokens_.post);
    }
    tokens_ = {};
    shown_ = nullptr;
}

void HUDCharacter_PLAYER::OnDestroy() {
    RemoveHandlers();
    HUDCharacter::OnDestroy();
}

// The old handlers go first, even for a null hero. In that case the panel stops listening, but
// character is untouched and UpdateHUD goes on drawing the former hero.
void HUDCharacter_PLAYER::Initialize(Character* hero) {
    RemoveHandlers();
    if (!hero) return;
    HUDCharacter::Initialize(hero);
    if (commanderIcon != nullptr) {
        // The cast yields null for a missing commander as well as for a computer one, so both
        // count as CPU. Player IDs start at 0 and sprite names at 1: playerID 0 loads
        // "commander_P1".
        auto* human = dynamic_cast<CharacterCommander_PLAYER*>(hero->commander.Get());
        if (human) {
            SetSpriteByName(commanderIcon.Get(), "commander_P" + std::to_string(human->playerID + 1));
            _isCPU = false;
        } else {
            SetSpriteByName(commanderIcon.Get(), "commander_CPU");
            _isCPU = true;
        }
        if (eng::GameObject* coin = insertCoin.Get()) coin->SetActive(_isCPU);
    }
    // These colours are static, so the first panel with the label captures them for all panels.
    // Later calls skip the capture; otherwise a rebind in mid flash would take the blended colour
    // for the original.
    if (IsBlack(_originalTextCurrentPointsColor) && textCurrentPoints != nullptr)
        _originalTextCurrentPointsColor = textCurrentPoints->color();
    if (IsBlack(_originalTextAddingsPointsColor) && textAddingsPoints != nullptr)
        _originalTextAddingsPointsColor = textAddingsPoints->color();

    // Recorded together with the tokens, so that RemoveHandlers takes them off this same hero.
    shown_ = hero;
    tokens_.special = hero->events.OnNotEnoughSpecialCharge.Add(this, &HUDCharacter_PLAYER::hOnNotEnoughSpecialCharge);
    tokens_.help = hero->events.OnAskFriendHelp.Add(this, &HUDCharacter_PLAYER::hOnAskFriendHelp);
    tokens_.attack = hero->events.OnAttackHit.Add(this, &HUDCharacter_PLAYER::hOnAttack);
    tokens_.damager = hero->events.OnDamagerHit.Add(this, &HUDCharacter_PLAYER::hOnDamagerHit);
    tokens_.psychic = hero->events.OnPsychicChange.Add(this, &HUDCharacter_PLAYER::hOnPsychicChange);
    tokens_.powerup = hero->events.OnPowerupChange.Add(this, &HUDCharacter_PLAYER::hOnPowerupChange);
    // The point events live on the hero's stats, so a hero without stats gets only the character
    // events above.
    if (CharacterStats* s = hero->stats.Get()) {
        tokens_.adding = s->points.OnAddingPointsChanged.Add(this, &HUDCharacter_PLAYER::hOnAddingsPointsChanged);
        tokens_.current = s->points.OnCurrentPointsChanged.Add(this, &HUDCharacter_PLAYER::hOnCurrentPointsChanges);
        tokens_.pre = s->points.OnPreDumpToCurrentPoints.Add(this, &HUDCharacter_PLAYER::hOnPreDumpToCurrentPoints);
        tokens_.post = s->points.OnPostDumpToCurrentPoints.Add(this, &HUDCharacter_PLAYER::hOnPostDumpToCurrentPoints);
    }
    // The bar still shows the former hero's last enemy, so it stays closed until the new hero hits
    // something.
    if (!enemiesBars.empty())
        if (HUDCharacter* bar = enemiesBars[0].Get()) bar->gameObject()->SetActive(false);
    if (HUDPowerup* p = powerup.Get()) p->Initialize(hero);
    // The event reports only later changes, so the present state is applied once by hand.
    // Otherwise the panel could keep the effect of the hero it showed before.
    hOnPsychicChange();
}

void HUDCharacter_PLAYER::UpdateHUD() {
    Character* hero = character.Get();
    if (!hero) return;
    HUDCharacter::UpdateHUD();
    const float dt = eng::Time::Delta();
    CharacterStats* stats = hero->stats.Get();
    // The charge is scaled from hundredths to a fraction: 50 becomes 0.5.
    if (HUDSpecialChargeBar* bar = specialChargeBar.Get(); bar && stats)
        bar->value = stats->specialAttackCharge * 0.01f;
    // The shake fades with the timer: an offset of -3 moves the panel 9 units at _helpTime 1.0 and
    // 4.5 units at 0.5. Green and blue follow the cosine, so the background swings between white
    // and red. As the timer nears 0 the cosine nears 1, which leaves the background almost white
    // without a separate reset.
    if (_helpTime > 0.0f) {
        const float a = static_cast<float>(eng::Random::Int(-3, 2));
        const float b = static_cast<float>(eng::Random::Int(-3, 2));
        transform()->SetLocalPosition(_originalpos + eng::Vec3{a, b, 0.0f} * (_helpTime * 3.0f));
        const float c = std::fabs(std::cos(_helpTime * 10.0f));
        if (eng::SpriteRendererBase* r = bg.Get()) r->SetColor({1.0f, c, c, 1.0f});
        _helpTime -= dt;
    }
    // Share of the remaining gap closed in this frame: 0.16 for a 16 ms frame. The clamp matters
    // for long frames: 200 ms would give 2 and overshoot, and with it the value lands exactly on
    // the target.
    const float k = std::clamp(dt * 10.0f, 0.0f, 1.0f);
    addingsPointsLerp += (addingsPointsTarget - addingsPointsLerp) * k;
    if (eng::TextMesh* t = textAddingsPoints.Get()) t->SetText(PendingText(addingsPointsLerp, mulFactor));
    currentPointsLerp += (currentPointsTarget - currentPointsLerp) * k;
    if (eng::TextMesh* t = textCurrentPoints.Get()) t->SetText(ScoreText(currentPointsLerp));
    // Blends each channel from the original colour (f = 0) to white (f = 1). It starts from the
    // stored original and not from the label's present colour, so the blend does not drift.
    if (_flashAddingPoints)
        if (eng::TextMesh* t = textAddingsPoints.Get()) {
            const float f = std::min(std::fabs(std::cos(float(eng::Time::Now()) * 10.0f)), 1.0f);
            const eng::Color o = _originalTextAddingsPointsColor;
            t->SetColor({o.r + (1 - o.r) * f, o.g + (1 - o.g) * f, o.b + (1 - o.b) * f, o.a + (1 - o.a) * f});
        }
    // The prompt is on during even half seconds and off during odd ones: time 3.2 gives 6, shown;
    // 3.7 gives 7, hidden.
    if (_isCPU)
        if (eng::GameObject* coin = insertCoin.Get())
            coin->SetActive(static_cast<long long>(eng::Time::Now() * 2.0) % 2 == 0);
}

// Common end of both hit handlers. Targets without stats, or whose stats do not ask for a bar,
// leave the bar on the previous enemy.
void HUDCharacter_PLAYER::ShowEnemyBar(Character* target) {
    if (!target || enemiesBars.empty()) return;
    CharacterStats* ts = target->stats.Get();
    if (!ts || !ts->showHPBar) return;
    HUDCharacter* bar = enemiesBars[0].Get();
    if (!bar) return;
    Character* hero = character.Get();
    const bool human = hero && hero->commander != nullptr && hero->commander->isHuman();
    // On touch devices a computer-driven hero's panel never opens its enemy bar.
    if (!Game::TouchPlay() || human) bar->gameObject()->SetActive(true);
    // Has to run before Initialize, which makes target the bar's character and would hide the
    // change. Only a new enemy resets the bar, to its present health as a fraction (75 percent
    // gives 0.75); further hits on the same one leave that to UpdateHUD.
    if (bar->character.Get() != target)
        if (HUDHpBar* hp = bar->hpBar.Get()) hp->Reset(ts->currentHPPercentage() * 0.01f);
    bar->Initialize(target);
}

void HUDCharacter_PLAYER::hOnNotEnoughSpecialCharge() {
    HUDSpecialChargeBar* bar = specialChargeBar.Get();
    if (bar && !bar->pieces.empty())
        if (HUDSpecialChargeBarPiece* p = bar->pieces[0].Get()) p->ErrorFX();
}

// Starts the one-second shake that UpdateHUD counts down. A new call during the shake restarts it
// and does not lengthen it beyond one second.
void HUDCharacter_PLAYER::hOnAskFriendHelp() { _helpTime = 1.0f; }

void HUDCharacter_PLAYER::hOnAddingsPointsChanged(CharacterPoint* points, float delta) {
    if (!points) return;
    addingsPointsTarget = points->addingPoints();
    // Ends the flash with the original colour, since the label would otherwise keep whatever blend
    // the last frame wrote.
    if (eng::TextMesh* t = textAddingsPoints.Get()) t->SetColor(_originalTextAddingsPointsColor);
    _flashAddingPoints = false;
    mulFactor = points->mulFactor();
    if (delta >= 0.0f)
        if (Game* g = GameOrNone())
            g->StartRoutine(RecolourNextFrame(textAddingsPoints, _originalTextAddingsPointsColor));
}

// Moving the target and not the shown value makes the two numbers run against each other: the
// score climbs while the pending points sink to 0 and vanish. The multiplier suffix goes at once.
void HUDCharacter_PLAYER::hOnCurrentPointsChanges(CharacterPoint* points, float) {
    if (!points) return;
    currentPointsTarget = points->currentPoints();
    addingsPointsTarget = 0.0f;
    mulFactor = 1.0f;
}

// The flash lasts until the next hOnAddingsPointsChanged, which clears the flag.
void HUDCharacter_PLAYER::hOnPreDumpToCurrentPoints(CharacterPoint*, float) { _flashAddingPoints = true; }

void HUDCharacter_PLAYER::hOnPostDumpToCurrentPoints(CharacterPoint*, float) {
    if (Game* g = GameOrNone()) g->StartRoutine(RecolourNextFrame(textCurrentPoints, _originalTextCurrentPointsColor));
}

void HUDCharacter_PLAYER::hOnAttack(CharacterAttack* attack, Character* target) {
    ShowEnemyBar(target);
    // The splash is chosen by the name of the attack's object: "IK" anywhere in it, in capitals,
    // or one exact name. Renaming such an object therefore changes whether the splash appears.
    if (HUDInstaKill* ik = instaKill.Get(); ik && attack) {
        const std::string& name = attack->gameObject()->name();
        if (name.find("IK") != std::string::npos || name == "Batman") ik->Show();
    }
}

void HUDCharacter_PLAYER::hOnDamagerHit(IDamagerItem*, Character*, Character* target) { ShowEnemyBar(target); }

// Serves both as event handler and as the initial sync from Initialize. A hero without
// interactions counts as not controlled, which switches the effect off.
void HUDCharacter_PLAYER::hOnPsychicChange() {
    Character* hero = character.Get();
    if (!hero || renderersFXs.empty()) return;
    const bool psychic = hero->interactions != nullptr && hero->interactions->psychicControlled;
    for (const auto& r : renderersFXs)
        if (eng::Renderer* rr = r.Get())
            if (eng::Material* m = rr->material()) m->SetFloat("_PsychicFX", psychic ? 1.0f : 0.0f);
}

void HUDCharacter_PLAYER::hOnPowerupChange() {
    if (HUDPowerup* p = powerup.Get()) p->Sync();
}

// ---- HUDPlayer ----

void HUDPlayer::Start() {
    _player = &PlayerManager::player(playerID);
    // The callback captures this, so OnDestroy has to remove it. It reports only later changes,
    // hence the direct call that follows.
    token_ = _player->OnChange.Add([this] { InitializeView(); });
    InitializeView();
}

void HUDPlayer::OnDestroy() {
    if (_player && token_) _player->OnChange.Remove(token_);
    token_ = 0;
}

void HUDPlayer::InitializeView() {
    HUDCharacter* panel = hudCharacter.Get();
    if (!_player || !panel || !LevelManager::exists()) return;
    LevelManager* lm = LevelManager::instance();
    const DoubleCharactersManager* tied = DoubleCharactersManager::instance();
    // Player 0 is never hidden by this rule. For the others all the conditions must hold: a
    // manager exists, the tie has started and there is a tied character.
    const bool hide = playerID != 0 && tied && tied->started() && tied->GetCharacter();
    // Activity is touched only when the tied state flips, so an ordinary slot change does not
    // reopen a panel that something else has closed.
    if (hide != hiddenWhileTied_) {
        hiddenWhileTied_ = hide;
        panel->gameObject()->SetActive(!hide);
    }
    // Runs for a hidden panel too, so it is already bound to the right hero when it comes back.
    // Any other character value leaves the panel as it was.
    if (_player->character == Player::CHARACTER::ORVANEL) panel->Initialize(lm->orvanel.Get());
    else if (_player->character == Player::CHARACTER::QUAB) panel->Initialize(lm->quab.Get());
}

// The hiding rule is evaluated only in InitializeView, so a change of the tied state needs this
// call, or a slot change, to show.
void HUDPlayer::RefreshAll() {
    for (HUDPlayer* p : eng::World::FindAll<HUDPlayer>(true)) p->InitializeView();
}

// The registered names are string literals, so renaming a member in C++ does not rename them.
static const auto kRegCharacter = eng::Register<HUDCharacter, eng::Component>("HUDCharacter")
                                      .Field("character", &HUDCharacter::character)
                                      .Field("textCharacterName", &HUDCharacter::textCharacterName)
                                      .Field("portrait", &HUDCharacter::portrait)
                                      .Field("commanderIcon", &HUDCharacter::commanderIcon)
                                      .Field("hpBar", &HUDCharacter::hpBar)
                                      .Field("bg", &HUDCharacter::bg)
                                      .Field("isEnemy", &HUDCharacter::isEnemy);

// Smoothed values, timers, flags and tokens are left out: they are run-time state that the
// handlers and UpdateHUD rebuild.
static const auto kRegPlayerPanel = eng::Register<HUDCharacter_PLAYER, HUDCharacter>("HUDCharacter_PLAYER")
                                        .Field("specialChargeBar", &HUDCharacter_PLAYER::specialChargeBar)
                                        .Field("textCurrentPoints", &HUDCharacter_PLAYER::textCurrentPoints)
                                        .Field("textAddingsPoints", &HUDCharacter_PLAYER::textAddingsPoints)
                                        .Field("insertCoin", &HUDCharacter_PLAYER::insertCoin)
                                        .Field("enemiesBars", &HUDCharacter_PLAYER::enemiesBars)
                                        .Field("renderersFXs", &HUDCharacter_PLAYER::renderersFXs)
                                        .Field("powerup", &HUDCharacter_PLAYER::powerup)
                                        .Field("instaKill", &HUDCharacter_PLAYER::instaKill);

static const auto kRegPlayer = eng::Register<HUDPlayer, eng::Component>("HUDPlayer")
                                   .Field("playerID", &HUDPlayer::playerID)
                                   .Field("hudCharacter", &HUDPlayer::hudCharacter);

}  // namespace zot
