// Footsteps and prop sounds: the surface and gait parameters of a step, when a sand puff appears and
// how it faces, how long a nearby heavy step rumbles a hero's pad, and the prop one-shots and slots.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/FootStepPlayer.h"
#include "game/audio/ObjectAudio.h"
#include "game/audio/SoundEmitter.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/fx/FootStepFX.h"

namespace {

// Fakes what an animation reports and reads back what the recording audio output, the world and
// the pad hold afterwards. A test usually puts an event name into StepDrawer, steps the world a
// frame and looks at the emitter's instance, the puff or the last vibration. The drawer hands an
// event out once, so two step players reading the same drawer compete for it, which is why some
// tests disable the fixture's own player. The prop and slot tests share the fixture but call their
// components directly.
const char* kBank = R"({
  "buses": {"bus:/": {}},
  "events": {
    "event:/SFX/Step": {"parameters": {"Surface": {"min": 0, "max": 4}, "PlayerMovement": {"min": 0, "max": 2}}},
    "event:/SFX/Creak": {},
    "event:/SFX/Hum": {"loop": true, "fadeOut": 100}
  }
})";

// A drawer whose step events and foot points the test sets.
class StepDrawer : public zot::CharacterDrawer {
public:
    std::set<std::string> events;
    std::optional<zot::SpriteAnimationFramePoint> point;
    eng::Vec3 pointWorld{0, 0, 0};
    // Name given in the latest point query; it stays until a test clears it.
    std::string askedPoint;
    // Erasing makes the answer true once: with STEP1 set, the first caller gets true and the next
    // gets false, even within the same frame. An event that is not asked about stays in the set.
    bool HasEvent(std::string_view e) override { return events.erase(std::string(e)) > 0; }
    // Writes the world position even when it returns no point, so the return value alone tells the
    // caller whether the frame has one.
    std::optional<zot::SpriteAnimationFramePoint> GetPointOfCurrentFrame(std::string_view lib,
                                                                         eng::Vec3& world) override {
        askedPoint = lib;
        world = pointWorld;
        return point;
    }
};

class Footsteps : public test::CharacterLevel {
protected:
    // The audio is up before the emitter exists, and the player gets its emitter before the frame
    // that first runs it. Both parameter entries start at 0, so a higher reading later has to come
    // from a step.
    void SetUp() override {
        CharacterLevel::SetUp();
        eng::AudioSettings settings;
        settings.output = eng::AudioOutputKind::Recording;
        settings.startupBanks = {};
        ASSERT_TRUE(eng::Audio::Init(settings));
        ASSERT_TRUE(eng::Audio::LoadBankFromText("Test", kBank));
        hero = Hero({0, 0, 0});
        ASSERT_NE(hero, nullptr);
        Step(1);
        drawer = eng::GameObject::Create("StepDrawer", hero->transform())->AddComponent<StepDrawer>();
        hero->drawer = drawer;
        emitter = eng::GameObject::Create("Steps", hero->transform())->AddComponent<zot::SoundEmitter>();
        emitter->eventRef = "event:/SFX/Step";
        emitter->parameters = {{"Surface", 0, {}}, {"PlayerMovement", 0, {}}};
        player = hero->gameObject()->AddComponent<zot::FootStepPlayer>();
        player->soundEmitter = emitter;
        Step(1);
    }
    // Runs in the reverse order of SetUp: the level goes while the audio still runs, and the audio
    // is shut down last.
    void TearDown() override {
        CharacterLevel::TearDown();
        eng::Audio::Shutdown();
    }
    // Finds the first puff anywhere in the world, or null, so it cannot tell a new puff from one
    // left by an earlier step.
    zot::FootStepFX* Puff() const { return eng::World::FindFirst<zot::FootStepFX>(); }

    // Plain pointers to objects of the level's world, not owned here. The drawer and the emitter
    // sit on children of the hero, the player on the hero's own object.
    zot::Character* hero = nullptr;
    StepDrawer* drawer = nullptr;
    zot::SoundEmitter* emitter = nullptr;
    zot::FootStepPlayer* player = nullptr;
};

