// The enemy drawer's random look (face types by weight, optional layers with their exclusions) and its
// white border flash.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/HeroesLevel.h"
#include "game/characters/Character.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"

namespace {

using zot::CharacterDrawer_ENEMYBASE;

// Fixture with one spawned ENEMY_BASE and its drawer cast to the enemy type. One frame runs before
// a test touches the drawer, so the tests start from an enemy that has already been stepped.
class EnemyDrawer : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        enemy = Spawn("Characters/ENEMY_BASE", {-6, 0, 0});
        ASSERT_NE(enemy, nullptr);
        drawer = dynamic_cast<CharacterDrawer_ENEMYBASE*>(enemy->drawer.Get());
        ASSERT_NE(drawer, nullptr);
        Step(1);
    }
    // Builds an inactive child of the drawer with its own sprite and animator, so an active layer
    // after a draw means the draw turned it on. The returned SpriteLayer points at that object,
    // and copies of it share the same active flag.
    zot::SpriteLayer Layer(const char* name, float probability) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetParent(drawer->transform(), false);
        go->AddComponent<eng::ToolkitSprite>();
        go->AddComponent<eng::SpriteAnimator>();
        go->SetActive(false);
        zot::SpriteLayer l;
        l.sprite = go;
        l.probability = probability;
        return l;
    }
    static zot::PhotoType Type(const char* name, int weight, bool toggle = true) {
        zot::PhotoType t;
        t.name = name;
        t.probability = weight;
        t.toggle = toggle;
        return t;
    }
    // Reads the first renderer's material; the transparent default makes a border colour that was
    // never set count as no flash.
    float BorderAlpha() { return drawer->renderers()[0]->material()->GetColor("_BorderBlinkColor", {0, 0, 0, 0}).a; }

    zot::Character* enemy = nullptr;
    CharacterDrawer_ENEMYBASE* drawer = nullptr;
};

TEST_F(EnemyDrawer, FaceTypesAreDrawnByWeightAndDisabledOnesNever) {
    // Weights 3 and 1 share the draws, so 4000 draws should give about 3000 and 1000. "none" is
    // ruled out by its weight of 0, "off" by its toggle although its weight is the highest.
    drawer->phototypes = {Type("three", 3), Type("one", 1), Type("none", 0), Type("off", 5, false)};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) {
        drawer->ChoosePhototype();
        ++drawn[drawer->phototype()->name];
    }
    EXPECT_EQ(drawn.count("none") + drawn.count("off"), 0u);
    // Chance moves the ratio a little around 3: the band from 2.6 to 3.4 lets "one" come up
    // between about 909 and 1111 times out of 4000.
    const double ratio = static_cast<double>(drawn["three"]) / drawn["one"];
    EXPECT_GT(ratio, 2.6);
    EXPECT_LT(ratio, 3.4);
}

TEST_F(EnemyDrawer, LayersFollowTheirChanceAndTheirExclusions) {
    zot::PhotoType t = Type("bearded", 1);
    t.hair = {{0.2f, 0.1f, 0.0f, 1.0f}};
    zot::SpriteLayer never = Layer("Never", 0.0f);
    zot::SpriteLayer a = Layer("HairA", 1.0f), b = Layer("HairB", 1.0f);
    // Each hair layer names the other, so the exclusion holds whichever of the two the shuffle
    // puts first.
    a.incompatibilities = {b.sprite};
    b.incompatibilities = {a.sprite};
    for (int round = 0; round < 8; ++round) {
        // The list is built afresh each round with "Never" last, since the draw reorders the
        // drawer's own copy; the check on index 2 below relies on that starting order.
        t.hairLayers = {a, b, never};
        drawer->phototypes = {t};
        drawer->ChoosePhototype();
        const auto& layers = drawer->phototypes[0].hairLayers;
        EXPECT_NE(layers[2].sprite.Get(), never.sprite.Get()) << "a list never keeps its last entry in place";
        EXPECT_FALSE(never.sprite->activeSelf());
        EXPECT_NE(a.sprite->activeSelf(), b.sprite->activeSelf()) << "exactly one of two exclusive layers";
        // Finds the first hair layer in shuffled order and skips "Never", whose chance of 0 keeps
        // it off even when it comes first.
        eng::GameObject* first = nullptr;
        for (const auto& l : layers)
            if (l.sprite.Get() != never.sprite.Get()) {
                first = l.sprite.Get();
                break;
            }
        EXPECT_TRUE(first->activeSelf()) << "the one the shuffle put first";
        auto* r = first->GetComponent<eng::Renderer>();
        EXPECT_FLOAT_EQ(r->material()->GetColor("_Color").r, 0.2f) << "hair layers take the hair colour";
        // Back to the authored state for the next draw.
        for (zot::SpriteLayer* l : {&a, &b}) drawer->RemoveLayer(*l);
    }
}

TEST_F(EnemyDrawer, TheWhiteBorderFlashesCountTimesAndARestartCutsTheFirst) {
    // Three flashes of 0.25 s at 60 frames a second are 3 x 15 = 45 white frames. The 90 sampled
    // frames leave room for the dark gaps between them.
    drawer->WhiteFX(0.25f, 3);
    // Sample the border every frame for a second and a half: white spans and their lengths.
    int flashes = 0, whiteFrames = 0, firstWhite = -1;
    bool wasWhite = false;
    for (int f = 0; f < 90; ++f) {
        Step(1);
        const bool white = BorderAlpha() > 0.5f;
        if (white && firstWhite < 0) firstWhite = f;
        // A flash is counted on the change from dark to white, so one that spans 15 frames still
        // counts once.
        if (white && !wasWhite) ++flashes;
        whiteFrames += white ? 1 : 0;
        wasWhite = white;
    }
    EXPECT_EQ(flashes, 3);
    EXPECT_NEAR(whiteFrames, 45, 4) << "three times a quarter of a second";
    EXPECT_NEAR(firstWhite, 3, 1) << "after the first short wait";

    // Uncut, this one-second flash would stay white for about 60 frames. The new one starts after
    // 10 and is over some 18 frames later, so a dark border at frame 40 shows that the first no
    // longer runs.
    drawer->WhiteFX(1.0f, 1);
    Step(10);
    ASSERT_GT(BorderAlpha(), 0.5f);
    drawer->WhiteFX(0.25f, 1);
    Step(30);
    EXPECT_LT(BorderAlpha(), 0.5f) << "the long flash was cut by the new one";
}

TEST_F(EnemyDrawer, ABlinkOfSpeedZeroClearsTheColour) {
    // The first blink puts a visible colour and a speed of 2 into the material, so the zero sum
    // further down can only come from the second call.
    drawer->BorderBlink({1, 0, 0, 1}, 2.0f);
    EXPECT_FLOAT_EQ(drawer->renderers()[0]->material()->GetFloat("_BorderBlink"), 2.0f);
    drawer->BorderBlink({1, 0, 0, 1}, 0.0f);
    const eng::Color c = drawer->renderers()[0]->material()->GetColor("_BorderBlinkColor");
    EXPECT_EQ(c.r + c.g + c.b + c.a, 0.0f);
}

}  // namespace
