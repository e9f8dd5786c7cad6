// Group escapes along waypoint paths and background characters that idle out of step.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/props/CharacterEscaper.h"
#include "game/props/Environment_NPC.h"

namespace {

using zot::Character;
using zot::CharacterAnimation;

class Escape : public test::CharacterLevel {
protected:
    Character* Enemy(const eng::Vec3& at) { return Spawn("Characters/DRAWER_ENEMY", at); }

    zot::PathEscape* Path(const std::vector<eng::Vec3>& points) {
        eng::GameObject* go = eng::GameObject::Create("Path");
        auto* path = go->AddComponent<zot::PathEscape>();
        for (const eng::Vec3& p : points) {
            eng::GameObject* wp = eng::GameObject::Create("WayPoint", go->transform());
            wp->transform()->SetPosition(p);
            path->wayPoints.emplace_back(wp->transform());
        }
        return path;
    }

    zot::CharacterEscaper* Escaper() {
        return eng::GameObject::Create("Escaper")->AddComponent<zot::CharacterEscaper>();
    }

    static std::string Clip(Character* c) {
        auto* d = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(c->drawer.Get());
        eng::SpriteAnimator* a = d ? d->mainAnimator() : nullptr;
        return a && a->currentClip() ? a->currentClip()->name : std::string();
    }
};

// Starts come 0.4 s apart; a pause holds the sequence, so the later starts move back by its length.
TEST_F(Escape, StartsFollowTheIntervalAndAPauseDelaysTheLaterOnes) {
    struct Case {
        const char* name;
        float pauseAt;  // < 0: no pause
        float resumeAt;
        float expected[3];
    };
    const Case cases[] = {
        {"unpaused", -1.0f, 0.0f, {0.0f, 0.4f, 0.8f}},
        {"paused 0.5..1.5", 0.5f, 1.5f, {0.0f, 0.4f, 1.55f}},  // the frame after the resume
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(level.Load());
        std::vector<Character*> chars = {Enemy({100, 0, 0}), Enemy({100, 0, 5}), Enemy({100, 0, 10})};
        Step(2);
        auto* path = Path({{0, 0, 0}, {40, 0, 0}});  // 4 s: everyone still runs at the end
        auto* esc = Escaper();
        for (Character* c : chars) esc->enemies.push_back({c, false, path});
        esc->Escape();
        std::map<Character*, float> started;
        const float dt = 0.05f;
        for (int f = 0; f <= 50; ++f) {
            const float t = f * dt;
            for (Character* c : chars)
                if (!started.count(c) && c->GetPosition().x < 50.0f) started[c] = t;
            if (k.pauseAt >= 0 && std::fabs(t - k.pauseAt) < 1e-3f) level.game->Pause();
            if (k.pauseAt >= 0 && std::fabs(t - k.resumeAt) < 1e-3f) level.game->Resume();
            Step(1, dt);
        }
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(started.count(chars[i])) << i;
            EXPECT_NEAR(started[chars[i]], k.expected[i], dt + 1e-3f) << i;
        }
        EXPECT_EQ(Clip(chars[0]), "enemy_run");
    }
}

// Legs last distance / speed, each ends within a unit of its waypoint on the ground plane, the facing
// follows the leg, and the end of the path leaves the character idle (or switched off when asked).
TEST_F(Escape, RunsLegsAtSpeedTurnsWithThePathAndEndsIdle) {
    Character* runner = Enemy({50, 0, 0});
    Character* leaver = Enemy({50, 0, 3});
    Step(2);
    auto* path = Path({{0, 0, 0}, {10, 0, 0}, {0, 2, 0}});
    auto* esc = Escaper();
    esc->timeBetweenStarts = 0.0f;
    esc->enemies.push_back({runner, false, path});
    esc->enemies.push_back({leaver, true, path});
    esc->Escape();
    EXPECT_EQ(runner->GetPosition(), (eng::Vec3{0, 0, 0})) << "placed at the first waypoint at once";
    EXPECT_EQ(runner->direction().x, 1.0f);
    EXPECT_EQ(Clip(runner), "enemy_run");

    // First leg: distance / 10 seconds, so after 0.8 s the runner is 8 units along the leg whatever the
    // random end spot (within one unit of the waypoint) is.
    Step(8, 0.1f);
    EXPECT_NEAR(runner->GetPosition().x, 8.0f, 0.15f);
    EXPECT_FLOAT_EQ(runner->GetPosition().y, 0.0f);
    Step(4, 0.1f);
    EXPECT_EQ(runner->direction().x, -1.0f) << "the second leg goes back left";
    EXPECT_EQ(Clip(runner), "enemy_run");
    Step(15, 0.1f);
    const eng::Vec3 end = runner->GetPosition();
    EXPECT_NEAR(end.y, 2.0f, 1e-4f) << "the target keeps the waypoint's height";
    EXPECT_LE(std::hypot(end.x, end.z), 1.0f + 1e-4f);
    EXPECT_EQ(Clip(runner), "enemy_idle");
    EXPECT_TRUE(runner->gameObject()->activeSelf());
    EXPECT_FALSE(leaver->gameObject()->activeSelf());
}

// The escape lives on the game controller: switching the escaper off, or destroying it, does not stop it.
TEST_F(Escape, GoesOnWhenTheEscaperIsGoneAndAOneWaypointPathOnlyPlaces) {
    Character* a = Enemy({50, 0, 0});
    Character* b = Enemy({50, 0, 4});
    Step(2);
    auto* esc = Escaper();
    esc->wayPoints.emplace_back(Path({{3, 0, 0}}));
    esc->enemies.push_back({a, false, nullptr});
    esc->enemies.push_back({b, false, nullptr});
    esc->Escape();
    EXPECT_EQ(a->GetPosition(), (eng::Vec3{3, 0, 0}));
    EXPECT_EQ(Clip(a), "enemy_idle") << "a single waypoint places and stops at once";
    eng::World::Destroy(esc->gameObject());
    Step(10, 0.1f);
    EXPECT_EQ(b->GetPosition(), (eng::Vec3{3, 0, 0}));
    EXPECT_TRUE(errors.empty());
}

