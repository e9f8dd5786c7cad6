// Frame anchors and clip events: the anchor store's libraries (created on demand, later entries win, the
// captain's borrowed frames), the pixel convention of hand, frame and mid points, and how clip events are
// reported once and consumed by the first reader.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/drawer/SpriteAnimatorFrameTracker.h"

namespace {

using test::CharacterLevel;
using zot::CharacterAnimation;
using zot::CharacterDrawer_DEFAULT;
using zot::SpriteAnimationFramePoint;
using zot::SpriteAnimatorFrameTracker;

SpriteAnimationFramePoint Point(std::string name, float x, float y) {
    SpriteAnimationFramePoint p;
    p.textureName = std::move(name);
    p.point = {x, y};
    return p;
}

using AnchorStore = test::EngineFixture;

TEST_F(AnchorStore, MissingLibrariesAndFramesAreCreatedOnceAndAnswerTheZeroPoint) {
    SpriteAnimatorFrameTracker* store = SpriteAnimatorFrameTracker::instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->gameObject()->name(), "_SPRITEANIMATORTRACKER");
    EXPECT_EQ(SpriteAnimatorFrameTracker::instance(), store);
    // Hand0 is made first so that the back() check below shows a new library being appended, not
    // merely being the sole entry.
    store->GetLibrary("Hand0");

    EXPECT_FALSE(store->HasPoint("Stick", "frame_00"));
    EXPECT_FALSE(store->HasLibrary("Stick")) << "asking whether it has a point creates nothing";

    // Unlike HasPoint, GetPoint writes: it adds the missing library and a frame entry at (0, 0).
    // Afterwards HasPoint answers true for that frame, so a true answer does not prove that
    // somebody authored the anchor.
    const SpriteAnimationFramePoint p = store->GetPoint("Stick", "frame_00");
    EXPECT_EQ(p.textureName, "frame_00");
    EXPECT_EQ(p.point, eng::Vec2{});
    EXPECT_TRUE(store->HasLibrary("Stick"));
    EXPECT_EQ(store->GetLibrariesIDs().back(), "Stick");
    store->GetPoint("Stick", "frame_00");
    EXPECT_EQ(store->GetLibrary("Stick").frames.size(), 1u) << "created once";
    EXPECT_TRUE(store->HasPoint("Stick", "frame_00"));
}

TEST_F(AnchorStore, LaterAuthoredEntriesWin) {
    eng::GameObject* go = eng::GameObject::Create("Anchors");
    auto* store = go->AddComponent<SpriteAnimatorFrameTracker>();
    zot::SpriteAnimationTrackerLibrary a, b;
    a.ID = b.ID = "Hand0";
    a.frames = {Point("f", 1, 1), Point("f", 2, 2)};
    b.frames = {Point("g", 5, 5)};
    store->libraries = {a, b};
    // The libraries are assigned directly to the field, so Initialize has to run before the
    // lookups by ID and frame name can follow them.
    store->Initialize();
    EXPECT_EQ(SpriteAnimatorFrameTracker::instance(), store) << "a new store registers itself";
    EXPECT_EQ(store->GetPoint("Hand0", "g").point, (eng::Vec2{5, 5})) << "the later library answers";
    // This asks the first library directly, because the store now answers "Hand0" from the second
    // one, which has no "f".
    EXPECT_EQ(store->libraries[0].GetPoint("f").point, (eng::Vec2{2, 2})) << "the later point answers";
}

