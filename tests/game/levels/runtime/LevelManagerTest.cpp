// The level manager over a small level: opponents, area and slot queries, minigame zones, and the
// game-over rule of each player mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/HeroesLevel.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/minigames/base/MinigameTrigger.h"

namespace {

using zot::Character;
using zot::CharacterSlot;
using zot::CharacterStats;
using zot::LevelManager;
using zot::MinigameTrigger;
using zot::Player;
using zot::PlayerManager;

// Both heroes, `quab` and `orvanel`, and the manager `lm` are built by the base set-up. The
// helpers below add enemies, place them, and turn the manager's answers into plain pointers that
// the cases can compare.
class Level : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
    }
    // Enemies started and registered, then put exactly where the case wants them.
    std::vector<Character*> Thugs(int n) {
        // Enemies start at depth 20 and beyond, one unit apart, well away from the origin where
        // the cases take place. The returned order is the spawn order, which the limit tests rely
        // on.
        std::vector<Character*> out;
        for (int i = 0; i < n; ++i) out.push_back(Spawn("Characters/TEST_Thug", {0, 0, 20.0f + i}));
        Step(2);
        // The radius is written after the steps, so nothing done during start-up can replace it.
        // The area cases add this 1 to the query radius.
        for (Character* t : out) t->stats->radius = 1.0f;
        return out;
    }
    // Writes the transform directly. The tests query straight afterwards without a Step, so the
    // queries have to read current positions.
    static void Put(Character* c, const eng::Vec3& p) { c->transform()->SetPosition(p); }
    const LevelManager::CommanderList& Evil() { return lm->GetCommandersByFaction(Character::Faction::EVIL); }
    static std::vector<Character*> Raw(const LevelManager::CharacterList& list) {
        std::vector<Character*> out;
        for (const auto& r : list) out.push_back(r.Get());
        return out;
    }
    // Gives null when the hero has no slot of that name, so callers must check the result before
    // using it.
    CharacterSlot* SlotOf(Character* hero, const char* name) {
        for (const auto& s : hero->slots->GetSlots())
            if (s->gameObject()->name() == name) return s.Get();
        return nullptr;
    }
};

TEST_F(Level, AreaQueryHeightRadiusAndDepth) {
    Character* t = Thugs(1)[0];
    struct Case {
        const char* what;
        eng::Vec3 at;
        // Scales depth before the distance is compared: z 1.5 counts as 1.5 with factor 1, inside
        // the limit of 2, but as 3 with factor 2, outside it.
        float zMul;
        bool found;
    };
    // Query radius 1 plus the body radius 1: strictly inside 2 on the ground plane, within 5 in height.
    const Case cases[] = {
        {"inside", {1.9f, 0, 0}, 1, true},
        {"5 above still counts", {1.9f, 5.0f, 0}, 1, true},
        {"5.01 above does not", {1.9f, 5.01f, 0}, 1, false},
        {"5 below counts too", {0, -5.0f, 0}, 1, true},
        {"exactly on the edge is outside", {2.0f, 0, 0}, 1, false},
        {"depth inside", {0, 0, 1.5f}, 1, true},
        {"depth counted twice", {0, 0, 1.5f}, 2, false},
        {"height does not stretch the distance", {1.5f, 4.0f, 0}, 1, true},
    };
    for (const Case& c : cases) {
        Put(t, c.at);
        // The limit of 5 exceeds the single enemy present, so only its position decides the count.
        // At {1.5, 4, 0} the full 3D distance would be about 4.27, yet it is found because the
        // ground distance is 1.5.
        auto found = lm->GetCharactersInArea(Evil(), {0, 0, 0}, 1.0f, 5, nullptr, false, false, c.zMul);
        EXPECT_EQ(found.size(), c.found ? 1u : 0u) << c.what;
    }
}

