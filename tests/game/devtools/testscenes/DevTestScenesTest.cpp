// The developer's testers and test-scene pieces whose rules matter: the clip stepping that wraps, the
// sandbox's cap on enemies and the chart it gives them, a path test over no mesh, and the fade restart.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Main.h"
#include "game/devtools/testers/Testers.h"
#include "game/devtools/testscenes/NavMeshTests.h"
#include "game/devtools/testscenes/RenderingTests.h"
#include "game/devtools/testscenes/SandBox.h"
#include "game/levels/runtime/LevelManager.h"
#include "support/EngineFixture.h"
#include "support/HeldKey.h"

namespace {

class DevTestScenes : public test::EngineFixture {};

TEST_F(DevTestScenes, TheAnimationTesterWrapsAtBothEndsOfItsLibrary) {
    auto* tester = eng::GameObject::Create("Tester")->AddComponent<zot::EnemyAnimTester>();
    tester->anims = "quab";
    const auto lib = eng::AnimationLibrary::Load("quab");
    ASSERT_TRUE(lib && lib->clips().size() > 2);
    const int last = static_cast<int>(lib->clips().size()) - 1;
    EXPECT_EQ(tester->Step(-1), last);
    EXPECT_EQ(tester->Step(1), 0);
    EXPECT_EQ(tester->Step(1), 1);
}

TEST_F(DevTestScenes, TheSandboxStopsAtItsCapAndGoesOnWhenAnEnemyIsGone) {
    EXPECT_EQ(zot::SandBox::MainChartOf("EnemyBase/SearchTarget"), "EnemyBase/Main");
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_PLAYTEST"));
    Step(2);
    zot::LevelManager* level = zot::LevelManager::instance();
    ASSERT_NE(level, nullptr);
    const auto evil = [&] {
        return static_cast<int>(level->GetCommandersByFaction(zot::Character::Faction::EVIL).size());
    };
    auto* box = eng::GameObject::Create("SandBox")->AddComponent<zot::SandBox>();
    box->enemies = {eng::TemplateRef("Characters/ENEMY_BASE")};
    box->spawnPoints = {eng::GameObject::Create("Spawn")->transform()};
    box->enemiesCap = evil() + 1;
    Step(1);
    eng::GameObject* first = box->SpawnOne();
    ASSERT_NE(first, nullptr);
    Step(2);
    EXPECT_EQ(evil(), box->enemiesCap);
    EXPECT_EQ(box->SpawnOne(), nullptr) << "at the cap";
    eng::Destroy(first);
    Step(2);
    EXPECT_NE(box->SpawnOne(), nullptr) << "one gone, one more comes";
}

TEST_F(DevTestScenes, APathOverNoMeshIsInvalidAndMovesNothing) {
    eng::GameObject* a = eng::GameObject::Create("Start");
    eng::GameObject* b = eng::GameObject::Create("End");
    b->transform()->SetPosition(eng::Vec3(10, 0, 0));
    auto* t = eng::GameObject::Create("Paths")->AddComponent<zot::NavMeshTests>();
    t->start = a->transform();
    t->end = b->transform();
    t->move = true;
    Step(3);
    EXPECT_EQ(t->path.status, eng::NavPathStatus::Invalid);
    EXPECT_GE(CountLogged("INVALID"), 3);
    EXPECT_EQ(CountLogged("CORNER"), 0);
    test::ExpectVec3(a->transform()->position(), eng::Vec3());
}

TEST_F(DevTestScenes, SpaceRestartsTheFadeOfTheMovingPointSets) {
    eng::GameObject* go = eng::GameObject::Create("RTT2");
    auto* r = go->AddComponent<eng::MeshRenderer>();
    auto* rtt = go->AddComponent<zot::RTT2>();
    rtt->material = r;
    rtt->fadeCurve = eng::Curve({eng::Keyframe(0, 0, 0, 0), eng::Keyframe(10, 10, 0, 0)});
    Step(60);
    EXPECT_NEAR(rtt->_fadeTime, 1.0f, 0.02f);
    EXPECT_EQ(rtt->_targets.size(), 10u);
    test::HoldKey(true, SDL_SCANCODE_SPACE);
    Step(1);
    test::HoldKey(false, SDL_SCANCODE_SPACE);
    Step(1);
    EXPECT_NEAR(rtt->_fadeTime, 1.0f / 60.0f, 1e-4f);
    ASSERT_NE(r->material()->GetVectorArray("_Targets"), nullptr);
    EXPECT_EQ(r->material()->GetVectorArray("_Targets")->size(), 10u);
}

}  // namespace

