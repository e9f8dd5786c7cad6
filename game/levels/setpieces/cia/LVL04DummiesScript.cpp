// The hatches work on world positions read when a rise starts, so a hatch moved by the scene between two
// rises still opens from where it is meant to be.
#include "game/levels/setpieces/cia/LVL04DummiesScript.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/render/RenderFields.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"

namespace zot {

// Any number other than 1 picks the second hatch, so callers must pass 1 or 2. The pointers are
// taken from the references at the moment of the call and may be null, so a set is good only until
// the next wait; Rise calls this again after each one.
LVL04DummiesScript::HatchParts LVL04DummiesScript::Parts(int hatch) const {
    if (hatch == 1)
        return {Hatch1.Get(), Dummy1Back.Get(), Dummy1.Get(), BreakableDummy1.Get(), upHatch1.Get(), downHatch1.Get()};
    return {Hatch2.Get(), Dummy2Back.Get(), Dummy2.Get(), BreakableDummy2.Get(), upHatch2.Get(), downHatch2.Get()};
}

// Puts both hatches at their closed marks and hides everything that a rise or the explosion shows
// later. A hatch without its up mark stays where the scene put it.
void LVL04DummiesScript::Start() {
    for (int hatch : {1, 2}) {
        const HatchParts p = Parts(hatch);
        if (p.hatch && p.up) p.hatch->SetPosition(p.up->position());
        SetActive(p.back, false);
        SetActive(p.dummy, false);
        SetActive(p.breakable, false);
    }
    // Only the first dummy has a shadow object, and only Explode shows it.
    SetActive(Dummy1Shadow, false);
}

void LVL04DummiesScript::SpawnDummy1() { StartRoutine(Rise(1, false)); }
void LVL04DummiesScript::SpawnDummy2() { StartRoutine(Rise(2, false)); }
void LVL04DummiesScript::SpawnBreakableDummy1() { StartRoutine(Rise(1, true)); }
void LVL04DummiesScript::SpawnBreakableDummy2() { StartRoutine(Rise(2, true)); }
void LVL04DummiesScript::ExplodeDummy() { StartRoutine(Explode()); }

// The animator itself holds the state: if "red-light" is playing the light goes off, and in every
// other case, including before the first call, it goes on.
void LVL04DummiesScript::ToggleRedLight() {
    eng::SpriteAnimator* light = redlight.Get();
    if (!light) return;
    light->Play(light->IsPlaying("red-light") ? "red-light-off" : "red-light");
}

// With timeMoveHatch at its default of 2, a plain dummy stands ready after 2 + 1 = 3 seconds and a
// breakable one after 2 + 2 = 4.
eng::Routine LVL04DummiesScript::Rise(int hatch, bool breakable) {
    HatchParts p = Parts(hatch);
    // A hatch that lacks its transform or either mark ends the rise before anything is hidden or
    // moved.
    if (!p.hatch || !p.up || !p.down) co_return;
    const eng::Vec3 closed = p.up->position();
    const eng::Vec3 lowered = p.down->position();
    // Whatever the last rise on this hatch left standing goes first, so the hatch never opens
    // under a visible dummy.
    SetActive(p.back, false);
    SetActive(p.dummy, false);
    SetActive(p.breakable, false);
    eng::Tweens::Move(p.hatch, lowered, timeMoveHatch);
    // The tween runs on its own, so the routine waits for the same length of time to stay in step
    // with it.
    co_await eng::Seconds(timeMoveHatch);
    // The plain dummy pops up quickly; the breakable one comes up as slowly as the hatch went down.
    const float closeTime = breakable ? timeMoveHatch : 1.0f;
    // Objects may have gone during the wait, so the pointers are read afresh; the positions were
    // copied by value and still hold.
    p = Parts(hatch);
    SetActive(p.back, true);
    if (p.hatch) eng::Tweens::Move(p.hatch, closed, closeTime);
    co_await eng::Seconds(closeTime);
    p = Parts(hatch);
    // The rising back view gives way to the standing dummy in one step, so the two are not shown
    // together.
    SetActive(p.back, false);
    SetActive(breakable ? p.breakable : p.dummy, true);
}

// With timeFadeDummy at 5, the light shake starts at 0, the glow runs from 0.1 to 5.1, the hard
// shake from 4.1 to 6.1, and the pieces appear at 6.1 seconds.
eng::Routine LVL04DummiesScript::Explode() {
    // The first dummy is shown here even if no rise has brought it up, so the explosion can be
    // called by itself.
    SetActive(Dummy1, true);
    SetActive(Dummy1Shadow, true);
    if (eng::GameObject* d = Dummy1.Get())
        eng::Tweens::ShakePosition(d->transform(), 0.5f, 0.05f, 20, 50.0f, false, true);
    co_await eng::Seconds(0.1f);
    // The glow holds its own copies: it goes on to its end even when this script is gone.
    eng::MaterialPtr material = explodeMaterial;
    const eng::Curve curve = alphaCurve;
    // The value runs from 0 to 1 over timeFadeDummy seconds and is used as the place on the curve;
    // only the alpha changes, while the tint stays mid grey.
    eng::Tweens::Virtual(0.0f, 1.0f, timeFadeDummy, [material, curve](float t) {
        if (material) material->SetColor("_TintColor", eng::Color{0.5f, 0.5f, 0.5f, curve.Evaluate(t)});
    });
    // The last shake begins a second before the glow ends, so the burst comes at its brightest.
    co_await eng::Seconds(timeFadeDummy - 1.0f);
    if (eng::GameObject* d = Dummy1.Get())
        eng::Tweens::ShakePosition(d->transform(), 2.0f, 0.05f, 20, 90.0f, false, false);
    co_await eng::Seconds(2.0f);
    // The pieces are switched on before the dummy and its shadow go, with no wait between, so
    // there is no moment with neither on screen.
    SetActive(brokenPieces, true);
    SetActive(Dummy1, false);
    SetActive(Dummy1Shadow, false);
}

namespace {

const auto kReg = eng::Register<LVL04DummiesScript, eng::Component>("LVL04DummiesScript")
                      .Field("redlight", &LVL04DummiesScript::redlight)
                      .Field("Hatch1", &LVL04DummiesScript::Hatch1)
                      .Field("Dummy1Back", &LVL04DummiesScript::Dummy1Back)
                      .Field("Dummy1", &LVL04DummiesScript::Dummy1)
                      .Field("Dummy1Shadow", &LVL04DummiesScript::Dummy1Shadow)
                      .Field("BreakableDummy1", &LVL04DummiesScript::BreakableDummy1)
                      .Field("upHatch1", &LVL04DummiesScript::upHatch1)
                      .Field("downHatch1", &LVL04DummiesScript::downHatch1)
                      .Field("Hatch2", &LVL04DummiesScript::Hatch2)
                      .Field("Dummy2Back", &LVL04DummiesScript::Dummy2Back)
                      .Field("Dummy2", &LVL04DummiesScript::Dummy2)
                      .Field("BreakableDummy2", &LVL04DummiesScript::BreakableDummy2)
                      .Field("upHatch2", &LVL04DummiesScript::upHatch2)
                      .Field("downHatch2", &LVL04DummiesScript::downHatch2)
                      .Field("explodeMaterial", &LVL04DummiesScript::explodeMaterial)
                      .Field("alphaCurve", &LVL04DummiesScript::alphaCurve)
                      .Field("brokenPieces", &LVL04DummiesScript::brokenPieces)
                      .Field("timeMoveHatch", &LVL04DummiesScript::timeMoveHatch)
                      .Field("timeFadeDummy", &LVL04DummiesScript::timeFadeDummy)
                      .Method("SpawnDummy1", &LVL04DummiesScript::SpawnDummy1)
                      .Method("SpawnDummy2", &LVL04DummiesScript::SpawnDummy2)
                      .Method("SpawnBreakableDummy1", &LVL04DummiesScript::SpawnBreakableDummy1)
                      .Method("SpawnBreakableDummy2", &LVL04DummiesScript::SpawnBreakableDummy2)
                      .Method("ExplodeDummy", &LVL04DummiesScript::ExplodeDummy)
                      .Method("ToggleRedLight", &LVL04DummiesScript::ToggleRedLight);

}  // namespace

}  // namespace zot
