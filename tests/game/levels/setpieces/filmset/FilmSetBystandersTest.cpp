// The barman, the director and the passers-by of the film set: the barman's glasses and his watching,
// flinching and sliding in a fight; the director's poses, standing up and sitting down, and his
// megaphone; which way a passer-by runs and when.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/levels/setpieces/filmset/BarmanAI.h"
#include "game/levels/setpieces/filmset/DirectorAI.h"
#include "game/levels/setpieces/filmset/NPC_AI.h"
#include "tests/game/HeroesLevel.h"
#include "tests/game/RandomPin.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::BarmanAI;
using zot::DirectorAI;
using zot::NPC_AI;

// Puts the barman, the director and the passer-by through fights and poses and checks what they
// show at chosen moments. The barman and the director are built on inactive objects, given clips
// and parts, then activated and stepped at sixty frames a second. The name of the playing clip,
// read by Clip, tells their state; it is empty for a missing animator or one that has played
// nothing. The passer-by needs no scene, since its two decisions are static functions.
std::string Clip(const eng::SpriteAnimator* a) { return a && a->currentClip() ? a->currentClip()->name : ""; }

class FilmSetBystanders : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
    }
    // Rounds to the nearest frame, so a product that comes out a hair under a whole number loses
    // no step.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    BarmanAI* MakeBarman() {
        eng::GameObject* go = eng::GameObject::Create("Barman");
        // Stays inactive until the clips, spots and hands are filled in, so the barman's first
        // frame finds everything set.
        go->SetActive(false);
        go->transform()->SetPosition({0, 0, 5});
        std::vector<test::ClipSpec> clips{{"idle", 4, eng::ClipWrapMode::Loop},
                                          {"idleGlasses", 4, eng::ClipWrapMode::Loop},
                                          {"idleFront", 4, eng::ClipWrapMode::Loop},
                                          {"idleLeft", 4, eng::ClipWrapMode::Loop},
                                          {"idleRight", 4, eng::ClipWrapMode::Loop},
                                          {"takeTrop", 5},  // half a second at 10 a second
                                          {"scared", 5},
                                          {"move", 5}};
        test::AnimatorWithClips(go, clips);
        auto* b = go->AddComponent<BarmanAI>();
        for (float x : {-3.0f, 0.0f, 3.0f, 0.0f}) {
            eng::Transform* spot = eng::GameObject::Create("Spot")->transform();
            spot->SetPosition({x, 0, 5});
            b->positions.emplace_back(spot);
        }
        b->manine = eng::GameObject::Create("Hands", go->transform());
        go->SetActive(true);
        Step(1);
        return b;
    }
};

TEST_F(FilmSetBystanders, TheBarmanPutsHisGlassesOnAndTakesThemOffAgain) {
    BarmanAI* b = MakeBarman();
    // Equal ends take the chance out of the pauses. MakeBarman has already run one frame, so the
    // pauses in use are set as well, not just the ranges.
    b->minMaxTimeIdle = {5, 5};
    b->minMaxTimeGlasses = {2, 2};
    b->_timeoutNormalPause = 5.0f;
    b->_timeoutNormalPauseGlasses = 2.0f;
    EXPECT_TRUE(b->GetComponent<eng::BoxCollider>()->isTrigger()) << "a trigger added to notice heroes";
    EXPECT_FALSE(b->manine->activeSelf());
    struct Case {
        float at;
        const char* clip;
    };
    // The first clip runs from about 5.1 to 5.6 s. The second is already playing at 7.3 s, which
    // is earlier than 5.6 + 2 = 7.6, so the 2 s with glasses must begin counting before the first
    // clip ends.
    float now = 0.0f;
    // 5 s idle, 0.1 s, "takeTrop" (0.5 s) then glasses on; 2 s later "takeTrop" again, then glasses off.
    for (const Case c : {Case{4.9f, ""}, Case{5.3f, "takeTrop"}, Case{5.8f, "idleGlasses"}, Case{7.3f, "takeTrop"},
                         Case{7.8f, "idle"}}) {
        Seconds(c.at - now);
        now = c.at;
        EXPECT_EQ(Clip(b->animator.Get()), c.clip) << c.at;
    }
    EXPECT_FALSE(b->_glasses);
    EXPECT_TRUE(b->_pickTrop) << "ready to put them on again";
}

