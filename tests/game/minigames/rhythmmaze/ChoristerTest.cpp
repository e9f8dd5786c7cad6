// The choir's figures: every piece plays an animation under the prefix of its own default clip and hides
// when it lacks that clip, the reactions pick their clip and mirror by direction, a cut idle cycle or song
// goes on in time, each voice answers only its own cues, the beard follows the mouth, the mouth sits on the
// body frame's anchor, and pure white gives each piece its own colour back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/drawer/SpriteAnimatorFrameTracker.h"
#include "game/minigames/rhythmmaze/MGChorister.h"
#include "support/EngineFixture.h"

namespace {

const std::vector<std::string> kBodyAnims = {
    "idle",         "dodge",           "error",           "takenSide",   "takenUp",    "takenDown",
    "switchIntro",  "switchUpIntro",   "switchDownIntro", "switchOutro", "switchFail", "switchUpOutro",
    "switchUpFail", "switchDownOutro", "switchDownFail",  "he"};
const eng::Color kTop(0.2f, 0.4f, 0.6f, 1), kHair(0.5f, 0.3f, 0.1f, 1);

class Choir : public test::EngineFixture {
protected:
    struct Figure {
        zot::MGChorister* chorister = nullptr;
        zot::MGChoristerDrawer* drawer = nullptr;
        eng::SpriteAnimator *body = nullptr, *top = nullptr, *mouth = nullptr, *beard = nullptr;
        eng::GameObject* singer = nullptr;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        poses = std::make_shared<eng::SpriteCollection>("test_chorus_poses", nullptr);
    }

    // A piece under `parent`: a sprite and an animator whose clips are `prefix` + each animation, the first
    // one the default, 20 frames at 10 per second, looping. Each clip of a body shows a frame named
    // "pose_" + its animation.
    eng::SpriteAnimator* Piece(eng::GameObject* parent, const std::string& prefix,
                               const std::vector<std::string>& anims, bool body = false) {
        auto* go = eng::GameObject::Create(prefix);
        go->transform()->SetParent(parent->transform());
        go->AddComponent<eng::ToolkitSprite>();
        auto lib = std::make_shared<eng::AnimationLibrary>(prefix + "clips");
        for (const std::string& a : anims) {
            eng::SpriteClip clip;
            clip.name = prefix + a;
            clip.fps = 10;
            clip.wrapMode = eng::ClipWrapMode::Loop;
            eng::ClipFrame frame;
            if (body) {
                const std::string name = "pose_" + a;
                int id = poses->FindId(name);
                if (id < 0) {
                    eng::SpriteFrame f;
                    f.name = name;
                    id = poses->AddFrame(f);
                }
                frame.collection = poses;
                frame.spriteId = id;
            }
            clip.frames.assign(20, frame);
            lib->AddClip(std::move(clip));
        }
        auto* a = go->AddComponent<eng::SpriteAnimator>();
        a->SetLibrary(lib);
        return a;
    }

    Figure Make(bool male, bool aaa, bool beard = false, const std::string& bodyPrefix = "ch_body_") {
        Figure f;
        auto* root = eng::GameObject::Create("Chorister");
        auto* drawerGo = eng::GameObject::Create("Drawer");
        drawerGo->transform()->SetParent(root->transform());
        f.drawer = drawerGo->AddComponent<zot::MGChoristerDrawer>();
        f.drawer->isMale = male;
        f.drawer->isAAA = aaa;
        f.body = Piece(drawerGo, bodyPrefix, kBodyAnims, true);
        f.drawer->main = f.body;
        // A top whose default clip's name has several underscores, and no clip for being pushed.
        f.top = Piece(drawerGo, "ch_top_red_", {"idle", "dodge", "error"});
        f.drawer->topClothes = {f.top};
        f.mouth = Piece(drawerGo, "ch_mouth_", {"AAA", "BOBOM", "LAV1"});
        f.drawer->mouth = f.mouth;
        if (beard) {
            f.beard = Piece(drawerGo, "ch_beard_long_", {"idle", "AAA", "BOBOM", "LAV1"});
            f.drawer->beards = {f.beard};
        }
        f.singer = eng::GameObject::Create("Singer");
        f.singer->transform()->SetParent(drawerGo->transform());
        f.drawer->singer = f.singer;
        f.drawer->colorVarInt = 0;
        f.drawer->clothesColors = {kTop};
        f.drawer->clothesSecondaryColors = {kTop};
        f.drawer->hairColors = {kHair};
        f.chorister = root->AddComponent<zot::MGChorister>();
        return f;
    }

