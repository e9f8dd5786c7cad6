/*
 * Draws a hero's held and running power-ups, the draining bar of the running one, and a short
 * splash text for special attacks. HUDPowerup copies the state from the hero's power-up holder
 * whenever Sync is called, and between those calls its Update only feeds the remaining share into
 * HUDPowerupBar, which smooths and draws it. HUDInstaKill is independent of both: Show and Hide
 * each start tweens plus a routine, and Show leads into Hide by itself. Initialize must come
 * first, as without a character the power-up part does nothing.
 */
#include "game/ui/hud/HUDPowerup.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/items/powerups/CharacterPowerupManager.h"
#include "game/localization/Localization.h"
#include "game/ui/prompts/HUDButtonHint.h"

namespace zot {

void HUDPowerup::Initialize(Character* character) {
    _character = character;
    // Sync returns early for a hero with no holder, so without this the icons of the former hero
    // would stay up.
    SetActive(slotPowerupIcon.Get(), false);
    SetActive(activePowerupIcon.Get(), false);
    // Touch devices draw the slot as a button.
    const Game* g = Game::existing();
    if (g && !g->controllerConnected && mobileHudMat)
        if (eng::SpriteRendererBase* icon = slotPowerupIcon.Get()) {
            // The material is swapped before its parameters are set, so that the values go to the
            // new one and not to the one being replaced.
            icon->SetMaterial(mobileHudMat);
            if (eng::Material* m = icon->material()) {
                m->SetFloat("_Pickable", 1.0f);
                m->SetColor("_BorderColor", eng::Color::white());
            }
        }
    Sync();
}

std::string HUDPowerup::SpriteNameOf(const Powerup& powerup) {
    // Each test in turn, so a kind matching several ends on the last. The two super kinds show each
    // other's namesake sprite: that is how the art was delivered.
    std::string name;
    // A kind that matches none of the tests gives an empty name, which ShowOn takes as "leave the
    // sprite alone".
    if (dynamic_cast<const Powerup_Speed*>(&powerup)) name = "Item_PowerUp_Speed";
    if (dynamic_cast<const Powerup_Strength*>(&powerup)) name = "Item_PowerUp_Strenght";
    if (dynamic_cast<const Powerup_SuperHealth*>(&powerup)) name = "Item_PowerUp_SuperMana";
    if (dynamic_cast<const Powerup_SuperMana*>(&powerup)) name = "Item_PowerUp_SuperHp";
    return name;
}

// Used for both icons, but there is only one name label. Sync draws the slot first, so with both
// present the label ends up naming the running power-up.
void HUDPowerup::ShowOn(eng::SpriteRendererBase* icon, const Powerup& powerup) {
    const std::string sprite = SpriteNameOf(powerup);
    if (auto* t = dynamic_cast<eng::ToolkitSprite*>(icon); t && !sprite.empty()) t->SetSprite(sprite);
    if (eng::TextMesh* label = powerupName.Get()) {
        // Builds the localization key from the upper-cased name: "abc" would look up "ABC_NAME".
        std::string id = powerup.Name();
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char ch) { return char(std::toupper(ch)); });
        label->SetText(Localization::GetSentence(id + "_NAME"));
    }
    SetActive(icon, true);
}

// Rereads the whole state instead of working out what changed, so it can be called at any time and
// repeated calls give the same icons.
void HUDPowerup::Sync() {
    Character* c = _character.Get();
    eng::Log::Info("HUD POWERUP: Powerup changed! - RESYNC HUD " + (c ? c->gameObject()->name() : std::string()));
    CharacterPowerupManager* holder = c && c->stats.Get() ? c->stats->powerupsIfAny() : nullptr;
    // Leaves the icons as they are; Initialize has already turned them off for a newly bound hero.
    if (!holder) return;
    _powerupInSlot = holder->powerup();
    _powerupActive = holder->powerupApplied();
    if (_powerupInSlot) {
        ShowOn(slotPowerupIcon.Get(), *_powerupInSlot);
        if (HUDButtonHint* hint = buttonHint.Get()) {
            eng::Log::Info("HUD POWERUP: hint " + hint->gameObject()->name() + " for " + c->gameObject()->name());
            // Two frame ends later, once the panel has laid itself out.
            if (Game* g = Game::existing()) g->StartRoutine(ShowHintLater(hint, c));
            else StartRoutine(ShowHintLater(hint, c));
        }
    } else {
        SetActive(slotPowerupIcon.Get(), false);
        // Nothing left to fire: its button's prompt goes with the icon.
        if (HUDButtonHint* hint = buttonHint.Get()) hint->Hide();
    }
    // Slot and running power-up are handled separately, since one can be running while another
    // waits in the slot.
    if (_powerupActive) ShowOn(activePowerupIcon.Get(), *_powerupActive);
    else SetActive(activePowerupIcon.Get(), false);
}

