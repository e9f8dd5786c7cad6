/*
 * Moves a character's body and its drawing separately during a lunge and joins them again
 * afterwards. Start detaches the drawing, Step slides the body each frame, PlaceAtEnd sets the
 * final position and Attach reunites the two. The caller keeps the start position and side between
 * calls, as nothing is stored here.
 */
#include "game/enemies/ninja/NinjaLunge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Utils.h"

namespace zot::ninjalunge {

float SideOf(Character* c) { return c && c->direction().x < 0.0f ? -1.0f : 1.0f; }

float DrawnSide(Character* c) { return c && c->drawer ? c->drawer->side() : SideOf(c); }

void Detach(Character* c) {
    if (!c) return;
    c->SetCanAIforceDirection(false);
    if (CharacterDrawer* d = c->drawer.Get()) d->transform()->SetParent(nullptr, true);
}

void Attach(Character* c) {
    if (!c) return;
    if (CharacterDrawer* d = c->drawer.Get()) {
        d->transform()->SetParent(c->transform(), false);
        // Clears any offset the drawing gathered while detached, so it sits exactly on the body.
        d->transform()->SetLocalPosition(eng::Vec3{});
    }
    c->SetCanAIforceDirection(true);
}

void Slide(Character* c, float side, float speed) {
    // Scaled by frame time: facing left at speed 3.5, a 0.02 second frame moves the body by -0.07
    // along x.
    if (c) c->transform()->SetPosition(c->GetPosition() + eng::Vec3::right() * (side * eng::Time::Delta() * speed));
}

void Start(Character* c, eng::Vec3& startPosition) {
    startPosition = c->GetPosition();
    Detach(c);
}

// Needs a non-null character, as does Start; both callers check before calling.
void Step(Character* c, float side, float speed) {
    // Rewritten every frame so that other input cannot turn the character during the lunge.
    if (CharacterState* s = c->currentState()) s->inputState().lookVector = eng::Vec3::right() * side;
    Slide(c, side, speed);
}

void PlaceAtEnd(Character* c, const eng::Vec3& start, const eng::Vec3& offset) {
    if (!c) return;
    eng::Log::Info("MOVE OFFSET");
    // Measured from the start of the lunge, not from where the sliding left the body, so the
    // result does not depend on frame rate.
    const eng::Vec3 p = Utils::GetNavMeshPoint(start + offset * DrawnSide(c), 10.0f);
    c->transform()->SetPosition(p);
    // An enabled agent is moved to the same point, so that it and the transform agree on the
    // position.
    if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) agent->Warp(p);
}

}  // namespace zot::ninjalunge