TEST_F(AnchorStore, ImportedAnchorsAnswerBesideTheAuthoredOnesAndACollectionImportsOnce) {
    eng::GameObject* go = eng::GameObject::Create("Anchors");
    auto* store = go->AddComponent<SpriteAnimatorFrameTracker>();
    zot::SpriteAnimationTrackerLibrary hand;
    hand.ID = "Hand0";
    // The authored "walk_00" clashes on purpose with a frame of the sheet below, while "authored"
    // has no counterpart there and must survive the import.
    hand.frames = {Point("authored", 7, 7), Point("walk_00", 1, 1)};
    store->libraries = {hand};  // set without Initialize: the import indexes them first
    eng::SpriteCollection sheet("hero_sheet", nullptr);
    for (int i = 0; i < 3; ++i) {
        eng::SpriteFrame f;
        f.name = "walk_0" + std::to_string(i);
        // Frame i gets Hand0 at (10 + i, 2) and Foot1 at (20 + i, 3), so "walk_02" is expected at
        // (12, 2) for the hand, and a mixed-up frame or library shows in the numbers.
        f.anchors.push_back({"Hand0", {float(10 + i), 2.0f}});
        f.anchors.push_back({"Foot1", {float(20 + i), 3.0f}});
        sheet.AddFrame(f);
    }
    store->ImportAnchors(sheet);
    store->ImportAnchors(sheet);

    EXPECT_EQ(store->GetPoint("Hand0", "authored").point, (eng::Vec2{7, 7}));
    EXPECT_EQ(store->GetPoint("Hand0", "walk_00").point, (eng::Vec2{10, 2})) << "the import is the later entry";
    EXPECT_EQ(store->GetPoint("Hand0", "walk_02").point, (eng::Vec2{12, 2}));
    EXPECT_EQ(store->GetPoint("Foot1", "walk_01").point, (eng::Vec2{21, 3})) << "a library the import made";
    // Two authored entries plus three imported ones make five. The older "walk_00" stays in the
    // list and is merely outranked in lookups; importing the sheet again would have made eight.
    EXPECT_EQ(store->GetLibrary("Hand0").frames.size(), 5u) << "the second import of the sheet adds nothing";
    EXPECT_EQ(store->GetLibrary("Foot1").frames.size(), 3u);
    EXPECT_EQ(store->GetLibrary("Foot1").frames[0].path, "hero_sheet");
}

TEST_F(AnchorStore, TheCaptainBorrowsTheBaseEnemysFrames) {
    auto* store = SpriteAnimatorFrameTracker::instance();
    store->GetLibrary("Hand0").frames.push_back(Point("G_EnemyBase_walk_01", 10, 20));
    // The frame was pushed straight into the vector, so the library is initialized again to bring
    // it into the lookup.
    store->GetLibrary("Hand0").Initialize();
    struct Case {
        const char* frame;
        const char* lookedUp;
    };
    const Case cases[] = {
        {"B_Captain_walk_01", "G_EnemyBase_walk_01"},        // the base enemy has it
        {"B_Captain_walk_02", "C_enemy_walk_02"},            // nobody has it: the oldest form
        {"B_Captain_BaseBall_01", "B_Captain_BaseBall_01"},  // own anchors, any case
        {"B_Captain_fight_03", "B_Captain_fight_03"},
        {"B_Captain_DOUBLE", "B_Captain_DOUBLE"},
        {"quab_idle_00", "quab_idle_00"},
    };
    // A captain frame is first tried under the base enemy's prefix: "B_Captain_walk_01" becomes
    // "G_EnemyBase_walk_01", which has a point. For "walk_02" that name has none, so the
    // "C_enemy_" form comes back although no point exists there either. The baseball, fight and
    // double frames keep their own names, as do frames of other characters.
    for (const Case& c : cases) EXPECT_EQ(store->FilterTextureName("Hand0", c.frame), c.lookedUp) << c.frame;
    // GetPoint applies the same renaming by itself, so callers pass the captain's own frame name.
    EXPECT_EQ(store->GetPoint("Hand0", "B_Captain_walk_01").point, (eng::Vec2{10, 20}));
}

class Anchors : public CharacterLevel {
protected:
    // Spawns the hero and leaves him showing the idle clip, with no state driving the drawer.
    // Returns null when the template does not load or the drawer is of another type, so every
    // caller asserts the result before using it.
    CharacterDrawer_DEFAULT* Make(const eng::Vec3& at = {}) {
        hero = Spawn("Characters/DRAWER_QUAB", at);
        if (!hero) return nullptr;
        // This must be set before the first step, because the state machine starts in that step
        // and would otherwise enter the template's own state, which could change the clip under
        // test.
        hero->stateMachine->entryState = "CharacterState_EMPTY";
        Step(1);
        auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(hero->drawer.Get());
        if (d) d->PlayAnimation(CharacterAnimation::IDLE, 0, 0);
        return d;
    }
    static void Near(const eng::Vec3& a, const eng::Vec3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
    zot::Character* hero = nullptr;
};

TEST_F(Anchors, HandPixelsBecomeWorldOffsetsMirroredWhenFacingLeft) {
    auto* d = Make({10, 0, 3});
    ASSERT_NE(d, nullptr);
    // The placeholder art puts the right hand at pixel (160, 120) in every frame.
    eng::Vec3 at;
    auto p = d->GetHandPosition(0, at);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->point, (eng::Vec2{160, 120}));
    // The expected offsets fit x = (px - 128) / 20 and y = (200 - py) / 20, with pixel y growing
    // downwards. For (160, 120) that gives 32 / 20 = 1.6 and 80 / 20 = 4.
    Near(at, d->transform()->position() + eng::Vec3{1.6f, 4.0f, 0});

