// What the chase's street does around the cars: the street and sky layers' parallax, the traffic pool (its
// cap by difficulty, where a new car goes, the reuse of returned cars), the motorbikes' tint, rider drawing
// and return, and the obstacles a car knocks away or drives through. Each test builds the few objects it
// needs; the chase manager is there only for the phase and the heroes' car the others read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "game/save/Options.h"
#include "game/vehicles/chase/Chase_Car.h"
#include "game/vehicles/chase/Chase_Motorbike.h"
#include "game/vehicles/chase/Chase_NPC_Spawner.h"
#include "game/vehicles/chase/Chase_Obstacle.h"
#include "game/vehicles/chase/MG_Chase_BG.h"
#include "game/vehicles/chase/MG_Chase_Manager.h"
#include "support/EngineFixture.h"

namespace {

using eng::GameObject;
using eng::Vec3;
using zot::ChaseObstacleType;

GameObject* Create(const char* name, eng::Transform* parent = nullptr) { return GameObject::Create(name, parent); }

// ---- street and sky layers ----

class ChaseScenery : public test::EngineFixture {
protected:
    // Five layers at their parent's origin, moved by a `T` on the parent; the parent is scaled, so that a
    // move in world space would not read as the same move in the parent's.
    template <class T>
    std::array<eng::Transform*, 5> Layers(const char* name) {
        GameObject* root = Create(name);
        root->transform()->SetLocalScale({2, 2, 2});
        auto* bg = root->AddComponent<T>();
        bg->car = car;
        eng::Ref<eng::SpriteRendererBase>* slots[5] = {&bg->backgruound1, &bg->backgruound2, &bg->backgruound3,
                                                       &bg->backgruound4, &bg->backgruound5};
        std::array<eng::Transform*, 5> out{};
        for (std::size_t k = 0; k < out.size(); ++k) {
            GameObject* layer = Create("Layer", root->transform());
            *slots[k] = layer->AddComponent<eng::ToolkitSprite>();
            out[k] = layer->transform();
        }
        return out;
    }
    GameObject* car = nullptr;
};

TEST_F(ChaseScenery, StreetLayersFallBackWithTheCarsProgressAndSkyLayersWithItsLaneChanges) {
    car = Create("Heroes");
    car->transform()->SetPosition({11, 0, 100});
    const auto street = Layers<zot::MG_Chase_BG>("Street");
    const auto sky = Layers<zot::Miami_Sky_BG>("Sky");
    Step();  // the first frame takes the car's place as the start

    using Moves = std::array<float, 5>;
    const struct {
        const char* what;
        Vec3 move;
        Moves street, sky;  // each layer's change of local z
    } cases[] = {
        {"standing still", {0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"12 forward", {0, 0, 12}, {-2, -12.0f / 7, -1.5f, -12.0f / 9, -1}, {0, 0, 0, 0, 0}},
        {"30 across", {30, 0, 0}, {0, 0, 0, 0, 0}, {-3, -2, -1.5f, -1.2f, -1}},
        {"24 forward, 6 back across",
         {-6, 0, 24},
         {-4, -24.0f / 7, -3, -24.0f / 9, -2},
         {0.6f, 0.4f, 0.3f, 0.24f, 0.2f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Moves streetBefore{}, skyBefore{};
        for (std::size_t k = 0; k < 5; ++k) {
            streetBefore[k] = street[k]->localPosition().z;
            skyBefore[k] = sky[k]->localPosition().z;
        }
        car->transform()->SetPosition(car->transform()->position() + c.move);
        Step();
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_NEAR(street[k]->localPosition().z - streetBefore[k], c.street[k], 1e-4f) << "street layer " << k + 1;
            EXPECT_NEAR(sky[k]->localPosition().z - skyBefore[k], c.sky[k], 1e-4f) << "sky layer " << k + 1;
            EXPECT_EQ(street[k]->localPosition().x, 0.0f);
            EXPECT_EQ(sky[k]->localPosition().y, 0.0f);
        }
    }
}

// ---- traffic pool and motorbikes ----

std::vector<zot::Chase_Car*> Cars(const std::vector<eng::Ref<zot::Chase_Car>>& list) {
    std::vector<zot::Chase_Car*> out;
    for (const auto& c : list) out.push_back(c.Get());
    return out;
}

// A street with the heroes' car at z 50, the chase manager (its own sequences off) reporting the phase,
// and a spawner with one car template, twice as tall as wide.
class ChaseStreetTraffic : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        heroes = Create("Heroes");
        heroes->transform()->SetPosition({11, 0, 50});
        manager = Create("Chase")->AddComponent<zot::MG_Chase_Manager>();
        manager->SetEnabled(false);
        manager->CarRoot = heroes->transform();
        manager->chase_phase = 0;
        GameObject* sedan = Create("Sedan");
        sedan->SetActive(false);
        sedan->transform()->SetLocalScale({1, 2, 1});
        templates.push_back(sedan->AddComponent<zot::Chase_Car>());
        NewSpawner();
    }
    void NewSpawner() {
        if (spawner) eng::DestroyImmediate(spawner->gameObject());
        spawner = Create("Traffic")->AddComponent<zot::Chase_NPC_Spawner>();
        spawner->templateCar = templates;
    }
    static void Difficulty(int d) {
        zot::Options* o = zot::Options::instance();
        ASSERT_NE(o, nullptr);
        if (!o->difficultyLevel)
            o->difficultyLevel = std::make_unique<zot::OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", d);
        o->difficultyLevel->valueInt = d;
    }

    GameObject* heroes = nullptr;
    zot::MG_Chase_Manager* manager = nullptr;
    zot::Chase_NPC_Spawner* spawner = nullptr;
    std::vector<eng::Ref<zot::Chase_Car>> templates;
};

TEST_F(ChaseStreetTraffic, SpawningStopsAtFiveSevenOrNineCarsByDifficultyButNeverAlongsideTheTruck) {
    const struct {
        int difficulty;
        std::size_t most;
    } cases[] = {{0, 5}, {1, 7}, {2, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Difficulty(c.difficulty);
        NewSpawner();
        manager->chase_phase = 0;
        for (int i = 0; i < 12; ++i) spawner->SpawnRandomCar();
        ASSERT_EQ(spawner->spawnedCars.size(), c.most);
        // One car back in the pool makes room for one more, no further.
        spawner->ReturnACar(spawner->spawnedCars.front().Get());
        spawner->SpawnRandomCar();
        spawner->SpawnRandomCar();
        EXPECT_EQ(spawner->spawnedCars.size(), c.most);
        for (int phase : {-1, 1, 5}) {
            manager->chase_phase = phase;
            spawner->SpawnRandomCar();
            EXPECT_EQ(spawner->spawnedCars.size(), c.most) << "phase " << phase;
        }
        manager->chase_phase = 2;
        for (int i = 0; i < 3; ++i) spawner->SpawnRandomCar();
        EXPECT_EQ(spawner->spawnedCars.size(), c.most + 3) << "alongside the truck there is no cap";
    }
}

TEST_F(ChaseStreetTraffic, ANewCarTakesALaneThirtyAheadAndAReturnedCarIsTheFirstHandedOutAgain) {
    for (int i = 0; i < 3; ++i) spawner->SpawnRandomCar();
    ASSERT_EQ(spawner->spawnedCars.size(), 3u);
    const std::vector<zot::Chase_Car*> first = Cars(spawner->spawnedCars);
    for (zot::Chase_Car* car : first) {
        ASSERT_NE(car, nullptr);
        EXPECT_NE(car, templates[0].Get());
        EXPECT_TRUE(car->gameObject()->activeSelf());
        EXPECT_EQ(car->transform()->parent(), spawner->transform());
        const Vec3 at = car->transform()->localPosition();
        EXPECT_TRUE(at.x == 7.0f || at.x == 11.0f || at.x == 15.0f || at.x == 19.0f) << at.x;
        EXPECT_EQ(at.y, 1.0f) << "half its height above the road";
        EXPECT_EQ(at.z, 80.0f);
        EXPECT_EQ(car->myLane, zot::Chase_Car::LaneOf(at.x)) << "enabling found its lane";
    }
    // The truck 10 short of the spot: the new car goes 15 past the truck instead.
    GameObject* truck = Create("Truck");
    truck->SetActive(false);
    truck->transform()->SetPosition({15, 0, 70});
    spawner->bossCar = truck->AddComponent<zot::Chase_Car>();
    spawner->SpawnRandomCar();
    ASSERT_EQ(spawner->spawnedCars.size(), 4u);
    EXPECT_EQ(spawner->spawnedCars.back()->transform()->localPosition().z, 85.0f);

    zot::Chase_Car* a = first[0];
    zot::Chase_Car* b = first[1];
    spawner->ReturnACar(b);
    spawner->ReturnACar(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(Cars(spawner->carPool), (std::vector<zot::Chase_Car*>{b, a}));
    const std::vector<zot::Chase_Car*> onTheStreet = Cars(spawner->spawnedCars);
    EXPECT_EQ(onTheStreet, (std::vector<zot::Chase_Car*>{first[2], spawner->spawnedCars.back().Get()}));

    // The pool hands out the oldest first, and only an empty pool makes a new copy.
    spawner->SpawnRandomCar();
    EXPECT_EQ(spawner->spawnedCars.back().Get(), b);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(Cars(spawner->carPool), (std::vector<zot::Chase_Car*>{a}));
    EXPECT_EQ(spawner->GetACar(), a);
    EXPECT_TRUE(spawner->carPool.empty());
    zot::Chase_Car* fresh = spawner->GetACar();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(std::count(first.begin(), first.end(), fresh), 0);
    EXPECT_NE(fresh, templates[0].Get());
}

// Motorbikes on the same street, their rider's parts drawn from a sheet with every part in every turn.
class ChaseMotorbike : public ChaseStreetTraffic {
protected:
    static constexpr const char* kParts[5] = {"_helmet", "_jacket", "_shoes", "_pants", "_precolor"};
    static constexpr const char* kTurns[5] = {"_000", "_001-N", "_002-N", "_001-S", "_002-S"};

    void SetUp() override {
        ChaseStreetTraffic::SetUp();
        sheet = std::make_shared<eng::SpriteCollection>("riders", nullptr);
        for (const char* part : kParts)
            for (const char* turn : kTurns) {
                eng::SpriteFrame f;
                f.name = std::string("rider") + part + turn;
                sheet->AddFrame(f);
            }
    }
    // An inactive bike on the street at `at` (the spawner's space).
    zot::Chase_Motorbike* Bike(const Vec3& at, bool withBody = false) {
        GameObject* go = Create("Bike", spawner->transform());
        go->SetActive(false);
        go->transform()->SetLocalPosition(at);
        if (withBody) go->AddComponent<eng::RigidBody>()->SetUseGravity(false);
        auto* bike = go->AddComponent<zot::Chase_Motorbike>();
        bike->bikerName = "rider";
        const auto part = [&](const char* name) {
            auto* s = Create(name, go->transform())->AddComponent<eng::ToolkitSprite>();
            s->SetSprite(sheet, 0);
            return s;
        };
        bike->spriteToColor = part("Body");
        bike->bikerHelmet = part("Helmet");
        bike->bikerJacket = part("Jacket");
        bike->bikerShoes = part("Shoes");
        bike->bikerPants = part("Pants");
        bike->bikerPrecolor = part("Precolor");
        return bike;
    }

    eng::CollectionPtr sheet;
};

TEST_F(ChaseMotorbike, EnablingTintsTheBikeAndEachPartOfTheRiderFromItsOwnPalettes) {
    struct Range {
        float lo, hi;
    };
    using Palette = std::array<Range, 3>;
    using Palettes = std::array<Palette, 4>;
    // The chase cars' body tints; then the rider's: some bounds lie far past 1 and give full strength.
    const Palettes body{{{{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}},
                         {{{0.9f, 1}, {0.2f, 0.4f}, {0.2f, 0.4f}}},
                         {{{0.2f, 0.35f}, {0.75f, 1}, {0.35f, 0.5f}}},
                         {{{0.1f, 0.2f}, {0.5f, 0.85f}, {0.9f, 1}}}}};
    const Palettes helmet{{{{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}},
                           {{{0.5f, 0.7f}, {0.1f, 0.2f}, {0.1f, 0.2f}}},
                           {{{0, 0.25f}, {0.55f, 7}, {0.25f, 0.3f}}},
                           {{{0, 0.2f}, {0.3f, 0.45f}, {0.5f, 0.8f}}}}};
    const Palettes jacket{{{{{0, 1}, {0, 1}, {0, 1}}},
                           {{{0.5f, 7}, {0.1f, 0.2f}, {0.1f, 0.2f}}},
                           {{{0, 0.25f}, {0.75f, 1}, {0.25f, 0.3f}}},
                           {{{0, 0.2f}, {0.3f, 0.45f}, {0.5f, 8}}}}};
    const Palette light{{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}};

    zot::Chase_Motorbike* bike = Bike({15.5f, 0.5f, 60});
    std::array<std::array<int, 4>, 3> chosen{};  // how often each palette of body, helmet and jacket came up
    for (int enabling = 0; enabling < 24; ++enabling) {
        SCOPED_TRACE(enabling);
        Step(60);
        // Every enabling draws from the shared generator seeded with the clock's whole seconds times 1000:
        // the same draws, in the same order, give the colours each part must show.
        eng::Rng rng(static_cast<std::uint64_t>(std::floor(eng::Time::Now())) * 1000u);
        const auto draw = [&rng](const Palette& p) {
            const float r = rng.Float(p[0].lo, p[0].hi);
            const float g = rng.Float(p[1].lo, p[1].hi);
            const float b = rng.Float(p[2].lo, p[2].hi);
            return eng::Color{std::min(r, 1.0f), std::min(g, 1.0f), std::min(b, 1.0f), 1.0f};
        };
        const auto pick = [&rng, &chosen](const Palettes& p, std::size_t which) {
            const auto i = static_cast<std::size_t>(rng.Int(0, 4));
            ++chosen[which][i];
            return p[i];
        };
        const eng::Color wantBody = draw(pick(body, 0));
        const eng::Color wantHelmet = draw(pick(helmet, 1));
        const eng::Color wantJacket = draw(pick(jacket, 2));
        const eng::Color wantPants = draw(light);
        const eng::Color wantShoes = draw(light);

        bike->gameObject()->SetActive(true);
        const struct {
            const char* part;
            eng::Color got, want;
        } parts[] = {{"body", bike->spriteToColor->color(), wantBody},
                     {"helmet", bike->bikerHelmet->color(), wantHelmet},
                     {"jacket", bike->bikerJacket->color(), wantJacket},
                     {"pants", bike->bikerPants->color(), wantPants},
                     {"shoes", bike->bikerShoes->color(), wantShoes},
                     {"precolor layer (untinted)", bike->bikerPrecolor->color(), eng::Color::white()}};
        for (const auto& p : parts) {
            EXPECT_FLOAT_EQ(p.got.r, p.want.r) << p.part;
            EXPECT_FLOAT_EQ(p.got.g, p.want.g) << p.part;
            EXPECT_FLOAT_EQ(p.got.b, p.want.b) << p.part;
            EXPECT_FLOAT_EQ(p.got.a, p.want.a) << p.part;
        }
        EXPECT_EQ(bike->myLane, 2) << "the nearest lane";
        bike->gameObject()->SetActive(false);
    }
    for (std::size_t which = 0; which < chosen.size(); ++which)
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_GT(chosen[which][i], 0) << "the enablings above come to palette " << i << " of part " << which;
}

TEST_F(ChaseMotorbike, FartherThanSixtyFiveFromTheHeroesItGoesBackToThePoolInEveryPhase) {
    // The heroes are at (11, 0, 50).
    for (int phase : {-1, 0, 1, 2, 5}) {
        SCOPED_TRACE(phase);
        manager->chase_phase = phase;
        zot::Chase_Motorbike* near = Bike({11, 0, 114.5f});
        zot::Chase_Motorbike* ahead = Bike({11, 0, 115.5f});
        zot::Chase_Motorbike* behind = Bike({11, 0, -15.5f});
        for (zot::Chase_Motorbike* bike : {near, ahead, behind}) {
            bike->gameObject()->SetActive(true);
            spawner->spawnedCars.push_back(bike);
        }
        Step();
        EXPECT_TRUE(near->gameObject()->activeSelf());
        EXPECT_EQ(Cars(spawner->spawnedCars), (std::vector<zot::Chase_Car*>{near}));
        EXPECT_EQ(Cars(spawner->carPool), (std::vector<zot::Chase_Car*>{ahead, behind}));
        EXPECT_FALSE(ahead->gameObject()->activeSelf());
        EXPECT_FALSE(behind->gameObject()->activeSelf());
        for (zot::Chase_Motorbike* bike : {near, ahead, behind}) eng::DestroyImmediate(bike->gameObject());
        spawner->spawnedCars.clear();
        spawner->carPool.clear();
    }
}

TEST_F(ChaseMotorbike, TheRidersClothesTurnWithTheBikeEvenWhileItIsShaken) {
    zot::Chase_Motorbike* bike = Bike({11, 0.5f, 60}, true);
    bike->gameObject()->SetActive(true);
    Step();
    bike->collisionCounter = 2;  // a chase car is drawn straight now; a bike is not
    eng::RigidBody* body = bike->GetComponent<eng::RigidBody>();
    const struct {
        float vx;
        const char* turn;
    } cases[] = {{1.0f, "_002-S"}, {0.2f, "_001-S"}, {-0.2f, "_001-N"}, {-1.0f, "_002-N"}, {0.0f, "_000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vx);
        body->SetVelocity({c.vx, 0, body->velocity().z});
        Step();
        const eng::ToolkitSprite* parts[5] = {bike->bikerHelmet.Get(), bike->bikerJacket.Get(), bike->bikerShoes.Get(),
                                              bike->bikerPants.Get(), bike->bikerPrecolor.Get()};
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(parts[i]->CurrentSpriteName(), std::string("rider") + kParts[i] + c.turn);
    }
}

// ---- obstacles ----

class ChaseObstacles : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        car = Create("Sedan")->AddComponent<zot::Chase_Car>();  // no body: it stands where it is put
        car->transform()->SetPosition({0, 0, -50});
    }
    // A cone on the road with a body of mass 2 (gravity off unless said) and a faded-in tinted sprite.
    zot::Chase_Obstacle* Cone(ChaseObstacleType type, const Vec3& at) {
        GameObject* go = Create("Cone");
        go->transform()->SetPosition(at);
        eng::RigidBody* body = go->AddComponent<eng::RigidBody>();
        body->SetUseGravity(false);
        body->SetMass(2.0f);
        go->AddComponent<eng::BoxCollider>();
        Create("Picture", go->transform())->AddComponent<eng::ToolkitSprite>()->SetColor({1.0f, 0.5f, 0.2f, 0.8f});
        auto* o = go->AddComponent<zot::Chase_Obstacle>();
        o->obstacleType = type;
        return o;
    }
    // A patch of `size` lying across the road, without a body.
    zot::Chase_Obstacle* Patch(const Vec3& at, const Vec3& size) {
        GameObject* go = Create("Patch");
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        return go->AddComponent<zot::Chase_Obstacle>();
    }
    // A car body whose collider sits on a child, the car's own driving off (it sets the drag each step).
    zot::Chase_Car* Driven(const char* name, const Vec3& at) {
        GameObject* go = Create(name);
        go->transform()->SetPosition(at);
        eng::RigidBody* body = go->AddComponent<eng::RigidBody>();
        body->SetUseGravity(false);
        body->SetMass(2.0f);
        body->SetDrag(1.0f);
        Create("ColliderBody", go->transform())->AddComponent<eng::BoxCollider>();
        auto* c = go->AddComponent<zot::Chase_Car>();
        c->SetEnabled(false);
        c->rigidbody = body;
        return c;
    }
    static eng::Collision HitBy(GameObject* other, const Vec3& impulse) {
        eng::Collision c;
        c.gameObject = other;
        c.transform = other->transform();
        c.impulse = impulse;
        return c;
    }

    zot::Chase_Car* car = nullptr;
};

TEST_F(ChaseObstacles, ACarKnocksOnlyStaticAndGroundObstaclesAwayWithTheStrengthOfTheHit) {
    const struct {
        ChaseObstacleType type;
        bool kicked;
    } cases[] = {{ChaseObstacleType::SMALL, false},
                 {ChaseObstacleType::MEDIUM, false},
                 {ChaseObstacleType::STATIC, true},
                 {ChaseObstacleType::GROUND, true}};
    float x = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        zot::Chase_Obstacle* cone = Cone(c.type, {x += 5.0f, 0.5f, 0});
        Step();
        eng::RigidBody* body = cone->GetComponent<eng::RigidBody>();
        body->SetVelocity({0, 0, 4});  // already sliding
        // Something that is no chase car does nothing to it.
        GameObject* crate = Create("Crate");
        cone->OnCollisionEnter(HitBy(crate, {0, 30, 40}));
        test::ExpectVec3(body->velocity(), {0, 0, 4});
        // A car's hit of size 5: a kick stops the slide and throws the cone up to 5 / 2 the way the draw says.
        eng::Random::Seed(7);
        const Vec3 way = eng::Rng(7).InsideUnitSphere();
        cone->OnCollisionEnter(HitBy(car->gameObject(), {0, 3, 4}));
        test::ExpectVec3(body->velocity(), c.kicked ? way * 2.5f : Vec3{0, 0, 4});
        Step();
        EXPECT_EQ(cone->GetComponent<eng::Collider>(), nullptr) << "every struck obstacle loses its collider";
    }
}

TEST_F(ChaseObstacles, AStruckObstacleFadesToWhiteNothingOverTwoAndAHalfSecondsAndGoes) {
    zot::Chase_Obstacle* cone = Cone(ChaseObstacleType::GROUND, {0, 0.5f, 0});
    eng::ToolkitSprite* picture = cone->GetComponentInChildren<eng::ToolkitSprite>();
    eng::Ref<GameObject> alive = cone->gameObject();
    Step();
    cone->OnCollisionEnter(HitBy(car->gameObject(), {0, 0, 1}));
    Step(75);  // 1.25 s
    const float halfway = picture->color().a;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.8f);
    EXPECT_EQ(picture->color().r, 1.0f);
    EXPECT_EQ(picture->color().g, 1.0f);
    EXPECT_EQ(picture->color().b, 1.0f);
    // A contact while it fades is not answered: no second kick, and the first fade still ends it on time.
    eng::RigidBody* body = cone->GetComponent<eng::RigidBody>();
    body->SetVelocity({});
    cone->OnCollisionEnter(HitBy(car->gameObject(), {0, 30, 40}));
    test::ExpectVec3(body->velocity(), {});
    Step(63);  // 2.3 s
    ASSERT_TRUE(alive);
    EXPECT_GT(picture->color().a, 0.0f);
    EXPECT_LT(picture->color().a, halfway);
    Step(18);  // 2.6 s
    EXPECT_FALSE(alive);
}

