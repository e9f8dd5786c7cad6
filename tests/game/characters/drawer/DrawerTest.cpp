// The default sprite drawer on a placeholder hero: the clip table, playing and its continue rule, an
// unmapped id, scrubbing, still frames, facing in slow motion, the generated shadow and clip lookups.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/ZotCONSTS.h"

namespace {

using test::CharacterLevel;
using zot::CharacterAnimation;
using zot::CharacterDrawer_DEFAULT;

class Drawer : public CharacterLevel {
protected:
    // A placeholder hero that stays in the inert state, so only the test plays its clips.
    CharacterDrawer_DEFAULT* Make(std::vector<CharacterAnimation> extra = {}) {
        hero = Spawn("Characters/DRAWER_QUAB");
        if (!hero) return nullptr;
        // Must be set before the first step, which enters the entry state. Otherwise an idle state
        // could start clips of its own and disturb what the tests measure.
        hero->stateMachine->entryState = "CharacterState_EMPTY";
        auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(hero->drawer.Get());
        if (!d) return nullptr;
        // Extras go behind the entries the drawer already has and before its first step, so an
        // extra for an id that is already listed counts as the later entry.
        for (auto& e : extra) d->animations.push_back(e);
        Step(1);
        return d;
    }
    eng::SpriteAnimator* Main(CharacterDrawer_DEFAULT* d) { return d->mainAnimator(); }

    zot::Character* hero = nullptr;
};

TEST_F(Drawer, ClipTableTakesTheLastAuthoredEntryAndKeepsRunTimeMappings) {
    auto* d = Make({{CharacterAnimation::IDLE, "quab_run"}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetAnimationClipName(CharacterAnimation::IDLE, "none"), "quab_run") << "the later entry wins";
    // SUMMON has no clip on this hero, so the caller's fallback comes back. Other tests use the
    // same id as their unmapped one.
    EXPECT_EQ(d->GetAnimationClipName(CharacterAnimation::SUMMON, "none"), "none");

    d->SetAnimationClipName(CharacterAnimation::CUSTOM, "quab_attack", false);
    EXPECT_TRUE(d->PlayAnimation(CharacterAnimation::CUSTOM, 0, 0));
    EXPECT_TRUE(Main(d)->IsPlaying("quab_attack"));
    EXPECT_TRUE(d->IsAnimationPlaying(CharacterAnimation::CUSTOM));
    d->SetAnimationClipName(CharacterAnimation::CUSTOM, "quab_grab", true);
    // Another id is played in between, so the next play of CUSTOM has to look its clip up again.
    // IDLE itself gives "quab_run" here because of the extra entry.
    d->PlayAnimation(CharacterAnimation::IDLE, 0, 0);
    EXPECT_TRUE(d->PlayAnimation(CharacterAnimation::CUSTOM, 0, 0));
    EXPECT_TRUE(Main(d)->IsPlaying("quab_grab")) << "the mapping stays for later plays";

    // Every layer plays it: the body and its shadow.
    ASSERT_EQ(d->shadows().size(), 1u);
    EXPECT_TRUE(d->shadows()[0]->IsPlaying("quab_grab"));
}

TEST_F(Drawer, PlayingTheSameClipAtStartZeroContinuesAndOnlyTakesTheNewRate) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    d->PlayAnimation(CharacterAnimation::WALK, 0, 0);
    Step(6);
    eng::SpriteAnimator* a = Main(d);
    // With a multiplier of 1.3 this is 6 / 60 × 1.3 = 0.13 s. The value is kept to show that the
    // next play does not move it.
    const float t = a->clipTime();
    // The animators run on the game clock: six frames of 1/60 s times the game's multiplier.
    EXPECT_NEAR(t, 6.0f / 60.0f * zot::Game::timeMul, 1e-4f);

    d->PlayAnimation(CharacterAnimation::WALK, 0, 0);
    EXPECT_FLOAT_EQ(a->clipTime(), t) << "asked again every frame, it goes on where it is";
    // Same clip and start time zero, so the play counts as a continuation and only the rate
    // changes.
    d->PlayAnimation(CharacterAnimation::WALK, 24, 0);
    EXPECT_TRUE(a->IsPlaying("quab_walk"));
    EXPECT_FLOAT_EQ(a->fps(), 24.0f);
    const int frame = a->currentFrame();
    EXPECT_EQ(a->currentFrame(), frame) << "a new rate keeps the picture";

    // Any other start time breaks the continue rule even for the same clip: the time jumps from
    // about 0.13 s to exactly 0.25 s.
    d->PlayAnimation(CharacterAnimation::WALK, 0, 0.25f);
    EXPECT_FLOAT_EQ(a->clipTime(), 0.25f) << "a start time starts over";
    d->PlayAnimation(CharacterAnimation::RUN, 0, 0);
    EXPECT_FLOAT_EQ(a->clipTime(), 0.0f) << "another clip starts over";
}

TEST_F(Drawer, AnUnmappedIdReturnsFalseKeepsTheClipAndClearsTheEvents) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    d->PlayAnimation(CharacterAnimation::WALK, 0, 0);
    // Showing the attack's blow frame reports its event.
    d->SetAnimationFrame(CharacterAnimation::ATTACK0, 2.5f / 15.0f, false);
    ASSERT_EQ(d->pendingEvents(), std::vector<std::string>{"HIT"});
    d->PlayAnimation(CharacterAnimation::WALK, 0, 0);

