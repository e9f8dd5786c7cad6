/*
 * Drives two hero-panel widgets. HUDPowerup keeps a character reference and hides its icons.
 * HUDInstaKill runs as a chain: Show activates the object and starts ShowRoutine, which waits,
 * shakes the text and calls Hide; Hide starts HideRoutine, which shears the text and then
 * deactivates the object. Movement and colour run as tweens beside these routines.
 */
#include "game/ui/HUDPowerup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStats.h"
#include "game/core/Game.h"

namespace zot {
namespace {

// Accepts null, so optional icons can be passed unchecked.
void SetActive(eng::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void HUDPowerup::Initialize(Character* character) {
    _character = character;
    // Hidden here first because Sync returns before touching the icons when the character, its
    // stats or its power-ups are missing.
    SetActive(slotPowerupIcon.Get(), false);
    SetActive(activePowerupIcon.Get(), false);
    Sync();
}

// The holder keeps no power-up objects of its own yet, so both icons stay hidden until it does.
void HUDPowerup::Sync() {
    Character* c = _character.Get();
    eng::Log::Info("HUD POWERUP: Powerup changed! - RESYNC HUD " + (c ? c->gameObject()->name() : std::string()));
    if (!c || !c->stats.Get() || !c->stats->powerupsIfAny()) return;
    SetActive(slotPowerupIcon.Get(), false);
    SetActive(activePowerupIcon.Get(), false);
}

void HUDInstaKill::SetFx(std::string_view name, float v) {
    if (eng::TextMesh* t = text.Get())
        if (eng::Material* m = t->material()) m->SetFloat(name, v);
}

void HUDInstaKill::Show() {
    // A HideRoutine left from an earlier banner would otherwise deactivate the object while this
    // one shows.
    StopAllRoutines();
    gameObject()->SetActive(true);
    if (eng::TextMesh* t = text.Get()) {
        // The slide is keyed to the transform and the colour to the text, so both need killing
        // before new tweens start.
        eng::TweenSystem::KillFor(t->transform());
        eng::TweenSystem::KillFor(t);
        eng::Tweens::LocalMoveX(t->transform(), 0.0f, 0.5f);
        eng::Tweens::Member<eng::Color>(t, &eng::TextMesh::color, &eng::TextMesh::SetColor, eng::Color::white(), 0.5f);
    }
    StartRoutine(ShowRoutine());
}

// Waits 1.5 and then 0.666 seconds, so Hide comes after about 2.17 seconds of waiting.
eng::Routine HUDInstaKill::ShowRoutine() {
    SetFx("_Shear", 0.0f);
    SetFx("_SelectedFX", 0.333f);
    co_await Game::WaitForSecondsWithPause(1.5f);
    SetFx("_SelectedFX", 0.866f);
    if (eng::TextMesh* t = text.Get()) {
        eng::TweenSystem::KillFor(t->transform());
        eng::Tweens::ShakePosition(t->transform(), 0.5f, 0.4f, 20, 90.0f, false, true);
    }
    co_await Game::WaitForSecondsWithPause(0.666f);
    Hide();
}

void HUDInstaKill::Hide() {
    SetFx("_Shear", 0.0f);
    if (eng::TextMesh* t = text.Get()) {
        eng::TweenSystem::KillFor(t->transform());
        eng::TweenSystem::KillFor(t);
        // A side of -1 leaves to x = -15 and 1 to x = 15; Show brings the text back to 0.
        eng::Tweens::LocalMoveX(t->transform(), side * 15.0f, 0.5f);
        eng::Tweens::Member<eng::Color>(t, &eng::TextMesh::color, &eng::TextMesh::SetColor, eng::Color{0, 0, 0, 0}, 0.5f);
    }
    StartRoutine(HideRoutine());
}

eng::Routine HUDInstaKill::HideRoutine() {
    float t = 0.0f;
    while (t < 1.0f) {
        t += eng::Time::Delta();
        // The shear reaches its cap of 4 after about 0.19 seconds, but the loop runs a full
        // second, which gives the half-second slide and fade time to finish.
        SetFx("_Shear", std::clamp(t * 20.666f, 0.0f, 4.0f));
        co_await eng::NextFrame;
    }
    co_await Game::WaitForSecondsWithPause(0.1f);
    gameObject()->SetActive(false);
    // Parks the text at its side, so the next Show slides in from there.
    if (eng::TextMesh* label = text.Get()) label->transform()->SetLocalPosition({side * 15.0f, 0.0f, 0.0f});
    SetFx("_SelectedFX", 0.0f);
    SetFx("_Shear", 0.0f);
}

static const auto kRegPowerup = eng::Register<HUDPowerup, eng::Component>("HUDPowerup")
                                    .Field("slotPowerupIcon", &HUDPowerup::slotPowerupIcon)
                                    .Field("activePowerupIcon", &HUDPowerup::activePowerupIcon)
                                    .Field("powerupName", &HUDPowerup::powerupName);

static const auto kRegInstaKill = eng::Register<HUDInstaKill, eng::Component>("HUDInstaKill")
                                      .Field("text", &HUDInstaKill::text)
                                      .Field("side", &HUDInstaKill::side)
                                      .Method("Show", &HUDInstaKill::Show)
                                      .Method("Hide", &HUDInstaKill::Hide);

}  // namespace zot
