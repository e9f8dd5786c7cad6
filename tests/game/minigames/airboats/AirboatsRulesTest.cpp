// The airboat shooter's rules on plain values: the end of the game, the places by the order the boats
// went out, which of the two achievements a person's boat earns, the hit points by mode and difficulty,
// the hit-point bar's picture and colour, the throw's push and the crosshair by the charge, thrust and
// turning, the signed angle the computer steers by, and the 16-heading picture table with its gaps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/minigames/airboats/MGAirboats.h"
#include "game/minigames/airboats/MGAirboats_Airboat.h"
#include "game/minigames/airboats/MGAirboats_Presentation.h"
#include "game/minigames/airboats/MGAirboats_SpriteRotation.h"

namespace {

using zot::MGAirboats;
using Boat = zot::MGAirboats_Airboat;
using Pics = zot::MGAirboats_SpriteRotation;

TEST(AirboatsRules, EndCondition) {
    struct Case {
        int humanOut, out, boats, humans;
        bool ends;
    } cases[] = {
        {2, 2, 4, 2, true},                       // both people out: the two computer boats still afloat do not matter
        {1, 2, 4, 2, false},                      // one person and one computer out of four
        {0, 3, 4, 1, true},                       // one boat left
        {1, 1, 4, 1, true},                       // the only person is out
        {0, 0, 4, 0, true},                       // nobody plays: over on the first running frame
        {0, 2, 4, 1, false}, {1, 1, 2, 2, true},  // two boats, one out
    };
    for (const Case& c : cases)
        EXPECT_EQ(MGAirboats::EndConditionHolds(c.humanOut, c.out, c.boats, c.humans), c.ends)
            << c.humanOut << " " << c.out << " " << c.boats << " " << c.humans;
}

TEST(AirboatsRules, ScoresByTheOrderOut) {
    EXPECT_EQ(MGAirboats::ScoreFor(0), 2);
    EXPECT_EQ(MGAirboats::ScoreFor(1), 4);
    EXPECT_EQ(MGAirboats::ScoreFor(2), 6);
    EXPECT_EQ(MGAirboats::ScoreFor(-1), 10);  // still afloat
}

TEST(AirboatsRules, AtMostOneAchievementForAPersonsBoat) {
    struct Case {
        bool cpu;
        float hp, maxHP;
        bool forward;
        const char* earns;
    } cases[] = {
        {false, 5, 5, false, "ACHIEVEMENT_32"},  // survived without driving forward, even untouched
        {false, 2, 5, false, "ACHIEVEMENT_32"}, {false, 5, 5, true, "ACHIEVEMENT_33"},  // drove forward, untouched
        {false, 3, 5, true, nullptr},           {false, 0, 5, false, nullptr},          // out
        {true, 5, 5, false, nullptr},                                                   // the computer earns nothing
    };
    for (const Case& c : cases) {
        const char* got = MGAirboats::AchievementFor(c.cpu, c.hp, c.maxHP, c.forward);
        EXPECT_EQ(std::string(got ? got : "-"), std::string(c.earns ? c.earns : "-"))
            << c.cpu << " " << c.hp << "/" << c.maxHP << " " << c.forward;
    }
}

TEST(AirboatsRules, HitPointsByModeAndDifficulty) {
    struct Case {
        bool party;
        int difficulty, id;
        float hp;
    } cases[] = {{true, 0, 0, 5},  {true, 2, 3, 5},  {false, 0, 0, 6}, {false, 0, 3, 1}, {false, 1, 0, 6},
                 {false, 1, 3, 2}, {false, 2, 0, 4}, {false, 2, 3, 2}, {false, 7, 0, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(Boat::StartingHp(c.party, c.difficulty, c.id, 3), c.hp) << c.party << c.difficulty << c.id;
}

TEST(AirboatsRules, BarPictureAndColour) {
    EXPECT_EQ(Boat::HpBarIndex(5, 5), 0);
    EXPECT_EQ(Boat::HpBarIndex(4, 5), 1);
    EXPECT_EQ(Boat::HpBarIndex(1, 5), 4);
    EXPECT_EQ(Boat::HpBarIndex(1, 6), 5);
    EXPECT_EQ(Boat::HpBarIndex(3, 6), 3);
    const auto full = Boat::HpBarColor(1), half = Boat::HpBarColor(0.5f), none = Boat::HpBarColor(0);
    EXPECT_FLOAT_EQ(full.r, 0);
    EXPECT_FLOAT_EQ(full.g, 1);
    EXPECT_FLOAT_EQ(half.r, 1);
    EXPECT_FLOAT_EQ(half.g, 0.5f);
    EXPECT_FLOAT_EQ(none.r, 1);
    EXPECT_FLOAT_EQ(none.g, 0);
    EXPECT_FLOAT_EQ(Boat::HpBarColor(0.75f).r, 0.5f);
}

TEST(AirboatsRules, ThrowCrosshairThrustAndTurn) {
    const eng::Vec3 right(1, 0, 0);
    const eng::Vec3 weak = Boat::ThrowDirection(right, 0), strong = Boat::ThrowDirection(right, 1.7f);
    EXPECT_FLOAT_EQ(weak.x, 1);
    EXPECT_FLOAT_EQ(strong.x, 2.7f);
    EXPECT_FLOAT_EQ(weak.y, strong.y);  // harder, so flatter
    EXPECT_FLOAT_EQ(Boat::CrosshairDistance(0), 1);
    EXPECT_FLOAT_EQ(Boat::CrosshairDistance(1), 3.666f);
    // The throttle's dead zone, the forward test and the weaker reverse.
    EXPECT_FALSE(Boat::DrivesForward(0.1f));
    EXPECT_TRUE(Boat::DrivesForward(0.11f));
    EXPECT_EQ(Boat::Thrust(6.666f, 0.1f), 0);
    EXPECT_NEAR(-Boat::Thrust(6.666f, -1) / Boat::Thrust(6.666f, 1), 6.666f / 7.666f, 1e-5f);
    // Turning: a floor of speed 1.666 when standing still, a ceiling at 2.333.
    EXPECT_FLOAT_EQ(Boat::SteerTorque(16.333f, 1, 0), Boat::SteerTorque(16.333f, 1, 1.666f));
    EXPECT_FLOAT_EQ(Boat::SteerTorque(16.333f, 1, 9), Boat::SteerTorque(16.333f, 1, 2.333f));
    EXPECT_GT(Boat::SteerTorque(16.333f, 1, 0), 0);
    EXPECT_EQ(Boat::SteerTorque(16.333f, 0.05f, 2), 0);
}

TEST(AirboatsRules, SignedAngleTurnsTheHeadingTheWaySteeringDoes) {
    const eng::Vec3 right(1, 0, 0);
    // A positive turn about the up axis takes +x towards -z: a target there asks for positive steering.
    EXPECT_NEAR(Boat::SignedAngleBetweenVector3(right, {0, 0, -1}), 90, 1e-3f);
    EXPECT_NEAR(Boat::SignedAngleBetweenVector3(right, {0, 0, 1}), -90, 1e-3f);
    EXPECT_NEAR(Boat::SignedAngleBetweenVector3(right, {1, 0, 0}), 0, 1e-3f);
    EXPECT_NEAR(std::fabs(Boat::SignedAngleBetweenVector3(right, {-1, 0, 0})), 180, 1e-3f);
    EXPECT_EQ(Boat::SignedAngleBetweenVector3({0, 0, 0}, right), 0);
    const eng::Vec3 turned = eng::Quat::AngleAxis(30, eng::Vec3::up()) * right;
    EXPECT_NEAR(Boat::SignedAngleBetweenVector3(right, turned), 30, 1e-3f);
}

TEST(AirboatsPictures, SectorTableGapsAndMirrors) {
    std::vector<std::string> names;
    std::vector<float> centres;
    for (int i = 0; i < 16; ++i) {
        names.push_back("p" + std::to_string(i));
        centres.push_back(std::fmod((i - 4) * 22.5f + 360.0f, 360.0f));
    }
    const auto table = Pics::BuildTable(names, centres, 22, true);
    ASSERT_EQ(table.size(), 17u);
    auto pic = [&](float angle) {
        const int i = Pics::Pick(table, angle, -1);
        return i < 0 ? std::string("keep") : table[static_cast<std::size_t>(i)].sprite;
    };
    EXPECT_EQ(pic(0), "p4");
    EXPECT_EQ(pic(360 - 5.5f), "p4");  // 360 - w/4 belongs to the heading-0 picture
    EXPECT_EQ(pic(5.5f), "keep");      // w/4 is outside it, and the gap up to 11.5 keeps the last picture
    EXPECT_EQ(pic(8), "keep");
    EXPECT_EQ(pic(12), "p5");
    EXPECT_EQ(pic(90), "p8");
    EXPECT_EQ(pic(270), "p0");
    EXPECT_FALSE(table[static_cast<std::size_t>(Pics::Pick(table, 90, -1))].isMirror);
    EXPECT_TRUE(table[static_cast<std::size_t>(Pics::Pick(table, 180, -1))].isMirror);  // 9..15 mirrored
    EXPECT_TRUE(Pics::BuildTable(names, {1, 2}, 22, false).empty());                    // too few centres
    // Headings run round the up axis from the world's right; a turn towards -z is a small positive one.
    EXPECT_NEAR(Pics::HeadingOf({1, 0, 0}), 0, 1e-3f);
    EXPECT_NEAR(Pics::HeadingOf({0, 0, -1}), 90, 1e-3f);
    EXPECT_NEAR(Pics::HeadingOf({0, 0, 1}), 270, 1e-3f);
    // A box in the air is drawn up the screen by its height.
    EXPECT_EQ(Pics::BoxPicturePosition({1, 0.5f, 2}), eng::Vec3(1, 0.5f, 2));
    EXPECT_EQ(Pics::BoxPicturePosition({1, 2.5f, 2}), eng::Vec3(1, 2.5f, 4));
}

TEST(AirboatsPictures, AimingMarkerTint) {
    const eng::Color red(1, 0, 0, 1);
    const eng::Color party = zot::MGAirboats_AimUI::Tint(red, true, false);
    EXPECT_FLOAT_EQ(party.r, 0.8666f);  // a computer seat keeps its colour in the party
    EXPECT_FLOAT_EQ(party.g, 0);
    const eng::Color story = zot::MGAirboats_AimUI::Tint(red, false, false);
    EXPECT_FLOAT_EQ(story.g, 0.8666f);  // and is grey in a story level
    EXPECT_FLOAT_EQ(zot::MGAirboats_AimUI::Tint(red, false, true).g, 0);
}

}  // namespace
