// Lights, line strips and particle systems: the renderers and scene helpers
// beyond sprites.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Renderer.h"

namespace eng {

class Sprite;
class Transform;

// One particle meeting a surface in the last simulation step.
struct ParticleCollisionEvent {
    Vec3 intersection;              // world point where the particle met the surface
    Vec3 normal;                    // the surface's normal there
    Vec3 velocity;                  // the particle's world velocity as it arrived
    GameObject* other = nullptr;    // the object hit: the collider's, or the plane transform's
    Component* collider = nullptr;  // the collider hit, or the plane's transform
};

// Components that hear about particle collisions derive from this: those on a
// particle system's object hear of every object its particles hit, those on the
// object hit hear of the system's object. Either side asks the system for the
// details with GetCollisionEvents.
class ParticleCollisionHandler {
public:
    virtual ~ParticleCollisionHandler() = default;
    virtual void OnParticleCollision(GameObject* other) = 0;
};

// Brightens LIT materials within its range and draws a soft additive glow where
// it stands.
class Light final : public Renderer {
public:
    enum class Type { Point, Spot, Directional };
    Light();
    ~Light() override;

    Type type = Type::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    bool drawGlow = true;  // the additive glow at the light; off for lights that only tint

    // Contribution at a world point: colour × intensity × (1 − d/range);
    // directional lights reach everywhere.
    Color At(const Vec3& world) const;
    static const std::vector<Light*>& All();
    void Draw(DrawContext& ctx) override;
};

// Ambient plus every enabled light, evaluated at a point.
Color LightAt(const Vec3& world);

// A strip through its points, facing the camera, `width` world units wide.
class LineStrip final : public Renderer {
public:
    int positionCount() const { return int(points_.size()); }
    void SetPositionCount(int n) { points_.resize(n < 0 ? 0 : std::size_t(n)); }
    void SetPosition(int i, const Vec3& p);
    Vec3 GetPosition(int i) const;
    void SetPositions(std::vector<Vec3> points) { points_ = std::move(points); }
    bool useWorldSpace = true;  // else the points are local to this transform
    float startWidth = 0.1f, endWidth = 0.1f;
    void SetWidth(float w) { startWidth = endWidth = w; }
    Color startColor = Color::white(), endColor = Color::white();
    void SetColor(const Color& c) { startColor = endColor = c; }

    void Draw(DrawContext& ctx) override;

protected:
    Bounds ComputeLocalBounds() const override;

private:
    Vec3 World(int i) const;
    std::vector<Vec3> points_;
    static const bool registered_;  // class registration with the content fields above
};

// CPU particles stepped with the animators on the scaled clock ×
// simulationSpeed, drawn as camera-facing quads sorted with everything else as
// one renderer. With the collision module on, each particle's path of the step
// is tested against planes or (one ray each) against the 3D world's colliders.
class ParticleSystem final : public Renderer {
public:
    enum class Space { Local, World };
    enum class ShapeType { Point, Circle, Box, Cone, Sphere };
    struct MainModule {
        Color startColor = Color::white();
        float startLifetime = 1.0f;
        float startSpeed = 1.0f;
        float startSize = 0.2f;
        float startSizeRandom = 0.0f;  // size ± this share
        float simulationSpeed = 1.0f;
        Space simulationSpace = Space::World;
        bool loop = true;
        float duration = 5.0f;
        int maxParticles = 1000;
        float gravityModifier = 0.0f;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        float rateOverDistance = 0.0f;
    };
    struct ShapeModule {
        bool enabled = true;
        ShapeType type = ShapeType::Cone;
        float radius = 1.0f;
        Vec3 box{1, 1, 1};
        float angle = 25.0f;  // cone half-angle, degrees, around +y
    };
    struct ForceModule {
        bool enabled = false;
        Vec3 force;  // world units / s²
    };
    struct ColorOverLifetime {
        bool enabled = false;
        Color end = Color::clear();  // lerp from the start colour
    };
    enum class CollisionType { Planes, World };
    struct CollisionModule {
        bool enabled = false;
        CollisionType type = CollisionType::World;
        std::vector<Ref<Transform>> planes;        // Planes: through each transform, facing its up axis
        std::uint32_t collidesWith = 0xFFFFFFFFu;  // World: layers the particles meet
        bool collideWithTriggers = false;          // World: trigger colliders stop particles too
        float dampen = 0.0f;                       // share of the speed lost at each hit
        float bounce = 1.0f;                       // share of the speed into the surface that comes back out of it
        float lifetimeLoss = 0.0f;                 // share of its lifetime a particle loses at each hit (1: dies there)
        float minKillSpeed = 0.0f;                 // a particle slower than this after a hit dies
        float radiusScale = 1.0f;                  // particle radius = size / 2 × this, kept off the surface
        bool sendCollisionMessages = true;         // OnParticleCollision to handlers of both sides
    };
    struct Particle {
        Vec3 position;  // world or local per simulationSpace
        Vec3 velocity;
        Color color;
        float size = 0.1f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ForceModule forceOverLifetime;
    ColorOverLifetime colorOverLifetime;
    CollisionModule collision;
    std::shared_ptr<Texture> texture;  // none: a soft round dot
    Rect textureRect;                  // texels; empty: the whole texture
    int sheetColumns = 1,
        sheetRows = 1;  // texture sheet animated over each particle's life

    void Play();
    void Stop(bool clear = false);
    void Pause() { paused_ = true; }
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    void Emit(int count);
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances by dt seconds of the scaled clock (the animator pass calls it).
    void Simulate(float dt);
    // The collisions of the last step with `other` (every collision for null);
    // `out` is cleared first. Returns how many.
    int GetCollisionEvents(const GameObject* other, std::vector<ParticleCollisionEvent>& out) const;
    int collisionEventCount() const { return int(collisions_.size()); }
    // Pulls or pushes particles (attractors call it).
    std::vector<Particle>& mutableParticles() { return particles_; }

    void Awake() override;
    void Draw(DrawContext& ctx) override;
    static const std::vector<ParticleSystem*>& AllSystems();
    ParticleSystem();
    ~ParticleSystem() override;

protected:
    Bounds ComputeLocalBounds() const override;

private:
    void SpawnOne(const Vec3& origin);
    void Collide(std::vector<Vec3>& before);
    void SendCollisionMessages();
    std::vector<Particle> particles_;
    std::vector<ParticleCollisionEvent> collisions_;  // last step's
    bool playing_ = false;
    bool paused_ = false;
    float emitAccumulator_ = 0.0f;
    float distanceAccumulator_ = 0.0f;
    float time_ = 0.0f;
    Vec3 lastPosition_;
    bool hasLastPosition_ = false;
};

// Attracts (strength > 0) or repels particles of every system within radius.
class ParticleAttractor final : public Component {
public:
    float radius = 2.0f;
    float strength = 1.0f;
    ParticleAttractor();
    ~ParticleAttractor() override;
    static const std::vector<ParticleAttractor*>& All();
};

}  // namespace eng