TEST_F(Level, AreaQueryLimitsAndFilters) {
    std::vector<Character*> t = Thugs(4);
    // At x 0, 0.1, 0.2 and 0.3 all four are well inside the area, so only the limit and the
    // filters can change the answers below.
    for (int i = 0; i < 4; ++i) Put(t[i], {0.1f * static_cast<float>(i), 0, 0});
    EXPECT_EQ(Raw(lm->GetCharactersInArea(Evil(), {}, 1, 0)), (std::vector<Character*>{t[0]})) << "0 means one";
    EXPECT_EQ(Raw(lm->GetCharactersInArea(Evil(), {}, 1, 3)), (std::vector<Character*>{t[0], t[1], t[2]}));
    // The excluded character does not use up a place in the limit: with t[1] left out, t[3] moves
    // up and three still come back.
    EXPECT_EQ(Raw(lm->GetCharactersInArea(Evil(), {}, 1, 3, t[1])), (std::vector<Character*>{t[0], t[2], t[3]}));
    t[0]->stats->SetInvulnerable(true);
    EXPECT_EQ(lm->GetCharactersInArea(Evil(), {}, 1, 9, nullptr, true).size(), 3u);
    EXPECT_EQ(lm->GetCharactersInArea(Evil(), {}, 1, 9, nullptr, false).size(), 4u);
    t[3]->ToggleIgnorable(true);
    // t[0] is still invulnerable here, yet only t[3] is missing from the four: by default
    // ignorable characters are dropped and invulnerable ones are kept.
    EXPECT_EQ(lm->GetCharactersInArea(Evil(), {}, 1, 9).size(), 3u);
    EXPECT_EQ(lm->GetCharactersInArea(Evil(), {}, 1, 9, nullptr, false, true).size(), 4u) << "asked for ignorables";
}

TEST_F(Level, OpponentsByFactionAndWithinARadius) {
    std::vector<Character*> t = Thugs(4);
    Put(quab, {0, 0, 0});
    Put(t[0], {2.9f, 0, 0});
    Put(t[1], {0, 0, 3.0f});  // exactly at the radius
    Put(t[2], {1, 0, 0});
    t[2]->stats->tags |= static_cast<std::uint32_t>(CharacterStats::TAGS::BOSS);
    Put(t[3], {0, 1, 0});
    t[3]->gameObject()->SetActive(false);
    // Each thug but the first fails one condition: t[1] is at exactly 3, t[2] carries the excluded
    // tag, t[3] is inactive. Only t[0], at 2.9, remains.
    const auto& near = lm->GetOppositeCharacters(quab, 3.0f, CharacterStats::TAGS::BOSS);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->character(), t[0]);
    // This call refills the list that `near` refers to, so the checks on its contents have to come
    // before it.
    EXPECT_EQ(&near, &lm->GetOppositeCharacters(orvanel, 1.0f, CharacterStats::TAGS::BOSS)) << "one reused list";

    EXPECT_EQ(lm->GetOppositeCharacters(t[0]).size(), 2u) << "the heroes";
    EXPECT_EQ(&lm->GetOppositeCharacters(quab), &Evil()) << "the live faction list";
    t[0]->stats->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_ATTACK_FOR_ALL_FACTIONS;
    // The asker does not count itself, and t[3] is inactive, which leaves t[1] and t[2] beside the
    // heroes. The boss tag matters only when a query excludes it.
    EXPECT_EQ(lm->GetOppositeCharacters(t[0]).size(), 4u) << "everyone else: two heroes and two thugs still listed";
    EXPECT_EQ(lm->GetFriend(quab), orvanel);
    // An enemy also gets Quab, so a non-null friend does not prove that the two are on the same
    // side.
    EXPECT_EQ(lm->GetFriend(t[0]), quab);
}

