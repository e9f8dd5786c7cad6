// A seat's character at the card table: its clip prefixes come from the body sprite's name, except for the
// alternate heroes of the party, who take their own skins, places and mirrored sprites while the parts keep
// their own sizes; each pose plays on the prefixed clips, and the punch clip's event slides the card.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/minigames/gambling/MG08Player.h"
#include "game/minigames/gambling/MG08_Character.h"
#include "game/minigames/gambling/MGGambling.h"
#include "support/EngineFixture.h"

namespace {

using Hero = zot::Player::CHARACTER;

// Part builds each clip for all four names, so whichever prefix a character settles on has a clip
// to play, and a wrong choice shows up as a different clip name in the check.
const std::vector<std::string> kPrefixes = {"quab", "yardlo", "fornaxi", "caddoro"};
const std::vector<std::string> kPoses = {"rest", "idle", "punch", "win", "lose"};

// Builds a seat's character by hand, without loading the scene. Each test sets the game's
// IsPartyGame and the seat's forceCharacterInStory, calls Make, and then calls Step before it
// looks at prefixes, scales or places.
class GamblingCharacter : public test::EngineFixture {
protected:
    // The game and the seat stand on objects that are switched off: only what the character reads of them
    // is set.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* off = eng::GameObject::Create("MG_GAMBLING");
        // The object is switched off before the two components go on, so neither is ever added to
        // an active object.
        off->SetActive(false);
        game = off->AddComponent<zot::MGGambling>();
        // The static instance is filled in by hand here, and since it outlives a single test,
        // TearDown has to clear it again.
        zot::MGGambling::instance = game;
        seat = off->AddComponent<zot::MG08Player>();
    }
    void TearDown() override {
        // Cleared before the base class tears the engine down, so the static does not carry this
        // test's game into the next one.
        zot::MGGambling::instance = nullptr;
        EngineFixture::TearDown();
    }

    // A part under the character with the scene's own transform scale; every character's clips of `part`.
    eng::SpriteAnimator* Part(eng::GameObject* parent, const std::string& name, const std::string& part,
                              eng::Vec3 scale, const std::vector<std::string>& suffixes) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        go->transform()->SetLocalScale(scale);
        go->AddComponent<eng::ToolkitSprite>();
        auto lib = std::make_shared<eng::AnimationLibrary>(name + "_clips");
        for (const std::string& p : kPrefixes)
            for (const std::string& s : suffixes) {
                eng::SpriteClip clip;
                // The name is character, part and pose joined: "quab" + "_body_" + "rest" gives
                // "quab_body_rest". The expected names in the tests are spelled the same way.
                clip.name = p + part + s;
                clip.fps = 10;
                clip.wrapMode = eng::ClipWrapMode::Once;
                // Six frames at 10 a second last 0.6 s, one frame for each 0.1 s step that the
                // punch test takes.
                clip.frames.resize(6);
                // The head and the sleeve card have a "punch" clip too. The check on the part
                // keeps the event on the body's clip alone, so only the body's animation can set
                // it off.
                if (s == "punch" && part == "_body_") {
                    clip.frames[2].fires = true;
                    clip.frames[2].eventText = "PunchFx";
                }
                lib->AddClip(std::move(clip));
            }
        auto* a = go->AddComponent<eng::SpriteAnimator>();
        a->SetLibrary(lib);
        return a;
    }

    // Returns a character with every part wired up. The fields are filled in after AddComponent,
    // so the character is complete only when Make returns, and the first Step must come after
    // that.
    zot::MG08_Character* Make(const std::string& bodySprite) {
        auto* root = eng::GameObject::Create("Character");
        auto* c = root->AddComponent<zot::MG08_Character>();
        c->myPlayer = seat;
        c->body = Part(root, "Body", "_body_", {1, 1, 1}, kPoses);
        auto sprites = std::make_shared<eng::SpriteCollection>("test_table_bodies", nullptr);
        eng::SpriteFrame frame;
        // The frame's name is the only thing here that says who sits in the seat, since every
        // part's library holds the clips of all four characters.
        frame.name = bodySprite;
        c->body->GetComponent<eng::ToolkitSprite>()->SetSprite(sprites, sprites->AddFrame(frame));
        c->head = Part(root, "Head", "_head_", {0.6f, 0.6f, 1}, kPoses);
        c->shadow = Part(root, "Shadow", "_shadow_", {1, 0.3f, 1}, kPoses);
        c->sleeveCard = Part(root, "Sleeve", "_card_", {1, 1, 1}, {"slideIn", "slideIn_loop", "slideOut", "punch"});
        // This sprite starts out mirrored. The second alternate is expected to end at {1, 1, 1},
        // so its skin has to turn the card back, while the first ends at {-1, 1, 1}.
        c->sleeveCard->GetComponent<eng::ToolkitSprite>()->SetScale({-1, 1, 1});
        c->punchFx = Part(root, "PunchFx", "_punchFx", {1, 1, 1}, {""});
        auto* thumb = eng::GameObject::Create("Thumb");
        thumb->transform()->SetParent(root->transform());
        thumb->transform()->SetLocalScale({0.3f, 0.3f, 1});
        c->thumb = thumb->AddComponent<eng::ToolkitSprite>();
        return c;
    }

    // Gives an empty string when no clip is current, so a check fails with a readable name instead
    // of reading through a null pointer.
    static std::string Clip(const eng::SpriteAnimator* a) {
        return a->currentClip() ? a->currentClip()->name : std::string();
    }
    // The sprite's own scale, which is separate from the transform's localScale. The component's
    // object must also carry a ToolkitSprite, as those made by Part do.
    static eng::Vec3 SpriteScale(const eng::Component* c) {
        return c->gameObject()->GetComponent<eng::ToolkitSprite>()->scale();
    }

    zot::MGGambling* game = nullptr;
    zot::MG08Player* seat = nullptr;
};