    hero->SetDirection({-1, 0, 0});
    d->GetHandPosition(0, at);
    // Facing left negates the x offset alone; the height stays at 4.
    Near(at, d->transform()->position() + eng::Vec3{-1.6f, 4.0f, 0});

    // Hand 1 and any unknown hand read the left hand; 2 is the kicking foot.
    eng::Vec3 one, five, foot;
    auto left = d->GetHandPosition(1, one);
    d->GetHandPosition(5, five);
    ASSERT_TRUE(left.has_value());
    EXPECT_TRUE(left->behind);
    Near(one, five);
    EXPECT_EQ(d->GetHandPosition(2, foot)->point, (eng::Vec2{156, 184}));

    // The hand follows the drawer object; frame points follow the character's root.
    d->transform()->SetLocalPosition({0, 2, 0});
    // The drawer now sits 2 above the root, so the hand rises from 4 to 6, while the same anchor
    // read through GetPointOfCurrentFrame stays at 4. Mixing the two calls gives different places
    // whenever the drawer is offset.
    d->GetHandPosition(0, at);
    Near(at, hero->GetPosition() + eng::Vec3{-1.6f, 6.0f, 0});
    d->GetPointOfCurrentFrame("Hand0", at);
    Near(at, hero->GetPosition() + eng::Vec3{-1.6f, 4.0f, 0});
}

TEST_F(Anchors, FramesWithoutAnAnchorGiveTheZeroPointButTheMidPointFallsBack) {
    auto* d = Make({4, 0, 0});
    ASSERT_NE(d, nullptr);
    const std::string frame = d->GetCurrentSpriteName();
    ASSERT_EQ(frame, "quab_idle_00");
    Near(d->GetMidPoint(), hero->GetPosition() + eng::Vec3{0, 3.5f, 0});  // authored at (128, 130)

    // Authored again at the corner: read as no anchor at all.
    auto& mid = SpriteAnimatorFrameTracker::instance()->GetLibrary("midPoint");
    // The later entry wins, so this (0, 0) point hides the authored one for the frame on show.
    // GetMidPoint treats it as absent and answers the character's position.
    mid.frames.push_back(Point(frame, 0, 0));
    mid.Initialize();
    Near(d->GetMidPoint(), hero->GetPosition());

    // Any other point at the corner is taken at its word: 6.4 units behind and 10 above.
    eng::Vec3 at;
    auto p = d->GetPointOfCurrentFrame("FootStepL", at);
    // The optional holds a value even for a missing anchor, since the lookup creates a zero point.
    // Pixel (0, 0) converts to -128 / 20 = -6.4 and 200 / 20 = 10, so callers cannot tell a
    // missing anchor from one at the corner by has_value.
    ASSERT_TRUE(p.has_value());
    Near(at, hero->GetPosition() + eng::Vec3{-6.4f, 10.0f, 0});
}

TEST_F(Anchors, WithoutASpriteNameThereIsNoPoint) {
    eng::GameObject* go = eng::GameObject::Create("Bare");
    auto* d = go->AddComponent<CharacterDrawer_DEFAULT>();
    go->transform()->SetPosition({3, 0, 0});
    Step(1);
    // The vector starts at a non-zero value so that the reset to zero on failure is visible;
    // callers that ignore the empty optional get the world origin, not their old value.
    eng::Vec3 at{1, 1, 1};
    EXPECT_FALSE(d->GetHandPosition(0, at).has_value());
    EXPECT_EQ(at, eng::Vec3{});
    at = {1, 1, 1};
    EXPECT_FALSE(d->GetPointOfCurrentFrame("Hand0", at).has_value());
    EXPECT_EQ(at, eng::Vec3{});
    // With neither a sprite nor a character, the mid point falls back to the drawer's own
    // position.
    EXPECT_EQ(d->GetMidPoint(), (eng::Vec3{3, 0, 0}));
    EXPECT_FALSE(d->PlayAnimation(CharacterAnimation::IDLE, 0, 0));
}