TEST_F(Level, NearestFreeSlot) {
    std::vector<Character*> t = Thugs(2);
    Character* asker = t[0];
    Character* other = t[1];
    // The asker stands between the heroes: Quab's front slot and Orvanel's rear slot are 0.5 away.
    Put(quab, {-2, 0, 0});
    // Slots lie 1.5 from their hero along x: Quab at -2 puts his front slot at -0.5, and Orvanel
    // at 2 puts his rear slot at 0.5.
    Put(orvanel, {2, 0, 0});
    Put(asker, {0, 0, 0});
    CharacterSlot* quabFront = SlotOf(quab, "SlotFront");
    CharacterSlot* orvanelRear = SlotOf(orvanel, "SlotRear");
    ASSERT_TRUE(quabFront && orvanelRear);
    ASSERT_FLOAT_EQ(quabFront->GetPosition().x, -0.5f);
    const auto MELEE = CharacterSlot::Type::MELEE;

    EXPECT_EQ(lm->GetNearestOppositeFreeSlot(asker, MELEE), quabFront) << "a tie keeps the slot met first";
    EXPECT_EQ(lm->GetNearestOppositeFreeSlot(asker, MELEE, quabFront), orvanelRear) << "the ignored slot";
    EXPECT_EQ(lm->GetNearestOppositeFreeSlot(asker, CharacterSlot::Type::RANGED), nullptr);

    struct Case {
        const char* what;
        eng::Vec3 holderAt;
        bool askerHolds;
        CharacterSlot* expected;
    };
    // The asker is 0.5 from Quab's front slot. A holder at -0.4 is 0.1 away and keeps it; one at
    // -1 is also 0.5 away and loses it, so a booking holds only against askers who are not as
    // near.
    const Case cases[] = {
        {"booked by someone nearer to it", {-0.4f, 0, 0}, false, orvanelRear},
        {"booked by someone as far", {-1.0f, 0, 0}, false, quabFront},
        {"booked by someone farther", {-6, 0, 0}, false, quabFront},
        {"booked by the asker itself", {}, true, quabFront},
    };
    for (const Case& c : cases) {
        Put(other, c.holderAt);
        ASSERT_TRUE(quabFront->Book(c.askerHolds ? asker : other));
        EXPECT_EQ(lm->GetNearestOppositeFreeSlot(asker, MELEE), c.expected) << c.what;
        // Frees the slot so that the next case starts without a booking.
        quabFront->UnBook();
    }

    quabFront->SetState(CharacterSlot::State::FULL);
    EXPECT_EQ(lm->GetNearestOppositeFreeSlot(asker, MELEE), orvanelRear) << "a full slot is skipped";
    orvanelRear->SetState(CharacterSlot::State::OFF);
    // With both nearest slots unavailable, the check only rules out the switched-off one and
    // leaves open which slot is given instead.
    EXPECT_NE(lm->GetNearestOppositeFreeSlot(asker, MELEE), orvanelRear) << "a switched-off slot is skipped";
    quabFront->SetState(CharacterSlot::State::FREE);
    orvanelRear->SetState(CharacterSlot::State::FREE);

    // Heroes to be avoided offer no slot at all; heroes to be taken from behind only their rear slots.
    quab->stats->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_AVOID;
    // Quab's front slot is free again and would win the tie, so getting Orvanel's shows that Quab
    // was left out.
    EXPECT_EQ(lm->GetNearestOppositeFreeSlot(asker, MELEE), orvanelRear);
    quab->stats->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_ATTACK_FROM_BACK;
    EXPECT_EQ(lm->GetNearestOppositeFreeSlot(asker, MELEE), orvanelRear) << "Quab's rear slot is 2.5 away";
    // A single random pick could miss the forbidden slot by luck, so the draw is repeated.
    for (int i = 0; i < 20; ++i) {
        CharacterSlot* any = lm->GetRandomOppositeFreeSlot(asker);
        ASSERT_NE(any, nullptr);
        EXPECT_NE(any, quabFront) << "only Quab's rear slot is offered";
    }
}