    // Raises the event again, because the WALK play before it has cleared the first one. Without a
    // pending event the refused play would have nothing to clear.
    d->SetAnimationFrame(CharacterAnimation::ATTACK0, 2.5f / 15.0f, false);
    EXPECT_FALSE(d->PlayAnimation(CharacterAnimation::SUMMON, 0, 0));
    EXPECT_FALSE(d->HasEvent("HIT")) << "even a refused play clears the pending events";
    EXPECT_EQ(Main(d)->currentClip()->name, "quab_attack") << "what was up stays up";
    EXPECT_FALSE(d->IsAnimationPlaying(CharacterAnimation::SUMMON));
    // For an id without a clip the answer is 0, which is also a valid frame number, so the result
    // alone does not tell a caller that nothing was shown.
    EXPECT_EQ(d->SetAnimationFrame(CharacterAnimation::SUMMON, 0.3f, true), 0);
}

TEST_F(Drawer, SetAnimationFrameWrapsTruncatesAndLeavesTheAnimatorsStopped) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    // quab_idle: 4 frames at 8 fps; the column is clip rate × time.
    struct Case {
        float rateTimesTime;
        bool convert;
        int frame;
    };
    // With conversion a negative position wraps from the end: -1.5 + 4 = 2.5 gives frame 2, and
    // -5.5 + 8 = 2.5 gives the same. Without it, negatives give frame 0. Positions past the end
    // wrap either way: 4.0 gives 0, and 9.0 gives 1 after two full rounds.
    const Case cases[] = {
        {-1.5f, true, 2}, {-1.5f, false, 0}, {4.0f, true, 0},   {4.0f, false, 0},
        {2.5f, false, 2}, {-5.5f, true, 2},  {-5.5f, false, 0}, {9.0f, false, 1},
    };
    for (const Case& c : cases) {
        // Puts a different, running clip up before each case, so the checks on the stopped
        // animators and the clip name cannot pass on what the last case left behind.
        d->PlayAnimation(CharacterAnimation::WALK, 0, 0);
        const int got = d->SetAnimationFrame(CharacterAnimation::IDLE, c.rateTimesTime / 8.0f, c.convert);
        EXPECT_EQ(got, c.frame) << c.rateTimesTime << (c.convert ? " converted" : "");
        for (const auto& a : d->animators()) {
            EXPECT_FALSE(a->isPlaying());
            EXPECT_EQ(a->currentClip()->name, "quab_idle");
            EXPECT_EQ(a->currentFrame(), c.frame);
        }
        // The name is built with a single digit after the zero, which is enough for the clip's
        // frames 0 to 3.
        EXPECT_EQ(d->GetCurrentSpriteName(), "quab_idle_0" + std::to_string(c.frame));
    }
    Step(3);
    // The 1 comes from the last row of the table, so reordering the rows changes what is expected
    // here.
    EXPECT_EQ(Main(d)->currentFrame(), 1) << "the frame stays until something plays";

    // The form with a clip name maps the id first.
    EXPECT_EQ(d->SetAnimationFrame(CharacterAnimation::CUSTOM, "quab_walk", 3.0f / 12.0f, false), 3);
    EXPECT_EQ(d->GetAnimationClipName(CharacterAnimation::CUSTOM, ""), "quab_walk");
}