TEST_F(Anchors, ClipEventsAreTakenByTheFirstReaderAndClearedByPlayStopPauseAndResume) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    d->PlayAnimation(CharacterAnimation::GRAB, 0, 0);  // "PICK" on frame 2 at 12 fps
    int frames = 0;
    // Stepping stops at the first pending event, before a later frame could add to the list or
    // clear it.
    while (d->pendingEvents().empty() && frames < 60) {
        Step(1);
        ++frames;
    }
    ASSERT_EQ(d->pendingEvents(), std::vector<std::string>{"PICK"});
    EXPECT_TRUE(d->HasEvent("PICK"));
    EXPECT_FALSE(d->HasEvent("PICK")) << "a second reader in the same frame gets nothing";

    // A clip carrying "HIT" twice: a report that was consumed comes back, one that was not stays single.
    eng::SpriteClip twice;
    twice.name = "twice";
    twice.frames.resize(4);
    twice.frames[1].fires = twice.frames[3].fires = true;
    twice.frames[1].eventText = twice.frames[3].eventText = "HIT";
    // The handler is called directly with a frame index, which allows exact control over which
    // event arrives between which reads.
    d->hAnimationEvent(d->mainAnimator(), &twice, 1);
    EXPECT_TRUE(d->HasEvent("HIT"));
    d->hAnimationEvent(d->mainAnimator(), &twice, 3);
    EXPECT_TRUE(d->HasEvent("HIT"));
    d->hAnimationEvent(d->mainAnimator(), &twice, 1);
    d->hAnimationEvent(d->mainAnimator(), &twice, 3);
    // Two unread reports of the same text collapse into one, so a single HasEvent uses up both.
    EXPECT_EQ(d->pendingEvents().size(), 1u);

    using Op = void (CharacterDrawer_DEFAULT::*)();
    const std::pair<const char*, Op> clearers[] = {
        {"stop", &CharacterDrawer_DEFAULT::StopAnimation},
        {"pause", &CharacterDrawer_DEFAULT::PauseAnimation},
        {"resume", &CharacterDrawer_DEFAULT::ResumeAnimation},
        {"clear", &CharacterDrawer_DEFAULT::ClearEvents},
    };
    for (const auto& [name, op] : clearers) {
        // A fresh event is needed in each round, because the HasEvent check consumes whatever is
        // pending.
        d->hAnimationEvent(d->mainAnimator(), &twice, 1);
        (d->*op)();
        EXPECT_FALSE(d->HasEvent("HIT")) << name;
    }
    d->hAnimationEvent(d->mainAnimator(), &twice, 1);
    d->PlayAnimation(CharacterAnimation::IDLE, 0, 0);
    EXPECT_FALSE(d->HasEvent("HIT")) << "play";
    d->hAnimationEvent(d->mainAnimator(), &twice, 1);
    d->PlayCutsceneAnimation("quab_walk");
    // PlayAnimation drops unread events but PlayCutsceneAnimation keeps them, so a HIT from the
    // clip before can still be read after the cutscene clip has begun.
    EXPECT_TRUE(d->HasEvent("HIT")) << "a cutscene clip does not clear";
}

TEST_F(Anchors, OnlyTheMainAnimatorReports) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(d->shadows().empty());
    eng::SpriteAnimator* shadow = d->shadows()[0].Get();
    // With frames lasting 1/15 s, 2.5 / 15 lands in the middle of the third frame, so rounding
    // cannot slip to a neighbouring one.
    shadow->Play("quab_attack", 2.5f / 15.0f, 0);  // shows the blow frame on the shadow only
    EXPECT_TRUE(d->pendingEvents().empty());
    d->mainAnimator()->Play("quab_attack", 2.5f / 15.0f, 0);
    // No step is made after Play: the event of the frame a clip starts on is reported within the
    // call itself.
    EXPECT_EQ(d->pendingEvents(), std::vector<std::string>{"HIT"});
}

}  // namespace