TEST_F(Level, MinigameZonesByHero) {
    using MTT = MinigameTrigger::MinigameTriggerType;
    auto zone = [](MTT type) {
        auto* t = eng::GameObject::Create("Zone")->AddComponent<MinigameTrigger>();
        t->triggerType = type;
        return t;
    };
    MinigameTrigger* onlyQuab = zone(MTT::Quab);
    MinigameTrigger* onlyOrvanel = zone(MTT::Orvanel);
    MinigameTrigger* both = zone(MTT::QuabAndOrvanel);
    MinigameTrigger* either = zone(MTT::QuabOrOrvanel);
    // The zones are listed as soon as they are created, with no Step in between.
    ASSERT_EQ(lm->minigameTriggers().size(), 4u);
    struct Case {
        MinigameTrigger* zone;
        bool quabMay, orvanelMay;
    };
    for (const Case& c : {Case{onlyQuab, true, false}, Case{onlyOrvanel, false, true}, Case{both, true, true},
                          Case{either, true, true}}) {
        EXPECT_EQ(lm->CanIEnterInMinigameTrigger(quab, c.zone), c.quabMay);
        EXPECT_EQ(lm->CanIEnterInMinigameTrigger(orvanel, c.zone), c.orvanelMay);
    }
    Character* thug = Thugs(1)[0];
    EXPECT_FALSE(lm->CanIEnterInMinigameTrigger(thug, both));
    // The first zone in creation order that admits the hero is returned: Orvanel is refused by the
    // first and gets the second. Reordering the creations above would change this.
    EXPECT_EQ(lm->GetMinigameTriggerAround(orvanel), onlyOrvanel);
    onlyOrvanel->gameObject()->SetActive(false);
    EXPECT_EQ(lm->GetMinigameTriggerAround(orvanel), both) << "a disabled zone leaves the list";
    EXPECT_EQ(lm->GetMinigameTriggerAround(thug), nullptr);
}

TEST_F(Level, GameOverByPlayerMode) {
    struct Case {
        const char* what;
        Player::CONTROLLER second;  // slot 0 stays the human on Quab unless both are computers
        bool firstCPU;
        float quabHealth, orvanelHealth;
        bool over;
    };
    const Case cases[] = {
        {"one player: the human's hero falls", Player::CONTROLLER::CPU, false, 0, 100, true},
        {"one player: only the partner falls", Player::CONTROLLER::CPU, false, 100, 0, false},
        {"two players: one hero falls", Player::CONTROLLER::HUMAN, false, 0, 100, false},
        {"two players: both fall", Player::CONTROLLER::HUMAN, false, 0, 0, true},
        {"two computers never lose", Player::CONTROLLER::CPU, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        if (c.second == Player::CONTROLLER::HUMAN)
            PlayerManager::Join(1, Player::CONTROLLER::HUMAN, Player::CHARACTER::AUTO);
        if (c.firstCPU) PlayerManager::Leave(0);
        quab->stats->health = c.quabHealth;
        orvanel->stats->health = c.orvanelHealth;
        // The rule is asked directly, with no Step after the health changes, so the level does not
        // declare game over between cases.
        EXPECT_EQ(lm->IsGameOverByRule(), c.over) << c.what;
        // Undoes the joins and leaves, so each case starts with a human in slot 0 and a computer
        // in slot 1.
        if (c.second == Player::CONTROLLER::HUMAN) PlayerManager::Leave(1);
        if (c.firstCPU) PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::AUTO);
    }
}

// The level is won: a hero who falls behind the level-complete screen puts no game-over screen under it.
TEST_F(Level, AWonLevelIsNotLostAfterwards) {
    Step(1);
    zot::Game* game = zot::Game::instance();
    ASSERT_NE(game, nullptr);
    // Completion has to come before the heroes lose their health; the order is what this test is
    // about.
    game->LevelCompleteState();
    Step(1);
    quab->stats->health = 0;
    orvanel->stats->health = 0;
    // The next test declares game over within the same three steps, so the wait is long enough for
    // a wrong one to show.
    Step(3);
    EXPECT_FALSE(lm->isGameOver());
    EXPECT_EQ(lm->gameOverShownCount(), 0);
}

TEST_F(Level, GameOverIsDeclaredOnceAndFreezesBothHeroesStunned) {
    Step(1);
    EXPECT_FALSE(lm->isGameOver());
    // Quab alone is enough, because the only human plays him and the partner is a computer.
    quab->stats->health = 0;
    Step(3);
    ASSERT_TRUE(lm->isGameOver());
    // A second call after the level has declared it must leave the shown count at 1.
    lm->GameOver();
    EXPECT_EQ(lm->gameOverShownCount(), 1);
    for (Character* hero : {quab, orvanel}) {
        // The cast gives null for any other state. Orvanel is checked too, although his health was
        // never touched.
        EXPECT_NE(dynamic_cast<zot::CharacterState_STUNNED*>(hero->currentState()), nullptr) << hero->characterName;
        EXPECT_TRUE(hero->stateMachine->disableChangeState);
    }
}

}  // namespace
