/*
 * Holds three independent components that read the game and only move, tint or switch pictures.
 * The marker and the arrow follow their targets in LateUpdate, after the frame's Update calls have
 * moved the boats. What depends on the seat, the marker's colour and whether the arrow shows at
 * all, is settled once in Start. The ripple pool lends out animators through GetOne, and its own
 * Update takes them back when they have finished playing.
 */
#include "game/minigames/airboats/MGAirboats_Presentation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/Utils.h"
#include "game/minigames/airboats/MGAirboats.h"
#include "game/minigames/airboats/MGAirboats_Airboat.h"

namespace zot {

// ---- aiming marker ----

eng::Color MGAirboats_AimUI::Tint(const eng::Color& c, bool party, bool human) {
    // Alpha is scaled too, so the marker is slightly see-through: (1, 0, 0, 1) becomes (0.8666, 0,
    // 0, 0.8666).
    constexpr float k = 0.8666f;
    if (!party && !human) return {k, k, k, k};
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

void MGAirboats_AimUI::Start() {
    // Keeps the rotation the marker was placed with, before LateUpdate first overwrites it.
    // Reading it later would fold the followed rotation into the offset.
    if (eng::Transform* t = applyRotationTo.Get()) rotationOffset = t->rotation();
    eng::ToolkitSprite* s = spriteToSync.Get();
    const MGPlayer* p = usePlayerColor.Get();
    if (!s || !p) return;
    const MGAirboats* m = MGAirboats::instance.Get();
    // Without a game the marker is treated as a party one and keeps the player's colour.
    const bool party = m ? m->IsPartyGame : true;
    const auto* boat = dynamic_cast<const MGAirboats_Airboat*>(p);
    // A boat answers for itself. Any other player is judged by its seat, and one without a seat
    // counts as not human.
    const bool human = boat ? boat->DrivenByHuman() : (p->GetPlayer() && !p->GetPlayer()->isCPU());
    s->SetColor(Tint(p->GetColor(), party, human));
}

void MGAirboats_AimUI::LateUpdate() {
    if (applyPositionTo.Get() && positionToFollow.Get())
        applyPositionTo->SetPosition(positionToFollow->position() + positionOffset);
    // The offset is multiplied on the right, so it applies in the followed transform's own frame
    // and turns with it.
    if (applyRotationTo.Get() && rotationToFollow.Get())
        applyRotationTo->SetRotation(rotationToFollow->rotation() * rotationOffset);
    eng::ToolkitSprite* s = spriteToSync.Get();
    if (!s) return;
    // An empty syncEnable counts as off, so the marker is then hidden.
    const bool on = syncEnable.Get() && syncEnable->activeInHierarchy();
    // activeSelf is checked first so that SetActive is called only on a change. Switching off also
    // requires the sprite to be enabled; a disabled one leaves its object active.
    if (on && !s->gameObject()->activeSelf()) s->gameObject()->SetActive(true);
    else if (!on && s->enabled() && s->gameObject()->activeSelf()) s->gameObject()->SetActive(false);
}

// ---- player arrow ----

void MGAirboats_PlayerSelector::Start() {
    const MGAirboats* game = MGAirboats::instance.Get();
    const MGAirboats_Airboat* boat = _target.Get();
    // In a story level only the boat with id 0 keeps its arrow. A missing game or target falls
    // through to the timed hiding.
    if (game && !game->IsPartyGame && boat && boat->id != 0) {
        gameObject()->SetActive(false);
        return;
    }
    StartRoutine(Hide_CR());
}

// The countdown begins when the minigame starts, not when the arrow appears. self guards against
// the arrow being destroyed during a wait.
eng::Routine MGAirboats_PlayerSelector::Hide_CR() {
    eng::Ref<MGAirboats_PlayerSelector> self(this);
    for (;;) {
        // Looked up again on each pass, because the current minigame may not be set yet when the
        // wait begins.
        const Minigame* m = Minigame::currentMinigame.Get();
        if (m && m->isStarted) break;
        co_await eng::EndOfFrame;
        if (self == nullptr) co_return;
    }
    co_await eng::Seconds(SHOWN);
    if (self != nullptr) gameObject()->SetActive(false);
}

void MGAirboats_PlayerSelector::LateUpdate() {
    // With the default offset a boat at (1, 0, 4) has its arrow at (1, 2, 7).
    if (const MGAirboats_Airboat* boat = _target.Get())
        transform()->SetPosition(boat->transform()->position() + eng::Vec3::up() * 2.0f + offset);
}

// ---- wake ripples ----

void MGAirboats_WaterRipples::Awake() { instance = this; }

void MGAirboats_WaterRipples::OnDestroy() {
    // Only the registered pool clears the reference, so an old pool destroyed late does not wipe
    // out its successor.
    if (instance.Get() == this) instance = nullptr;
}

// Adds one inactive copy of a random template to the free list. With no templates, or an empty
// slot, it adds nothing, and GetOne has to cope with that.
void MGAirboats_WaterRipples::InstantiateNewWaterRipple() {
    if (waterRippleTemplates.empty()) return;
    eng::SpriteAnimator* tpl =
        RefAt(waterRippleTemplates, eng::Random::Int(0, static_cast<int>(waterRippleTemplates.size())));
    if (!tpl) return;
    if (eng::SpriteAnimator* copy = eng::Instantiate(tpl, transform())) {
        copy->gameObject()->SetActive(false);
        disabledWaterRipples.emplace_back(copy);
    }
}

// Grows the pool only when no ripple is free. Callers must accept null, which comes back when no
// copy could be made or the stored one is gone.
eng::SpriteAnimator* MGAirboats_WaterRipples::GetOne(const eng::Vec3& position) {
    if (disabledWaterRipples.empty()) InstantiateNewWaterRipple();
    if (disabledWaterRipples.empty()) return nullptr;
    eng::SpriteAnimator* r = disabledWaterRipples.front().Get();
    // Removed before the null test, so a dead entry is dropped instead of blocking the front of
    // the list.
    disabledWaterRipples.erase(disabledWaterRipples.begin());
    if (!r) return nullptr;
    activeWaterRipples.emplace_back(r);
    r->transform()->SetPosition(position + eng::Vec3::up() * 0.666f);
    r->gameObject()->SetActive(true);
    r->PlayOnce();
    r->SetFps(r->fps() * 0.666f);
    return r;
}

// Expects a non-null ripple that is in use: it joins the free list whether or not it was found
// among the active ones.
void MGAirboats_WaterRipples::ReturnOne(eng::SpriteAnimator* ripple) {
    for (auto it = activeWaterRipples.begin(); it != activeWaterRipples.end(); ++it)
        if (it->Get() == ripple) {
            activeWaterRipples.erase(it);
            break;
        }
    disabledWaterRipples.emplace_back(ripple);
    ripple->gameObject()->SetActive(false);
}

void MGAirboats_WaterRipples::Update() {
    for (auto& ref : activeWaterRipples) {
        eng::SpriteAnimator* r = ref.Get();
        if (r && !r->isPlaying()) {
            ReturnOne(r);
            // ReturnOne has just erased from the list being walked, so the loop must not go on.
            // One ripple returns per frame; three that end together take three frames.
            return;
        }
    }
}

static const auto kRegAim = eng::Register<MGAirboats_AimUI, eng::Component>("MGAirboats_AimUI")
                                .Field("positionToFollow", &MGAirboats_AimUI::positionToFollow)
                                .Field("rotationToFollow", &MGAirboats_AimUI::rotationToFollow)
                                .Field("applyPositionTo", &MGAirboats_AimUI::applyPositionTo)
                                .Field("applyRotationTo", &MGAirboats_AimUI::applyRotationTo)
                                .Field("positionOffset", &MGAirboats_AimUI::positionOffset)
                                .Field("syncEnable", &MGAirboats_AimUI::syncEnable)
                                .Field("spriteToSync", &MGAirboats_AimUI::spriteToSync)
                                .Field("usePlayerColor", &MGAirboats_AimUI::usePlayerColor);

static const auto kRegArrow = eng::Register<MGAirboats_PlayerSelector, eng::Component>("MGAirboats_PlayerSelector")
                                  .Field("animator", &MGAirboats_PlayerSelector::animator)
                                  .Field("_target", &MGAirboats_PlayerSelector::_target)
                                  .Field("offset", &MGAirboats_PlayerSelector::offset);

// Only the templates are registered; the free and active lists are filled while the game runs.
static const auto kRegPool = eng::Register<MGAirboats_WaterRipples, eng::Component>("MGAirboats_WaterRipples")
                                 .Field("waterRippleTemplates", &MGAirboats_WaterRipples::waterRippleTemplates);

}  // namespace zot
