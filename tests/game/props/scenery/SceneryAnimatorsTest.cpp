// The scenery animators of single levels: the blinking computer, the idle poses that go into and out of
// the fists pose through their own clips, the scientist's looks, the towel dispenser's paper, the clouds
// that wrap round, the rocking ship, the dawn's tint, the fire's flicker, the balcony's pulse, the colour
// selector and the supermarket's counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/RandomPin.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/levels/setpieces/miami/LVL_MIAMI_Nuvolette.h"
#include "game/props/scenery/ColorSelector.h"
#include "game/props/scenery/LVL_ISLE_Ship.h"
#include "game/props/scenery/LVL_LAB_Scenery.h"
#include "game/props/scenery/LVL_SUPERMARKET.h"
#include "game/props/scenery/LVL_TUTORIAL_Scenery.h"
#include "game/props/scenery/LVL_WESTERN_LightsBalcony.h"
#include "tests/support/SpriteClips.h"

namespace {

// A drawer that keeps the cutscene clips it was asked to play.
class PoseDrawer : public zot::CharacterDrawer {
public:
    // Kept in call order, since the fists test judges each pose by its neighbours in the list.
    std::vector<std::string> played;
    // Records only: the base class is not called, so the clips need not exist. The view is copied
    // into a string, so the entry outlives the caller's text.
    void PlayCutsceneAnimation(std::string_view clip) override { played.emplace_back(clip); }
};

// A collection of one-pixel frames with the given names.
eng::CollectionPtr Frames(const std::vector<std::string>& names) {
    // Frames are added in the order of the names, and the tests count on that order for sprite
    // ids: id 0 is the first name, id 1 the second.
    auto c = std::make_shared<eng::SpriteCollection>("test_frames", nullptr);
    for (const std::string& n : names) {
        eng::SpriteFrame f;
        f.name = n;
        f.sourceSize = {1, 1};
        c->AddFrame(f);
    }
    return c;
}

// With no id given the sprite starts on the first name of the collection.
eng::ToolkitSprite* SpriteOn(eng::GameObject* go, const eng::CollectionPtr& c, int id = 0) {
    auto* s = go->AddComponent<eng::ToolkitSprite>();
    s->SetSprite(c, id);
    return s;
}

using Scenery = test::CharacterLevel;

TEST_F(Scenery, TheComputerBlinksAtRandomIntervalsUntilDisabled) {
    eng::GameObject* go = eng::GameObject::Create("Computer");
    auto* lights = go->AddComponent<zot::LVL_LAB_ComputerLights>();
    eng::ToolkitSprite* s = SpriteOn(go, Frames(lights->randomSprites));
    int changes = 0;
    // Taken before the first step, so the starting name does not count as a change.
    std::string last = s->CurrentSpriteName();
    test::PinNextDraw(0.1f, 1.25f, 0.2f);
    for (int f = 0; f < 10 * 60; ++f) {
        Step(1);
        // Both expressions after the if belong to it. A draw that lands on the name already shown
        // goes unnoticed here, which is why the lower bound below is loose.
        if (s->CurrentSpriteName() != last) ++changes, last = s->CurrentSpriteName();
    }
    // A change every 0.1 to 0.65 s (three quarters of them to another name) over ten seconds.
    EXPECT_GT(changes, 8);
    // At the fastest pace, 10 / 0.1 gives 100 changes.
    EXPECT_LT(changes, 101);
    // Switching off drops the pending blink, and switching on again does not schedule a new one.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(lights->IsInvoking());
}

TEST_F(Scenery, TheIdlePosesGoIntoAndOutOfTheFistsOnlyThroughTheirClips) {
    zot::Character* c = Hero();
    Step(1);
    auto* d = eng::GameObject::Create("PoseDrawer", c->transform())->AddComponent<PoseDrawer>();
    // The recording drawer goes in before the idle component is added, so the poses that component
    // asks for end up in the list.
    c->drawer = d;
    auto* idle = c->gameObject()->AddComponent<zot::LVL_LAB_GnoccaIdle>();
    Step(1);
    // The test never sets this field: the component finds the character on its own object.
    EXPECT_EQ(idle->gnocca.Get(), c);
    Step(5 * 60);
    ASSERT_FALSE(d->played.empty()) << "the first pose after five seconds";
    // Sixty more seconds, long enough for the fists sequence to turn up among the random poses.
    for (int i = 0; i < 60; ++i) Step(60);
    ASSERT_GT(d->played.size(), 10u);
    int fists = 0;
    for (std::size_t i = 0; i < d->played.size(); ++i) {
        const std::string& p = d->played[i];
        if (p == "fists") {
            ++fists;
            // The i > 0 test comes first so that a list starting with "fists" fails here instead
            // of reading before its beginning.
            EXPECT_TRUE(i > 0 && d->played[i - 1] == "fists_intro") << "pose " << i;
            // The recording may stop in the middle of a sequence, so the last entry is not asked
            // for a successor; the same holds for the intro below.
            if (i + 1 < d->played.size()) EXPECT_EQ(d->played[i + 1], "fists_outro") << "pose " << i;
        }
        if (p == "fists_intro") EXPECT_TRUE(i + 1 == d->played.size() || d->played[i + 1] == "fists");
    }
    // Without a single fists pose the checks in the loop would pass without having tested
    // anything.
    EXPECT_GT(fists, 0);
}

TEST_F(Scenery, TheScientistTakesOneOfFourLooksForHairAndHeadTogether) {
    std::vector<std::string> names;
    // The order is hair1, head1, hair2, head2 and so on, so ids 0 and 1 used below are a matching
    // pair from the start.
    for (int n = 1; n <= 4; ++n) names.insert(names.end(), {"hair" + std::to_string(n), "head" + std::to_string(n)});
    const eng::CollectionPtr frames = Frames(names);
    eng::GameObject* go = eng::GameObject::Create("Scientist");
    auto* sc = go->AddComponent<zot::LVL_LAB_Scientist>();
    sc->hairSprite = SpriteOn(eng::GameObject::Create("Hair", go->transform()), frames);
    sc->headSprite = SpriteOn(eng::GameObject::Create("Head", go->transform()), frames, 1);
    sc->hairSpriteName = "hair";
    // Despite its name this is the prefix for the head sprite; the look's number follows it.
    sc->bodySpriteName = "head";
    std::set<std::string> seen;
    for (int f = 0; f < 30 * 60; ++f) {
        Step(1);
        const std::string hair = sc->hairSprite->CurrentSpriteName();
        // Checked after every frame, so the two sprites may not change even one frame apart. For
        // "hair3", substr(4) leaves "3" and the head must be "head3".
        EXPECT_EQ("head" + hair.substr(4), sc->headSprite->CurrentSpriteName());
        seen.insert(hair);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Scenery, TheDispenserDropsAPaperThatSlidesDownAndStays) {
    eng::GameObject* go = eng::GameObject::Create("Dispenser");
    auto* towel = go->AddComponent<zot::LVL_LAB_TowelPaper>();
    towel->towel = test::AnimatorWithClips(go, {{"towel", 4}});
    eng::GameObject* paper = eng::GameObject::Create("Paper", go->transform());
    paper->transform()->SetLocalPosition({0, 1, 0});
    test::AnimatorWithClips(paper, {{zot::LVL_LAB_TowelPaper::kPaperOutro, 4}});
    // The template is inactive, so the check for an active copy below shows that spawning switches
    // the copy on.
    paper->SetActive(false);
    towel->paper = paper;
    Step(1);
    towel->SpawnPaper();
    ASSERT_TRUE(towel->paperino);
    eng::GameObject* made = towel->paperino.Get();
    // The copy's clips come from content by name; this paper's were made in code.
    made->GetComponent<eng::SpriteAnimator>()->SetLibrary(paper->GetComponent<eng::SpriteAnimator>()->library());
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(made->transform()->parent(), go->transform());
    // The copy may land up to 0.1 away from the template's place; the small extra is for rounding.
    EXPECT_LE((made->transform()->localPosition() - eng::Vec3{0, 1, 0}).Length(), 0.1f + 1e-5f);
    EXPECT_TRUE(towel->towel->isPlaying());
    // Six frames are 0.1 s, half of the wait before the slide.
    Step(6);
    EXPECT_NEAR(made->transform()->localPosition().y, 1.0f, 0.11f) << "still during the first 0.2 s";
    Step(60);
    // After 66 frames, 1.1 s in all, the paper has reached its final height exactly and plays its
    // outro.
    EXPECT_FLOAT_EQ(made->transform()->localPosition().y, -3.45f);
    EXPECT_TRUE(made->GetComponent<eng::SpriteAnimator>()->IsPlaying(zot::LVL_LAB_TowelPaper::kPaperOutro));
    // The variable made still points to the first paper, so the check below is about the old one
    // after a second has been spawned.
    towel->SpawnPaper();
    Step(1);
    EXPECT_TRUE(made->IsAlive()) << "papers are not removed";
}

TEST_F(Scenery, ACloudWrapsRoundKeepingItsLookUnlessRandomizedWhileItsReflectionTakesTheDrawnName) {
    // "plain" lies outside the nuvola_ names, so any drawn look can be told from the starting one.
    std::vector<std::string> names{"plain"};
    for (int n = 1; n <= 8; ++n) names.push_back("nuvola_00" + std::to_string(n));
    const eng::CollectionPtr frames = Frames(names);
    for (bool randomize : {false, true}) {
        eng::GameObject* go = eng::GameObject::Create("Cloud");
        // A hair inside the left edge: even the lowest speed, 0.05 a second, covers about 0.0008
        // in a frame, more than the 0.0001 left to go.
        go->transform()->SetLocalPosition({-17.9999f, 2, 0});
        eng::ToolkitSprite* own = SpriteOn(go, frames);
        auto* cloud = go->AddComponent<zot::LVL_MIAMI_Nuvolette>();
        cloud->RandomizeSprite = randomize;
        cloud->reflex = SpriteOn(eng::GameObject::Create("Reflex", go->transform()), frames);
        Step(1);
        const float speed = cloud->randomSpeed;
        EXPECT_GE(speed, 0.05f);
        EXPECT_LE(speed, 0.35f);
        // rfind with position 0 can match only at the very start, so a result of 0 means the name
        // begins with the prefix.
        EXPECT_EQ(cloud->reflex->CurrentSpriteName().rfind("nuvola_00", 0), 0u);
        EXPECT_EQ(own->CurrentSpriteName() == "plain", !randomize);
        Step(10);
        // At the top speed of 0.35 eleven frames cover about 0.064, so the cloud is still within
        // 0.1 of the right edge.
        EXPECT_NEAR(go->transform()->localPosition().x, 18.0f, 0.1f) << "wrapped to the right";
        if (!randomize) {
            EXPECT_FLOAT_EQ(cloud->randomSpeed, speed);
            EXPECT_EQ(own->CurrentSpriteName(), "plain");
        }
        // Removed so that the second pass does not run beside the first pass's cloud.
        eng::Destroy(go);
    }
}

TEST_F(Scenery, TheShipRocksAndHeavesAboutItsPlace) {
    eng::GameObject* go = eng::GameObject::Create("Ship");
    // Set before the component is added, so that this is the place the ship moves about.
    go->transform()->SetPosition({5, 0, 20});
    go->AddComponent<zot::LVL_ISLE_Ship>();
    for (int f = 0; f < 5 * 60; ++f) {
        Step(1);
        const float t = float(eng::Time::Now());
        const eng::Vec3 p = go->transform()->position();
        // One offset serves all three axes, so the ship moves along a diagonal, at most 0.1 either
        // way on each axis.
        const float d = -0.1f * std::sin(t + 2.0f);
        test::ExpectVec3(p, eng::Vec3{5, 0, 20} + eng::Vec3{d, d, d}, 1e-3f);
        // The roll is in degrees, at most 0.12 either way. DeltaAngle compares round the circle,
        // so 359.88 and -0.12 count as equal.
        EXPECT_NEAR(eng::Mathf::DeltaAngle(go->transform()->eulerAngles().z, std::cos(t) * 0.12f), 0.0f, 1e-3f);
    }
}

TEST_F(Scenery, TheDawnTintHoldsToOnePointTwoAndReachesTheEndColourByAboutOnePointFiveThree) {
    eng::GameObject* go = eng::GameObject::Create("Dawn");
    auto* dawn = go->AddComponent<zot::LVL_TUTORIAL_Dawn>();
    dawn->_fadeStartColor = {0, 0, 0.2f, 1};
    dawn->_fadeEndColor = {1, 0.8f, 0.6f, 1};
    eng::GameObject* bg = eng::GameObject::Create("Hills");
    const eng::CollectionPtr frames = Frames({"hill"});
    eng::ToolkitSprite* hill = SpriteOn(eng::GameObject::Create("Hill", bg->transform()), frames);
    eng::ToolkitSprite* kept = SpriteOn(eng::GameObject::Create("Moon_NOFADE", bg->transform()), frames);
    eng::GameObject* off = eng::GameObject::Create("Hidden", bg->transform());
    SpriteOn(off, frames);
    off->SetActive(false);
    // The children, and the hidden one's inactive state, are in place before the first step, by
    // which the sprites have been gathered.
    dawn->fadeBG.emplace_back(bg->transform());
    Step(1);
    // The two are the hill and the moon: a NOFADE sprite is gathered like the others and only left
    // out of the tinting.
    EXPECT_EQ(dawn->_fadeBGstk2D.size(), 2u) << "active objects only";
    // b is the share of the way to the end colour, (dawn - 1.2) * 3 held between 0 and 1: 1.3
    // gives 0.3, 1.4 gives 0.6, and 1.5334 just passes 1.
    const struct {
        float dawn;
        float b;
    } cases[] = {{0, 0}, {1.2f, 0}, {1.3f, 0.3f}, {1.4f, 0.6f}, {1.5334f, 1}, {3, 1}};
    for (const auto& c : cases) {
        dawn->dawnValue = c.dawn;
        Step(1);
        // Red runs from 0 to 1, so it equals the share itself; blue runs from 0.2 to 0.6, so a
        // share of 0.3 gives 0.32.
        EXPECT_NEAR(hill->color().r, c.b, 1e-3f) << c.dawn;
        EXPECT_NEAR(hill->color().b, 0.2f + 0.4f * c.b, 1e-3f) << c.dawn;
        EXPECT_FLOAT_EQ(kept->color().r, 1.0f) << "NOFADE keeps its colour";
    }
}

TEST_F(Scenery, TheFireFlickersUnderItsCurve) {
    eng::GameObject* go = eng::GameObject::Create("Fire");
    auto* fire = go->AddComponent<zot::LVL_TUTORIAL_Fire>();
    const eng::CollectionPtr frames = Frames({"glow"});
    fire->lightColor = SpriteOn(eng::GameObject::Create("Light"), frames);
    fire->shadowColor = SpriteOn(eng::GameObject::Create("Shadow"), frames);
    // A curve that stays at 1 throughout the test, so the alpha bounds below are those of the
    // flicker alone.
    fire->lightCurve = eng::Curve::Linear(0, 1, 1000, 1);
    for (int f = 0; f < 120; ++f) {
        Step(1);
        EXPECT_GE(fire->lightColor->color().a, 0.8f);
        EXPECT_LE(fire->lightColor->color().a, 1.0f);
        EXPECT_GE(fire->shadowColor->color().a, 0.2f);
        EXPECT_LE(fire->shadowColor->color().a, 0.4f);
    }
}

TEST_F(Scenery, TheBalconyLightPulsesBetweenItsAlphasWithAPeriodOfTwoPi) {
    eng::GameObject* go = eng::GameObject::Create("Lamp");
    eng::ToolkitSprite* s = SpriteOn(go, Frames({"lamp"}));
    go->AddComponent<zot::LVL_WESTERN_LightsBalcony>();
    // Each starts at the opposite end of the alpha range, so the first sample replaces both.
    float lo = 1, hi = 0;
    std::vector<float> firstPeriod;
    // 2 pi seconds at 60 frames a second are 376.99 frames, rounded to 377; the error is about a
    // hundredth of a frame, well within the tolerance.
    const int period = int(std::round(2 * std::numbers::pi * 60));
    // The first period is recorded and the second compared with it frame by frame: frame 377 with
    // entry 0, and so on.
    for (int f = 0; f < 2 * period; ++f) {
        Step(1);
        lo = std::min(lo, s->color().a), hi = std::max(hi, s->color().a);
        if (f < period) firstPeriod.push_back(s->color().a);
        else EXPECT_NEAR(s->color().a, firstPeriod[std::size_t(f - period)], 2e-3f);
    }
    EXPECT_NEAR(lo, 0.5f, 1e-3f);
    EXPECT_NEAR(hi, 0.8f, 1e-3f);
}

TEST_F(Scenery, TheColourSelectorSetsItsPropertyAndTheSupermarketCountsItsFistKnockOuts) {
    eng::GameObject* go = eng::GameObject::Create("Tinted");
    auto* r = go->AddComponent<eng::MeshRenderer>();
    // The renderer needs a material of its own here, as the selector's colour is read back from it
    // after one step.
    r->SetMaterial(std::make_shared<eng::Material>());
    auto* sel = go->AddComponent<zot::ColorSelector>();
    sel->color = {0.2f, 0.4f, 0.6f, 1};
    sel->shaderParamName = "_RimColor";
    Step(1);
    EXPECT_FLOAT_EQ(r->material()->GetColor("_RimColor").g, 0.4f);

    auto* m = eng::GameObject::Create("Market")->AddComponent<zot::LVL_SUPERMARKET>();
    // No step has run since the component was added: the instance is set as soon as it is created.
    EXPECT_EQ(zot::LVL_SUPERMARKET::instance.Get(), m);
    m->ProcessAchievement();
    m->ProcessAchievement();
    EXPECT_EQ(m->nEnemiesDeadByInvisibleFist, 2);
}

}  // namespace
