// Lights, line strips and CPU particles.
#include "engine/render/Effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderFields.h"

namespace eng {

void InstallAnimatorPass();  // SpriteAnimator.cpp: particles step in the
                             // animator phase

namespace {

// The list is built on the first call, so a light constructed during static initialisation in any
// source file still finds it ready. It holds plain pointers and owns nothing: constructors add and
// destructors erase. Disabled components stay listed, so whoever walks a list has to test
// isActiveAndEnabled itself.
std::vector<Light*>& Lights() {
    static std::vector<Light*> l;
    return l;
}
std::vector<ParticleSystem*>& Systems() {
    static std::vector<ParticleSystem*> l;
    return l;
}
std::vector<ParticleAttractor*>& Attractors() {
    static std::vector<ParticleAttractor*> l;
    return l;
}

// Particles draw from their own generator so that effects never shift the
// game's shared random sequence. It outlives scene loads, so every test starts it
// afresh, as a new run does: otherwise where a test's particles fly (and what
// their collisions make the game draw) hangs on the tests before it.
constexpr std::uint64_t kParticleSeed = 0x5EED;
Rng& ParticleRng() {
    static Rng rng(kParticleSeed);
    return rng;
}
// The comma expression runs Register for its effect during static initialisation and leaves true
// in the constant.
const bool kParticleRngReset = (Statics::Register([] { ParticleRng().Seed(kParticleSeed); }), true);

// A soft round dot for particles and light glows.
Texture* Dot() {
    // Made on the first draw that needs it and held here from then on, so callers use the plain
    // pointer without owning it.
    static std::shared_ptr<Texture> dot = [] {
        const int n = 32;
        std::vector<Color32> px(n * n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Pixel centres are mapped to -1..1: x = 0 gives 0.5 / 32 * 2 - 1 = -0.96875 and x
                // = 31 gives +0.96875, which keeps the dot symmetric.
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // Alpha reaches zero at distance 1, so the corners of the square stay clear.
                // Squaring it below softens the rim: at d = 0.5 the alpha is 0.25 * 255, stored as
                // 63.
                float a = Mathf::Clamp01(1.0f - d);
                px[y * n + x] = Color32(255, 255, 255, std::uint8_t(a * a * 255));
            }
        return Texture::FromPixels(n, n, px.data(), "dot");
    }();
    return dot.get();
}

// Variables in one source file initialise from top to bottom, so the enum names are registered
// before the types below that have fields of these enums.
const bool enumsRegistered = [] {
    RegisterEnum<Light::Type>(
        "LightType",
        {{"Point", Light::Type::Point}, {"Spot", Light::Type::Spot}, {"Directional", Light::Type::Directional}});
    RegisterEnum<ParticleSystem::Space>(
        "ParticleSpace", {{"Local", ParticleSystem::Space::Local}, {"World", ParticleSystem::Space::World}});
    RegisterEnum<ParticleSystem::ShapeType>("ParticleShape", {{"Point", ParticleSystem::ShapeType::Point},
                                                              {"Circle", ParticleSystem::ShapeType::Circle},
                                                              {"Box", ParticleSystem::ShapeType::Box},
                                                              {"Cone", ParticleSystem::ShapeType::Cone},
                                                              {"Sphere", ParticleSystem::ShapeType::Sphere}});
    RegisterEnum<ParticleSystem::CollisionType>(
        "ParticleCollisionType",
        {{"Planes", ParticleSystem::CollisionType::Planes}, {"World", ParticleSystem::CollisionType::World}});
    return true;
}();
const auto regLight = Register<Light, Renderer>("Light")
                          .Field("type", &Light::type)
                          .Field("color", &Light::color)
                          .Field("intensity", &Light::intensity)
                          .Field("range", &Light::range)
                          .Field("drawGlow", &Light::drawGlow);
// The module records come before regParticles for the same reason: the particle system's fields
// are of these record types.
const auto regMainModule = RegisterRecord<ParticleSystem::MainModule>("ParticleSystem.MainModule")
                               .Field("startColor", &ParticleSystem::MainModule::startColor)
                               .Field("startLifetime", &ParticleSystem::MainModule::startLifetime)
                               .Field("startSpeed", &ParticleSystem::MainModule::startSpeed)
                               .Field("startSize", &ParticleSystem::MainModule::startSize)
                               .Field("startSizeRandom", &ParticleSystem::MainModule::startSizeRandom)
                               .Field("simulationSpeed", &ParticleSystem::MainModule::simulationSpeed)
                               .Field("simulationSpace", &ParticleSystem::MainModule::simulationSpace)
                               .Field("loop", &ParticleSystem::MainModule::loop)
                               .Field("duration", &ParticleSystem::MainModule::duration)
                               .Field("maxParticles", &ParticleSystem::MainModule::maxParticles)
                               .Field("gravityModifier", &ParticleSystem::MainModule::gravityModifier)
                               .Field("playOnAwake", &ParticleSystem::MainModule::playOnAwake);
const auto regEmission = RegisterRecord<ParticleSystem::EmissionModule>("ParticleSystem.EmissionModule")
                             .Field("enabled", &ParticleSystem::EmissionModule::enabled)
                             .Field("rateOverTime", &ParticleSystem::EmissionModule::rateOverTime)
                             .Field("rateOverDistance", &ParticleSystem::EmissionModule::rateOverDistance);
const auto regShape = RegisterRecord<ParticleSystem::ShapeModule>("ParticleSystem.ShapeModule")
                          .Field("enabled", &ParticleSystem::ShapeModule::enabled)
                          .Field("type", &ParticleSystem::ShapeModule::type)
                          .Field("radius", &ParticleSystem::ShapeModule::radius)
                          .Field("box", &ParticleSystem::ShapeModule::box)
                          .Field("angle", &ParticleSystem::ShapeModule::angle);
const auto regForce = RegisterRecord<ParticleSystem::ForceModule>("ParticleSystem.ForceModule")
                          .Field("enabled", &ParticleSystem::ForceModule::enabled)
                          .Field("force", &ParticleSystem::ForceModule::force);
const auto regColorLife = RegisterRecord<ParticleSystem::ColorOverLifetime>("ParticleSystem.ColorOverLifetime")
                              .Field("enabled", &ParticleSystem::ColorOverLifetime::enabled)
                              .Field("end", &ParticleSystem::ColorOverLifetime::end);
using CollisionModule = ParticleSystem::CollisionModule;
const auto regCollision = RegisterRecord<CollisionModule>("ParticleSystem.CollisionModule")
                              .Field("enabled", &CollisionModule::enabled)
                              .Field("type", &CollisionModule::type)
                              .Field("planes", &CollisionModule::planes)
                              .Field("collidesWith", &CollisionModule::collidesWith)
                              .Field("collideWithTriggers", &CollisionModule::collideWithTriggers)
                              .Field("dampen", &CollisionModule::dampen)
                              .Field("bounce", &CollisionModule::bounce)
                              .Field("lifetimeLoss", &CollisionModule::lifetimeLoss)
                              .Field("minKillSpeed", &CollisionModule::minKillSpeed)
                              .Field("radiusScale", &CollisionModule::radiusScale)
                              .Field("sendCollisionMessages", &CollisionModule::sendCollisionMessages);
// Only settings are registered. Running state such as the live particles, the clock and the
// emission accumulators is left out.
const auto regParticles = Register<ParticleSystem, Renderer>("ParticleSystem")
                              .Field("main", &ParticleSystem::main)
                              .Field("emission", &ParticleSystem::emission)
                              .Field("shape", &ParticleSystem::shape)
                              .Field("forceOverLifetime", &ParticleSystem::forceOverLifetime)
                              .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
                              .Field("collision", &ParticleSystem::collision)
                              .Field("sheetColumns", &ParticleSystem::sheetColumns)
                              .Field("sheetRows", &ParticleSystem::sheetRows)
                              .Field("texture", &ParticleSystem::texture)
                              .Field("textureRect", &ParticleSystem::textureRect);
const auto regAttractor = Register<ParticleAttractor, Component>("ParticleAttractor")
                              .Field("radius", &ParticleAttractor::radius)
                              .Field("strength", &ParticleAttractor::strength);

}  // namespace

// ---- lights ----

Light::Light() { Lights().push_back(this); }
Light::~Light() { std::erase(Lights(), this); }
const std::vector<Light*>& Light::All() { return Lights(); }

// Brightness falls off in a straight line with distance: with range 4 and intensity 2, a point 1
// unit away gets k = 0.75 and the colour times 1.5. A directional light ignores both position and
// range.
Color Light::At(const Vec3& world) const {
    if (type == Type::Directional) return color * intensity;
    // Guards the division by range below.
    if (range <= 0.0f) return Color(0, 0, 0, 0);
    float d = Vec3::Distance(transform()->position(), world);
    float k = 1.0f - d / range;
    // Beyond the range k turns negative, and the light would take brightness away in LightAt
    // instead of adding none.
    if (k <= 0.0f) return Color(0, 0, 0, 0);
    return color * (intensity * k);
}

void Light::Draw(DrawContext& ctx) {
    if (!drawGlow || type == Type::Directional || intensity <= 0.0f || range <= 0.0f) return;
    Vec3 wp = transform()->position();
    Vec3 c = ctx.ToPixels(wp);
    // The glow square is as wide as the range, not twice as wide: range 4 at 50 pixels per unit
    // gives half = 100, a square of 200 pixels.
    float half = range * 0.5f * ctx.PixelsPerUnit(wp);
    Texture* dot = Dot();
    std::array<Vec2, 4> q{Vec2(c.x - half, c.y + half), Vec2(c.x + half, c.y + half), Vec2(c.x + half, c.y - half),
                          Vec2(c.x - half, c.y - half)};
    // Added onto the picture, so a glow can only brighten it. The alpha reaches its cap of 1 at an
    // intensity of about 2.86.
    ctx.Quad(dot->sdl(), dot->width(), dot->height(), Rect(0, 0, float(dot->width()), float(dot->height())), q,
             color.WithAlpha(Mathf::Clamp01(0.35f * intensity)), SDL_BLENDMODE_ADD);
}

// Sums the ambient colour and each enabled light at one point. The channels are not capped here
// and can pass 1 where lights overlap; alpha is set to 1 at the end, whatever the lights' colours
// carry.
Color LightAt(const Vec3& world) {
    Color c = Lighting::ambient();
    for (Light* l : Lights()) {
        if (!l->isActiveAndEnabled()) continue;
        Color add = l->At(world);
        c.r += add.r;
        c.g += add.g;
        c.b += add.b;
    }
    c.a = 1.0f;
    return c;
}

// ---- line strips ----

const bool LineStrip::registered_ = [] {
    // This runs in the initialiser of a static member, which has the class's own access rights and
    // so can name points_ whatever its access level. The registered name is "positions", not the
    // member's name.
    Register<LineStrip, Renderer>("LineStrip")
        .Field("positions", &LineStrip::points_)
        .Field("useWorldSpace", &LineStrip::useWorldSpace)
        .Field("startWidth", &LineStrip::startWidth)
        .Field("endWidth", &LineStrip::endWidth)
        .Field("startColor", &LineStrip::startColor)
        .Field("endColor", &LineStrip::endColor);
    return true;
}();

// An index outside the list is ignored; this never makes the strip longer.
void LineStrip::SetPosition(int i, const Vec3& p) {
    if (i < 0 || i >= int(points_.size())) return;
    points_[std::size_t(i)] = p;
}

// Returns the point as stored, in whichever space the strip uses; World gives the place in the
// world.
Vec3 LineStrip::GetPosition(int i) const {
    if (i < 0 || i >= int(points_.size())) return {};
    return points_[std::size_t(i)];
}

// Does no range check, unlike GetPosition: callers pass an index from 0 to the point count less
// one.
Vec3 LineStrip::World(int i) const {
    const Vec3& p = points_[std::size_t(i)];
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

Bounds LineStrip::ComputeLocalBounds() const {
    // Culling works on world boxes; a world-space strip's box is given back in
    // local terms.
    if (points_.empty()) return Bounds({0, 0, 0}, {0, 0, 0});
    auto local = [&](const Vec3& p) { return useWorldSpace ? transform()->InverseTransformPoint(p) : p; };
    Bounds b(local(points_[0]), {0, 0, 0});
    for (const Vec3& p : points_) b.Encapsulate(local(p));
    // The points alone have no thickness, so the box grows by the wider end to take in the strip's
    // edges.
    b.Expand(std::max(startWidth, endWidth));
    return b;
}

// Each pair of neighbouring points becomes its own quad. Width and colour follow the point's
// index, not the length travelled: with 5 points, the second segment runs from t = 0.25 to 0.5, so
// widths 1 to 0 give it 0.75 to 0.5. Fewer than two points make no segment, and n - 1 would be
// zero for one.
void LineStrip::Draw(DrawContext& ctx) {
    const int n = int(points_.size());
    if (n < 2) return;
    std::vector<Vec3> px(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) px[std::size_t(i)] = ctx.ToPixels(World(i));
    const Material* m = activeMaterial();
    Color tint = m ? m->color() : Color::white();
    std::vector<SDL_Vertex> v;
    v.reserve(std::size_t(n - 1) * 6);
    // Clamped before the cast because a tint or colour above 1 would give a number that Uint8
    // cannot hold.
    auto sdlc = [&](const Color& c) {
        Color k = c * tint;
        return SDL_Color{Uint8(Mathf::Clamp01(k.r) * 255), Uint8(Mathf::Clamp01(k.g) * 255),
                         Uint8(Mathf::Clamp01(k.b) * 255), Uint8(Mathf::Clamp01(k.a) * 255)};
    };
    for (int i = 0; i + 1 < n; ++i) {
        float t0 = float(i) / (n - 1), t1 = float(i + 1) / (n - 1);
        Vec2 a(px[std::size_t(i)]), b(px[std::size_t(i + 1)]);
        Vec2 d = (b - a).Normalized();
        // Two points on the same spot of the screen have no direction to widen across, so that
        // segment is left out and the strip goes on with the next.
        if (d == Vec2::zero()) continue;
        // The direction turned by a quarter: (1, 0) becomes (0, 1). The quad's corners lie on both
        // sides of the line along it.
        Vec2 nrm{-d.y, d.x};
        // Half the width in pixels, measured separately at each end, so a strip running away from
        // the camera can narrow with distance.
        float wa = (startWidth + (endWidth - startWidth) * t0) * ctx.PixelsPerUnit(World(i)) * 0.5f;
        float wb = (startWidth + (endWidth - startWidth) * t1) * ctx.PixelsPerUnit(World(i + 1)) * 0.5f;
        // At least half a pixel to either side keeps a thin or distant line one pixel wide instead
        // of letting it vanish.
        wa = std::max(wa, 0.5f);
        wb = std::max(wb, 0.5f);
        SDL_Color ca = sdlc(Color::Lerp(startColor, endColor, t0)), cb = sdlc(Color::Lerp(startColor, endColor, t1));
        SDL_Vertex q[4] = {{{a.x - nrm.x * wa, a.y - nrm.y * wa}, ca, {0, 0}},
                           {{b.x - nrm.x * wb, b.y - nrm.y * wb}, cb, {0, 0}},
                           {{b.x + nrm.x * wb, b.y + nrm.y * wb}, cb, {0, 0}},
                           {{a.x + nrm.x * wa, a.y + nrm.y * wa}, ca, {0, 0}}};
        // Two triangles sharing the diagonal from corner 0 to corner 2. That makes six vertices
        // per segment, which is what the reserve above counts on.
        for (int k : {0, 1, 2, 0, 2, 3}) v.push_back(q[k]);
    }
    bool additive = m && m->shader()->mode() == ShaderMode::Additive;
    ctx.Triangles(v, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

// ---- particles ----

ParticleSystem::ParticleSystem() {
    // Runs for every system made, so InstallAnimatorPass has to put up with repeated calls.
    InstallAnimatorPass();
    Systems().push_back(this);
}
ParticleSystem::~ParticleSystem() { std::erase(Systems(), this); }
const std::vector<ParticleSystem*>& ParticleSystem::AllSystems() { return Systems(); }

void ParticleSystem::Awake() {
    if (main.playOnAwake) Play();
}

// The clock and accumulators restart only when the system was not playing. If playing_ is still
// set, the call just lifts a pause and emission goes on where it was. Particles still alive are
// kept in both cases.
void ParticleSystem::Play() {
    if (!playing_) {
        time_ = 0.0f;
        emitAccumulator_ = 0.0f;
        distanceAccumulator_ = 0.0f;
        // Forgets the old position, so a distance moved while stopped does not burst out as
        // particles on the first step.
        hasLastPosition_ = false;
    }
    playing_ = true;
    paused_ = false;
}

// Without clear, emission ends but living particles keep moving in Simulate until they age out.
void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) particles_.clear();
}

// Works whether or not the system is playing and ignores emission.enabled; maxParticles still
// applies, so fewer than count may appear.
void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    Vec3 origin = transform()->position();
    for (int i = 0; i < count; ++i) SpawnOne(origin);
}

void ParticleSystem::SpawnOne(const Vec3& origin) {
    // A full system drops the new particle silently. A limit of zero or less counts as 1.
    if (int(particles_.size()) >= std::max(1, main.maxParticles)) return;
    Rng& rng = ParticleRng();
    // Without a shape, and for Box, particles leave along the transform's own z axis.
    Vec3 offset, dir{0, 0, 1};
    if (shape.enabled) {
        switch (shape.type) {
            case ShapeType::Point: dir = rng.OnUnitSphere(); break;
            case ShapeType::Circle: {
                // Particles fly outward from the centre through the point where they start. A
                // start exactly at the centre has no outward direction and goes up instead; with
                // radius 0 that is every particle.
                Vec2 p = rng.InsideUnitCircle() * shape.radius;
                offset = {p.x, p.y, 0};
                Vec2 d = p.Normalized();
                dir = d == Vec2::zero() ? Vec3{0, 1, 0} : Vec3{d.x, d.y, 0};
                break;
            }
            case ShapeType::Box:
                offset = {rng.Float(-0.5f, 0.5f) * shape.box.x, rng.Float(-0.5f, 0.5f) * shape.box.y,
                          rng.Float(-0.5f, 0.5f) * shape.box.z};
                break;
            case ShapeType::Cone: {
                Vec2 p = rng.InsideUnitCircle();
                offset = {p.x * shape.radius, p.y * shape.radius, 0};
                // The same random point sets both the start and the tilt, so particles at the
                // middle go straight and those at the rim lean out by the full angle: 45 degrees
                // gives a spread of 1. The clamp stays clear of 90, where the tangent runs away.
                float spread = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
                dir = Vec3{p.x * spread, p.y * spread, 1}.Normalized();
                break;
            }
            case ShapeType::Sphere: {
                // The direction is taken before scaling by the radius, so unlike Circle a radius
                // of 0 still sends particles in all directions.
                Vec3 p = rng.InsideUnitSphere();
                offset = p * shape.radius;
                dir = p.Normalized() == Vec3::zero() ? Vec3{0, 1, 0} : p.Normalized();
                break;
            }
        }
    }
    Transform* t = transform();
    Particle p;
    Vec3 worldOffset = t->TransformVector(offset);
    Vec3 worldDir = t->TransformDirection(dir);
    p.velocity = worldDir * main.startSpeed;
    p.position = origin + worldOffset;
    // Local particles are stored relative to the transform and move along with it; world ones stay
    // where they were left. The rest of the code converts back whenever it needs a world position.
    if (main.simulationSpace == Space::Local) {
        p.position = t->InverseTransformPoint(p.position);
        p.velocity = t->InverseTransformDirection(p.velocity);
    }
    p.color = main.startColor;
    // The random part is a fraction of the size: size 2 with 0.25 gives 1.5 to 2.5.
    p.size = main.startSize * (1.0f + rng.Float(-main.startSizeRandom, main.startSizeRandom));
    // Never zero, because Draw divides the age by it.
    p.lifetime = std::max(1e-3f, main.startLifetime);
    particles_.push_back(p);
}

// One step: emit, note the starting points, move, attract, collide, remove the dead, then send
// messages. Particles emitted in this step already move by the whole dt.
void ParticleSystem::Simulate(float dt) {
    // Returning here, or on the dt test below, leaves the last step's collision events readable.
    if (paused_) return;
    dt *= main.simulationSpeed;
    // Written as a negation so that a NaN is turned away too.
    if (!(dt > 0.0f)) return;
    Transform* t = transform();
    if (playing_) {
        time_ += dt;
        // Only emission ends here; living particles carry on. The step that reaches the duration
        // emits nothing more.
        if (!main.loop && time_ >= main.duration) playing_ = false;
    }
    if (playing_ && emission.enabled) {
        Vec3 pos = t->position();
        // Whole particles are emitted and the fraction is carried over: rate 10 with dt 0.25 gives
        // 2.5, so 2 now with 0.5 kept, then 3 on the next step.
        emitAccumulator_ += emission.rateOverTime * dt;
        if (emission.rateOverDistance > 0.0f && hasLastPosition_)
            distanceAccumulator_ += Vec3::Distance(pos, lastPosition_) * emission.rateOverDistance;
        lastPosition_ = pos;
        hasLastPosition_ = true;
        int n = int(emitAccumulator_) + int(distanceAccumulator_);
        emitAccumulator_ -= std::floor(emitAccumulator_);
        distanceAccumulator_ -= std::floor(distanceAccumulator_);
        for (int i = 0; i < n; ++i) SpawnOne(pos);
    }
    collisions_.clear();
    const bool local = main.simulationSpace == Space::Local;
    // Where each particle starts the step: collisions test the path from there.
    static std::vector<Vec3> before;
    // One buffer is shared by all systems to save allocations, and it is refilled on each step.
    // Entry i belongs to particles_[i], so nothing may add or remove particles between here and
    // Collide.
    before.clear();
    if (collision.enabled)
        for (const Particle& p : particles_) before.push_back(local ? t->TransformPoint(p.position) : p.position);
    Vec3 accel = Vec3{0, -9.81f * main.gravityModifier, 0};
    if (forceOverLifetime.enabled) accel += forceOverLifetime.force;
    for (Particle& p : particles_) {
        // Velocity changes first and the new velocity moves the particle: from rest with
        // gravityModifier 1 and dt 0.1, it reaches -0.981 and drops 0.0981.
        p.age += dt;
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
    }
    // Attractors act on every system's particles. They change velocity after the move, so their
    // pull shows in the position from the next step on.
    for (ParticleAttractor* a : Attractors()) {
        if (!a->isActiveAndEnabled() || a->radius <= 0.0f) continue;
        Vec3 c = a->transform()->position();
        for (Particle& p : particles_) {
            Vec3 wp = main.simulationSpace == Space::Local ? t->TransformPoint(p.position) : p.position;
            Vec3 d = c - wp;
            float dist = d.Length();
            // Past the radius the fade below would turn negative and push particles away; almost
            // at the centre there is no usable direction to divide out.
            if (dist > a->radius || dist < 1e-4f) continue;
            // The pull fades evenly to nothing at the radius: strength 10, radius 4 and distance 1
            // give 7.5 per second.
            Vec3 push = d / dist * (a->strength * (1.0f - dist / a->radius) * dt);
            p.velocity += main.simulationSpace == Space::Local ? t->InverseTransformDirection(push) : push;
        }
    }
    // Comes before the removal, so a particle that a collision kills is gone in the same step. Its
    // event is a copy and remains.
    if (collision.enabled) Collide(before);
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Kept last: handlers run arbitrary game code, which may emit particles or destroy this
    // system, and nothing here touches the particles afterwards.
    SendCollisionMessages();
}

// Tests each particle's path for this step in world space, whichever space it is stored in. At
// most one hit per particle is handled, and the rest of its path after the hit is dropped.
void ParticleSystem::Collide(std::vector<Vec3>& before) {
    Transform* t = transform();
    const bool local = main.simulationSpace == Space::Local;
    struct PlaneAt {
        Vec3 point, normal;
        Transform* transform;
    };
    std::vector<PlaneAt> planes;
    // Each plane passes through its transform's position and faces along its up axis. References
    // that no longer resolve are left out.
    if (collision.type == CollisionType::Planes)
        for (const Ref<Transform>& r : collision.planes)
            if (Transform* pt = r.Get()) planes.push_back({pt->position(), pt->up(), pt});
    if (collision.type == CollisionType::Planes && planes.empty()) return;
    const QueryTriggers triggers = collision.collideWithTriggers ? QueryTriggers::Collide : QueryTriggers::Ignore;
    for (std::size_t i = 0; i < particles_.size() && i < before.size(); ++i) {
        Particle& p = particles_[i];
        if (p.age >= p.lifetime) continue;
        const Vec3 a = before[i], b = local ? t->TransformPoint(p.position) : p.position;
        const float radius = std::max(0.0f, p.size * 0.5f * collision.radiusScale);
        ParticleCollisionEvent e;
        bool hit = false;
        if (collision.type == CollisionType::World) {
            Vec3 d = b - a;
            float len = d.Length();
            if (len < 1e-6f) continue;
            // The ray reaches one radius past the end of the path, so the particle's edge hits,
            // not its centre: a move of 0.5 with radius 0.1 tests 0.6.
            if (auto h = Physics::Raycast(a, d / len, len + radius, collision.collidesWith, triggers)) {
                e.intersection = h->point;
                e.normal = h->normal;
                e.collider = h->collider;
                e.other = h->gameObject();
                hit = true;
            }
        } else {
            // Crossing a plane from its front side; a particle behind it stays free.
            float best = 2.0f;
            for (const PlaneAt& pl : planes) {
                // Distances from the particle's near edge to the plane, before and after the move.
                // With the plane at y = 0, radius 0.1 and a path from y = 0.5 to -0.1, da = 0.4,
                // db = -0.2 and f = 2/3: the centre is then at 0.1 and the contact point at 0.
                float da = Vec3::Dot(a - pl.point, pl.normal) - radius,
                      db = Vec3::Dot(b - pl.point, pl.normal) - radius;
                if (da < 0.0f || db >= 0.0f) continue;
                float f = da / (da - db);
                // Of several planes crossed, the one met first wins. A crossing's f is at most 1,
                // so the starting value of 2 loses to any.
                if (f >= best) continue;
                best = f;
                e.intersection = a + (b - a) * f - pl.normal * radius;
                e.normal = pl.normal;
                // A plane has no collider, so its transform fills the field.
                e.collider = pl.transform;
                e.other = pl.transform->gameObject();
                hit = true;
            }
        }
        if (!hit) continue;
        const Vec3 v = local ? t->TransformDirection(p.velocity) : p.velocity;
        // The event keeps the world velocity from before the bounce.
        e.velocity = v;
        collisions_.push_back(e);
        // Splits the velocity into the part along the normal, which is reversed, and the part
        // along the surface, which is kept. For v = (3, -4, 0), normal up, bounce 0.5 and dampen
        // 0.5, the result is (3, 2, 0) * 0.5 = (1.5, 1, 0).
        const Vec3 vn = e.normal * Vec3::Dot(v, e.normal), vt = v - vn;
        const Vec3 out = (vt - vn * collision.bounce) * (1.0f - Mathf::Clamp01(collision.dampen));
        // Set down just off the surface; otherwise rounding could leave the particle slightly
        // behind the plane, where the next step lets it pass freely.
        const Vec3 at = e.intersection + e.normal * (radius + 1e-3f);
        p.position = local ? t->InverseTransformPoint(at) : at;
        p.velocity = local ? t->InverseTransformDirection(out) : out;
        // The loss is a share of the whole lifetime, not of what remains: 0.25 of a 2 second life
        // ages it by 0.5.
        p.age += Mathf::Clamp01(collision.lifetimeLoss) * p.lifetime;
        if (out.Length() < collision.minKillSpeed) p.age = p.lifetime;
    }
}

void ParticleSystem::SendCollisionMessages() {
    if (!collision.sendCollisionMessages || collisions_.empty()) return;
    // Each object is told once per step however many particles hit it, and the list is gathered
    // before any handler runs.
    std::vector<GameObject*> others;
    for (const ParticleCollisionEvent& e : collisions_)
        if (std::find(others.begin(), others.end(), e.other) == others.end()) others.push_back(e.other);
    // Handlers may add or destroy components and objects: each side's list is
    // taken before its calls and every call checks its component is still there.
    auto tell = [](GameObject* where, GameObject* about) {
        std::vector<Component*> handlers;
        for (const auto& comp : where->components())
            if (dynamic_cast<ParticleCollisionHandler*>(comp.get())) handlers.push_back(comp.get());
        for (Component* c : handlers)
            if (c->IsAlive() && c->isActiveAndEnabled())
                Guarded([&] { dynamic_cast<ParticleCollisionHandler*>(c)->OnParticleCollision(about); });
    };
    GameObject* self = gameObject();
    for (GameObject* other : others) {
        // A handler may have destroyed this system during an earlier turn.
        if (!IsAlive()) return;
        tell(self, other);
        if (other && other != self && other->IsAlive()) tell(other, self);
    }
}

// Gives the events of the last step that ran, replacing what was in out. A null other asks for all
// of them.
int ParticleSystem::GetCollisionEvents(const GameObject* other, std::vector<ParticleCollisionEvent>& out) const {
    out.clear();
    for (const ParticleCollisionEvent& e : collisions_)
        if (!other || e.other == other) out.push_back(e);
    return int(out.size());
}

Bounds ParticleSystem::ComputeLocalBounds() const {
    // Particles fly anywhere; we never cull a system (callers may set explicit
    // local bounds).
    return Bounds({0, 0, 0}, {0, 0, 0});
}

void ParticleSystem::Draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    Texture* tex = texture ? texture.get() : Dot();
    // A textureRect with no width means the whole texture.
    Rect full = textureRect.width > 0 ? textureRect : Rect(0, 0, float(tex->width()), float(tex->height()));
    const Material* m = activeMaterial();
    Transform* t = transform();
    // Far particles first, like every other renderer.
    std::vector<std::pair<float, const Particle*>> order;
    order.reserve(particles_.size());
    for (const Particle& p : particles_) {
        Vec3 wp = main.simulationSpace == Space::Local ? t->TransformPoint(p.position) : p.position;
        order.push_back({ctx.DepthOf(wp), &p});
    }
    // Stable, so particles at equal depth keep the order they were spawned in and do not swap from
    // frame to frame. The list points into particles_, which must not change until the loop below
    // ends.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const int cells = std::max(1, sheetColumns) * std::max(1, sheetRows);
    for (const auto& [depth, p] : order) {
        Vec3 wp = main.simulationSpace == Space::Local ? t->TransformPoint(p->position) : p->position;
        Vec3 c = ctx.ToPixels(wp);
        float half = p->size * ctx.PixelsPerUnit(wp) * 0.5f;
        if (half < 0.5f) half = 0.5f;
        Color col = p->color;
        float life = p->age / p->lifetime;
        // The end colour multiplies the particle's own colour, so a white end leaves it unchanged.
        if (colorOverLifetime.enabled) col = Color::Lerp(p->color, p->color * colorOverLifetime.end, life);
        Rect src = full;
        if (cells > 1) {
            // The sheet plays once over the particle's life, row by row. On a 4 by 2 sheet, life
            // 0.7 gives 5.6, so cell 5: column 1, row 1, counted from 0. The min keeps a life of
            // exactly 1 on the last cell.
            int cell = std::min(cells - 1, int(life * cells));
            float cw = full.width / std::max(1, sheetColumns), ch = full.height / std::max(1, sheetRows);
            src = Rect(full.x + (cell % std::max(1, sheetColumns)) * cw,
                       full.y + (cell / std::max(1, sheetColumns)) * ch, cw, ch);
        }
        std::array<Vec2, 4> q{Vec2(c.x - half, c.y + half), Vec2(c.x + half, c.y + half), Vec2(c.x + half, c.y - half),
                              Vec2(c.x - half, c.y - half)};
        ctx.DrawSpritePixels(tex, src, q, col, m);
    }
}

ParticleAttractor::ParticleAttractor() { Attractors().push_back(this); }
ParticleAttractor::~ParticleAttractor() { std::erase(Attractors(), this); }
const std::vector<ParticleAttractor*>& ParticleAttractor::All() { return Attractors(); }

}  // namespace eng
