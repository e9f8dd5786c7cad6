// The 3D physics world as game code sees it: gravity, the 32 layers and their collision matrix, and the
// scene queries (rays, sphere and box casts, overlaps). The world itself runs over Bullet and is stepped
// inside every fixed step; see PhysicsWorld.h for how components reach it.
//
// Query rules, the same for every query: a layer mask (default: every layer but IgnoreRaycast), trigger
// colliders reported unless QueryTriggers::Ignore is passed, results into a caller-supplied vector that
// is cleared first. A ray never hits a collider that contains its origin; single casts ignore colliders
// already overlapping at the start, the all-hit casts report them at distance 0. All-hit results are
// sorted by distance, overlaps come in collider creation order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Quat.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector.h"

namespace eng {

class Collider;
class RigidBody;
class GameObject;
class Transform;

// The fixed layer numbers content and code rely on; the names live in the layer table.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Blockout = 3;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Screen = 6;
inline constexpr int Sfx = 7;
inline constexpr int CharacterGood = 8;
inline constexpr int CharacterEvil = 9;
inline constexpr int Ground = 10;
inline constexpr int BreakableItem = 11;
inline constexpr int InteractiveItem = 12;
inline constexpr int BackKickSurface = 13;
inline constexpr int Jump = 14;
inline constexpr int PickableItemGood = 15;
inline constexpr int PickableItemEvil = 16;
inline constexpr int SpecialCollider = 17;

inline constexpr std::uint32_t kAll = 0xFFFFFFFFu;
// What queries use when no mask is given: everything but IgnoreRaycast.
inline constexpr std::uint32_t kDefaultQuery = ~(1u << IgnoreRaycast);
}  // namespace Layers

enum class QueryTriggers { Collide, Ignore };

enum class ForceMode {
    Force,          // v * dt / mass over the next step
    Acceleration,   // v * dt over the next step, mass ignored
    Impulse,        // v / mass at once
    VelocityChange  // v at once, mass ignored
};

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;  // the collider's attached body, if any

    GameObject* gameObject() const;  // the collider's object
    Transform* transform() const;    // the body's transform when there is a body, else the collider's
};

class Physics {
public:
    // ---- world ----
    static void SetGravity(const Vec3& g);
    static Vec3 Gravity();

    // ---- layers ----
    // 0..31, or -1 for an unknown name.
    static int LayerIndex(std::string_view name);
    // Empty for unnamed layers and numbers outside 0..31.
    static const std::string& LayerName(int layer);
    // Content renames layers at start-up; names are compared exactly.
    static void SetLayerName(int layer, std::string name);
    // Bits of the named layers; unknown names log a warning and add bit 31 (1 << (-1 mod 32)), as the
    // game's own mask builders do.
    static std::uint32_t Mask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static std::uint32_t Mask(Names... names) {
        return Mask({std::string_view(names)...});
    }
    // The layer table from content (content/physics/layers.json), replacing names and matrix:
    //   { "layers": ["Default", "TransparentFX", ...],          up to 32 names, "" for unnamed
    //     "ignore": [["Character_GOOD", "Character_GOOD"], ...] } layer pairs that never touch
    // Layers may be given by name or number. False (with one error, nothing changed) on bad text.
    static bool LoadLayers(std::string_view jsonText);
    // The collision matrix filters contacts and triggers, never queries.
    static void SetLayerCollision(int a, int b, bool collide);
    static bool GetLayerCollision(int a, int b);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) { SetLayerCollision(a, b, !ignore); }

    // ---- queries ----
    static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                             float maxDistance = kMaxDistance,
                                             std::uint32_t mask = Layers::kDefaultQuery,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kMaxDistance,
                                             std::uint32_t mask = Layers::kDefaultQuery,
                                             QueryTriggers triggers = QueryTriggers::Collide) {
        return Raycast(ray.origin, ray.direction, maxDistance, mask, triggers);
    }
    // One hit per collider, nearest first.
    static void RaycastAll(std::vector<RaycastHit>& out, const Vec3& origin, const Vec3& direction,
                           float maxDistance = kMaxDistance, std::uint32_t mask = Layers::kDefaultQuery,
                           QueryTriggers triggers = QueryTriggers::Collide);
    static std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                float maxDistance = kMaxDistance,
                                                std::uint32_t mask = Layers::kDefaultQuery,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    // Start overlaps come first at distance 0, point zero and normal -direction.
    static void SphereCastAll(std::vector<RaycastHit>& out, const Vec3& origin, float radius, const Vec3& direction,
                              float maxDistance = kMaxDistance, std::uint32_t mask = Layers::kDefaultQuery,
                              QueryTriggers triggers = QueryTriggers::Collide);
    static std::optional<RaycastHit> BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                             const Quat& orientation = Quat::identity(),
                                             float maxDistance = kMaxDistance,
                                             std::uint32_t mask = Layers::kDefaultQuery,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider touching the sphere or box, in creation order, one entry per collider.
    static void OverlapSphere(std::vector<Collider*>& out, const Vec3& center, float radius,
                              std::uint32_t mask = Layers::kDefaultQuery,
                              QueryTriggers triggers = QueryTriggers::Collide);
    static void OverlapBox(std::vector<Collider*>& out, const Vec3& center, const Vec3& halfExtents,
                           const Quat& orientation = Quat::identity(), std::uint32_t mask = Layers::kDefaultQuery,
                           QueryTriggers triggers = QueryTriggers::Collide);
    static bool CheckSphere(const Vec3& center, float radius, std::uint32_t mask = Layers::kDefaultQuery,
                            QueryTriggers triggers = QueryTriggers::Collide);

    // Pushes pending transform writes to the world now (queries and steps do it themselves).
    static void SyncTransforms();

    // Live counts, for teardown checks and the debug overlay.
    static int BodyCount();
    static int ColliderCount();
    // Objects inside the Bullet world (bodies plus static and trigger colliders).
    static int WorldObjectCount();

    // Casts longer than this are cut to it: Bullet works in floats.
    static constexpr float kMaxDistance = 100000.0f;
};

}  // namespace eng
