/*
 * Builds a JSON picture of the running game and writes it to a file. Part of it is read live when
 * Build runs: characters, vehicles, HUD, menu, settings and seats. The rest is a trail gathered
 * over the run in one shared Counter, which the Note methods and two subscriptions (log messages
 * and scene loads) fill. StartCountingErrors empties that trail and subscribes, so it belongs at
 * the start of a run; StopCountingErrors unsubscribes but leaves the results readable. Build
 * copies the trail without clearing it, so a later snapshot repeats the earlier entries.
 */
#include "game/devtools/StateDump.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/states/GameState.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDArrowDirection.h"
#include "game/ui/hud/HUDComboCounter.h"
#include "game/ui/hud/HUDHpBar.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/HUDPlayer.h"
#include "game/ui/hud/HUDPowerup.h"
#include "game/ui/menu/GUIContainer.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/prompts/HUDButtonHint.h"
#include "game/vehicles/chase/Chase_Car.h"
#include "game/vehicles/race/CarController.h"

// The settings block.
#include "engine/audio/Audio.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Display.h"
#include "game/core/platform/Achievements.h"
#include "game/localization/Localization.h"
#include "game/save/KeyboardRemap.h"
#include "game/save/Options.h"
#include "game/ui/screens/options/KeyboardRemapScreen.h"