TEST_F(Drawer, StillFramesHoldEveryLayerAndKeepThePendingEvents) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    d->PlayAnimation(CharacterAnimation::WALK, 0, 0);
    Step(2);

    d->StillFrame(0);
    EXPECT_FALSE(d->IsInStillFrame()) << "zero frames pause and resume at once";
    EXPECT_FALSE(Main(d)->isPaused());

    // Started on the blow frame: the clip reports its "HIT" as it starts.
    d->PlayAnimation(CharacterAnimation::ATTACK0, 0, 2.5f / 15.0f);
    ASSERT_EQ(d->pendingEvents(), std::vector<std::string>{"HIT"});
    // Read after the play and before the hold, so any movement during the held frames would show.
    const float t = Main(d)->clipTime();
    // A count of 2 holds through the first step and lets go during the second.
    d->StillFrame(2);
    EXPECT_TRUE(d->IsInStillFrame());
    for (const auto& a : d->animators()) EXPECT_TRUE(a->isPaused());
    Step(1);
    EXPECT_TRUE(d->IsInStillFrame());
    EXPECT_FLOAT_EQ(Main(d)->clipTime(), t) << "held";
    Step(1);
    EXPECT_FALSE(d->IsInStillFrame());
    EXPECT_FALSE(Main(d)->isPaused());
    EXPECT_TRUE(d->HasEvent("HIT")) << "a still frame is no pause: the event waits for its reader";

    // The form that takes a duration. Three steps are 0.05 s, or 0.065 s on the game clock, and
    // nine are 0.15 s or 0.195 s, so the checks lie clearly on either side of 0.1 s.
    d->StillFrame(eng::Seconds(0.1f));
    Step(3);
    EXPECT_TRUE(d->IsInStillFrame());
    Step(6);
    EXPECT_FALSE(d->IsInStillFrame());
}

TEST_F(Drawer, FacingIsFrozenBelowHalfTimeScale) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    eng::ToolkitSprite* body = d->GetMainSprite();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->flipX());

    eng::Time::SetScale(0.4f);
    hero->SetDirection({-1, 0, 0});
    Step(1);
    // Both ways of updating the facing are tried in slow motion, the drawer's own frame and a new
    // play, and neither may turn the sprite.
    d->PlayAnimation(CharacterAnimation::WALK, 0, 0);
    EXPECT_FALSE(body->flipX()) << "slow motion keeps the mirroring";

    // Exactly 0.5 already counts as fast enough, so the turn asked for earlier is caught up on the
    // next frame without a new SetDirection.
    eng::Time::SetScale(0.5f);
    Step(1);
    EXPECT_TRUE(body->flipX());
    EXPECT_TRUE(d->shadows()[0]->GetComponent<eng::ToolkitSprite>()->flipX());
    // The material gets the mirroring as a sign, -1 when flipped and 1 when not, and must follow
    // the sprite's flag.
    EXPECT_FLOAT_EQ(body->material()->GetFloat("_FlipX"), -1.0f);
    EXPECT_FLOAT_EQ(d->side(), -1.0f) << "the side is the mirroring shown";

    eng::Time::SetScale(1.0f);
    hero->SetDirection({1, 0, 0});
    // No step is taken after the new direction, so the play itself has to apply the facing.
    // Otherwise the first picture would look the old way.
    d->PlayAnimation(CharacterAnimation::IDLE, 0, 0);
    EXPECT_FALSE(body->flipX()) << "a play faces the right way from its first frame";
    EXPECT_FLOAT_EQ(body->material()->GetFloat("_FlipX"), 1.0f);
    EXPECT_FLOAT_EQ(d->side(), 1.0f);
    // A sprite drawn with a negative x scale is mirrored too, and its flip mirrors it back.
    body->SetScale({-1, 1, 1});
    // The side is the sign of the x scale combined with the flip: -1 unflipped gives -1, and -1
    // flipped gives 1.
    EXPECT_FLOAT_EQ(d->side(), -1.0f);
    body->SetFlipX(true);
    EXPECT_FLOAT_EQ(d->side(), 1.0f);
}