TEST_F(FilmSetBystanders, InAFightTheBarmanTakesHisPostWatchesFlinchesAndSlidesAway) {
    BarmanAI* b = MakeBarman();
    b->SwitchToFightMode(true);
    EXPECT_TRUE(b->_moving);
    Seconds(4.2f);
    EXPECT_FALSE(b->_moving) << "at his post after two walks of 2 s";
    EXPECT_TRUE(b->manine->activeSelf());
    EXPECT_NEAR(b->transform()->position().x, -3.0f, 1e-3f);

    struct Look {
        float heroZ;
        const char* clip;
    };
    // The barman stands 5 deep; the heavy hero is the nearer one, out of his trigger's reach.
    orvanel->transform()->SetPosition({40, 0, 0});
    // Against his own depth of 5 the hero is at +0.5, -1.2 and +1.2, so the edge of the front view
    // lies between 0.5 and 1.2. Quab is 5 away along x, orvanel 43.
    for (const Look l : {Look{5.5f, "idleFront"}, Look{3.8f, "idleRight"}, Look{6.2f, "idleLeft"}}) {
        quab->transform()->SetPosition({-8, 0, l.heroZ});
        Step(1);
        EXPECT_EQ(Clip(b->animator.Get()), l.clip) << l.heroZ;
    }

    // A hit draws 1, 2 or 3, and 1 is the calm answer. Without the pin this check would pass or
    // fail by luck.
    test::PinNextInt(1, 4, 2);
    b->OnAttack(nullptr, orvanel);
    EXPECT_EQ(Clip(b->animator.Get()), "scared");
    Seconds(0.6f);
    EXPECT_FALSE(b->_moving) << "the flinch ends with its clip";
    test::PinNextInt(1, 4, 1);
    b->OnAttack(nullptr, orvanel);
    EXPECT_FALSE(b->_moving) << "one chance in three he takes it calmly";
    b->SwitchToFightMode(false);
    test::PinNextInt(1, 4, 2);
    b->OnAttack(nullptr, orvanel);
    EXPECT_FALSE(b->_moving) << "out of fight mode hits leave him be";
    // Set as a plain field because SwitchToFightMode(true) sends him walking, as seen above, and
    // the slides need him at rest at his post.
    b->FightMode = true;

    // A hero who stays in his trigger: a slide every 2 s through the spots 0, 1, 2, 0.
    eng::Collider* body = quab->GetComponent<eng::Collider>();
    ASSERT_NE(body, nullptr);
    // The first slide leads to spot 0, where he already stands: _currentPos names the spot the
    // next slide goes to, hence 1 after these four.
    for (const float x : {-3.0f, 0.0f, 3.0f, -3.0f}) {
        b->OnTriggerStay(body);
        b->OnTriggerStay(body);  // the same stay again while sliding: nothing more
        Seconds(2.05f);
        EXPECT_NEAR(b->transform()->position().x, x, 1e-3f);
    }
    EXPECT_EQ(b->_currentPos, 1);
    b->OnTriggerStay(eng::GameObject::Create("Crate")->AddComponent<eng::BoxCollider>());
    EXPECT_FALSE(b->_sliding) << "only heroes crowd him";
}