    static std::string Clip(const eng::SpriteAnimator* a) {
        return a->currentClip() ? a->currentClip()->name : std::string();
    }

    std::shared_ptr<eng::SpriteCollection> poses;
};

TEST_F(Choir, PiecesPlayUnderTheirOwnClipPrefixAndHideWithoutTheClip) {
    Figure f = Make(false, false);
    Step();
    ASSERT_TRUE(f.drawer->initialized());
    EXPECT_EQ(f.chorister->drawer.Get(), f.drawer);  // found among the figure's children
    EXPECT_EQ(f.drawer->_mouthAnim, "ch_mouth_");
    EXPECT_FALSE(f.mouth->gameObject()->activeSelf());  // silent until a cue
    EXPECT_EQ(Clip(f.body), "ch_body_idle");
    // The prefix runs to the default clip's last underscore.
    EXPECT_EQ(Clip(f.top), "ch_top_red_idle");
    f.chorister->Dodge();
    EXPECT_EQ(Clip(f.body), "ch_body_dodge");
    EXPECT_EQ(Clip(f.top), "ch_top_red_dodge");
    f.chorister->Taken({0, 1});
    EXPECT_EQ(Clip(f.body), "ch_body_takenUp");
    EXPECT_FALSE(f.top->gameObject()->activeSelf());
    f.chorister->Idle();
    EXPECT_TRUE(f.top->gameObject()->activeSelf());
    EXPECT_EQ(Clip(f.top), "ch_top_red_idle");
}

TEST_F(Choir, ReactionsPickTheirClipAndMirrorByDirection) {
    Figure f = Make(false, false);
    Step();
    struct Case {
        const char* what;
        int kind;  // 0 taken, 1 switch intro, 2 switch outro (success), 3 switch outro (failed)
        eng::Vec2 direction;
        const char* clip;  // "" plays nothing: the idle stays
        float flip;
        float shift;  // how far the drawer moves right when a switch is given an offset of 0.75
    };
    const Case cases[] = {
        {"pushed to the right", 0, {1, 0.5f}, "ch_body_takenSide", -1, 0},
        {"pushed to the left", 0, {-1, 0}, "ch_body_takenSide", 1, 0},
        {"pushed up", 0, {0.5f, 1}, "ch_body_takenUp", 1, 0},
        {"pushed down", 0, {0, -1}, "ch_body_takenDown", 1, 0},
        {"pushed diagonally: up wins the tie", 0, {1, 1}, "ch_body_takenUp", 1, 0},
        {"pushed nowhere", 0, {0, 0}, "", 1, 0},
        {"switching right", 1, {1, 0}, "ch_body_switchIntro", 1, 0.75f},
        {"switching left", 1, {-1, 0}, "ch_body_switchIntro", -1, 0.75f},
        {"switching up", 1, {0, 1}, "ch_body_switchUpIntro", 1, 0},
        {"switching down", 1, {0, -1}, "ch_body_switchDownIntro", 1, 0},
        {"switching nowhere", 1, {0, 0}, "", 1, 0},
        {"landing a switch right", 2, {1, 0}, "ch_body_switchOutro", 1, 0.75f},
        {"landing a switch left", 2, {-1, 0}, "ch_body_switchOutro", -1, 0.75f},
        {"landing a switch up", 2, {0, 1}, "ch_body_switchUpOutro", 1, 0},
        {"landing a switch down", 2, {0, -1}, "ch_body_switchDownOutro", 1, 0},
        {"failing a switch left", 3, {-1, 0}, "ch_body_switchFail", -1, 0.75f},
        {"failing a switch up", 3, {0, 1}, "ch_body_switchUpFail", 1, 0},
        {"failing a switch down", 3, {0, -1}, "ch_body_switchDownFail", 1, 0},
        {"landing nowhere", 2, {0, 0}, "", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.chorister->Idle();
        ASSERT_TRUE(f.singer->activeSelf());
        const float x = f.drawer->transform()->localPosition().x;
        switch (c.kind) {
            case 0: f.chorister->Taken(c.direction); break;
            case 1: f.chorister->SwitchIntro(c.direction, true, 0.75f); break;
            default: f.chorister->SwitchOutro(c.direction, c.kind == 2, true, 0.75f); break;
        }
        EXPECT_EQ(Clip(f.body), *c.clip ? c.clip : "ch_body_idle");
        EXPECT_FLOAT_EQ(f.body->transform()->localScale().x, c.flip);
        EXPECT_FLOAT_EQ(f.drawer->transform()->localPosition().x - x, c.shift);
        EXPECT_FALSE(f.singer->activeSelf());  // singing stops, even when nothing plays
    }
    // A switch told to keep singing keeps the singer.
    f.chorister->Idle();
    f.chorister->SwitchIntro({1, 0}, false, 0);
    EXPECT_TRUE(f.singer->activeSelf());
}

TEST_F(Choir, CutIdlesAndSongsGoOnInTimeAfterEachReaction) {
    Figure f = Make(true, true, true);
    Step();
    f.drawer->Sing(true, "AAA", true);
    Step(30, 0.02f);
    const float idleAt = f.body->clipTime(), songAt = f.mouth->clipTime();
    const double cutAt = eng::Time::Now();
    ASSERT_GT(idleAt, 0.5f);
    // A dodge cuts both; 0.4 s later the idle cycle and the song stand where they would have been.
    f.chorister->Dodge();
    EXPECT_EQ(Clip(f.body), "ch_body_dodge");
    Step(19, 0.02f);
    EXPECT_EQ(Clip(f.body), "ch_body_dodge");  // 0.38 s
    Step(2, 0.02f);
    ASSERT_EQ(Clip(f.body), "ch_body_idle");
    const float elapsed = static_cast<float>(eng::Time::Now() - cutAt);
    EXPECT_NEAR(f.body->clipTime(), idleAt + elapsed, 0.021f);
    EXPECT_EQ(Clip(f.mouth), "ch_mouth_AAA");
    EXPECT_NEAR(f.mouth->clipTime(), songAt + elapsed, 0.021f);
    EXPECT_TRUE(f.singer->activeSelf());

    struct Case {
        const char* what;
        int kind;           // 0 error, 1 switch outro without a direction
        int before, after;  // 20 ms frames still in the reaction, and frames to idle
    };
    for (const Case& c : {Case{"an error", 0, 13, 1}, Case{"a switch landing nowhere", 1, 24, 2}}) {
        SCOPED_TRACE(c.what);
        f.chorister->Taken({0, -1});  // something other than idle to come back from
        if (c.kind == 0) f.chorister->Error();
        else f.chorister->SwitchOutro({0, 0}, true, true, 0);
        const std::string during = Clip(f.body);
        Step(c.before, 0.02f);
        EXPECT_EQ(Clip(f.body), during);
        Step(c.after, 0.02f);
        EXPECT_EQ(Clip(f.body), "ch_body_idle");
    }
}

TEST_F(Choir, TheShoutedBreakPlaysOnlyOnItsOwnBody) {
    Figure plain = Make(false, false);
    Figure quab = Make(true, false, false, "quab_body_");
    Step();
    plain.chorister->PlayBhbhHe("he");
    quab.chorister->PlayBhbhHe("he");
    EXPECT_EQ(Clip(plain.body), "ch_body_idle");
    EXPECT_FALSE(plain.singer->activeSelf());
    EXPECT_EQ(Clip(quab.body), "quab_body_he");
    Step(26, 0.02f);
    EXPECT_EQ(Clip(quab.body), "quab_body_idle");
}

TEST_F(Choir, EachCueReachesOnlyItsOwnVoiceAndAMissingClipKeepsTheMouthShut) {
    struct Voice {
        const char* what;
        bool male, aaa;
    };
    struct Cue {
        bool male;
        const char* anim;
        bool aaa;
    };
    const Voice voices[] = {{"a woman", false, false}, {"a man of the AAA part", true, true}, {"a man", true, false}};
    const Cue cues[] = {{true, "AAA", true}, {true, "BOBOM", false}, {false, "LAV1", false}, {false, "LAV2", false}};
    // Which cue each voice sings: women the LAV lines they have clips for, each man only his own part.
    const bool sings[3][4] = {{false, false, true, false}, {true, false, false, false}, {false, true, false, false}};
    for (int v = 0; v < 3; ++v) {
        Figure f = Make(voices[v].male, voices[v].aaa);
        Step();
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(testing::Message() << voices[v].what << " hearing " << cues[c].anim);
            f.drawer->Sing(cues[c].male, cues[c].anim, cues[c].aaa);
            EXPECT_EQ(f.mouth->gameObject()->activeSelf(), sings[v][c]);
            EXPECT_EQ(f.drawer->_song, sings[v][c] ? cues[c].anim : "");
            if (sings[v][c]) EXPECT_EQ(Clip(f.mouth), std::string("ch_mouth_") + cues[c].anim);
            f.drawer->Sing(cues[c].male, "STOP", cues[c].aaa);
            EXPECT_FALSE(f.mouth->gameObject()->activeSelf());
            EXPECT_EQ(f.drawer->_song, "");
        }
    }
    // A woman's mouth lacks the clip of her second line: shut, and a song she had stops.
    Figure f = Make(false, false);
    Step();
    f.drawer->Sing(false, "LAV1", false);
    f.drawer->Sing(false, "LAV2", false);
    EXPECT_FALSE(f.mouth->gameObject()->activeSelf());
    EXPECT_EQ(f.drawer->_song, "");
}

TEST_F(Choir, TheBeardMovesWithTheMouthWhichSitsOnTheBodyFramesAnchor) {
    auto* tracker = zot::SpriteAnimatorFrameTracker::instance();
    tracker->CreateLibraryIfNotExists("Chorus");
    auto& chorus = tracker->GetLibrary("Chorus");
    zot::SpriteAnimationFramePoint point;
    point.textureName = "pose_idle";
    point.point = {148, 88};  // 20 pixels right of and 40 above the frame's centre
    chorus.frames.push_back(point);
    chorus.Initialize();
    Figure f = Make(true, false, true);
    Step();
    ASSERT_NE(f.beard, nullptr);
    EXPECT_TRUE(f.beard->gameObject()->activeSelf());
    EXPECT_EQ(Clip(f.beard), "ch_beard_long_idle");
    f.drawer->Sing(true, "BOBOM", false);
    EXPECT_EQ(Clip(f.beard), "ch_beard_long_BOBOM");
    Step(7, 0.02f);
    // Twenty pixels a metre: the anchor is 1 m right and 2 m up; the beard sits with the mouth.
    test::ExpectVec3(f.mouth->transform()->localPosition(), {1, 2, 0});
    test::ExpectVec3(f.beard->transform()->localPosition(), {1, 2, 0});
    // Picked up again from the mouth's frame.
    f.drawer->SyncBeard();
    EXPECT_EQ(f.beard->currentFrame(), f.mouth->currentFrame());
    f.drawer->Sing(true, "STOP", false);
    EXPECT_EQ(Clip(f.beard), "ch_beard_long_idle");
    Step();
    test::ExpectVec3(f.beard->transform()->localPosition(), {0, 0, 0});
    // A body frame without an anchor puts the mouth at the figure's origin.
    f.chorister->Dodge();
    Step();
    test::ExpectVec3(f.mouth->transform()->localPosition(), {0, 0, 0});
}

TEST_F(Choir, PureWhiteGivesEachPieceItsOwnColourBack) {
    Figure f = Make(false, false);
    Step();
    auto colour = [](const eng::SpriteAnimator* a) {
        return a->gameObject()->GetComponent<eng::ToolkitSprite>()->color();
    };
    const eng::Color red(1, 0, 0, 1);
    f.drawer->SetColor(red);
    EXPECT_EQ(colour(f.body), red);
    EXPECT_EQ(colour(f.top), red);
    // Not quite white is a tint like any other.
    const eng::Color nearly(1, 1, 0.999f, 1);
    f.drawer->SetColor(nearly);
    EXPECT_EQ(colour(f.top), nearly);
    f.drawer->SetColor(eng::Color::white());
    EXPECT_EQ(colour(f.body), eng::Color::white());
    const eng::Color top = colour(f.top);
    EXPECT_FLOAT_EQ(top.r, kTop.r);
    EXPECT_FLOAT_EQ(top.g, kTop.g);
    EXPECT_FLOAT_EQ(top.b, kTop.b);
}

}  // namespace