namespace {

// The developer test scenes as the developer menu loads them: each runs with no error, the sandbox fills up
// to its cap and the navigation scene walks its path around the block.
TEST_F(DevTestScenes, EachTestSceneRunsAndDoesWhatItShows) {
    ASSERT_NE(zot::Main::StartDirect(), nullptr);  // as zot does for a scene started by name
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_SANDBOX"));
    Step(600);
    zot::LevelManager* level = zot::LevelManager::instance();
    ASSERT_NE(level, nullptr);
    const int evil = static_cast<int>(level->GetCommandersByFaction(zot::Character::Faction::EVIL).size());
    EXPECT_GT(evil, 3);
    EXPECT_LE(evil, 15);
    EXPECT_GT(CountLogged("hit by"), 0) << "the sandbox's enemies fight";

    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_NAVTEST"));
    Step(1);
    eng::GameObject* start = eng::World::FindByName("PathStart");
    ASSERT_NE(start, nullptr);
    const eng::Vec3 from = start->transform()->position();
    Step(120);
    auto* paths = eng::World::FindFirst<zot::NavMeshTests>();
    ASSERT_NE(paths, nullptr);
    EXPECT_NE(paths->path.status, eng::NavPathStatus::Invalid);
    EXPECT_GT((start->transform()->position() - from).Length(), 1.0f);
    EXPECT_GT(CountLogged("CORNER"), 0);

    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_RENDERTEST"));
    Step(60);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

namespace {

// The dialogue tester loads the bank of its language, plays a key that names no file without a sound and
// without a fault, and lists the banks it finds (on the error log, as the tester does).
TEST_F(DevTestScenes, TheDialogueTesterLoadsItsBankAndAMissingFileStaysSilent) {
    eng::AudioSettings settings;
    settings.output = eng::AudioOutputKind::Recording;
    ASSERT_TRUE(eng::Audio::Init(settings));
    struct Off {
        ~Off() { eng::Audio::Shutdown(); }
    } off;
    auto* tester = eng::GameObject::Create("Audio")->AddComponent<zot::TestAudioTable>();
    tester->eventName = "event:/Voice/Quab_VOX";
    tester->key = "no_such_line.ogg";
    tester->LangId = zot::TestAudioTable::DLANG::ENG;
    const auto tap = [&](SDL_Scancode k) {
        test::HoldKey(true, k);
        Step(1);
        test::HoldKey(false, k);
        Step(1);
    };
    tap(SDL_SCANCODE_1);
    EXPECT_EQ(CountLogged("BANK LOADED!"), 1);
    EXPECT_TRUE(eng::Audio::IsBankLoaded("LVL01_Village_ENG"));
    EXPECT_FALSE(eng::Audio::IsBankLoaded("LVL01_Village_ITA"));
    tap(SDL_SCANCODE_2);
    Step(10);
    EXPECT_EQ(CountLogged("Play no_such_line.ogg evt: event:/Voice/Quab_VOX"), 1);
    EXPECT_EQ(eng::Audio::PlayingVoiceCount(), 0);
    tap(SDL_SCANCODE_3);
    EXPECT_GE(CountLogged(" Ciao sono una bank e mi chiamo "), 1);
}

}  // namespace