TEST_F(FilmSetBystanders, TheDirectorChangesPosesStandsUpSitsDownAndHandlesHisMegaphone) {
    auto lib = std::make_shared<eng::AnimationLibrary>("director");
    const auto add = [&](const char* name, int frames, eng::ClipWrapMode wrap, const char* event = nullptr) {
        eng::SpriteClip c;
        c.name = name;
        c.fps = 10;
        c.wrapMode = wrap;
        c.frames.resize(std::size_t(frames));
        if (event) {
            c.frames[1].fires = true;
            c.frames[1].eventText = event;
        }
        lib->AddClip(std::move(c));
    };
    add("talk", 4, eng::ClipWrapMode::Loop);
    add("shout", 5, eng::ClipWrapMode::Once, "hideMegafono");
    add("wave", 4, eng::ClipWrapMode::Loop, "showMegafono");
    add("standup", 5, eng::ClipWrapMode::Once);
    add("sitdown", 5, eng::ClipWrapMode::Once);
    add("idle", 4, eng::ClipWrapMode::Loop);
    eng::GameObject* go = eng::GameObject::Create("Director");
    go->SetActive(false);
    auto* anim = go->AddComponent<eng::SpriteAnimator>();
    anim->SetLibrary(lib);
    auto* d = go->AddComponent<DirectorAI>();
    d->animator = anim;
    d->animations = {"talk", "shout", "wave"};
    d->standUpOffset = {0, 0.5f, 0};
    d->megafono = eng::GameObject::Create("Megaphone", go->transform());
    go->SetActive(true);
    Step(1);
    struct Case {
        float at;
        const char* clip;
        bool megaphone;
    };
    // Talk is held until 3.0 s. Shout then hides the megaphone on its second frame, at 3.1, and
    // ends at 3.5. Wave shows it again at about 3.6 and is held until 6.5, when the list starts
    // over.
    float now = 0.0f;
    // A looping pose holds 3 s; a pose that plays once chains into the next at its end (0.5 s).
    for (const Case c : {Case{2.9f, "talk", true}, Case{3.2f, "shout", false}, Case{3.6f, "wave", true},
                         Case{6.3f, "wave", true}, Case{6.8f, "talk", true}}) {
        Seconds(c.at - now);
        now = c.at;
        EXPECT_EQ(Clip(anim), c.clip) << c.at;
        EXPECT_EQ(d->megafono->activeSelf(), c.megaphone) << c.at;
    }
    d->StopAI();
    EXPECT_EQ(Clip(anim), "standup");
    Seconds(0.6f);
    EXPECT_EQ(Clip(anim), "idle");
    EXPECT_NEAR(go->transform()->position().y, 0.5f, 1e-4f);
    // Longer than the 3 s a looping pose is held, so a pose timer still running would have changed
    // the clip.
    Seconds(4.0f);
    EXPECT_EQ(Clip(anim), "idle") << "standing, he holds no poses";
    d->StartAI();
    // The offset is taken back at the call itself, before the sitdown clip has played.
    EXPECT_NEAR(go->transform()->position().y, 0.0f, 1e-4f);
    Seconds(0.6f);
    EXPECT_EQ(Clip(anim), "talk");
    EXPECT_FALSE(d->_stop);
}

TEST(FilmSetPasserBy, RunsFromTheNearPartOfTheScreenAwayFromItsMiddle) {
    using D = NPC_AI::Direction;
    struct Case {
        bool fight;
        float sx;
        D forced;
        bool escapes;
        float sign;
    };
    // At -20 and 650 nobody runs, at 100, 300 and 450 they do. The sign turns from +1 to -1
    // between 300 and 450; RIGHT forces +1 and LEFT forces -1. A forced side replaces the sign and
    // leaves the decision to run alone: 100 gives +1 by itself and -1 with LEFT.
    for (const Case c :
         {Case{true, 650, D::NONE, false, -1}, Case{true, 100, D::NONE, true, 1}, Case{true, 450, D::NONE, true, -1},
          Case{true, 300, D::NONE, true, 1}, Case{true, -20, D::NONE, false, 1}, Case{false, 100, D::NONE, false, 1},
          Case{true, 100, D::LEFT, true, -1}, Case{true, 450, D::RIGHT, true, 1}}) {
        EXPECT_EQ(NPC_AI::ShouldEscape(c.fight, c.sx), c.escapes) << c.sx;
        EXPECT_EQ(NPC_AI::EscapeSign(c.forced, c.sx), c.sign) << c.sx;
    }
}

}  // namespace
