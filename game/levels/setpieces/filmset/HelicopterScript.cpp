/*
 * Plays the helicopter's landing, departure and aerial display as timed routines that combine
 * tweens, rotor clips and sprite switches. The departure and the display both begin with
 * TakeOffCR; the landing and the display both come down through SettleCR. Landed skips all this
 * and sets the grounded state directly. The steps are kept in time by waits and not by the tweens'
 * ends, so a changed tween duration needs its matching wait changed too.
 */
#include "game/levels/setpieces/filmset/HelicopterScript.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"

namespace zot {

namespace {
void PlayOn(const eng::Ref<eng::SpriteAnimator>& a, const std::string& clip) {
    if (eng::SpriteAnimator* anim = a.Get()) anim->Play(clip);
}
// Changes only the alpha, so the sprite keeps its tint, unlike the shadow, which is written white.
void SetOpacity(eng::ToolkitSprite* s, float alpha) {
    if (!s) return;
    eng::Color c = s->color();
    c.a = alpha;
    s->SetColor(c);
}
}  // namespace

// With `StopEngine` set, "rotorLoopSlow" becomes "rotorLoopSlowBack"; otherwise the name stays as
// it is.
std::string HelicopterScript::TakeOffClip(const char* loop) const {
    return std::string(loop) + (StopEngine ? "Back" : "");
}

void HelicopterScript::Rotor(const std::string& clip) { PlayOn(rotor, clip); }

// Moves the whole helicopter, while wheels and doors are tweened in local space and so ride along
// with it.
void HelicopterScript::MoveY(float y, float seconds) {
    eng::Tweens::MoveY(transform(), y, seconds).SetEase(eng::Ease::InOutSine);
}

void HelicopterScript::DoorsTo(float x) {
    for (const auto& d : doors)
        if (eng::Transform* t = d.Get()) eng::Tweens::LocalMoveX(t, x, 2.0f);
}

void HelicopterScript::ShadowFade(float from, float to) {
    // The fade keeps its value itself and writes the shadow white with it, whatever the sprite held.
    eng::Ref<eng::ToolkitSprite> s = shadow;
    eng::Tweens::Virtual(from, to, 1.0f, [s](float v) {
        if (eng::ToolkitSprite* sp = s.Get()) sp->SetColor(eng::Color(1.0f, 1.0f, 1.0f, v));
    }).SetOwner(eng::Ref<eng::Object>(this));
}

// Fades the complete shell and the rotor blades together. The version without a door is switched
// off first, otherwise it would still cover the inside once the shell has faded.
void HelicopterScript::ShellFade(float from, float to) {
    SetActive(OutsideNoDoor, false);
    // The fade runs for a second, so it holds Refs and looks the sprites up at each step, in case
    // one is destroyed meanwhile.
    eng::Ref<eng::ToolkitSprite> shell = OutsideComplete;
    eng::Ref<eng::ToolkitSprite> blades;
    if (eng::SpriteAnimator* r = rotor.Get()) blades = r->GetComponent<eng::ToolkitSprite>();
    eng::Tweens::Virtual(from, to, 1.0f, [shell, blades](float v) {
        SetOpacity(shell.Get(), v);
        SetOpacity(blades.Get(), v);
    }).SetOwner(eng::Ref<eng::Object>(this));
}

void HelicopterScript::Landing() { StartRoutine(LandingCR(this)); }
void HelicopterScript::Departure() { StartRoutine(DepartureCR(this)); }
void HelicopterScript::DepartureBallet() { StartRoutine(BalletCR(this)); }
void HelicopterScript::ShowInside() { ShellFade(1.0f, 0.0f); }
void HelicopterScript::HideInside() { ShellFade(0.0f, 1.0f); }

void HelicopterScript::Landed() {
    // LandingCR sets this flag at its very end, so after a full landing the call does nothing.
    // Before that, repeating the call is harmless, since each value below is absolute and not a
    // step from the current one.
    if (_landed) return;
    SetActive(OutsideNoDoor, true);
    SetActive(OutsideComplete, false);
    eng::Vec3 p = transform()->position();
    p.y = 0.0f;
    transform()->SetPosition(p);
    if (eng::Transform* w = wheels.Get()) {
        eng::Vec3 l = w->localPosition();
        l.y = kWheelsDown;
        w->SetLocalPosition(l);
    }
    if (shadow) shadow->SetColor(eng::Color(1.0f, 1.0f, 1.0f, kShadowLanded));
    Rotor("rotorStop");
    for (const auto& d : doors) {
        if (eng::Transform* t = d.Get()) {
            eng::Vec3 l = t->localPosition();
            l.x = kDoorOpen;
            t->SetLocalPosition(l);
        }
    }
}

eng::Routine HelicopterScript::LandingCR(eng::Ref<HelicopterScript> self) {
    if (!self) co_return;
    SetActive(self->OutsideNoDoor, true);
    SetActive(self->OutsideComplete, false);
    // Despite its name, `speedLanding` is a duration in seconds: a larger value means a slower
    // descent.
    self->MoveY(0.0f, self->speedLanding);
    // The wheels come down while it still sinks: a descent shorter than two seconds does not wait at all.
    co_await eng::Seconds(self->speedLanding - 2.0f);
    if (!self) co_return;
    if (eng::Transform* w = self->wheels.Get()) eng::Tweens::LocalMoveY(w, kWheelsDown, 1.0f);
    co_await eng::Seconds(1.0f);
    // Starts one second before touchdown, so the shadow reaches full strength as the helicopter
    // meets the ground. With a `speedLanding` of 5, the wheels start at 3 seconds, the shadow at
    // 4, and both the fade and the descent end at 5.
    co_await SettleCR(self);
    if (!self) co_return;
    // With the engine left running, the rotor stays in its slow loop and the stairs stay in.
    if (self->StopEngine) {
        self->Rotor("rotorStop");
        PlayOn(self->stairs, "stairs_out");
    }
    co_await eng::Seconds(1.0f);
    if (!self) co_return;
    PlayOn(self->pilotDoor, "door_pilot_open");
    co_await eng::Seconds(0.5f);
    if (!self) co_return;
    self->_landed = true;
}

// Takes five seconds: the shadow fades in, then the rotor slows in two stages and the doors open.
// The last wait equals the doors' two-second tween, so the caller continues once they are open.
eng::Routine HelicopterScript::SettleCR(eng::Ref<HelicopterScript> self) {
    if (!self) co_return;
    self->ShadowFade(0.0f, kShadowLanded);
    co_await eng::Seconds(1.0f);
    if (!self) co_return;
    self->Rotor("rotorLoopMedium");
    co_await eng::Seconds(2.0f);
    if (!self) co_return;
    self->Rotor("rotorLoopSlow");
    self->DoorsTo(kDoorOpen);
    co_await eng::Seconds(2.0f);
}

// Without `stairsAndStart` the start clip and the stairs are skipped, but the spin-up wait
// remains. After it come another 4.5 seconds (1, 0.5, 2 and 1) before the caller may lift off. The
// doors need two seconds to close and so finish half a second into the medium rotor stage.
eng::Routine HelicopterScript::TakeOffCR(eng::Ref<HelicopterScript> self, bool stairsAndStart) {
    if (!self) co_return;
    if (stairsAndStart && self->StopEngine) {
        self->Rotor("rotorStart");
        PlayOn(self->stairs, "stairs_in");
    }
    co_await eng::Seconds(kSpinUp);
    if (!self) co_return;
    self->Rotor(self->TakeOffClip("rotorLoopSlow"));
    self->DoorsTo(kDoorClosed);
    co_await eng::Seconds(1.0f);
    if (!self) co_return;
    PlayOn(self->pilotDoor, "door_pilot_close");
    co_await eng::Seconds(0.5f);
    if (!self) co_return;
    self->Rotor(self->TakeOffClip("rotorLoopMedium"));
    co_await eng::Seconds(2.0f);
    if (!self) co_return;
    self->Rotor(self->TakeOffClip("rotorLoopFast"));
    // Nothing is touched after this wait, so the check that the helicopter still exists is left to
    // the caller.
    co_await eng::Seconds(1.0f);
}

eng::Routine HelicopterScript::DepartureCR(eng::Ref<HelicopterScript> self) {
    co_await TakeOffCR(self, true);
    if (!self) co_return;
    // `speedDeparture` is also a duration in seconds.
    self->MoveY(kDepartureHeight, self->speedDeparture);
    self->ShadowFade(kShadowLanded, 0.0f);
    co_await eng::Seconds(1.0f);
    if (!self) co_return;
    // The wheels go up in the second after lift-off, once the shadow has faded, and the complete
    // shell appears when they are in.
    if (eng::Transform* w = self->wheels.Get()) eng::Tweens::LocalMoveY(w, kWheelsUp, 1.0f);
    co_await eng::Seconds(1.0f);
    if (!self) co_return;
    SetActive(self->OutsideComplete, true);
}

eng::Routine HelicopterScript::BalletCR(eng::Ref<HelicopterScript> self) {
    co_await TakeOffCR(self, false);
    if (!self) co_return;
    self->MoveY(20.0f, 2.0f);
    self->ShadowFade(kShadowLanded, 0.0f);
    co_await eng::Seconds(2.0f);
    // Up and down twice and a half over the pad, then down onto it.
    struct Hop {
        float y, move, wait;
    };
    // Each wait equals its move except the last: the final descent takes two seconds but is waited
    // on for one. SettleCR's one-second shadow fade then fills the rest, as in the landing.
    for (const Hop h : {Hop{8, 1, 1}, Hop{20, 1.5f, 1.5f}, Hop{8, 1.5f, 1.5f}, Hop{16, 1, 1}, Hop{0, 2, 1}}) {
        if (!self) co_return;
        self->MoveY(h.y, h.move);
        co_await eng::Seconds(h.wait);
    }
    co_await SettleCR(self);
    if (!self) co_return;
    // The display ends with the rotor stopped whatever `StopEngine` says.
    self->Rotor("rotorStop");
}

static const auto kRegHelicopter = eng::Register<HelicopterScript, eng::Component>("HelicopterScript")
                                       .Field("speedLanding", &HelicopterScript::speedLanding)
                                       .Field("speedDeparture", &HelicopterScript::speedDeparture)
                                       .Field("wheels", &HelicopterScript::wheels)
                                       .Field("shadow", &HelicopterScript::shadow)
                                       .Field("doors", &HelicopterScript::doors)
                                       .Field("rotor", &HelicopterScript::rotor)
                                       .Field("stairs", &HelicopterScript::stairs)
                                       .Field("pilotDoor", &HelicopterScript::pilotDoor)
                                       .Field("OutsideComplete", &HelicopterScript::OutsideComplete)
                                       .Field("OutsideNoDoor", &HelicopterScript::OutsideNoDoor)
                                       .Field("StopEngine", &HelicopterScript::StopEngine)
                                       .Method("Landing", &HelicopterScript::Landing)
                                       .Method("Departure", &HelicopterScript::Departure)
                                       .Method("DepartureBallet", &HelicopterScript::DepartureBallet)
                                       .Method("Landed", &HelicopterScript::Landed)
                                       .Method("ShowInside", &HelicopterScript::ShowInside)
                                       .Method("HideInside", &HelicopterScript::HideInside);

}  // namespace zot