// Both arguments are Refs because the hint or the hero may be destroyed during the two waits; each
// is looked up again before use.
eng::Routine HUDPowerup::ShowHintLater(eng::Ref<HUDButtonHint> hint, eng::Ref<Character> hero) {
    co_await eng::EndOfFrame;
    co_await eng::EndOfFrame;
    // The power-up may have been fired (or lost) meanwhile: then there is no prompt to show.
    Character* c = hero.Get();
    CharacterPowerupManager* holder = c && c->stats.Get() ? c->stats->powerupsIfAny() : nullptr;
    if (!holder || !holder->powerup()) co_return;
    if (HUDButtonHint* h = hint.Get()) h->Show(c, "Powerup", eng::Vec3{}, false);
}

// Registered by name at the end of the file, so it can be called without a C++ caller. A
// computer-driven hero is refused, so a tap on its panel cannot spend its power-up.
void HUDPowerup::MobileUsePowerup() {
    Character* c = _character.Get();
    if (!c || !c->commander.Get() || !c->commander->isHuman() || !c->stats.Get()) return;
    c->stats->powerups().Use();
}

void HUDPowerup::Update() {
    Character* c = _character.Get();
    CharacterPowerupManager* holder = c && c->stats.Get() ? c->stats->powerupsIfAny() : nullptr;
    // Read from the holder: the synchronised one may already be forgotten.
    Powerup* running = holder ? holder->powerupApplied() : nullptr;
    if (!running) return;
    // The bar drains: a Percentage of 0.25 leaves it at 0.75. With nothing running this line is
    // not reached and the bar keeps its last value.
    if (HUDPowerupBar* bar = activePowerupBar.Get()) bar->value = 1.0f - running->Percentage();
}

void HUDPowerupBar::Start() {
    // The height is set once; Update changes only the widths.
    _positiveSize.y = _negativeSize.y = BAR_H;
    if (_thisSprite == nullptr) _thisSprite = GetComponent<eng::SpriteRendererBase>();
    if (eng::SlicedSprite* s = positiveSprite.Get())
        if (eng::Material* m = s->material()) m->SetFloat("_FlashH", 1.0f);
}

void HUDPowerupBar::Update() {
    _positiveValue = value;
    // The trail closes part of its gap each frame, so it lags behind a drop. If the value falls
    // from 1.0 to 0.5, a 16 ms frame closes 0.064 of the gap and leaves the trail at 0.968. The
    // clamp stops a long frame from overshooting.
    _negativeValue += (value - _negativeValue) * std::clamp(eng::Time::Delta() * 4.0f, 0.0f, 1.0f);
    // Widths never go below 5 percent, so the sliced sprites are not squeezed to nothing. At or
    // below that share the pieces are switched off further down.
    _positiveSize.x = BAR_W * std::clamp(_positiveValue, 0.05f, 1.0f);
    _negativeSize.x = BAR_W * std::clamp(_negativeValue, 0.05f, 1.0f);
    eng::SlicedSprite* fill = positiveSprite.Get();
    eng::SlicedSprite* trail = negativeSprite.Get();
    if (fill) fill->SetDimensions(_positiveSize);
    if (trail) trail->SetDimensions(_negativeSize);
    // Compared with the present state first, so SetActive is called only when the bar crosses the
    // threshold and not on each frame.
    if (fill && fill->gameObject()->activeSelf() != (value > 0.05f)) fill->gameObject()->SetActive(value > 0.05f);
    if (trail && trail->gameObject()->activeSelf() != (_negativeValue > 0.05f))
        trail->gameObject()->SetActive(_negativeValue > 0.05f);
    if (fill)
        if (eng::Material* m = fill->material()) m->SetFloat("_Toggle", _positiveValue >= 1.0f ? 1.0f : 0.0f);
    // The bar's own sprite takes over the fill's colour each frame, so recolouring the fill
    // recolours both.
    if (fill)
        if (eng::SpriteRendererBase* own = _thisSprite.Get()) own->SetColor(fill->color());
    _lastValue = value;
}