TEST_F(Footsteps, SurfaceAndGaitGoWithEachStep) {
    EXPECT_EQ(player->character.Get(), hero) << "found on its own object";
    struct Case {
        const char* ground;
        bool running;
        // Surface runs from 1 for gravel over asphalt and wood to 4 for carpet; a tag outside
        // these, such as Ground_MUD, gives 0. Movement is 2 when running and 1 otherwise.
        float surface, movement;
    } cases[] = {{"Ground_WOOD", true, 3, 2},   {"Ground_GRAVEL", false, 1, 1}, {"Ground_ASPHALT", false, 2, 1},
                 {"Ground_CARPET", true, 4, 2}, {"Ground_MUD", false, 0, 1},    {"", false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        hero->interactions->groundTag = c.ground;
        // A button that is merely DOWN still counts as walking (1); it takes PRESSING to get the
        // running value (2).
        Source(hero).run = c.running ? zot::InputState::ButtonState::PRESSING : zot::InputState::ButtonState::DOWN;
        // Called directly with no frame stepped in the loop, so the tag and the button are read at
        // the moment of the call and the parameters are already on the instance when it returns.
        player->PlayFootstepSFX(true);
        ASSERT_TRUE(emitter->eventInstance().IsValid());
        EXPECT_FLOAT_EQ(emitter->eventInstance().GetParameter("Surface"), c.surface);
        EXPECT_FLOAT_EQ(emitter->eventInstance().GetParameter("PlayerMovement"), c.movement);
    }
}

TEST_F(Footsteps, APuffNeedsAStepAndAFootPointOffTheOrigin) {
    drawer->pointWorld = {2, 1, 5};
    struct Case {
        const char* event;
        bool hasPoint;
        // Position inside the frame, separate from the world point, which stays {2, 1, 5} in every
        // case. The zero case therefore shows that the frame position decides whether there is a
        // puff.
        eng::Vec2 at;
        bool puff;
        const char* foot;
    } cases[] = {
        {"WALK", true, {3, 4}, false, ""},             // not a step
        {"STEP0", false, {3, 4}, false, "FootStepR"},  // the frame has no such point
        {"STEP1", true, {0, 0}, false, "FootStepL"},   // the point sits at the frame's origin
        {"STEP0", true, {3, 4}, true, "FootStepR"},
    };
    // The case that makes a puff has to stay last: Puff() would find it again in any case that
    // follows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        drawer->events = {c.event};
        // Without clearing, a case that makes no query would show the name asked for by the one
        // before it.
        drawer->askedPoint.clear();
        drawer->point.reset();
        if (c.hasPoint) drawer->point = zot::SpriteAnimationFramePoint{"", "", c.at, 0.0f, false, {}};
        Step(1);
        EXPECT_EQ(drawer->askedPoint, c.foot);
        EXPECT_EQ(Puff() != nullptr, c.puff);
    }
    zot::FootStepFX* fx = Puff();
    ASSERT_NE(fx, nullptr);
    // x and y are the drawer's world point unchanged, while z is 0.4 less: 5 becomes 4.6.
    test::ExpectVec3(fx->transform()->position(), {2, 1, 4.6f});
    const eng::Vec3 s = fx->transform()->localScale();
    // The size varies, so only its range is checked, with a little room for float rounding. A hero
    // facing right with a y scale of 0.07 gets an x scale of -0.07.
    EXPECT_GE(s.y, 0.04f - 1e-5f);
    EXPECT_LE(s.y, 0.1f + 1e-5f);
    EXPECT_FLOAT_EQ(s.x, hero->direction().x >= 0 ? -s.y : s.y) << "mirrored by the facing";
}