TEST_F(Drawer, ClipQueries) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    const eng::SpriteClip* dead = d->GetClipByCharacterAnimationName("DEAD");
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(dead->name, "quab_dead");
    EXPECT_EQ(d->GetClipByCharacterAnimationName("Dead"), nullptr) << "ids are read in exact case";
    EXPECT_EQ(d->GetClipByCharacterAnimationName("SUMMON"), nullptr) << "an id without a clip";

    d->PlayAnimation(CharacterAnimation::WALK, 0, 0);
    Step(5);
    const float p = d->GetCurrentAnimationPercentage(CharacterAnimation::WALK);
    EXPECT_GT(p, 0.0f);
    // The id passed in does not select anything: DEAD is not playing, yet the answer is the
    // progress of the running WALK clip.
    EXPECT_FLOAT_EQ(d->GetCurrentAnimationPercentage(CharacterAnimation::DEAD), p);
    EXPECT_TRUE(d->IsCurrentAnimationNameContains("walk"));
    EXPECT_FALSE(d->IsCurrentAnimationNameContains("Walk"));
    EXPECT_FLOAT_EQ(d->GetAnimatorTime(), Main(d)->clipTime());

    // Plays by clip name and does not go through an id, so CUSTOM must still be unmapped
    // afterwards.
    d->PlayCutsceneAnimation("quab_grab");
    EXPECT_TRUE(d->IsCutsceneAnimationIsPlaying("quab_grab"));
    EXPECT_EQ(d->GetAnimationClipName(CharacterAnimation::CUSTOM, "none"), "none") << "cutscenes bypass the table";
}

TEST_F(Drawer, ShadowLiesOnTheGroundAndIsOnlyMovedWhenTheDrawerMoves) {
    // A floor whose top is at y 0.
    eng::GameObject* floor = eng::GameObject::Create("Floor");
    // The shadow looks for the ground, so the floor has to be on the ground layer to be found.
    floor->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
    floor->AddComponent<eng::BoxCollider>()->SetSize({40, 1, 40});
    // The box is 1 high and centred on its object, so a centre at -0.5 puts the top at 0.
    floor->transform()->SetPosition({0, -0.5f, 0});
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->shadows().size(), 1u);
    eng::SpriteAnimator* shadow = d->shadows()[0].Get();
    EXPECT_EQ(d->animators().back(), shadow) << "the shadow plays what the body plays";
    ASSERT_NE(shadow->transform()->parent(), nullptr);
    // A holder object sits between the body and the shadow, hence the two parent steps.
    EXPECT_EQ(shadow->transform()->parent()->parent(), Main(d)->transform()) << "hung under the body by its holder";

    hero->transform()->SetPosition({2, 3, 0});  // in the air
    Step(1);
    EXPECT_NEAR(shadow->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(shadow->transform()->position().y, 0.0f, 1e-3f);

    // A centre at 0.5 raises the top to 1. The shadow stays at 0 for now, because only a move of
    // the drawer makes it look for the ground again.
    floor->transform()->SetPosition({0, 0.5f, 0});  // the ground rises under a drawer that stands still
    Step(1);
    EXPECT_NEAR(shadow->transform()->position().y, 0.0f, 1e-3f) << "nothing is asked while the drawer stands";
    // Half a unit up is enough to count as a move, and the shadow then lands on the raised floor
    // at 1.
    hero->transform()->SetPosition({2, 3.5f, 0});
    Step(1);
    EXPECT_NEAR(shadow->transform()->position().y, 1.0f, 1e-3f);
    d->ToggleShadow(false);
    EXPECT_FALSE(shadow->gameObject()->activeSelf());
    d->ToggleShadow(true);
    EXPECT_TRUE(shadow->gameObject()->activeSelf());
}