void HUDInstaKill::SetFx(std::string_view name, float v) {
    if (eng::TextMesh* t = text.Get())
        if (eng::Material* m = t->material()) m->SetFloat(name, v);
}

void HUDInstaKill::Show() {
    // Cancels a HideRoutine still under way, which would otherwise switch the object off in the
    // middle of the new splash.
    StopAllRoutines();
    gameObject()->SetActive(true);
    if (eng::TextMesh* t = text.Get()) {
        // The slide runs on the transform and the fade on the label, so both need their old tweens
        // killed, or a leftover one from Hide would pull against the new one.
        eng::TweenSystem::KillFor(t->transform());
        eng::TweenSystem::KillFor(t);
        eng::Tweens::LocalMoveX(t->transform(), 0.0f, 0.5f);
        eng::Tweens::Member<eng::Color>(t, &eng::TextMesh::color, &eng::TextMesh::SetColor, eng::Color::white(), 0.5f);
    }
    StartRoutine(ShowRoutine());
}

// Holds for 1.5 seconds, shakes, and hides after another 0.666, about 2.17 seconds in all. The
// waits go through Game's pause-aware helper.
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
        // The sign of side picks the direction of the exit: 1 ends at x = 15, -1 at x = -15.
        eng::Tweens::LocalMoveX(t->transform(), side * 15.0f, 0.5f);
        eng::Tweens::Member<eng::Color>(t, &eng::TextMesh::color, &eng::TextMesh::SetColor, eng::Color{0, 0, 0, 0},
                                        0.5f);
    }
    StartRoutine(HideRoutine());
}

// The shear climbs to its limit of 4 in about 0.19 seconds (4 / 20.666) and stays there. The loop
// runs for a full second, which gives the half-second slide and fade time to finish before the
// object is switched off.
eng::Routine HUDInstaKill::HideRoutine() {
    float t = 0.0f;
    while (t < 1.0f) {
        t += eng::Time::Delta();
        SetFx("_Shear", std::clamp(t * 20.666f, 0.0f, 4.0f));
        co_await eng::NextFrame;
    }
    co_await Game::WaitForSecondsWithPause(0.1f);
    gameObject()->SetActive(false);
    // Parks the label at its outer position and clears the effects, so the next Show slides in
    // from the side with a plain text.
    if (eng::TextMesh* label = text.Get()) label->transform()->SetLocalPosition({side * 15.0f, 0.0f, 0.0f});
    SetFx("_SelectedFX", 0.0f);
    SetFx("_Shear", 0.0f);
}

static const auto kRegPowerup = eng::Register<HUDPowerup, eng::Component>("HUDPowerup")
                                    .Field("slotPowerupIcon", &HUDPowerup::slotPowerupIcon)
                                    .Field("activePowerupIcon", &HUDPowerup::activePowerupIcon)
                                    .Field("buttonHint", &HUDPowerup::buttonHint)
                                    .Field("activePowerupBar", &HUDPowerup::activePowerupBar)
                                    .Field("powerupName", &HUDPowerup::powerupName)
                                    .Field("mobileHudMat", &HUDPowerup::mobileHudMat)
                                    .Method("MobileUsePowerup", &HUDPowerup::MobileUsePowerup);

static const auto kRegBar = eng::Register<HUDPowerupBar, eng::Component>("HUDPowerupBar")
                                .Field("positiveSprite", &HUDPowerupBar::positiveSprite)
                                .Field("negativeSprite", &HUDPowerupBar::negativeSprite)
                                .Field("value", &HUDPowerupBar::value);

// Show and Hide are registered by name next to the fields, so a rename in C++ has to keep these
// strings in step with whatever refers to them.
static const auto kRegInstaKill = eng::Register<HUDInstaKill, eng::Component>("HUDInstaKill")
                                      .Field("text", &HUDInstaKill::text)
                                      .Field("side", &HUDInstaKill::side)
                                      .Method("Show", &HUDInstaKill::Show)
                                      .Method("Hide", &HUDInstaKill::Hide);

}  // namespace zot