TEST_F(Footsteps, AHeavyStepRumblesNearbyHumanHeroesByDistance) {
    EXPECT_FLOAT_EQ(zot::FootStepPlayer::RumbleSeconds(0), 0.5f);
    // The values fit a straight line from 0.5 at no distance to 0 at 10: a distance of 4 gives 0.5
    // * (1 - 4/10) = 0.3. Past 10 the line would go negative (-0.75 at 25), so the result is held
    // at 0.
    EXPECT_FLOAT_EQ(zot::FootStepPlayer::RumbleSeconds(4), 0.3f);
    EXPECT_FLOAT_EQ(zot::FootStepPlayer::RumbleSeconds(10), 0.0f);
    EXPECT_FLOAT_EQ(zot::FootStepPlayer::RumbleSeconds(25), 0.0f);

    auto* human = dynamic_cast<zot::Input_PLAYER*>(hero->commander->input());
    ASSERT_NE(human, nullptr);
    zot::LevelManager::instance()->quab = hero;
    eng::GameObject* giant = eng::GameObject::Create("Giant");
    // Four units from the hero. The 0.3 seconds expected below show that the distance is taken
    // from this object and not from the character set on the player, which is the hero himself and
    // would give 0.5.
    giant->transform()->SetPosition({4, 0, 0});
    auto* steps = giant->AddComponent<zot::FootStepPlayer>();
    steps->character = hero;  // its drawer reports the steps
    steps->gamepadVibrationOnStep = true;
    // The hero's own player reads the same drawer and could use up STEP1 before the giant's player
    // sees it.
    player->SetEnabled(false);
    drawer->events = {"STEP1"};
    Step(1);
    EXPECT_EQ(human->lastVibration().count, 1);
    EXPECT_FLOAT_EQ(human->lastVibration().seconds, 0.3f);
    EXPECT_FLOAT_EQ(human->lastVibration().left, 6.0f);
    EXPECT_FLOAT_EQ(human->lastVibration().right, 6.0f);
}

TEST_F(Footsteps, GoodCharactersGetAPuffOnlyPlayer) {
    hero->AddFootStepPlayer();
    zot::Character* thug = Thug({5, 0, 0});
    Step(1);
    thug->AddFootStepPlayer();
    auto added = hero->gameObject()->GetComponents<zot::FootStepPlayer>();
    // The fixture already put one player on the hero, so the added one is the second. It has no
    // emitter, which leaves it the puff but no sound; the thug gets no player at all.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[1]->character.Get(), hero);
    EXPECT_EQ(added[1]->soundEmitter.Get(), nullptr);
    EXPECT_EQ(thug->GetComponent<zot::FootStepPlayer>(), nullptr);
}

// A cutscene's walker: the player stands where the drawer it follows is and plays its emitter on either
// foot's step, and on nothing else.
TEST_F(Footsteps, CutsceneStepsFollowTheirDrawerAndSoundOnEitherFoot) {
    player->SetEnabled(false);  // the drawer's steps are the cutscene player's alone
    eng::GameObject* go = eng::GameObject::Create("CutsceneSteps");
    auto* steps = go->AddComponent<zot::SoundEmitter>();
    steps->eventRef = "event:/SFX/Step";
    auto* walker = go->AddComponent<zot::FootStepCutscenePlayer>();
    walker->drawer = drawer;
    walker->soundEmitter = steps;
    // Moving the hero moves the drawer with him, as it is his child. The walker is on an object of
    // its own, so equal positions mean it followed.
    hero->transform()->SetPosition({3, 0, 2});
    Step(1);
    EXPECT_EQ(go->transform()->position(), drawer->transform()->position());
    EXPECT_FALSE(steps->eventInstance().IsValid()) << "no step, no sound";
    drawer->events = {"BLINK"};
    Step(1);
    EXPECT_FALSE(steps->eventInstance().IsValid());
    drawer->events = {"STEP1"};
    Step(1);
    ASSERT_TRUE(steps->eventInstance().IsValid()) << "the left foot";
    // A copy of the handle, kept to tell a fresh instance from the left foot's one.
    const eng::AudioInstance left = steps->eventInstance();
    drawer->events = {"STEP0"};
    Step(1);
    EXPECT_TRUE(steps->eventInstance().IsValid());
    EXPECT_NE(steps->eventInstance(), left) << "the right foot plays it again";
}