namespace zot {
namespace {

// What is kept over a run. The arrays hold one entry per event in the order they happened and stop
// growing at kMostKept; the maps hold one tally per name, so they grow with the number of names
// and have no such limit.
struct Counter {
    // 0 means not subscribed, here and for sceneToken; StopCountingErrors relies on it.
    eng::Log::Token token = 0;
    int errors = 0;
    // The run's trail; a story run passes some thousands of items, far below this.
    static constexpr std::size_t kMostKept = 100000;
    eng::Json logicItems = eng::Json::array();
    eng::Json bossPhases = eng::Json::array();
    eng::Json inputSources = eng::Json::array();
    eng::Json bossFightEnds = eng::Json::array();
    eng::Json milestones = eng::Json::array();
    eng::Json scenes = eng::Json::array();
    eng::EventToken sceneToken = 0;
    std::map<std::string, int> hitsTaken;
    std::map<std::string, int> hitsBy;
    std::map<std::string, int> thrownHitsBy;
    std::map<std::string, std::string> sourceOf;  // each hero's input source as last kept
};

// The one Counter, made on the first call, which lets callbacks without captures and static
// methods reach the same data.
Counter& C() {
    static Counter c;
    return c;
}

// There is no default case, so a compiler that warns about switches can point at a newly added
// enumerator; a value outside the three falls through to "UNKNOWN".
const char* FactionName(Character::Faction f) {
    switch (f) {
        case Character::Faction::GOOD: return "GOOD";
        case Character::Faction::NEUTRAL: return "NEUTRAL";
        case Character::Faction::EVIL: return "EVIL";
    }
    return "UNKNOWN";
}

// The object name of the logic item executed last; null outside a level or before its start item runs.
eng::Json CurrentLevelItem() {
    LevelLogic* logic = LevelLogic::Instance();
    LogicItem* item = logic ? logic->currentLogicItem() : nullptr;
    // Both branches are wrapped in Json because a string and nullptr have no common type for the
    // conditional; the same form recurs below wherever a value may be missing.
    return item ? eng::Json(item->gameObject()->name()) : eng::Json(nullptr);
}

// A character without a state or stats is still described, with null in those fields, so missing
// health can be told from a health of 0.
eng::Json Describe(Character& c) {
    eng::Json out;
    out["name"] = c.gameObject()->name();
    // Build lists characters without filtering on this, so a reader of the dump must check it
    // before counting one as present in play.
    out["active"] = c.gameObject()->activeInHierarchy() && c.enabled();
    out["faction"] = FactionName(c.faction);
    CharacterState* state = c.currentState();
    out["state"] = state ? eng::Json(eng::Registry::TypeName(*state)) : eng::Json(nullptr);
    CharacterStats* stats = c.stats.Get();
    out["health"] = stats ? eng::Json(stats->health) : eng::Json(nullptr);
    out["maxHealth"] = stats ? eng::Json(stats->maxHealth) : eng::Json(nullptr);
    const eng::Vec3 p = c.transform()->position();
    out["position"] = {p.x, p.y, p.z};
    return out;
}

}  // namespace

// Begins a fresh run. Stopping first drops subscriptions from an earlier start, which would
// otherwise count each error twice. The fields are reset one by one, so a field added to Counter
// must be cleared here too.
void StateDump::StartCountingErrors() {
    StopCountingErrors();
    C().errors = 0;
    C().logicItems = eng::Json::array();
    C().bossPhases = eng::Json::array();
    C().inputSources = eng::Json::array();
    C().bossFightEnds = eng::Json::array();
    C().milestones = eng::Json::array();
    C().scenes = eng::Json::array();
    C().hitsTaken.clear();
    C().hitsBy.clear();
    C().thrownHitsBy.clear();
    C().sourceOf.clear();
    // Only the three failing kinds raise the count; other messages pass by. The token is kept
    // because it is the only handle for unsubscribing.
    C().token = eng::Log::Subscribe(
        [](const std::string&, const std::string&, eng::LogType type) {
            if (type == eng::LogType::Error || type == eng::LogType::Assert || type == eng::LogType::Exception)
                ++C().errors;
        },
        true);
    // The handler appends to the trail directly, so it checks the limit itself, as the Note
    // methods do.
    C().sceneToken = eng::SceneManager::OnSceneLoaded().Add([](const std::string& name) {
        if (C().scenes.size() < Counter::kMostKept)
            C().scenes.push_back({{"name", name}, {"frame", eng::Time::Frame()}});
    });
}

// Tallies and trails stay as they are, so errorCount and Build still report the run afterwards. A
// second call finds both tokens at 0 and does nothing.
void StateDump::StopCountingErrors() {
    if (C().token) eng::Log::Unsubscribe(C().token);
    C().token = 0;
    if (C().sceneToken) eng::SceneManager::OnSceneLoaded().Remove(C().sceneToken);
    C().sceneToken = 0;
}

int StateDump::errorCount() { return C().errors; }

// Once the trail is full, new items are dropped and the earliest stay. An empty `from` is stored
// as null, so an item with no predecessor named is plain to see.
void StateDump::NoteLogicItem(const std::string& name, const std::string& from) {
    if (C().logicItems.size() >= Counter::kMostKept) return;
    C().logicItems.push_back(
        {{"name", name}, {"from", from.empty() ? eng::Json(nullptr) : eng::Json(from)}, {"frame", eng::Time::Frame()}});
}

// Repeats are not merged: noting the same phase twice gives two entries, each with its own frame.
void StateDump::NoteBossPhase(const std::string& fight, int phase) {
    if (C().bossPhases.size() >= Counter::kMostKept) return;
    C().bossPhases.push_back({{"fight", fight}, {"phase", phase}, {"frame", eng::Time::Frame()}});
}

void StateDump::NoteBossFightEnd(const std::string& fight, bool won) {
    if (C().bossFightEnds.size() >= Counter::kMostKept) return;
    C().bossFightEnds.push_back({{"fight", fight}, {"won", won}, {"frame", eng::Time::Frame()}});
}

void StateDump::NoteMilestone(const std::string& what) {
    if (C().milestones.size() >= Counter::kMostKept) return;
    C().milestones.push_back({{"what", what}, {"frame", eng::Time::Frame()}});
}

// Every hit counts for the victim, but only a hit with a named striker counts further. With `by`
// empty only hitsTaken rises; with a striker and `thrown` set all three tallies rise, so thrown
// hits are included in hitsBy and not added to it.
void StateDump::NoteHit(const std::string& victim, const std::string& by, bool thrown) {
    ++C().hitsTaken[victim];
    if (by.empty()) return;
    ++C().hitsBy[by];
    if (thrown) ++C().thrownHitsBy[by];
}

// Keeps changes only, so it can be called again and again with the current source: "pad", "pad",
// "keys" for one hero leaves two entries.
void StateDump::NoteInputSource(const std::string& hero, const std::string& source) {
    // A hero not seen before gets an empty string here, so an empty first source counts as no
    // change. `last` refers into the map, and assigning to it below updates the stored source.
    std::string& last = C().sourceOf[hero];
    if (last == source || C().inputSources.size() >= Counter::kMostKept) return;
    last = source;
    C().inputSources.push_back({{"hero", hero}, {"source", source}, {"frame", eng::Time::Frame()}});
}

// The in-level HUD as a player sees it: each panel's hero and bar fills, the combo label, the prompts up.
static eng::Json DescribeHud() {
    HUDManager* hud = HUDManager::instance();
    // Without a HUD manager the whole "hud" value is null, not an object with empty parts.
    if (!hud) return nullptr;
    eng::Json out;
    out["visible"] = hud->visible();
    eng::Json panels = eng::Json::array();
    for (HUDPlayer* p : eng::World::FindAll<HUDPlayer>(true)) {
        eng::Json panel;
        panel["playerID"] = p->playerID;
        HUDCharacter* view = p->hudCharacter.Get();
        Character* c = view ? view->character.Get() : nullptr;
        panel["character"] = c ? eng::Json(c->gameObject()->name()) : eng::Json(nullptr);
        panel["active"] = view && view->gameObject()->activeInHierarchy();
        // The two fills are left out of the panel when it has no view or bar, whereas a missing
        // character is written as null.
        if (HUDHpBar* bar = view ? view->hpBar.Get() : nullptr) {
            panel["hpFill"] = bar->_positiveValue;
            panel["hpTrail"] = bar->_negativeValue;
        }
        // The power-up slot: the icon of the one held (with its fire key's prompt), or of the one running
        // over its bar of time left; null where nothing shows.
        auto* owner = dynamic_cast<HUDCharacter_PLAYER*>(view);
        // The cast yields null both for a missing view and for a view of another class. The panel
        // then has no "powerup" key at all, unlike an empty slot, which has the key with nulls
        // inside.
        if (HUDPowerup* slot = owner ? owner->powerup.Get() : nullptr) {
            // Gives the sprite's name only while its object is active; a null icon or one of
            // another sprite class fails the cast and gives null.
            auto shown = [](eng::SpriteRendererBase* icon) {
                auto* s = dynamic_cast<eng::ToolkitSprite*>(icon);
                return s && s->gameObject()->activeInHierarchy() ? eng::Json(s->CurrentSpriteName())
                                                                 : eng::Json(nullptr);
            };
            // Within this block `p` is the JSON of the slot and hides the loop's HUDPlayer
            // pointer.
            eng::Json p{{"held", shown(slot->slotPowerupIcon.Get())},
                        {"running", shown(slot->activePowerupIcon.Get())}};
            HUDButtonHint* hint = slot->buttonHint.Get();
            p["prompt"] = hint && hint->gameObject()->activeInHierarchy();
            // "bar" exists only while the bar is shown, so its absence differs from a value of 0.
            if (HUDPowerupBar* b = slot->activePowerupBar.Get(); b && b->gameObject()->activeInHierarchy())
                p["bar"] = b->value;
            panel["powerup"] = std::move(p);
        }
        panels.push_back(std::move(panel));
    }
    out["panels"] = std::move(panels);
    HUDComboCounter* combo = hud->combo.Get();
    eng::TextMesh* comboText = combo ? combo->text.Get() : nullptr;
    // A label faded to an alpha of 0.01 or less counts as hidden even while its object is active.
    // The text is written either way, so it must be read together with "visible".
    out["combo"] = {
        {"text", comboText ? comboText->text() : std::string()},
        {"visible", comboText && comboText->gameObject()->activeInHierarchy() && comboText->color().a > 0.01f}};
    eng::Json prompts = eng::Json::array();
    for (HUDButtonHint* h : eng::World::FindAll<HUDButtonHint>()) prompts.push_back(h->actionName);
    out["prompts"] = std::move(prompts);
    // The "go on" arrow: only whether a player sees it and where it points.
    if (HUDArrowDirection* arrow = HUDArrowDirection::Instance()) {
        // The direction's numeric value is the index, so this order must match the enum's: value 2
        // gives "UP". A new direction needs its name added here.
        static constexpr const char* kDirections[] = {"LEFT", "RIGHT", "UP", "DOWN"};
        out["arrow"] = {{"visible", arrow->IsVisible() && arrow->gameObject()->activeInHierarchy()},
                        {"direction", kDirections[static_cast<int>(arrow->direction)]}};
    }
    return out;
}

// The menus as a player sees them: the screens open (by object name, scene order) and the element the
// cursor is on. Asking never makes a menu manager where the scene has none.
static eng::Json DescribeMenu() {
    eng::Json menu;
    eng::Json screens = eng::Json::array();
    for (GUIContainer* c : eng::World::FindAll<GUIContainer>(false)) screens.push_back(c->gameObject()->name());
    menu["screens"] = std::move(screens);
    // Null covers both a scene without a manager and a manager with no current element.
    GUISelectableElement* selected = GUIManager::exists() ? GUIManager::instance()->currentElement.Get() : nullptr;
    menu["selected"] = selected ? eng::Json(selected->gameObject()->name()) : eng::Json(nullptr);
    return menu;
}

// The player's settings as they stand: the options (values by field name, the three mixer levels the
// volumes reached, the window's size and mode) and the keyboard players' chosen keys by name. Null for a
// document this run never loaded: asking never loads one.
static eng::Json DescribeSettings() {
    eng::Json settings;
    if (DocumentInstance<Options>::loaded()) {
        Options* o = Options::instance();
        eng::Json options;
        options["language"] = Localization::currentLangID();
        // A name the options do not know returns null and is left out of the result, so a missing
        // key means no such option and not an empty value.
        for (const char* name : {"language_voiceover", "subtitles", "difficultyLevel", "whiteFlash", "hitStop",
                                 "vibration", "fullscreen", "invertY", "jb_mode"})
            if (OptionsEnum* e = o->GetOption(name)) options[name] = e->valueString();
        for (const char* name : {"musicVolume", "sfxVolume", "voVolume", "jb_musicVolume", "jb_sfxVolume"})
            if (OptionsEnum_FLOAT* f = o->GetFloatOption(name)) options[name] = f->valueInt();
        for (const char* vca : {"vca:/MUSIC", "vca:/SFX", "vca:/VO"}) {
            const eng::AudioVca bus = eng::Audio::GetVCA(vca);
            // This is the level the mixer reports, beside the chosen volumes above, so the two can
            // be compared; a bus that is not valid gives null.
            options["mixer"][vca] = bus.IsValid() ? eng::Json(bus.GetVolume()) : eng::Json(nullptr);
        }
        options["window"] = {eng::Display::width(), eng::Display::height(), eng::Display::fullscreen()};
        settings["options"] = std::move(options);
    } else {
        settings["options"] = nullptr;
    }
    if (DocumentInstance<KeyboardRemap>::loaded()) {
        KeyboardRemap* remap = KeyboardRemap::instance();
        eng::Json keys;
        for (int p = 0; p < 2; ++p) {
            const KeyboardRemapPlayer& record = p == 0 ? remap->player1 : remap->player2;
            for (const KeyboardRemapBinding& b : KeyboardRemapBindings()) {
                // The binding holds a pointer to a member of the player's record, so one table of
                // bindings serves both players.
                const KeyboardRemapKey& key = record.*b.key;
                // Null means the player has not chosen a key for this binding; the default key is
                // not filled in.
                keys[p == 0 ? "player1" : "player2"][b.name] =
                    key.isUserAssigned() ? eng::Json(std::string(eng::KeyCodeName(key.keyCode()))) : eng::Json(nullptr);
            }
        }
        settings["keyboardRemap"] = std::move(keys);
    } else {
        settings["keyboardRemap"] = nullptr;
    }
    return settings;
}

// The players' seats as they are bound: which hero each plays (by the seat's own word, "QUAB", "ORVANEL",
// "AUTO", "NONE") and whether a person or the computer holds it.
static eng::Json DescribePlayers() {
    eng::Json seats = eng::Json::array();
    for (Player* p : PlayerManager::players()) {
        // Empty seats are skipped, so a place in the array is not a seat number; "id" tells the
        // seats apart.
        if (!p) continue;
        seats.push_back({{"id", p->ID},
                         {"character", Player::CharacterName(p->character)},
                         {"controller", Player::ControllerName(p->controller)}});
    }
    return seats;
}

// Every race buggy and chase car of the scene with its object's name, position and body speed: how the
// vehicles stand (behind the pause menu they must not move).
static eng::Json DescribeVehicles(eng::Scene* scene) {
    eng::Json out = eng::Json::array();
    auto add = [&](eng::Component& c) {
        // Vehicles of other scenes and inactive ones are left out altogether, unlike characters,
        // which are listed with an "active" flag.
        if (c.gameObject()->scene() != scene || !c.gameObject()->activeInHierarchy()) return;
        const eng::Vec3 p = c.transform()->position();
        // A vehicle without a rigid body gets a null speed, which keeps it apart from one standing
        // still at 0.
        const eng::RigidBody* body = c.GetComponent<eng::RigidBody>();
        out.push_back({{"name", c.gameObject()->name()},
                       {"position", {p.x, p.y, p.z}},
                       {"speed", body ? eng::Json(body->speed()) : eng::Json(nullptr)}});
    };
    for (CarController* c : eng::World::FindAll<CarController>(true)) add(*c);
    for (Chase_Car* c : eng::World::FindAll<Chase_Car>(true)) add(*c);
    return out;
}

// The current state's type name with everything up to and including the prefix removed, or empty
// without a game or state. In "zot::GameState_Play" the prefix is found at 5, so 5 + 10 = 15
// characters go and "Play" remains. A name without the prefix is returned whole.
std::string StateDump::GameStateName() {
    Game* game = Game::existing();  // menus have no game controller, and asking must not complain
    GameState* state = game ? game->currentState.Get() : nullptr;
    if (!state) return {};
    std::string name = state->TypeName();
    constexpr std::string_view kPrefix = "GameState_";
    if (const std::size_t at = name.find(kPrefix); at != std::string::npos) name.erase(0, at + kPrefix.size());
    return name;
}

static eng::Json CurrentGameState() {
    const std::string name = StateDump::GameStateName();
    return name.empty() ? eng::Json(nullptr) : eng::Json(name);
}

// `frames` is the caller's own count and is passed straight through; the trail entries carry
// eng::Time::Frame() instead.
eng::Json StateDump::Build(std::int64_t frames) {
    eng::Json out;
    out["frames"] = frames;
    eng::Scene* scene = eng::World::ActiveScene();
    out["scene"] = scene ? eng::Json(scene->name()) : eng::Json(nullptr);
    out["levelItem"] = CurrentLevelItem();
    out["gameState"] = CurrentGameState();
    eng::Json characters = eng::Json::array();
    // Without an active scene the characters and vehicles are empty arrays, not null, so a reader
    // can loop over them regardless.
    if (scene) {
        for (Character* c : eng::World::FindAll<Character>(true)) {
            // FindAll is not limited to the active scene here, so objects belonging to another one
            // are dropped by this test.
            if (c->gameObject()->scene() == scene) characters.push_back(Describe(*c));
        }
    }
    out["characters"] = std::move(characters);
    out["vehicles"] = scene ? DescribeVehicles(scene) : eng::Json::array();
    out["timeScale"] = eng::Time::Scale();
    out["players"] = DescribePlayers();
    out["hud"] = DescribeHud();
    out["menu"] = DescribeMenu();
    out["settings"] = DescribeSettings();
    out["achievements"] = Achievements::unlockRequests();
    // The trails are copied, so they go on growing after the snapshot and the returned value no
    // longer changes.
    out["logicItems"] = C().logicItems;
    out["bossPhases"] = C().bossPhases;
    out["inputSources"] = C().inputSources;
    out["bossFightEnds"] = C().bossFightEnds;
    out["milestones"] = C().milestones;
    out["scenes"] = C().scenes;
    out["hits"] = {{"taken", C().hitsTaken}, {"by", C().hitsBy}, {"thrownBy", C().thrownHitsBy}};
    out["errors"] = errorCount();
    return out;
}

// Takes the snapshot now; the overload below writes one that was built earlier.
bool StateDump::Write(const std::string& path, std::int64_t frames, std::string& error) {
    return Write(path, Build(frames), error);
}

// Returns false with the system's reason in `error`; on success `error` is left untouched. A
// failure after the file is opened can leave it incomplete at `path`.
bool StateDump::Write(const std::string& path, const eng::Json& snapshot, std::string& error) {
    // The text is finished before the file is opened, because "wb" empties an existing file at
    // once.
    const std::string text = snapshot.dump(2) + "\n";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    // A full disk often shows only when the buffer is flushed, so every step is checked.
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The flush is skipped after a short write, so errno still holds the first failure.
    if (ok && std::fflush(f) != 0) ok = false;
    // Read before fclose, which may change errno.
    if (!ok) error = std::strerror(errno);
    // fclose stands first in the condition so that the file is closed on every path; its own
    // failure is reported only when nothing failed earlier.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    return ok;
}

}  // namespace zot
