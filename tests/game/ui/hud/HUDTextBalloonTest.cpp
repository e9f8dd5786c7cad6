// Speech balloons over a character: the bubble fits the text's lines, the balloon goes after its time,
// and while it shows its speaker cannot open another.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/CharacterFixture.h"
#include "game/ui/hud/HUDTextBalloon.h"

namespace {

using zot::HUDTextBalloon;

class Balloons : public test::CharacterLevel {};

TEST_F(Balloons, BubbleFitsTheLinesAndTheBalloonGoesAfterItsTime) {
    zot::Character* speaker = Hero({0, 0, 0});
    ASSERT_NE(speaker, nullptr);
    Step();
    // An ID missing from the table shows itself: three lines here.
    HUDTextBalloon* b = HUDTextBalloon::ShowMessage("one\ntwo\nthree", speaker, {0, 2, 0}, "", false);
    ASSERT_NE(b, nullptr);
    // The balloon destroys itself during the long Step below. The raw pointer would then dangle,
    // while this reference compares equal to null once its object is gone.
    eng::Ref<HUDTextBalloon> balloon(b);
    Step();
    ASSERT_NE(b->background, nullptr);
    EXPECT_EQ(b->text->lineCount(), 3);
    EXPECT_FLOAT_EQ(b->background->dimensions().x, 96.0f);
    EXPECT_FLOAT_EQ(b->background->dimensions().y, 24.0f);

    // The first balloon is still up, so the call is refused with null and makes no second one.
    EXPECT_EQ(HUDTextBalloon::ShowMessage("again", speaker, {}, "", false), nullptr) << "one balloon per speaker";
    Step(180);  // three seconds: its two, the fade and the clean-up
    EXPECT_EQ(balloon, nullptr);
    // Speakers are tracked by their object's name, and the entry must go with the balloon, or this
    // speaker would stay blocked for good.
    EXPECT_FALSE(HUDTextBalloon::IsShowingFor(speaker->gameObject()->name()));
    EXPECT_NE(HUDTextBalloon::ShowMessage("again", speaker, {}, "", false), nullptr) << "free to speak again";
}

TEST_F(Balloons, PlainVoiceNamesLoseTheirUnderscoresTableVoicesKeepThem) {
    zot::Character* speaker = Hero({0, 0, 0});
    zot::Character* other = Hero({3, 0, 0});
    // The block goes by object name, so the second hero gets a name of its own. With a shared
    // name, the first hero's balloon could make the table call below return null.
    other->gameObject()->SetName("Other");
    Step();
    HUDTextBalloon* plain = HUDTextBalloon::ShowMessage("MENU_PLAY", speaker, {}, "event:/VO_Quab_Hey", false);
    ASSERT_NE(plain, nullptr);
    // Both underscores go and the rest stays: "VO_Quab_Hey" becomes "VOQuabHey" behind an
    // unchanged "event:/".
    EXPECT_EQ(plain->eventName, "event:/VOQuabHey");
    HUDTextBalloon* table =
        HUDTextBalloon::ShowMessage_AUDIOTABLE("MENU_PLAY", other, {}, "event:/VO_Dialogue", "line_01");
    ASSERT_NE(table, nullptr);
    // The same kind of name keeps its underscore on this path, and the line to speak travels
    // separately in audioKey.
    EXPECT_EQ(table->eventName, "event:/VO_Dialogue");
    EXPECT_EQ(table->audioKey, "line_01");
    EXPECT_TRUE(table->useAudioTable);
}

TEST_F(Balloons, AResetForgetsTheSpeakersAndABalloonWithoutACharacterBlocksNobody) {
    zot::Character* speaker = Hero({0, 0, 0});
    Step();
    ASSERT_NE(HUDTextBalloon::ShowMessage("MENU_PLAY", speaker, {}, "", false), nullptr);
    // No Step has run, so the first balloon's time is not up. The next call for the same speaker
    // succeeds only because the reset dropped the record of him.
    HUDTextBalloon::ResetCaches();
    EXPECT_NE(HUDTextBalloon::ShowMessage("MENU_PLAY", speaker, {}, "", false), nullptr);
    EXPECT_NE(HUDTextBalloon::ShowMessage("MENU_PLAY", nullptr, {}, "", false), nullptr);
    // The repeat is the real check: had the first balloon without a speaker been recorded under
    // some shared key, this one would come back null.
    EXPECT_NE(HUDTextBalloon::ShowMessage("MENU_PLAY", nullptr, {}, "", false), nullptr);
}

}  // namespace
