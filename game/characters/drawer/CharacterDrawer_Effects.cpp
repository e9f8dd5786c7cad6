// The default drawer's looks: fades, the white flash, hiding, the material-keep switch and the shader
// ramps of power-ups and psychic control. Everything is a material value the character shader reads, so
// no effect makes objects. The timed ones run on the game controller: they go on while the character's
// own object is switched off, stand still while the game is paused and advance on the game clock.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"

namespace zot {
namespace {

constexpr const char* kFadeOut = "_FadeOut";
constexpr const char* kWhiteFlash = "_WhiteFlash";
constexpr const char* kFXType = "_FXType";
constexpr const char* kHpFlash = "_HpFlash";
constexpr const char* kTimedFX = "_TimedFX";
constexpr const char* kVSpos = "_VSpos";
constexpr const char* kPsychicFX = "_PsychicFX";

constexpr float kFadeOutSpeed = 2.0f;  // per second of game time: 0.5 s to fade out
constexpr float kFadeInSpeed = 4.0f;   // 0.25 s to show again

bool IsHealthOrCharge(int type) { return type == 0 || type == 1; }

}  // namespace

void CharacterDrawer_DEFAULT::SetOnAll(std::string_view property, float value) {
    for (const auto& ref : _renderers) {
        eng::Renderer* r = ref.Get();
        if (!r) continue;
        // Asked of the active material first, so that renderers without the effect keep their shared one.
        const eng::Material* active = r->activeMaterial();
        if (!active || !active->HasProperty(property)) continue;
        r->material()->SetFloat(property, value);
    }
}

// Can be null even with renderers in the list, when the first reference has lost its object, so
// callers test the result.
eng::Material* CharacterDrawer_DEFAULT::BodyMaterial() const {
    eng::Renderer* body = _renderers.empty() ? nullptr : _renderers.front().Get();
    return body ? body->material() : nullptr;
}

eng::Vec4 CharacterDrawer_DEFAULT::ViewportPosition() {
    CameraManager* m = CameraManager::existing();
    eng::Camera* cam = m ? m->gameCamera.Get() : nullptr;
    if (!cam) return {0, 0, 0, 0};
    Character* c = character();
    // A drawer without a character is placed by its own transform.
    const eng::Vec3 at = c ? c->GetPosition() : transform()->position();
    const eng::Vec3 vp = cam->WorldToViewportPoint(at);
    return {vp.x, vp.y, vp.z, 0.0f};
}

// ---- fades ----

void CharacterDrawer_DEFAULT::SetFade(float value) {
    // The clamp lets FadeRoutine end on plain comparisons with 0 and 1. The value is kept because
    // each fade starts from it: a FadeIn begun at 0.6 needs 0.6 / 4 = 0.15 s.
    _fadeValue = std::clamp(value, 0.0f, 1.0f);
    SetOnAll(kFadeOut, _fadeValue);
}

// Static, with a Ref in place of this: the routine runs on the game controller and can outlive the
// drawer, so it asks the Ref again after each wait and ends when the drawer is gone. With steps of
// 0.25 s, a fade out from 0 writes 0.5, then 1.0, and ends at the next check.
eng::Routine CharacterDrawer_DEFAULT::FadeRoutine(eng::Ref<CharacterDrawer_DEFAULT> self, bool out) {
    for (;;) {
        CharacterDrawer_DEFAULT* d = self.Get();
        if (!d) co_return;
        if (out) {
            if (d->_fadeValue >= 1.0f) co_return;
            d->SetFade(d->_fadeValue + kFadeOutSpeed * Game::deltaTime());
        } else {
            if (d->_fadeValue <= 0.0f) co_return;
            d->SetFade(d->_fadeValue - kFadeInSpeed * Game::deltaTime());
        }
        co_await Game::StopOnPause{};
        // One step per frame: without this wait the loop would add the same delta time again and
        // again and finish the fade within a single frame.
        co_await eng::NextFrame;
    }
}

void CharacterDrawer_DEFAULT::FadeOut() {
    // Both handles are stopped, since two fades running together would both change _fadeValue.
    // Without a Game nothing new starts and the fade stays where it stood.
    eng::Routines::Stop(fadeIn);
    eng::Routines::Stop(fadeOut);
    if (Game* g = Game::instance())
        fadeOut = g->StartRoutine(FadeRoutine(eng::Ref<CharacterDrawer_DEFAULT>(this), true));
}

void CharacterDrawer_DEFAULT::FadeIn() {
    eng::Routines::Stop(fadeIn);
    eng::Routines::Stop(fadeOut);
    if (Game* g = Game::instance())
        fadeIn = g->StartRoutine(FadeRoutine(eng::Ref<CharacterDrawer_DEFAULT>(this), false));
}

// ---- white flash ----

eng::Routine CharacterDrawer_DEFAULT::WhiteFlashRoutine(eng::Ref<CharacterDrawer_DEFAULT> self) {
    if (CharacterDrawer_DEFAULT* d = self.Get()) d->SetOnAll(kWhiteFlash, 1.0f);
    co_await Game::StopOnPause{};
    co_await ZotCONSTS::Get().WAIT_FOR_SECONDS_010;
    // Looked up again because the drawer may have been destroyed during the wait.
    if (CharacterDrawer_DEFAULT* d = self.Get()) d->SetOnAll(kWhiteFlash, 0.0f);
}

void CharacterDrawer_DEFAULT::WhiteFlash() {
    if (Game* g = Game::instance()) g->StartRoutine(WhiteFlashRoutine(eng::Ref<CharacterDrawer_DEFAULT>(this)));
}

void CharacterDrawer_DEFAULT::StopWhiteFlash() { SetOnAll(kWhiteFlash, 0.0f); }

// ---- visibility and material ----

void CharacterDrawer_DEFAULT::Toggle(bool toggle) {
    for (const auto& ref : _renderers)
        if (eng::Renderer* r = ref.Get()) r->SetEnabled(toggle);
}

eng::ToolkitSprite* CharacterDrawer_DEFAULT::ToggleChangeMaterialByAnimator(bool toggle) {
    eng::ToolkitSprite* s = GetMainSprite();
    // The sprite's flag has the opposite sense, hence the negation.
    if (s) s->ignoreMaterialChange = !toggle;
    return s;
}

// ---- power-up and psychic looks (the body's material only) ----

eng::Routine CharacterDrawer_DEFAULT::PowerupRoutine(eng::Ref<CharacterDrawer_DEFAULT> self) {
    co_await ZotCONSTS::Get().WAIT_FOR_SECONDS_005;
    float t = 0.0f;
    // The screen point is taken once, after the short wait, and does not follow the character
    // during the ramp.
    if (CharacterDrawer_DEFAULT* d = self.Get())
        if (eng::Material* m = d->BodyMaterial()) m->SetVector(kVSpos, d->ViewportPosition());
    while (t < 1.0f) {
        // The material is fetched afresh each step: a sheet change may have replaced it.
        CharacterDrawer_DEFAULT* d = self.Get();
        eng::Material* m = d ? d->BodyMaterial() : nullptr;
        if (!m) co_return;
        // Written before t grows, so the ramp starts at 0 and its last value stays below 1; after
        // the loop the flash drops back to 0.
        m->SetFloat(kHpFlash, t);
        t += Game::deltaTime();
        co_await Game::StopOnPause{};
        co_await ZotCONSTS::Get().WAIT_FOR_END_OF_FRAME;
    }
    if (CharacterDrawer_DEFAULT* d = self.Get())
        if (eng::Material* m = d->BodyMaterial()) m->SetFloat(kHpFlash, 0.0f);
}

void CharacterDrawer_DEFAULT::PowerupFX(int type) {
    eng::Material* m = BodyMaterial();
    if (!m) return;
    // The type is set at once, while the flash ramp starts only after the routine's short wait.
    m->SetFloat(kFXType, float(type));
    if (Game* g = Game::instance()) g->StartRoutine(PowerupRoutine(eng::Ref<CharacterDrawer_DEFAULT>(this)));
}

eng::Routine CharacterDrawer_DEFAULT::TimedPowerupRoutine(eng::Ref<CharacterDrawer_DEFAULT> self, int type,
                                                          float duration) {
    // Types 0 and 1 drive the flash and clear it at the end; a look of type 2 or -1 leaves the
    // flash value untouched throughout.
    const bool flash = IsHealthOrCharge(type);
    co_await ZotCONSTS::Get().WAIT_FOR_SECONDS_005;
    float t = 0.0f;
    if (CharacterDrawer_DEFAULT* d = self.Get())
        if (eng::Material* m = d->BodyMaterial()) m->SetVector(kVSpos, d->ViewportPosition());
    // A duration of zero or less skips the loop, so t / duration never divides by zero, and the
    // routine goes straight to the clearing below.
    while (t < duration) {
        CharacterDrawer_DEFAULT* d = self.Get();
        eng::Material* m = d ? d->BodyMaterial() : nullptr;
        if (!m) co_return;
        // The flash gets the elapsed seconds, the timed value the elapsed share: with a duration
        // of 4, at t = 1 they are 1.0 and 0.25.
        if (flash) m->SetFloat(kHpFlash, t);
        m->SetFloat(kTimedFX, t / duration);
        t += Game::deltaTime();
        co_await Game::StopOnPause{};
        co_await ZotCONSTS::Get().WAIT_FOR_END_OF_FRAME;
    }
    if (CharacterDrawer_DEFAULT* d = self.Get())
        if (eng::Material* m = d->BodyMaterial()) {
            m->SetFloat(kFXType, 0.0f);
            m->SetFloat(kTimedFX, 0.0f);
            if (flash) m->SetFloat(kHpFlash, 0.0f);
        }
}

void CharacterDrawer_DEFAULT::TimedPowerupFX(int type, float duration) {
    eng::Material* m = BodyMaterial();
    if (!m) return;
    m->SetFloat(kFXType, float(type));
    // An earlier timed look is not stopped: it still clears the values at its own end.
    if (Game* g = Game::instance())
        _timedPowerupFX = g->StartRoutine(TimedPowerupRoutine(eng::Ref<CharacterDrawer_DEFAULT>(this), type, duration));
}

void CharacterDrawer_DEFAULT::StopTimedPowerupFX() {
    // A drawer that never started a timed look returns here, so values set by PowerupFX are not
    // wiped.
    if (_timedPowerupFX.empty()) return;
    eng::Routines::Stop(_timedPowerupFX);
    // Stopping cuts the routine off before its own clearing, so the values are cleared here.
    if (eng::Material* m = BodyMaterial()) {
        m->SetFloat(kFXType, 0.0f);
        m->SetFloat(kTimedFX, 0.0f);
        m->SetFloat(kHpFlash, 0.0f);
    }
}

eng::Routine CharacterDrawer_DEFAULT::PsychicRoutine(eng::Ref<CharacterDrawer_DEFAULT> self, bool toggle) {
    co_await ZotCONSTS::Get().WAIT_FOR_SECONDS_005;
    float t = 0.0f;
    while (t < 1.0f) {
        CharacterDrawer_DEFAULT* d = self.Get();
        eng::Material* m = d ? d->BodyMaterial() : nullptr;
        if (!m) co_return;
        // Switching off runs the same ramp backwards: at t = 0.25, on writes 0.25 and off writes
        // 0.75.
        m->SetFloat(kPsychicFX, toggle ? t : 1.0f - t);
        t += Game::deltaTime();
        co_await Game::StopOnPause{};
        co_await eng::NextFrame;
    }
    // The loop ends without writing its end value: with steps of 0.3 s the last t written is 0.9,
    // so the exact 1 or 0 is set here.
    if (CharacterDrawer_DEFAULT* d = self.Get())
        if (eng::Material* m = d->BodyMaterial()) m->SetFloat(kPsychicFX, toggle ? 1.0f : 0.0f);
}

void CharacterDrawer_DEFAULT::TogglePsychicFX(bool toggle) {
    if (Game* g = Game::instance()) g->StartRoutine(PsychicRoutine(eng::Ref<CharacterDrawer_DEFAULT>(this), toggle));
}

}  // namespace zot