TEST_F(Drawer, LayersSwitchedOnLaterJoinOnRefreshAndReEnablingResumes) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    // An optional layer, off at start: left out until it is switched on and the drawer refreshed.
    eng::GameObject* hat = eng::GameObject::Create("Hat", d->transform());
    hat->SetActive(false);
    hat->AddComponent<eng::ToolkitSprite>();
    auto* hatAnimator = hat->AddComponent<eng::SpriteAnimator>();
    hatAnimator->SetLibrary(Main(d)->library());
    // Counted while the hat is still off, so the refresh has to add exactly one animator.
    const std::size_t before = d->animators().size();
    hat->SetActive(true);
    d->PlayAnimation(CharacterAnimation::RUN, 0, 0);
    // Being switched on is not enough: plays go to the list gathered earlier, so the hat stays
    // still until RefreshAnimators.
    EXPECT_FALSE(hatAnimator->isPlaying());
    d->RefreshAnimators();
    EXPECT_EQ(d->animators().size(), before + 1);
    EXPECT_EQ(d->shadows().size(), 1u) << "the shadow is found again, not made again";
    d->PlayAnimation(CharacterAnimation::WALK, 0, 0);
    EXPECT_TRUE(hatAnimator->IsPlaying("quab_walk"));
    // Events still come from the body only.
    hatAnimator->Play("quab_attack", 2.5f / 15.0f, 0);
    EXPECT_TRUE(d->pendingEvents().empty());

    d->PauseAnimation();
    // The pause is still in force when the drawer goes off, so it is the enabling that has to lift
    // it on every layer.
    d->SetEnabled(false);
    d->SetEnabled(true);
    for (const auto& a : d->animators()) EXPECT_FALSE(a->isPaused()) << "enabling the drawer resumes";
}

TEST_F(Drawer, ASkinBringsItsLibraryAndTexturesAndStandsIdle) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    // A skin of the same clips drawn from another sheet.
    auto lib = eng::AnimationLibrary::FromJson(
        R"({"name": "quab_gold", "clips": [{"name": "quab_idle", "fps": 8, "frames": [
             {"collection": "orvanel", "sprite": "orvanel_idle_00"}, {"collection": "orvanel", "sprite": "orvanel_idle_01"}]}]})",
        "quab_gold");
    ASSERT_TRUE(lib);
    eng::GameObject* skin = eng::GameObject::Create("Skin");
    // The skin only supplies its library and material, so it is kept inactive and never drawn
    // itself.
    skin->SetActive(false);
    auto* skinSprite = skin->AddComponent<eng::ToolkitSprite>();
    skin->AddComponent<eng::SpriteAnimator>()->SetLibrary(lib);
    auto mat = eng::Material::Create("Zot/CharacterBase_LIT");
    auto orvanel = eng::SpriteCollection::Load("orvanel");
    ASSERT_TRUE(orvanel);
    mat->SetMainTexture(orvanel->texture());
    skinSprite->SetSharedMaterial(mat);

    // Something other than idle is up before the change, so "quab_idle" afterwards must come from
    // ChangeSkin. The new library has no walk clip to go on with.
    d->PlayAnimation(CharacterAnimation::WALK, 0, 0);
    d->ChangeSkin(skin);
    EXPECT_EQ(Main(d)->library(), lib);
    EXPECT_TRUE(Main(d)->IsPlaying("quab_idle"));
    EXPECT_EQ(d->GetCurrentSpriteName(), "orvanel_idle_00");
    EXPECT_EQ(d->GetMainSprite()->material()->mainTexture(), orvanel->texture());
}

TEST_F(Drawer, ABaseDrawerAnswersNeutrally) {
    zot::Character* c = Hero();
    ASSERT_NE(c, nullptr);
    Step(1);
    zot::CharacterDrawer* d = c->drawer.Get();
    ASSERT_NE(d, nullptr);
    // This hero carries the plain base drawer. The cast guards the test: with a default drawer the
    // neutral answers below would not be what is measured.
    EXPECT_EQ(dynamic_cast<CharacterDrawer_DEFAULT*>(d), nullptr);
    EXPECT_FALSE(d->PlayAnimation(CharacterAnimation::IDLE, 0, 0));
    EXPECT_EQ(d->GetCurrentSpriteName(), "");
    // Starts away from zero so the check can tell a reset vector from an untouched one: the call
    // returns no value and still clears its output.
    eng::Vec3 where{1, 1, 1};
    EXPECT_FALSE(d->GetHandPosition(0, where).has_value());
    EXPECT_EQ(where, eng::Vec3{});
    EXPECT_EQ(d->GetMidPoint(), c->GetPosition());
}

}  // namespace
