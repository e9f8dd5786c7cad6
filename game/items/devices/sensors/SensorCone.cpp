/*
 * Casts a fan of rays to find targets and tints a character by whether he is seen. Setup builds
 * the ray objects; SensorCone::Update then casts along each of them, scales its drawing and leaves
 * the result in targetFound and target. VisibilitySensor works in one of two ways: in FixedUpdate
 * with physics casts of its own, or in Update by reading the results of its cones. Both ways
 * choose a shade and pass it to LerpedColor, which moves the sprite a little closer to it at each
 * step.
 */
#include "game/items/devices/sensors/SensorCone.h"

#include <algorithm>
#include <vector>

#include "engine/core/FieldCaps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/sensors/Movable.h"
#include "game/props/Movers.h"

namespace zot {

// ---- SensorCone ----

void SensorCone::Setup() {
    // The old rays go first, so a repeated Setup replaces the fan instead of adding to it. Without
    // a prefab the fan is left empty.
    for (const auto& s : segments)
        if (s) eng::DestroyImmediate(s.Get());
    segments.clear();
    const auto prefab = segmentPrefab.Get();
    if (!prefab) return;
    for (int i = 0; i < nSegments; ++i) {
        eng::GameObject* ray = eng::Instantiate(prefab, transform());
        if (!ray) continue;
        ray->SetActive(true);
        ray->transform()->SetLocalPosition({0, 0, 0});
        // With 40 segments and 1 degree between them, the rays run from -20 to 19 degrees about
        // the local x axis.
        const float angle = segmentsDeltaAngles * float(i) - segmentsDeltaAngles * float(nSegments) * 0.5f;
        ray->transform()->SetLocalEulerAngles({angle, 0, 0});
        if (type == TYPE::LASER) {
            auto* wobble = ray->AddComponent<AutoRotateArmonic>();
            // The sign is random as well, so neighbouring rays get different wobbles: draws of -3
            // and 12 give -36, and a first draw of 0 gives a frequency of 0.
            const float f = float(eng::Random::Int(-5, 5) * eng::Random::Int(10, 20));
            wobble->freq = {f, 0, 0};
            wobble->amp = {eng::Random::Float(0.04f, 0.08f), 0, 0};
        }
        segments.emplace_back(ray);
    }
}

void SensorCone::Update() {
    // The result is worked out afresh each frame, so a target that no ray meets any more is
    // dropped at once.
    target = nullptr;
    bool found = false;
    const std::uint32_t mask = ZotCONSTS::Get().RAYCAST_LASER_CAM;
    const int special = ZotCONSTS::Get().LAYER_SPECIAL_COLLIDER;
    const eng::Vec3 origin = transform()->position();
    for (const auto& s : segments) {
        eng::GameObject* ray = s.Get();
        if (!ray) continue;
        eng::Transform* t = ray->transform();
        const auto hit = eng::Physics::Raycast(t->position(), t->forward(), kRayLength, mask);
        if (!hit) {
            t->SetLocalScale({1, 1, 1});
            continue;
        }
        // At the default lenMul of 0.05 a hit 10 units away draws the ray at half length, and from
        // 20 units on it stays at full length although the cast reaches 30.
        const float len = std::clamp((hit->point - origin).Length() * lenMul, 0.0f, 1.0f);
        t->SetLocalScale({1, len, len});
        eng::GameObject* o = hit->gameObject();
        if (!o) continue;
        // Whatever the mask lets through outside the special layer counts as a target. If several
        // rays meet one, the last ray in the list decides which is kept.
        if (o->layer() != special) {
            target = o;
            found = true;
        } else if (o->tag() == "Movable") {
            if (auto* m = o->GetComponent<Movable>()) {
                // The check resets the prop's remembered position, so a second ray on the same
                // prop in this frame measures almost no movement. The find still stands, because
                // found is not cleared between rays.
                if (m->IsMoving()) {
                    target = o;
                    found = true;
                }
                m->UpdatePos(found);
                // Has to come after the scaling above, which it overrides; it changes the drawing
                // only, not the result.
                if (m->hidden) t->SetLocalScale({1, 1, 1});
            }
        }
    }
    targetFound = found;
}

// ---- VisibilitySensor ----

void VisibilitySensor::LerpedColor(const eng::Color& c) {
    Character* ch = character.Get();
    CharacterDrawer* d = ch ? ch->drawer.Get() : nullptr;
    eng::ToolkitSprite* s = d ? d->GetMainSprite() : nullptr;
    if (!s) return;
    // The share of the way covered in this step: 0.02 seconds give about 0.067, taking a channel
    // from 1.0 towards 0.5 down to about 0.967. The clamp keeps a long frame from overshooting.
    // The step time is chosen here because both FixedUpdate and Update call this.
    const float t =
        std::clamp((eng::Time::InFixedStep() ? eng::Time::FixedStep() : eng::Time::Delta()) * 3.33f, 0.0f, 1.0f);
    const eng::Color old = s->color();
    s->SetColor(
        {old.r + (c.r - old.r) * t, old.g + (c.g - old.g) * t, old.b + (c.b - old.b) * t, old.a + (c.a - old.a) * t});
}

void VisibilitySensor::FixedUpdate() {
    if (type != SENSOR_TYPE::RAYCAST) return;
    Character* ch = character.Get();
    if (!ch) return;
    const eng::Vec3 from = transform()->position();
    const eng::Vec3 d = (ch->transform()->position() - from).Normalized();
    const std::uint32_t mask = ZotCONSTS::Get().RAYCAST_LASER_CAM;
    std::vector<eng::RaycastHit> hits;
    // The wide sweep only finds where the character could be touched; it returns what stands in
    // front of him as well, so each touch on him is then tested with a thin ray.
    eng::Physics::SphereCastAll(hits, from, radius, d, distance, mask);
    float shade = 0.5f;
    for (const eng::RaycastHit& h : hits) {
        if (h.gameObject() != ch->gameObject()) continue;
        const eng::Vec3 towards = (h.point - from).Normalized();
        const auto ray = eng::Physics::Raycast(from, towards, h.distance + 1.0f, mask);
        // A wall at 7 units stops the ray short of a character touched at 12, so he stays at 0.5.
        // One clear ray is enough for full colour. The ray is a unit longer than the touch
        // distance so that it does not end just before him.
        if (ray && ray->distance >= h.distance) shade = 1.0f;
    }
    LerpedColor({shade, shade, shade, 1});
}

void VisibilitySensor::Update() {
    if (type != SENSOR_TYPE::SENSOR_CONE || sensors.empty()) return;
    Character* ch = character.Get();
    float shade = 0.5f;
    // One cone that has this very character as its target is enough; a cone that kept another
    // object as its target does not light him.
    for (const auto& cone : sensors)
        if (SensorCone* c = cone.Get(); c && ch && c->targetFound && c->target.Get() == ch->gameObject()) shade = 1.0f;
    LerpedColor({shade, shade, shade, 1});
}

void VisibilitySensor::OnDisable() {
    Character* ch = character.Get();
    CharacterDrawer* d = ch ? ch->drawer.Get() : nullptr;
    // Set at once instead of eased, since no further steps of this sensor would finish the change.
    if (eng::ToolkitSprite* s = d ? d->GetMainSprite() : nullptr) s->SetColor({1, 1, 1, 1});
}

// Statics in one file are initialised from top to bottom, so the enums are registered before the
// classes whose fields use them. The comma expression makes both calls part of a single
// initialiser.
static const bool kRegType =
    (eng::RegisterEnum<SensorCone::TYPE>("SensorCone.TYPE",
                                         {{"LASER", SensorCone::TYPE::LASER}, {"TORCH", SensorCone::TYPE::TORCH}}),
     eng::RegisterEnum<VisibilitySensor::SENSOR_TYPE>("VisibilitySensor.SENSOR_TYPE",
                                                      {{"RAYCAST", VisibilitySensor::SENSOR_TYPE::RAYCAST},
                                                       {"SENSOR_CONE", VisibilitySensor::SENSOR_TYPE::SENSOR_CONE}}),
     true);
static const auto kRegCone = eng::Register<SensorCone, eng::Component>("SensorCone")
                                 .Field("type", &SensorCone::type)
                                 .Field("segmentPrefab", &SensorCone::segmentPrefab)
                                 .Field("segments", &SensorCone::segments)
                                 .Field("nSegments", &SensorCone::nSegments)
                                 .Field("segmentsDeltaAngles", &SensorCone::segmentsDeltaAngles)
                                 .Field("lenMul", &SensorCone::lenMul)
                                 .Field("targetFound", &SensorCone::targetFound)
                                 .Field("target", &SensorCone::target)
                                 .Method("Setup", &SensorCone::Setup);
// One ray object per segment.
static const bool kCaps = eng::CapField("SensorCone", "nSegments", 256);
static const auto kRegVisibility = eng::Register<VisibilitySensor, eng::Component>("VisibilitySensor")
                                       .Field("type", &VisibilitySensor::type)
                                       .Field("character", &VisibilitySensor::character)
                                       .Field("radius", &VisibilitySensor::radius)
                                       .Field("distance", &VisibilitySensor::distance)
                                       .Field("sensors", &VisibilitySensor::sensors);

}  // namespace zot