// ---- background characters ----

class Background : public Escape {
protected:
    // An enemy whose sprites carry exactly the given idle clips (4 frames each at 8 fps).
    Character* Npc(const std::vector<std::string>& clips, zot::Environment_NPC::IDLE_TYPE type) {
        Character* c = Enemy({0, 0, 0});
        std::string json = R"({"name": "npc_test", "clips": [)";
        for (std::size_t i = 0; i < clips.size(); ++i) {
            if (i) json += ",";
            json += R"({"name": ")" + clips[i] + R"(", "fps": 8, "wrap": "Loop", "frames": [)";
            for (int f = 0; f < 4; ++f)
                json += std::string(f ? "," : "") + R"({"collection": "enemy_base", "sprite": "enemy_idle_0)" +
                        std::to_string(f) + R"("})";
            json += "]}";
        }
        json += "]}";
        auto lib = eng::AnimationLibrary::FromJson(json, "npc_test");
        for (eng::SpriteAnimator* a : c->gameObject()->GetComponentsInChildren<eng::SpriteAnimator>())
            a->SetLibrary(lib);
        auto* npc = c->gameObject()->AddComponent<zot::Environment_NPC>();
        npc->idle = type;
        return c;
    }
};

TEST_F(Background, IdleTypePicksTheClipTheDrawerHasAndStartsOnAWholeFrame) {
    using T = zot::Environment_NPC::IDLE_TYPE;
    struct Case {
        T type;
        std::vector<std::string> clips;
        const char* expected;
    };
    const Case cases[] = {
        {T::IDLE, {"idle", "idleBack", "idle_pause"}, "idle"},
        {T::IDLE_VARIANT, {"idle", "idleBack", "idle_pause"}, "idleBack"},
        {T::IDLE_VARIANT, {"idle", "idle_pause"}, "idle_pause"},
        {T::IDLE_VARIANT, {"idle"}, "idle"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.expected);
        Character* c = Npc(k.clips, k.type);
        Step(2);
        EXPECT_EQ(c->drawer->GetAnimationClipName(CharacterAnimation::CUSTOM, ""), k.expected);
        EXPECT_EQ(Clip(c), k.expected);
        auto* d = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(c->drawer.Get());
        ASSERT_NE(d, nullptr);
        const int frame = d->mainAnimator()->currentFrame();
        EXPECT_GE(frame, 0);
        EXPECT_LT(frame, 4);
        eng::World::Destroy(c->gameObject());
    }
}

TEST_F(Background, RandomIdleSplitsByTheDrawsAndCrowdsStartOutOfStep) {
    using T = zot::Environment_NPC::IDLE_TYPE;
    Character* withBack = Npc({"idle", "idleBack", "idle_pause"}, T::RANDOM);
    Character* withPause = Npc({"idle", "idle_pause"}, T::RANDOM);
    Step(2);
    auto* npcBack = withBack->gameObject()->GetComponent<zot::Environment_NPC>();
    auto* npcPause = withPause->gameObject()->GetComponent<zot::Environment_NPC>();
    std::map<std::string, int> back, pause;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        ++back[npcBack->ChooseIdleClip()];
        ++pause[npcPause->ChooseIdleClip()];
    }
    // Half the draws go to idleBack when it exists; otherwise a quarter go to idle_pause.
    EXPECT_NEAR(back["idleBack"] / double(n), 0.5, 0.04);
    EXPECT_EQ(back["idle_pause"], 0);
    EXPECT_NEAR(pause["idle_pause"] / double(n), 0.25, 0.04);
    EXPECT_NEAR(pause["idle"] / double(n), 0.75, 0.04);

    // A crowd of the same character does not start on one frame.
    std::vector<Character*> crowd;
    for (int i = 0; i < 8; ++i) crowd.push_back(Npc({"idle"}, T::IDLE));
    Step(2);
    std::map<int, int> frames;
    for (Character* c : crowd)
        ++frames[dynamic_cast<zot::CharacterDrawer_DEFAULT*>(c->drawer.Get())->mainAnimator()->currentFrame()];
    EXPECT_GT(frames.size(), 1u);
}

}  // namespace

namespace {

// Level content names these classes, their fields and enum values; the scene checker finds no problem.
TEST_F(Escape, ContentNamesTheClassesAndFields) {
    const auto doc = eng::Json::parse(R"({"objects": [
      {"name": "Path", "components": [{"class": "PathEscape", "fields": {
         "wayPoints": ["/Path/A", "/Path/B"], "minTime": 1, "maxTime": 2}}],
       "children": [{"name": "A"}, {"name": "B"}]},
      {"name": "Bystander", "components": [{"class": "Environment_NPC", "fields": {
         "state": "IDLE", "idle": "IDLE_VARIANT", "runDuringFights": true}}]},
      {"name": "Escaper", "components": [{"class": "CharacterEscaper", "fields": {
         "speed": 12, "timeBetweenStarts": 0.2, "wayPoints": ["/Path"],
         "enemies": [{"DeactivateOnFinish": true, "pathEscape": "/Path"}]}}]}
    ]})");
    EXPECT_EQ(eng::SceneLoader::Check(doc, "escape-test", false), 0);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
