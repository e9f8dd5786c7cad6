/*
 * Keeps a balloon hovering above an anchor, the `bunch` object, and ties a drawn string between
 * the two. Start picks a random seed that sets this balloon's sway apart from its neighbours' and
 * signs it up with the bunch item; Update then eases it toward a swaying spot above the anchor.
 * AttachToCharacter swaps the anchor for a new point on a character, which Update moves with that
 * character's hand. Boom runs once and ends in the destruction of the game object.
 */
#include "game/bosses/clone/Balloon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/VectorText.h"
#include "engine/render/Line.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/bosses/clone/PickableItem_BALLOON.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"

namespace zot {

float Balloon::FollowFactor(float horizontalDistance, float dt, float speed) {
    // The distance is held between 1 and 3 before it scales the step, and the result never passes
    // 1, so a long frame cannot overshoot. At distance 5, dt 0.02 and speed 1 the share is 3 *
    // 0.02 = 0.06; at distance 0.2 it is 0.02.
    return eng::Mathf::Clamp01(std::clamp(horizontalDistance, 1.0f, 3.0f) * dt * speed);
}

// The roll leans against the offset: dx 0.5 gives -20 degrees, while dx 1 would give -40 and is
// held at -33.
float Balloon::TiltFor(float dx) { return std::clamp(dx * -40.0f, -MAX_TILT, MAX_TILT); }

void Balloon::Start() {
    if (Game* game = Game::existing()) game->AddToBeatEmUp(transform());
    _randomMoveSeed = eng::Random::Float(0.0f, 3.0f);
    if (eng::GameObject* b = bunch.Get()) _bunchPickable = b->GetComponent<PickableItem_BALLOON>();
    // The bunch learns of its balloons here, so `bunch` has to be set before Start for this
    // balloon to be counted in it.
    if (PickableItem_BALLOON* item = _bunchPickable.Get()) item->AddBalloon(this);
    if (eng::ToolkitSprite* s = balloonSprite.Get(); s && !colors.empty())
        s->SetColor(colors[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(colors.size())))]);
    // The seed lies between 0 and 3, so this spreads the balloons over about one unit of depth.
    offset.z += _randomMoveSeed * 0.333f;
}

void Balloon::Update() {
    const float t = static_cast<float>(eng::Time::Now());
    const float dt = eng::Time::Delta();
    const float s = _randomMoveSeed;
    // This block runs before the anchor is read below: once tied to a character, `bunch` is this
    // very point, and reading it first would leave the balloon a frame behind the hand.
    Character* c = _attachedToCharacter.Get();
    if (eng::GameObject* point = _attachedToPickPoint.Get(); c && point) {
        // The pick point follows the hand of the character's current frame.
        const eng::Vec3 h = c->GetPickHandlePosition();
        const float f = c->direction().x >= 0.0f ? 1.0f : -1.0f;
        const eng::Vec3 p = c->GetPosition();
        const eng::Vec3 fwd = eng::Vec3::forward() * 0.05f;
        const float ppm = CameraManager::PIXELS_PER_METERS;
        // The hand is given in pixels, with x measured from 128 and mirrored by the facing, and y
        // counted downwards from 200. A hand at (148, 150) is 20 pixels ahead of the character and
        // 50 above his position, each divided by the pixels per metre.
        point->transform()->SetPosition(
            {p.x + (h.x - 128.0f) * f / ppm + fwd.x, p.y + (200.0f - h.y) / ppm + fwd.y, p.z + fwd.z});
    }
    eng::GameObject* b = bunch.Get();
    if (!b) return;
    const eng::Vec3 B = b->transform()->position();
    const eng::Vec3 P = transform()->position();
    const float horizontal = std::hypot(B.x - P.x, B.z - P.z);
    const float k = FollowFactor(horizontal, dt, lerpSpeed);
    // The seed shifts the phase and the pace of the sway: seed 0 swings at 3.2 radians per second,
    // seed 3 at 4.4, both 0.4666 to either side.
    const float tx = B.x + offset.x + s * 0.1f + std::sin(s * 20.0f + t * (s * 0.4f + 3.2f)) * 0.4666f;
    const float ty = B.y + offset.y + 3.0f + s * 0.2f + std::cos(t + s);
    // Only x and y are eased; the depth is taken straight from the anchor, so the balloon cannot
    // lag behind it in z.
    eng::Vec3 n{P.x + (tx - P.x) * k, P.y + (ty - P.y) * k, B.z + offset.z};
    PickableItem_BALLOON* item = _bunchPickable.Get();
    // While the bunch is dropping, the balloon climbs a further 10 units per second on top of the
    // easing.
    if (item && item->state == PickableItem::STATE::DROPPING) n.y += dt * 10.0f;
    transform()->SetPosition(n);
    if (eng::GameObject* visual = balloon.Get()) {
        const eng::Quat target = eng::Quat::Euler(0.0f, 0.0f, TiltFor(n.x - B.x));
        eng::Transform* vt = visual->transform();
        vt->SetLocalRotation(eng::Quat::Slerp(vt->localRotation(), target, dt * lerpSpeed * 5.0f));
    }
    if (eng::LineRenderer* line = lineRenderer.Get()) {
        // The string's points live in the line's own space.
        if (line->positionCount() < 2) line->positions.resize(2);
        // Both ends are world positions, converted after the balloon has moved, so the points stay
        // right even if the line hangs under the balloon.
        eng::Transform* lt = line->transform();
        line->SetPosition(0, lt->InverseTransformPoint(n));
        line->SetPosition(1, lt->InverseTransformPoint(B));
    }
}

