/*
 * Builds the constant tables in one go and keeps them in a single slot. The first Get runs Fill,
 * which looks layer indexes up by name, turns them into ray masks, joins masks into groups and
 * scales the waits; later calls return the same object. The registered reset empties the slot, so
 * a reference from Get must not be kept across runs. FilterCharacterName draws from the name pools
 * through Pick or asks Localization for a sentence.
 */
#include "game/core/ZotCONSTS.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/physics/Physics.h"
#include "game/core/Game.h"
#include "game/localization/Localization.h"

namespace zot {
namespace {

// A function-local static is built on the first call, so the slot is ready whatever order the
// static objects of the program are set up in. It is returned by reference so that Get can fill it
// and the reset can empty it.
std::unique_ptr<ZotCONSTS::Tables>& Slot() {
    static std::unique_ptr<ZotCONSTS::Tables> t;
    return t;
}

// A fresh run fills the tables again (the waits depend on the time multiplier of that moment).
const bool kReset = (eng::Statics::Register([] { Slot().reset(); }), true);

// Channels from 0 to 255 become 0 to 1 with full alpha: 154 gives about 0.604.
eng::Color C255(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// The order inside matters: layer indexes come before the single masks, and those before the
// joined ones, because each step reads fields of `t` set earlier. Nothing called from here may
// call Get: the slot stays empty until this returns, so Fill would start again without end.
std::unique_ptr<ZotCONSTS::Tables> Fill() {
    auto t = std::make_unique<ZotCONSTS::Tables>();
    t->PLAYER_COLORS = {eng::Color{0.9f, 0.1f, 0.1f, 1}, eng::Color{0.1f, 0.4666f, 1, 1},
                        eng::Color{1, 0.8666f, 0.1f, 1}, eng::Color{0.9f, 0.2666f, 1, 1}};
    t->PLAYER_LIGHT_COLORS = {eng::Color{1, 0.8666f, 0.8666f, 1}, eng::Color{0.666f, 0.8f, 1, 1},
                              eng::Color{1, 1, 0.7666f, 1}, eng::Color{0.95f, 0.7666f, 1, 1}};
    t->PLAYER_GRAY_COLORS = {C255(154, 56, 56), C255(65, 84, 113), C255(149, 123, 53), C255(145, 86, 154)};

    auto layer = [](std::string_view name) { return eng::Physics::LayerIndex(name); };
    t->LAYER_GROUND = layer("Ground");
    t->LAYER_BREAKABLEITEM = layer("BreakableItem");
    t->LAYER_INTERACTIVEITEM = layer("InteractiveItem");
    t->LAYER_KICKBACKSURFACE = layer("BackKickSurface");
    t->LAYER_JUMP = layer("Jump");
    t->LAYER_BLOCKOUT = layer("Blockout");
    t->LAYER_DEFAULT = layer("Default");
    t->LAYER_SFX = layer("Sfx");
    t->LAYER_CHARACTER_GOOD = layer("Character_GOOD");
    t->LAYER_CHARACTER_EVIL = layer("Character_EVIL");
    t->LAYER_PICKABLEITEM_GOOD = layer("PickableItem_GOOD");
    t->LAYER_PICKABLEITEM_EVIL = layer("PickableItem_EVIL");
    t->LAYER_SPECIAL_COLLIDER = layer("SpecialCollider");

    using Z = ZotCONSTS;
    // Each index becomes one bit: layer 8 would give 1 << 8, which is 256.
    t->RAYCAST_GROUND = Z::MaskOf(t->LAYER_GROUND);
    t->RAYCAST_BREAKABLEITEM = Z::MaskOf(t->LAYER_BREAKABLEITEM);
    t->RAYCAST_INTERACTIVEITEM = Z::MaskOf(t->LAYER_INTERACTIVEITEM);
    t->RAYCAST_KICKBACKSURFACE = Z::MaskOf(t->LAYER_KICKBACKSURFACE);
    t->RAYCAST_JUMP = Z::MaskOf(t->LAYER_JUMP);
    t->RAYCAST_BLOCKOUT = Z::MaskOf(t->LAYER_BLOCKOUT);
    t->RAYCAST_DEFAULT = Z::MaskOf(t->LAYER_DEFAULT);
    t->RAYCAST_CHARACTER_GOOD = Z::MaskOf(t->LAYER_CHARACTER_GOOD);
    t->RAYCAST_CHARACTER_EVIL = Z::MaskOf(t->LAYER_CHARACTER_EVIL);
    t->RAYCAST_SPECIAL_COLLIDER = Z::MaskOf(t->LAYER_SPECIAL_COLLIDER);

    // Joined masks keep the bits of all their parts: layers 8 and 10 would give 256 | 1024 = 1280,
    // and a ray with that mask can meet either layer.
    t->RAYCAST_KICKBACKSURFACEPLUS =
        t->RAYCAST_KICKBACKSURFACE | t->RAYCAST_BREAKABLEITEM | t->RAYCAST_INTERACTIVEITEM | t->RAYCAST_GROUND;
    t->RAYCAST_WALLS = t->RAYCAST_GROUND | t->RAYCAST_BLOCKOUT;
    t->RAYCAST_WALLS_AND_ENEMIES = t->RAYCAST_GROUND | t->RAYCAST_BLOCKOUT | t->RAYCAST_CHARACTER_EVIL;
    t->RAYCAST_LASER_CAM = t->RAYCAST_SPECIAL_COLLIDER | t->RAYCAST_CHARACTER_GOOD | t->RAYCAST_CHARACTER_EVIL;
    t->RAYCAST_DAMAGEABLES_ALL = t->RAYCAST_BREAKABLEITEM | t->RAYCAST_CHARACTER_GOOD | t->RAYCAST_CHARACTER_EVIL;
    t->RAYCAST_DAMAGEABLES_ALL_GOOD = t->RAYCAST_BREAKABLEITEM | t->RAYCAST_CHARACTER_GOOD;

    t->characterNames_EnemyBase = {"Henchman", "Jeff",    "Harriman", "Swift",  "Mortimer", "Emiliano",
                                   "Moreno",   "Geremia", "Attila",   "Donald", "John",     "Jimmy",
                                   "Mike",     "Frank",   "Malcom",   "Kirk",   "Tom",      "Carlos",
                                   "Matt",     "Fred",    "Vinicio",  "Josè",   "Nuffel",   "Bob"};
    // This is a copy, so the base pool has to be filled before it.
    t->characterNames_EnemyNinja = t->characterNames_EnemyBase;
    t->characterNames_EnemyCaddoro = {"Ronuffel",   "Al Nuffel", "Nuffelino", "Nuffelone", "Nuffelldo",
                                      "Rigonuffel", "Umnuffel",  "Alnuffel",  "Lamnuffel"};
    t->characterNames_EnemyAlien = {"01001100", "10011100", "h710E@7", "cc13p25", "BeepBoop", "Tars9000", "sp_8472"};
    t->characterNames_Minigames = {"Quab Drammel", "Orvanel Vatt", "Caddoro", "Fornaxi"};

    t->SHADOW_PARENT_SCALE = {1, 1, -0.1f};
    t->SHADOW_LOCAL_ROTATION = eng::Quat::Euler(90.0f, 0.0f, -4.0f);
    t->SHADOW_COLOR = {0, 0, 0, 0.2f};

    auto wait = [](float s) { return eng::Seconds(Game::ApplyTimeMul(s)); };
    t->WAIT_FOR_SECONDS_005 = wait(0.05f);
    t->WAIT_FOR_SECONDS_010 = wait(0.1f);
    t->WAIT_FOR_SECONDS_025 = wait(0.25f);
    t->WAIT_FOR_SECONDS_050 = wait(0.5f);
    t->WAIT_FOR_SECONDS_100 = wait(1.0f);
    for (int i = 0; i < 13; ++i) t->WAIT_FOR_SECONDS.push_back(wait(static_cast<float>(i) * 0.1f));

    t->DCOLOR_QUAB = {0.8f, 0.39f, 0.39f, 1};
    t->DCOLOR_ORVANEL = {0.33f, 0.69f, 0.86f, 1};
    t->DCOLOR_FRIEND1 = {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    t->DCOLOR_FRIEND2 = {0, 1, 1, 1};
    t->DCOLOR_ENEMY1 = {1, 0, 0, 1};
    t->DCOLOR_ENEMY2 = {0, 1, 0, 1};
    t->DCOLOR_ENEMY3 = {1, 0, 1, 1};
    return t;
}

// The drawn number is used directly as an index, so the pool must hold at least one name and the
// upper bound must be excluded: seven alien names need 0 to 6.
const std::string& Pick(const std::vector<std::string>& pool) {
    return pool[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(pool.size())))];
}

}  // namespace

const ZotCONSTS::Tables& ZotCONSTS::Get() {
    auto& t = Slot();
    if (!t) t = Fill();
    return *t;
}

// Placeholders are compared exactly, case and percent signs included; a misspelt one falls through
// to Localization as a sentence ID. Each call draws again, so a caller that needs a steady name
// has to keep the result.
std::string ZotCONSTS::FilterCharacterName(std::string_view characterName, std::string_view defaultName) {
    if (characterName.empty()) return std::string(defaultName);
    const Tables& t = Get();
    if (characterName == "%ENEMY_BASE%") return Pick(t.characterNames_EnemyBase);
    if (characterName == "%ENEMY_NINJA%") return Pick(t.characterNames_EnemyNinja);
    if (characterName == "%ENEMY_CADDORO%") return Pick(t.characterNames_EnemyCaddoro);
    if (characterName == "%ENEMY_ALLIEN%") return Pick(t.characterNames_EnemyAlien);
    return Localization::GetSentence(characterName);
}

}  // namespace zot