TEST_F(ChaseObstacles, AnObstacleBelowTheRoadIsGoneEvenWhileItFades) {
    eng::Ref<GameObject> onTheRoad = Cone(ChaseObstacleType::SMALL, {0, -0.9f, 0})->gameObject();
    zot::Chase_Obstacle* struck = Cone(ChaseObstacleType::GROUND, {5, 0.5f, 0});
    eng::Ref<GameObject> fading = struck->gameObject();
    Step();
    struck->OnCollisionEnter(HitBy(car->gameObject(), {0, 0, 1}));
    Step(30);
    ASSERT_TRUE(fading);
    eng::RigidBody* body = struck->GetComponent<eng::RigidBody>();
    body->SetVelocity({});
    body->SetPosition({5, -1.2f, 0});
    Step();
    EXPECT_FALSE(fading);
    EXPECT_TRUE(onTheRoad) << "just above -1 it stays";
}

TEST_F(ChaseObstacles, APatchTriplesTheDragOfACarInsideItAndGivesItBackOnTheWayOut) {
    // Two patches overlapping between z 1 and 2.
    Patch({11, 0.5f, 0}, {4, 1, 4});
    Patch({11, 0.5f, 3}, {4, 1, 4});
    zot::Chase_Car* sedan = Driven("Driven", {11, 0.5f, -10});
    eng::RigidBody* body = sedan->rigidbody.Get();
    const struct {
        const char* where;
        float z, drag;
    } cases[] = {{"before", -10, 1},
                 {"in the first", -1, 3},
                 {"in both", 1.5f, 9},
                 {"in the second", 4, 3},
                 {"past both", 10, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        body->SetPosition({11, 0.5f, c.z});
        Step(3);
        EXPECT_NEAR(body->drag(), c.drag, 1e-4f);
    }
}

TEST_F(ChaseObstacles, InsideAPatchACarIsHeldBackByAForceOfItsOwnVelocity) {
    zot::Chase_Obstacle* patch = Patch({100, 0.5f, 0}, {1, 1, 1});
    zot::Chase_Car* pushed = Driven("Pushed", {7, 0.5f, 0});
    zot::Chase_Car* free = Driven("Free", {19, 0.5f, 0});
    for (zot::Chase_Car* c : {pushed, free}) {
        c->rigidbody->SetDrag(0.0f);
        c->rigidbody->SetVelocity({0, 0, 10});
    }
    Step();
    // The patch's stay hook, called by hand: both cars are far from it.
    patch->OnTriggerStay(pushed->GetComponentInChildren<eng::BoxCollider>());
    patch->OnTriggerStay(Create("Crate")->AddComponent<eng::BoxCollider>());  // no car: nothing happens
    Step(2);
    EXPECT_FLOAT_EQ(free->rigidbody->velocity().z, 10.0f);
    // For one physics step: a force of -10 on a mass of 2, not an impulse (which would halve the speed).
    EXPECT_NEAR(pushed->rigidbody->velocity().z, 10.0f - 10.0f / 2.0f * eng::Time::FixedStep(), 1e-3f);
}

}  // namespace