TEST_F(GamblingCharacter, PrefixesComeFromTheBodySpriteUnlessAPartyAlternateTakesItsSkin) {
    struct Case {
        const char* what;
        bool party;
        Hero forced;
        const char* sprite;
        const char* prefix;  // of the body, shadow and sleeve card
        const char* head;
    };
    // The prefix is the sprite name up to its first underscore: "quab_body_rest_00" gives "quab".
    // Only a party game together with an alternate hero overrides it: in the last two rows the
    // sprite says quab, yet the body plays as yardlo or caddoro. The first alternate mixes two
    // characters, which is why the head has its own column.
    const Case cases[] = {
        {"a story game keeps the sprite's character", false, Hero::ORVANEL_ALT, "quab_body_rest_00", "quab", "quab"},
        {"so does a story game's other alternate", false, Hero::QUAB_ALT, "fornaxi_body_rest_00", "fornaxi", "fornaxi"},
        {"a sprite name without an underscore is the prefix", false, Hero::AUTO, "yardlo", "yardlo", "yardlo"},
        {"a party hero without a skin of its own", true, Hero::AUTO, "caddoro_body_rest_00", "caddoro", "caddoro"},
        {"the party's first alternate", true, Hero::ORVANEL_ALT, "quab_body_rest_00", "yardlo", "fornaxi"},
        {"the party's second alternate", true, Hero::QUAB_ALT, "quab_body_rest_00", "caddoro", "caddoro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One game and one seat serve all the cases, so both settings are written anew before each
        // character is made.
        game->IsPartyGame = c.party;
        seat->forceCharacterInStory = c.forced;
        zot::MG08_Character* ch = Make(c.sprite);
        Step();
        EXPECT_EQ(ch->_animPrefix, c.prefix);
        EXPECT_EQ(ch->_animShadowPrefix, c.prefix);
        EXPECT_EQ(ch->_animCardPrefix, c.prefix);
        EXPECT_EQ(ch->_animHeadPrefix, c.head);
        // It starts at rest, without thumb or punch.
        EXPECT_EQ(Clip(ch->body.Get()), std::string(c.prefix) + "_body_rest");
        EXPECT_EQ(Clip(ch->head.Get()), std::string(c.head) + "_head_rest");
        EXPECT_EQ(Clip(ch->shadow.Get()), std::string(c.prefix) + "_shadow_rest");
        EXPECT_FALSE(ch->thumb->gameObject()->activeSelf());
        EXPECT_FALSE(ch->punchFx->gameObject()->activeSelf());
        if (!c.party) {
            // No skin: nothing is moved or mirrored.
            test::ExpectVec3(ch->body->transform()->localPosition(), {0, 0, 0});
            test::ExpectVec3(SpriteScale(ch->body.Get()), {1, 1, 1});
        }
        // Removes this case's character at once, so the next Step does not run it alongside the
        // next one on the same seat.
        eng::DestroyImmediate(ch->gameObject());
    }
}

TEST_F(GamblingCharacter, TheAlternatesMirrorTheirSpritesAndMovePartsWhileThePartsKeepTheirSizes) {
    game->IsPartyGame = true;
    seat->forceCharacterInStory = Hero::ORVANEL_ALT;
    zot::MG08_Character* a = Make("quab_body_rest_00");
    Step();
    for (const eng::Component* part :
         {static_cast<const eng::Component*>(a->body.Get()), static_cast<const eng::Component*>(a->head.Get()),
          static_cast<const eng::Component*>(a->punchFx.Get()), static_cast<const eng::Component*>(a->shadow.Get()),
          static_cast<const eng::Component*>(a->sleeveCard.Get())}) {
        SCOPED_TRACE(part->gameObject()->name());
        test::ExpectVec3(SpriteScale(part), {-1, 1, 1});
    }
    // Mirroring belongs to the sprite's scale. The uneven 0.6 and 0.3 would reveal a skin that
    // wrote its mirror values to the transform instead.
    test::ExpectVec3(a->head->transform()->localScale(), {0.6f, 0.6f, 1});
    test::ExpectVec3(a->shadow->transform()->localScale(), {1, 0.3f, 1});
    // Make gives the parts no position of their own, so these offsets come from the skin alone.
    test::ExpectVec3(a->body->transform()->localPosition(), {-0.745f, 1.215f, 0});
    test::ExpectVec3(a->thumb->transform()->localPosition(), {-2.51f, 0.54f, 0});
    test::ExpectVec3(a->head->transform()->localPosition(), {1.88f, 0.9f, 0});
    test::ExpectVec3(a->shadow->transform()->localPosition(), {-0.318f, -0.158f, 0});
    test::ExpectVec3(a->sleeveCard->transform()->localPosition(), {-0.094f, -3.21f, 0});

    // The first character stays in the world, but all its checks are done before the seat changes
    // hero.
    seat->forceCharacterInStory = Hero::QUAB_ALT;
    zot::MG08_Character* b = Make("quab_body_rest_00");
    Step();
    test::ExpectVec3(SpriteScale(b->body.Get()), {-1, -1, 1});
    test::ExpectVec3(SpriteScale(b->head.Get()), {-1, -1, 1});
    // The shadow is flipped on z as well, unlike the body and head, so the three cannot share one
    // scale.
    test::ExpectVec3(SpriteScale(b->shadow.Get()), {-1, -1, -1});
    test::ExpectVec3(SpriteScale(b->sleeveCard.Get()), {1, 1, 1});
    test::ExpectVec3(SpriteScale(b->punchFx.Get()), {1, 1, 1});
    test::ExpectVec3(b->head->transform()->localScale(), {0.6f, 0.6f, 1});
    test::ExpectVec3(b->shadow->transform()->localScale(), {1, 0.3f, 1});
    test::ExpectVec3(b->shadow->transform()->localPosition(), {1.26f, -0.495f, 0});
    test::ExpectVec3(b->thumb->transform()->localPosition(), {2.37f, 0.59f, 0});
    test::ExpectVec3(b->sleeveCard->transform()->localPosition(), {0.3f, -3.165f, 0});
    test::ExpectVec3(b->body->transform()->localPosition(), {0, 0, 0});
}

TEST_F(GamblingCharacter, PosesPlayTheSkinsClipsAndThePunchEventSlidesTheCard) {
    game->IsPartyGame = true;
    seat->forceCharacterInStory = Hero::ORVANEL_ALT;
    zot::MG08_Character* c = Make("quab_body_rest_00");
    Step();
    c->Idle();
    EXPECT_EQ(Clip(c->body.Get()), "yardlo_body_idle");
    EXPECT_EQ(Clip(c->head.Get()), "fornaxi_head_idle");
    EXPECT_TRUE(c->thumb->gameObject()->activeSelf());
    // The flag chooses between the looping slide-in and the one that plays once.
    c->StartCheating(true);
    EXPECT_TRUE(c->sleeveCard->gameObject()->activeSelf());
    EXPECT_EQ(Clip(c->sleeveCard.Get()), "yardlo_card_slideIn_loop");
    c->StartCheating(false);
    EXPECT_EQ(Clip(c->sleeveCard.Get()), "yardlo_card_slideIn");
    c->StopCheating();
    EXPECT_EQ(Clip(c->sleeveCard.Get()), "yardlo_card_slideOut");
    // Starts the body's punch and the effect together, but leaves the sleeve card on slideOut
    // until the event arrives.
    c->CheatPunch();
    EXPECT_EQ(Clip(c->body.Get()), "yardlo_body_punch");
    EXPECT_TRUE(c->punchFx->gameObject()->activeSelf());
    EXPECT_EQ(Clip(c->punchFx.Get()), "yardlo_punchFx");
    // The punch clip's third frame carries the event.
    Step(1, 0.1f);
    // At 0.1 s the punch is on its second frame and the card has not moved. Two more steps reach
    // 0.3 s, past the 0.2 s where the third frame starts, so the event has fired.
    EXPECT_EQ(Clip(c->sleeveCard.Get()), "yardlo_card_slideOut");
    Step(2, 0.1f);
    EXPECT_EQ(Clip(c->sleeveCard.Get()), "yardlo_card_punch");
    // A turn's result turns the head alone.
    c->TurnWin();
    EXPECT_EQ(Clip(c->head.Get()), "fornaxi_head_win");
    EXPECT_EQ(Clip(c->body.Get()), "yardlo_body_punch");
    // The effect's clip lasts 0.6 s and only 0.3 s have passed, so it is not hidden by running
    // out.
    EXPECT_FALSE(c->punchFx->gameObject()->activeSelf());
    c->TurnLose();
    EXPECT_EQ(Clip(c->head.Get()), "fornaxi_head_lose");
    // No Step separates these last calls, so each pose has to change its clips and the thumb
    // within the call itself.
    c->FinalWin();
    EXPECT_EQ(Clip(c->shadow.Get()), "yardlo_shadow_win");
    EXPECT_TRUE(c->thumb->gameObject()->activeSelf());
    c->FinalLose();
    EXPECT_EQ(Clip(c->body.Get()), "yardlo_body_lose");
    EXPECT_FALSE(c->thumb->gameObject()->activeSelf());
}

}  // namespace
