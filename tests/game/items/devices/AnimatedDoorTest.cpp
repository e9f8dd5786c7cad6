// The animated door: which clip and frame an open or a close starts, when it sounds and raises its events,
// and the open-then-close sequence with its pause-aware wait.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/SoundEmitter.h"
#include "game/characters/CharacterFixture.h"
#include "game/items/devices/AnimatedDoor.h"
#include "support/SpriteClips.h"

namespace {

using zot::AnimatedDoor;

// Drives a door with two ten-frame clips, or with none, and compares its state, clip frame, sound
// reference and event counts. Door builds a fresh door and steps once, which has to happen before
// the door is used. The counters belong to the fixture and add up over the doors of a test, so
// expected totals include earlier doors unless a test resets them.
class Doors : public test::CharacterLevel {
protected:
    AnimatedDoor* Door(bool withClips = true) {
        eng::GameObject* go = eng::GameObject::Create("Door");
        go->AddComponent<eng::BoxCollider>()->SetSize({1, 2, 1});
        // A door without clips leaves animator pointing at the previous door's animator, while
        // emitter is replaced for every door.
        if (withClips) animator = test::AnimatorWithClips(go, {{"open", 10}, {"close", 10}});
        emitter = go->AddComponent<zot::SoundEmitter>();
        auto* d = go->AddComponent<AnimatedDoor>();
        d->openAnimation = withClips ? "open" : "";
        d->closeAnimation = withClips ? "close" : "";
        d->emitter = emitter;
        d->openSound = "event:/door/open";
        d->closeSound = "event:/door/close";
        d->OnOpen.Add([this] { ++opened; });
        d->OnClose.Add([this] { ++closed; });
        Step();  // takes its animator and collider
        return d;
    }
    eng::SpriteAnimator* animator = nullptr;
    zot::SoundEmitter* emitter = nullptr;
    int opened = 0, closed = 0;
};

TEST_F(Doors, OpeningPicksTheFrameFromWhatTheDoorShowsAndSoundsOnlyWhenItWasClosed) {
    enum class Showing { NOTHING, CLOSING_AT_3, OPEN_TO_THE_END, OPENING_AT_4 };
    struct Case {
        const char* what;
        bool wasOpen;
        Showing showing;
        int frame;     // of the open clip afterwards
        bool replays;  // the open clip started again
        int events;    // OnOpen raised
    };
    // The half-closed row with numbers: the close clip is caught at frame 3 of 10, so the open
    // clip has to start at 10 - 3 = 7 and the door does not jump.
    const Case cases[] = {
        {"closed and still", false, Showing::NOTHING, 0, true, 1},
        {"caught half closed opens from the mirrored frame", false, Showing::CLOSING_AT_3, 7, true, 1},
        {"already open to its end stays as it is", true, Showing::OPEN_TO_THE_END, 9, false, 0},
        {"already open but still swinging starts over", true, Showing::OPENING_AT_4, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnimatedDoor* d = Door();
        opened = 0;
        // The state is written directly, so the door counts as open without OnOpen, sound or clip
        // having been started.
        if (c.wasOpen) d->state = AnimatedDoor::DOOR_STATE::OPEN;
        if (c.showing == Showing::CLOSING_AT_3) animator->PlayAtFrame("close", 3);
        // Playing the last frame and stopping leaves "open" as the current clip at frame 9 with
        // nothing playing, as after a finished swing.
        if (c.showing == Showing::OPEN_TO_THE_END) {
            animator->PlayAtFrame("open", 9);
            animator->Stop();
        }
        if (c.showing == Showing::OPENING_AT_4) animator->PlayAtFrame("open", 4);
        // Cleared just before the call, so whatever is found afterwards was set by this OpenDoor.
        emitter->eventRef.clear();
        d->OpenDoor();
        EXPECT_TRUE(d->IsOpen());
        ASSERT_NE(animator->currentClip(), nullptr);
        EXPECT_EQ(animator->currentClip()->name, "open");
        EXPECT_EQ(animator->currentFrame(), c.frame);
        EXPECT_EQ(animator->isPlaying(), c.replays);
        EXPECT_EQ(opened, c.events);
        EXPECT_EQ(emitter->eventRef, c.events ? "event:/door/open" : "") << "the open sound goes with OnOpen";
    }
}

TEST_F(Doors, ClosingReplaysItsClipAndSoundEveryTimeAndADoorWithoutClipsStillChangesState) {
    AnimatedDoor* d = Door();
    d->CloseDoor();
    // Moves the clip off its first frame, otherwise the check for frame 0 could not tell a restart
    // from a clip left alone.
    Step(5);
    d->CloseDoor();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(animator->currentFrame(), 0) << "from its start again";
    EXPECT_TRUE(animator->IsPlaying("close"));
    EXPECT_EQ(emitter->eventRef, "event:/door/close");

    // No step runs between the two calls, so the open clip is still playing when the checked close
    // looks at the door.
    d->OpenDoor();
    d->CloseDoorWithCheck();
    EXPECT_TRUE(d->IsOpen()) << "a door swinging open is not closed by the checked close";

    AnimatedDoor* bare = Door(false);
    bare->OpenDoor();
    bare->CloseDoor();
    EXPECT_FALSE(bare->IsOpen());
    // Totals over both doors: one open each makes 2, and two closes of the first plus one of the
    // bare door make 3. The checked close added nothing.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 3);

    bare->DisableDoor();
    EXPECT_FALSE(bare->GetComponent<eng::Collider>()->enabled());
    bare->EnableDoor();
    EXPECT_TRUE(bare->GetComponent<eng::Collider>()->enabled());
}

TEST_F(Doors, ASecondOpenThenCloseReplacesTheFirstAndThePauseHoldsItsWait) {
    AnimatedDoor* d = Door();
    d->OpenCloseDoor(1.0f);
    EXPECT_TRUE(d->IsOpen());
    Step(30);
    d->OpenCloseDoor(1.0f);
    // 75 steps after the first call but 45 after the second. The second wait ends between 45 and
    // 65 running steps, so 60 paused steps would have finished it if they counted.
    Step(45);
    EXPECT_TRUE(d->IsOpen()) << "the first sequence would have closed it by now";
    EXPECT_EQ(closed, 0);
    level.game->Pause();
    Step(60);
    EXPECT_TRUE(d->IsOpen()) << "paused: the wait stands still";
    level.game->Resume();
    Step(20);
    EXPECT_FALSE(d->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 1) << "the second open found the door open";
}

}  // namespace