TEST_F(Footsteps, PropOneShotsFollowClipEventsAndUnpausedRandomTimes) {
    eng::GameObject* prop = eng::GameObject::Create("Prop");
    auto* audio = prop->AddComponent<zot::ObjectAudio>();
    audio->oneShotAudioFx = "event:/SFX/Creak";
    audio->LoopAudioFx = "event:/SFX/Hum";
    audio->playRandom = true;
    Step(1);
    EXPECT_TRUE(audio->loopInstance().IsValid());
    const float first = audio->randomTimeout();
    EXPECT_GE(first, 4.0f);
    EXPECT_LE(first, 10.0f);

    // Frame events: a matching clip and trigger text (empty matches empty).
    eng::SpriteClip door{"Door", 12, eng::ClipWrapMode::Loop, 0, {}};
    door.frames.resize(2);
    door.frames[1].fires = true;
    eng::SpriteClip other = door;
    other.name = "Other";
    // The running loop is already part of this count. No frame passes until the last comparison,
    // so the difference comes from the PlaySound calls alone.
    const int before = eng::Audio::InstanceCount();
    audio->PlaySound(nullptr, &door, 1);
    EXPECT_EQ(eng::Audio::InstanceCount(), before + 1);
    audio->animationName = "Door";
    // Refused by the clip name: "Other" is not "Door".
    audio->PlaySound(nullptr, &other, 1);
    audio->animationTrigger = "open";
    // The clip matches now, but the frame carries no "open" text, so the count stays at one more
    // than before.
    audio->PlaySound(nullptr, &door, 1);
    EXPECT_EQ(eng::Audio::InstanceCount(), before + 1);

    // Paused, the random timer stands still.
    level.game->Pause();
    // Long enough to fire if the timer ran: a timeout of 5 seconds gives 330 frames, or 5.5
    // seconds at 60 frames a second.
    Step(int(first * 60) + 30);
    EXPECT_FLOAT_EQ(audio->randomTimeout(), first);
    level.game->Resume();
    Step(int(first * 60) + 2);
    EXPECT_NE(audio->randomTimeout(), first) << "fired and drew a new timeout";
}

TEST_F(Footsteps, GenericSlotsKeepTheirFirstInstanceAndStopTheLast) {
    auto* sfx = eng::GameObject::Create("Sfx")->AddComponent<zot::GenericSFX>();
    sfx->events = {"event:/SFX/Hum"};
    Step(1);
    sfx->StopEvent(0);  // nothing there yet
    sfx->PlayEvent(0);
    const eng::AudioInstance first = sfx->instances()[0];
    sfx->PlayEvent(0);
    // The second play puts a new handle in the slot and leaves the earlier loop running, so
    // StopEvent reaches only this one.
    const eng::AudioInstance second = sfx->instances()[0];
    sfx->StopEvent(0);
    Step(2);
    EXPECT_EQ(first.GetPlaybackState(), eng::AudioPlaybackState::Playing);
    // Not Playing covers both a loop that is still fading out and one that has ended.
    EXPECT_NE(second.GetPlaybackState(), eng::AudioPlaybackState::Playing);
    sfx->PlayEvent(5);  // no such slot: nothing
}

// An emitter that counts its plays.
class CountingEmitter : public zot::SoundEmitter {
public:
    int plays = 0;
    // Skips the base class, so no instance is made and calls count even though this emitter has no
    // event set.
    void Play() override { ++plays; }
};

TEST_F(Footsteps, ACutsceneFootstepFollowsItsDrawerAndSoundsOnEitherFootOnly) {
    eng::GameObject* walker = eng::GameObject::Create("CutsceneWalker");
    auto* cutDrawer = eng::GameObject::Create("Drawer", walker->transform())->AddComponent<StepDrawer>();
    eng::GameObject* steps = eng::GameObject::Create("CutsceneSteps");
    auto* counter = steps->AddComponent<CountingEmitter>();
    auto* cut = steps->AddComponent<zot::FootStepCutscenePlayer>();
    cut->soundEmitter = counter;
    cut->drawer = cutDrawer;
    Step(1);

    struct Case {
        const char* event;
        int plays;
    } cases[] = {{"STEP0", 1}, {"STEP1", 1}, {"STEP2", 0}, {"HIT", 0}, {"", 0}};
    float x = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // A new place for each case (x is 1, 2.5, 4 and so on), so a player that stopped following
        // would fail the position check.
        walker->transform()->SetPosition({x, 0, 2});
        if (*c.event) cutDrawer->events = {c.event};
        counter->plays = 0;
        Step(1);
        EXPECT_EQ(counter->plays, c.plays);
        EXPECT_EQ(steps->transform()->position(), cutDrawer->transform()->position()) << "rides on the drawer";
        // An event the player never asks about, such as HIT, would otherwise remain for a
        // following case that sets none.
        cutDrawer->events.clear();
        x += 1.5f;
    }

    // Its drawer gone, it stays where it was and stays silent.
    const eng::Vec3 last = steps->transform()->position();
    // Takes the drawer along, as it is a child of the walker. The play count is already 0 from the
    // last case, so any later sound would show.
    eng::Destroy(walker);
    Step(2);
    EXPECT_EQ(steps->transform()->position(), last);
    EXPECT_EQ(counter->plays, 0);
}

}  // namespace
