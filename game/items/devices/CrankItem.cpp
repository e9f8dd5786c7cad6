/*
 * Turns each press into a short timed step: Begin runs the clip, schedules the end of the
 * interaction and stamps the time that IsInTimeWindow measures from. End pauses the clip instead
 * of stopping it, so the next press can resume from the frame it reached. Window and step are
 * independent, and one can be over while the other still runs.
 */
#include "game/items/devices/CrankItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/core/Game.h"

namespace zot {
namespace {

// Runs on the game controller, so a crank switched off mid-step still frees its user.
eng::Routine EndStep(eng::Ref<CrankItem> self, float seconds) {
    co_await eng::Seconds(seconds);
    if (CrankItem* c = self.Get()) c->EndCharacterInteraction();
}

}  // namespace

void CrankItem::Initialize() {
    disableNavMeshAgent = false;
    InteractiveItem::Initialize();
}

void CrankItem::Begin() {
    InteractiveItem::Begin();
    // Stands in when there is no animator or its rate is not positive, which also keeps the
    // division below from zero: 3 frames at 12 fps make a step of 0.25 s.
    float fps = 12.0f;
    if (eng::SpriteAnimator* a = crankAnimator.Get()) {
        const eng::SpriteClip* def = a->defaultClip();
        if (def && a->currentClip() == def && a->isPlaying()) {
            a->Resume();
        } else if (def) {
            a->Play(def->name);
        }
        if (a->fps() > 0.0f) fps = a->fps();
    }
    Game::RoutineHost(this)->StartRoutine(EndStep(eng::Ref<CrankItem>(this), static_cast<float>(framesForStep) / fps));
    _beginTime = eng::Time::Now();
}

void CrankItem::End() {
    if (eng::SpriteAnimator* a = crankAnimator.Get()) a->Pause();
}

// The limit is inclusive: with the default window, a press at 5.0 s counts until 5.1 s, even if
// its step is still being shown.
bool CrankItem::IsInTimeWindow() const { return eng::Time::Now() - _beginTime <= timeWindow; }

void CrankItem::CrankJammed() {
    // Stops the picture only; the timer started in Begin still ends the interaction.
    if (eng::SpriteAnimator* a = crankAnimator.Get()) a->Pause();
}

void CrankItem::DisableCrank() {
    if (auto* c = GetComponent<eng::Collider>()) c->SetEnabled(false);
    // The component goes off too, so a later ToggleCrank(true) brings back the collider but not
    // the component.
    SetEnabled(false);
}

void CrankItem::ToggleCrank(bool toggle) {
    if (auto* c = GetComponent<eng::Collider>()) c->SetEnabled(toggle);
}

static const auto kReg = eng::Register<CrankItem, InteractiveItem>("CrankItem")
                             .Field("crankAnimator", &CrankItem::crankAnimator)
                             .Field("framesForStep", &CrankItem::framesForStep)
                             .Field("timeWindow", &CrankItem::timeWindow)
                             .Method("CrankJammed", &CrankItem::CrankJammed)
                             .Method("DisableCrank", &CrankItem::DisableCrank)
                             .Method("ToggleCrank", &CrankItem::ToggleCrank);

}  // namespace zot
