/*
 * Holds two gauges. MinigameSlapsBurstSlider keeps knock-outs and drained units per hero and
 * computes each bar from them on demand, so whatever changes a counter calls Redraw afterwards.
 * Init has to come first: it sets the worth of a knock-out, the label's resting place and the
 * running flag; from then on Update drains the bars and lets the brawl strike idle players.
 * MinigamePowerSlider swings a single value up and down until CheckPower stops and judges it.
 */
#include "game/minigames/level/slapsburst/MinigameSlapsBurstSlider.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/minigames/level/slapsburst/SlapsburstParts.h"
#include "game/ui/prompts/HintManager.h"

namespace zot {

using slapsburst::IsCpu;
using slapsburst::IsHuman;
using slapsburst::OrvanelHero;
using slapsburst::QuabHero;

// Knock-outs and starting units less the drain, held between 0 and 10. With 1.25 units per
// knock-out, 3 knock-outs, 1 unit drained and a start of 2.5 the bar holds 3.75 - 1 + 2.5 = 5.25.
// Only the result is limited, not the counters, so a surplus above 10 is kept and absorbs later
// drain and hits.
float MinigameSlapsBurstSlider::Value(const Character* hero, float increment, int defeated, float lost, float start) {
    if (!IsHuman(hero)) return 0.0f;
    const float v = increment * static_cast<float>(defeated) - lost + start;
    return v < 0.0f ? 0.0f : std::min(v, MAX_UNITS);
}

float MinigameSlapsBurstSlider::QuabCurrentSlider() const {
    return Value(QuabHero(), barScaleIncrementForEnemy, enemiesDefeatedByQuab, QuabHpLost, startingHp);
}

float MinigameSlapsBurstSlider::OrvanelCurrentSlider() const {
    return Value(OrvanelHero(), barScaleIncrementForEnemy, enemiesDefeatedByOrvanel, OrvanelHpLost, startingHp);
}

float MinigameSlapsBurstSlider::Percentage() const {
    // A neutral 50 before the bar runs, so that a game reading it early sees neither a win nor a
    // loss.
    if (!isUpdating) return 50.0f;
    // The bars are added, so two players at 5 units each already make 100. The sum is not capped:
    // 6 and 4.5 units give 105.
    return (QuabCurrentSlider() + OrvanelCurrentSlider()) * 10.0f;
}

// 57.3 pixels per unit, so the full 10 units give the 573 of FULL_PIXELS.
float MinigameSlapsBurstSlider::ScaleToPixels(float u) { return std::clamp(u * 57.3f, 0.0f, FULL_PIXELS); }

void MinigameSlapsBurstSlider::Redraw() {
    auto draw = [](eng::SlicedSprite* bar, float units) {
        if (bar) bar->SetDimensions({ScaleToPixels(units), bar->dimensions().y});
    };
    draw(powerBarQuab.Get(), QuabCurrentSlider());
    draw(powerBarOrvanel.Get(), OrvanelCurrentSlider());
}

void MinigameSlapsBurstSlider::Init(int n) {
    enemiesDefeatedByQuab = enemiesDefeatedByOrvanel = 0;
    QuabHpLost = OrvanelHpLost = 0.0f;
    // The bar needs fewer knock-outs than there are enemies: for 10 enemies 8.33 is cut to 8, and
    // each is worth 10 / 8 = 1.25 units.
    enemyCount = static_cast<int>(static_cast<float>(n) / 1.2f);
    // Fewer than two knock-outs would make a bar that no knock-out fills: one knock-out fills it then.
    barScaleIncrementForEnemy = MAX_UNITS / static_cast<float>(std::max(enemyCount, 1));
    Redraw();
    // Punch returns the label to this place each time, so it has to be read before the first
    // Punch; until then it is (0, 0, 0).
    if (eng::TextMesh* label = textLabel.Get()) textStartPosition = label->transform()->position();
    Show(true);
    isUpdating = true;
    // Set 3 s ahead, and Update waits one more second, so an idle player is first hit a little
    // over 4 s after the start.
    dangerForQuabTimer = dangerForOrvanelTimer = eng::Time::Now() + 3.0;
}

// Unlike Init, this keeps the units per knock-out, the label's resting place and the running flag
// as they are. A start of 0.25 units lasts only half a second at the drain of 0.5 per second.
void MinigameSlapsBurstSlider::Reset(int n) {
    enemyCount = n;
    enemiesDefeatedByQuab = enemiesDefeatedByOrvanel = 0;
    QuabHpLost = OrvanelHpLost = 0.0f;
    startingHp = 0.25f;
    Redraw();
    Show(true);
    dangerForQuabTimer = dangerForOrvanelTimer = eng::Time::Now() + 3.0;
}

void MinigameSlapsBurstSlider::Show(bool show) {
    // Showing also brings back a bar that Update switched off when it ran empty.
    for (eng::SlicedSprite* bar : {powerBarQuab.Get(), powerBarOrvanel.Get()})
        if (bar) bar->SetEnabled(show);
    gameObject()->SetActive(show);
}

// A slap takes back one frame's drain, 0.01 units for a frame of 0.02 s, and puts off the brawl's
// next hit. The loss stops at 0, so slaps alone cannot lift the bar above its start plus
// knock-outs.
void MinigameSlapsBurstSlider::QuabHit() {
    dangerForQuabTimer = eng::Time::Now();
    QuabHpLost = std::max(QuabHpLost - eng::Time::Delta() * DRAIN_PER_SECOND, 0.0f);
    Redraw();
}

void MinigameSlapsBurstSlider::OrvanelHit() {
    dangerForOrvanelTimer = eng::Time::Now();
    OrvanelHpLost = std::max(OrvanelHpLost - eng::Time::Delta() * DRAIN_PER_SECOND, 0.0f);
    Redraw();
}

void MinigameSlapsBurstSlider::Punch(float towardsX, float duration) {
    eng::TextMesh* label = textLabel.Get();
    if (!label) return;
    // The running punch is ended and the label put back first; otherwise overlapping punches would
    // start from a shifted place and the label would drift.
    eng::Tweens::KillFor(label->transform());
    label->transform()->SetPosition(textStartPosition);
    eng::Tweens::PunchPosition(label->transform(), {towardsX, 0, 0}, duration, 10, 1.0f);
}

void MinigameSlapsBurstSlider::QuabKill() {
    dangerForQuabTimer = eng::Time::Now();
    ++enemiesDefeatedByQuab;
    Redraw();
    Punch(25.0f, 1.25f);
}

void MinigameSlapsBurstSlider::OrvanelKill() {
    dangerForOrvanelTimer = eng::Time::Now();
    ++enemiesDefeatedByOrvanel;
    Redraw();
    Punch(-25.0f, 1.25f);
}

// Costs one knock-out, never below 0: a player without any loses nothing here, and only the drain
// empties his bar. Setting the timer spaces the hits, since Update would otherwise strike again on
// the next frame.
void MinigameSlapsBurstSlider::EnemyHitQuab() {
    dangerForQuabTimer = eng::Time::Now();
    enemiesDefeatedByQuab = std::max(enemiesDefeatedByQuab - 1, 0);
    Redraw();
    Punch(-25.0f, 0.25f);
    slapsburst::PlayAt("event:/Characters/Enemies/EnemieBase/Atk/Punch", transform()->position());
}

void MinigameSlapsBurstSlider::EnemyHitOrvanel() {
    dangerForOrvanelTimer = eng::Time::Now();
    enemiesDefeatedByOrvanel = std::max(enemiesDefeatedByOrvanel - 1, 0);
    Redraw();
    Punch(-25.0f, 0.25f);
    slapsburst::PlayAt("event:/Characters/Enemies/EnemieBase/Atk/Punch", transform()->position());
}

// Slaps count while the bar fills; a hero thrown out of the brawl is out of it until he is back.
void MinigameSlapsBurstSlider::ShowIn(PlayerView& view) {
    if (!isUpdating) return;
    view.hammering.on = true;
    view.hammering.buttons = {"Attack0", "Attack1"};
    // Heroes are chosen by state alone, so a computer-driven hero held in the brawl is listed too.
    for (Character* hero : {QuabHero(), OrvanelHero()})
        if (hero && dynamic_cast<CharacterState_MINIGAME*>(hero->currentState()))
            view.hammering.heroes.push_back(hero->InstanceId());
}

void MinigameSlapsBurstSlider::Update() {
    // With hints turned off the whole object is deactivated; within this class only Show(true)
    // activates it again.
    if (!HintManager::toggle) {
        gameObject()->SetActive(false);
        return;
    }
    if (!isUpdating) return;
    const float drain = eng::Time::Delta() * DRAIN_PER_SECOND;
    const double now = eng::Time::Now();
    if (!IsCpu(QuabHero())) {
        QuabHpLost += drain;
        Redraw();
        // After a last slap at 10.0 s the hit falls on the first frame past 11.0 s.
        if (now > dangerForQuabTimer + 1.0) EnemyHitQuab();
    }
    if (!IsCpu(OrvanelHero())) {
        OrvanelHpLost += drain;
        Redraw();
        if (now > dangerForOrvanelTimer + 1.0) EnemyHitOrvanel();
    }
    if (eng::SlicedSprite* bar = powerBarQuab.Get(); bar && QuabCurrentSlider() <= 0.0f) bar->SetEnabled(false);
    if (eng::SlicedSprite* bar = powerBarOrvanel.Get(); bar && OrvanelCurrentSlider() <= 0.0f) bar->SetEnabled(false);
}

// ---------------------------------------------------------------- the swinging gauge

void MinigamePowerSlider::Redraw() {
    if (eng::SlicedSprite* bar = powerBar.Get())
        bar->SetDimensions({powerBarScale.x * 100.0f + 7.0f, bar->dimensions().y});
}

void MinigamePowerSlider::StartPowerBar(Character* /*_character*/) {
    powerBarScale = {0, 1, 1};
    if (eng::SlicedSprite* bar = powerBar.Get()) bar->SetDimensions({7.0f, bar->dimensions().y});
    increasing = true;
    Show(true);
    isUpdating = true;
}

void MinigamePowerSlider::Update() {
    if (!isUpdating) return;
    if (increasing) IncreasePowerBar();
    else DecreasePowerBar();
}

void MinigamePowerSlider::IncreasePowerBar() {
    powerBarScale.x += speed * eng::Time::Delta();
    // The overshoot is dropped and the direction turned, so the power stays within 0 and 1; at
    // speed 1 a full swing up and down takes about 2 s.
    if (powerBarScale.x > 1.0f) {
        powerBarScale.x = 1.0f;
        increasing = false;
    }
    Redraw();
}

void MinigamePowerSlider::DecreasePowerBar() {
    powerBarScale.x -= speed * eng::Time::Delta();
    if (powerBarScale.x < 0.0f) {
        powerBarScale.x = 0.0f;
        increasing = true;
    }
    Redraw();
}

bool MinigamePowerSlider::CheckPower() {
    isUpdating = false;
    if (powerBarScale.x > goalPower) return true;
    // The method is named by a string, which has to match the name registered for this class
    // below.
    Invoke("EnableUpdate", 1.0f);
    return false;
}

void MinigamePowerSlider::Show(bool show) {
    // Showing also sets the gauge swinging and hiding stops it, without changing the power or its
    // direction.
    isUpdating = show;
    gameObject()->SetActive(show);
}

static const auto kRegSlider = eng::Register<MinigameSlapsBurstSlider, eng::Component>("MinigameSlapsBurstSlider")
                                   .Field("textLabel", &MinigameSlapsBurstSlider::textLabel)
                                   .Field("powerBarQuab", &MinigameSlapsBurstSlider::powerBarQuab)
                                   .Field("powerBarOrvanel", &MinigameSlapsBurstSlider::powerBarOrvanel)
                                   .Field("startingHp", &MinigameSlapsBurstSlider::startingHp)
                                   .Method("EnableUpdate", &MinigameSlapsBurstSlider::EnableUpdate);
static const auto kRegPower = eng::Register<MinigamePowerSlider, eng::Component>("MinigamePowerSlider")
                                  .Field("textLabel", &MinigamePowerSlider::textLabel)
                                  .Field("bgBar", &MinigamePowerSlider::bgBar)
                                  .Field("powerBar", &MinigamePowerSlider::powerBar)
                                  .Field("speed", &MinigamePowerSlider::speed)
                                  .Field("goalPower", &MinigamePowerSlider::goalPower)
                                  .Method("EnableUpdate", &MinigamePowerSlider::EnableUpdate);

}  // namespace zot