// The flag makes a second call do nothing, so one balloon cannot start two bursts. Without a Game
// to run the routine it is destroyed at once, with no clip.
void Balloon::Boom() {
    if (_exploded) return;
    _exploded = true;
    if (eng::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
    if (Game* game = Game::existing()) game->StartRoutine(BoomCR(this));
    else eng::Destroy(gameObject());
}

eng::Routine Balloon::BoomCR(eng::Ref<Balloon> self) {
    if (!self) co_return;
    if (eng::SpriteAnimator* a = self->balloonAnimator.Get()) a->Play("balloon_explode");
    co_await eng::Seconds(BURST_TIME);
    // The balloon may have been destroyed by something else during the wait, so the reference is
    // tested again.
    if (self) eng::Destroy(self->gameObject());
}

void Balloon::AttachToCharacter(Character* character) {
    if (!character) return;
    eng::GameObject* point = eng::GameObject::Create("PickPoint");
    point->transform()->SetParent(character->transform(), false);
    _attachedToPickPoint = point;
    _attachedToCharacter = character;
    gameObject()->SetName(gameObject()->name() + "_SUBATTACHED_TO_" + character->gameObject()->name() + " ( " +
                          eng::ToText(point->transform()->position()) + " )");
    // Update follows the new point from here on. Clearing the item as well ends the extra climb of
    // a dropping bunch, which no longer concerns this balloon.
    bunch = point;
    _bunchPickable = nullptr;
}

void Balloon::FlashFx(bool toggle) {
    if (eng::ToolkitSprite* s = balloonSprite.Get())
        if (eng::Material* m = s->material()) m->SetFloat("_Pickable", toggle ? 1.0f : 0.0f);
}

static const auto kReg = eng::Register<Balloon, eng::Component>("Balloon")
                             .Field("bunch", &Balloon::bunch)
                             .Field("lineRenderer", &Balloon::lineRenderer)
                             .Field("balloon", &Balloon::balloon)
                             .Field("balloonSprite", &Balloon::balloonSprite)
                             .Field("balloonAnimator", &Balloon::balloonAnimator)
                             .Field("colors", &Balloon::colors)
                             .Field("offset", &Balloon::offset)
                             .Field("lerpSpeed", &Balloon::lerpSpeed)
                             .Method("Boom", &Balloon::Boom);

}  // namespace zot
