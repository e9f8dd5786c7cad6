/*
 * Runs a fight between boats, as a party game or as part of the story. Enter prepares gravity and
 * input, and OnInitializationEnd then gives the boats their crews and hulls and starts the sounds.
 * From there MyUpdate watches AirboatDestroyedList, whose order decides the scores, until the
 * fight is over. The end rules, scores and achievements are small functions working on plain
 * values, apart from the code that walks the boats. The two nearest-object searches answer for a
 * given boat from the same lists.
 */
#include "game/minigames/airboats/MGAirboats.h"
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/core/Utils.h"
#include "game/core/platform/Achievements.h"
#include "game/minigames/airboats/MGAirboats_Airboat.h"
#include "game/minigames/airboats/MGAirboats_BulletBox.h"
#include "game/minigames/airboats/MGAirboats_SpriteRotation.h"
#include "game/minigames/base/MGResults.h"

namespace zot {

namespace {
using BS = MGAirboats_BulletBox::AirboatsBulletState;
// The boats read the driving axes of the vehicle maps: each person's device gets its map of them, in the
// layout the person plays with.
constexpr const char* kDrivingMaps = "DuneBuggy";

// Slots without a player, a human or a controller are passed over. The alternative layout applies
// only to a keyboard, so a pad gets "Default" whatever keyboardMap says.
void AddDrivingMaps() {
    for (Player* p : PlayerManager::players()) {
        eng::InputPlayer* in = p && p->isHuman() ? eng::Input::Player(p->ID) : nullptr;
        eng::Controller* c = in ? p->inputController() : nullptr;
        if (!c) continue;
        const bool alternative =
            c->type() == eng::ControllerType::Keyboard && p->keyboardMap == Player::KEYBOARDMAP::ALTERNATIVE;
        in->AddMap(c, kDrivingMaps, alternative ? "Alternative" : "Default", true);
    }
}

bool HumanSlot(const MGAirboats_Airboat* b) { return b && b->DrivenByHuman(); }
}  // namespace

MGAirboats_Airboat* MGAirboats::Boat(int i) const { return RefAt(AirboatList, i); }

void MGAirboats::MyAwake() {
    Minigame::MyAwake();
    instance = this;
}

// Gravity and the driving maps are set before the base class starts the minigame, so both are in
// place from its first step.
void MGAirboats::Enter() {
    // The boxes' flights are weighed for earth's pull; a story level played before leaves its heavier one.
    eng::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    AddDrivingMaps();
    Minigame::Enter();
}

void MGAirboats::MyOnDestroy() {
    _musicEventInstance.Stop(eng::AudioStopMode::Immediate);
    _musicEventInstance.Release();
    _ambientEventIstance.Stop(eng::AudioStopMode::Immediate);
    _ambientEventIstance.Release();
    // Clears the shared reference only if it still points here, so destroying an old minigame does
    // not erase a newer one that has taken its place.
    if (instance.Get() == this) instance = nullptr;
}

eng::Routine MGAirboats::IntroCutscene_CR() { co_await eng::Seconds(1.666f); }

void MGAirboats::OnInitializationEnd() {
    if (IsPartyGame) PartySetUp();
    else StorySetUp();
    const eng::Vec3 here = transform()->position();
    // Music is optional, and an empty event name leaves the instance as it was. The ambience is
    // started in either mode.
    if (!musicEvent.empty()) _musicEventInstance = AudioManager::PlayEvent(musicEvent, here, 1.0f);
    _ambientEventIstance = AudioManager::PlayEvent("event:/Minigames/Airboat/Amb", here, 1.0f);
}

// Copies the templates under this object and links boat and copy both ways. A null template leaves
// that part of the boat unchanged, so a boat may end up without a crew or hull.
void MGAirboats::Dress(MGAirboats_Airboat* boat, MGAirboats_CharacterGfx* crew, MGAirboats_SpriteRotation* hull) {
    if (crew) {
        if (eng::GameObject* copy = eng::Instantiate(crew->gameObject(), transform())) {
            auto* gfx = copy->GetComponent<MGAirboats_CharacterGfx>();
            boat->characterGfx = gfx;
            if (gfx) gfx->SetAirboat(boat);
            // The copy is switched on only after it has been linked to its boat.
            copy->SetActive(true);
        }
    }
    if (hull) {
        if (eng::GameObject* copy = eng::Instantiate(hull->gameObject(), transform())) {
            auto* gfx = copy->GetComponent<MGAirboats_SpriteRotation>();
            if (gfx) gfx->myAirboat = boat;
            boat->airboatGfx = gfx;
            copy->SetActive(true);
        }
    }
}

void MGAirboats::PartySetUp() {
    for (auto& ref : AirboatList) {
        MGAirboats_Airboat* boat = ref.Get();
        if (!boat) continue;
        MGAirboats_CharacterGfx* crew = nullptr;
        switch (boat->GetCharacter()) {
            case Player::CHARACTER::QUAB: crew = char_quab_template.Get(); break;
            case Player::CHARACTER::ORVANEL: crew = char_orvanel_template.Get(); break;
            case Player::CHARACTER::QUAB_ALT: crew = char_quabAlt_template.Get(); break;
            case Player::CHARACTER::ORVANEL_ALT: crew = char_orvanelAlt_template.Get(); break;
            default: break;
        }
        // The hull colour follows the player's ID, or the boat's own id when it has no player.
        Dress(boat, crew, RefAt(playerColorsTemplate, boat->GetPlayer() ? boat->GetPlayer()->ID : boat->id));
        boat->Update_CharSprite();
    }
}

// Runs in two passes: the first dresses the boats by character, the second renumbers them and
// settles who drives. Both alternative characters share the alien crew, and every boat uses hull
// entry 1.
void MGAirboats::StorySetUp() {
    for (auto& ref : AirboatList) {
        MGAirboats_Airboat* boat = ref.Get();
        if (!boat) continue;
        MGAirboats_CharacterGfx* crew = nullptr;
        switch (boat->GetCharacter()) {
            case Player::CHARACTER::QUAB: crew = char_quabAndOrvanel_template.Get(); break;
            case Player::CHARACTER::ORVANEL: crew = char_orvanelAndQuab_template.Get(); break;
            case Player::CHARACTER::QUAB_ALT:
            case Player::CHARACTER::ORVANEL_ALT: crew = char_alien_template.Get(); break;
            default: break;
        }
        Dress(boat, crew, RefAt(playerColorsTemplate, 1));
    }
    // The heroes' boat keeps id 0 whoever drives it: the story result, its hit points, its bar colour and
    // its arrow all look for id 0. A lone person in the second slot drives it through that slot's input
    // (the driving slot is kept apart from the boat's id).
    for (auto& ref : AirboatList) {
        MGAirboats_Airboat* boat = ref.Get();
        if (!boat) continue;
        // Every boat but the heroes' ends up with id 3, so ids are not unique in a story game and
        // cannot serve as indexes into AirboatList.
        if (boat->id >= 1) {
            boat->id = 3;
            continue;
        }
        if (GetPlayerCount_HUMAN() == 1) {
            // Boat(0) goes by position in the list, not by id. With one human and a first boat
            // that is not human-driven, the gunner slot becomes 1; otherwise it is 0.
            const MGAirboats_Airboat* first = Boat(0);
            boat->gunnerPlayerID = first && !HumanSlot(first) ? 1 : 0;
        }
        boat->CheckAndSetIsCPU();
    }
}

// A party game ends only through the end condition. A story game also ends as soon as a
// human-driven boat is destroyed, and on that path no scores or achievements are given.
void MGAirboats::MyUpdate() {
    if (!IsRunning()) return;
    if (!CheckEndCondition()) {
        if (IsPartyGame) return;
        for (auto& ref : AirboatDestroyedList)
            if (HumanSlot(ref.Get())) {
                EndMinigame();
                return;
            }
        return;
    }
    GiveScoresAndEnd();
}

// Scores are written before EndMinigame, so they are there when the ending begins. Achievements
// are checked for each boat after that call.
void MGAirboats::GiveScoresAndEnd() {
    for (auto& ref : AirboatList) {
        MGAirboats_Airboat* boat = ref.Get();
        if (!boat) continue;
        int out = -1;
        // A boat's position in the destroyed list is the order in which it went out; -1 means it
        // is still afloat.
        for (std::size_t i = 0; i < AirboatDestroyedList.size(); ++i)
            if (AirboatDestroyedList[i].Get() == boat) out = static_cast<int>(i);
        boat->score = ScoreFor(out);
    }
    EndMinigame();
    for (auto& ref : AirboatList) {
        const MGAirboats_Airboat* boat = ref.Get();
        if (!boat) continue;
        if (const char* a = AchievementFor(boat->cpuTest, boat->hp, boat->maxHP, boat->achievementMoveForwardUsed))
            Achievements::UnlockAchievement(a);
    }
}

bool MGAirboats::CheckEndCondition() const {
    int humanOut = 0;
    for (auto& ref : AirboatDestroyedList)
        if (ref.Get() && !ref->cpuTest) ++humanOut;
    return EndConditionHolds(humanOut, static_cast<int>(AirboatDestroyedList.size()),
                             static_cast<int>(AirboatList.size()), PlayerManager::CountHUMAN());
}

// Ends when the destroyed human boats equal the human slots, or when at most one boat is left.
// With four boats and two humans, three destroyed boats are enough (3 >= 4 - 1), as are both human
// boats.
bool MGAirboats::EndConditionHolds(int destroyedHumanBoats, int destroyedBoats, int boats, int humanSlots) {
    return destroyedHumanBoats == humanSlots || destroyedBoats >= boats - 1;
}

// Leaving later pays more: the first boat out gets 2, the second 4 and the third 6, while a boat
// still afloat gets 10.
int MGAirboats::ScoreFor(int outIndex) { return outIndex < 0 ? 10 : 2 * (outIndex + 1); }

// The order decides which one is given, as a boat earns at most one. A surviving boat that never
// moved forward gets the survivor achievement even at full hit points. One that did move forward
// needs hp exactly equal to maxHP for the other; at 50 of 100 it gets none.
const char* MGAirboats::AchievementFor(bool cpu, float hp, float maxHP, bool movedForward) {
    if (cpu) return nullptr;
    if (hp > 0 && !movedForward) return ACHIEVEMENT_SURVIVOR;
    if (hp == maxHP) return ACHIEVEMENT_UNTOUCHED;
    return nullptr;
}

// The result is worked out once and then kept, so later changes to hp do not alter it. It depends
// on the entry with id 0 in mgPlayers being a boat with hp above 0, not on the list passed in.
// Without such an entry the answer is false.
bool MGAirboats::IsPlayerWinner(const std::vector<MGPlayer*>& players) {
    if (_playerVictoryInitialized) return playerVictory;
    bool won = false;
    for (auto& ref : mgPlayers)
        if (ref.Get() && ref->id == 0) {
            const auto* boat = dynamic_cast<const MGAirboats_Airboat*>(ref.Get());
            won = boat && boat->hp > 0;
            break;
        }
    (void)players;
    playerVictory = won;
    _playerVictoryInitialized = true;
    return won;
}

eng::Routine MGAirboats::OnMinigameEnd_ZephrunFixEverything_CR() { co_await eng::Seconds(STEP); }

eng::Routine MGAirboats::OnMinigameEnd_ShowResults() { return Minigame::OnMinigameEnd_ShowResults(); }

// Considers only floating boxes closer than NEAR, and leaves out passOver so a caller can ask for
// a second choice. Without a requesting boat, distances are measured from the origin.
MGAirboats_BulletBox* MGAirboats::GetNearestBulletBox(const MGAirboats_Airboat* requesting,
                                                      const MGAirboats_BulletBox* passOver) const {
    MGAirboats_BulletBox* best = nullptr;
    float bestDist = NEAR;
    const eng::Vec3 at = requesting ? requesting->transform()->position() : eng::Vec3();
    for (auto& ref : BulletBoxList) {
        MGAirboats_BulletBox* box = ref.Get();
        if (!box || box->state != BS::FLOATING || box == passOver) continue;
        const float d = eng::Vec3::Distance(at, box->transform()->position());
        if (d < bestDist) {
            bestDist = d;
            best = box;
        }
    }
    // The fallback is the first box of the list whatever its state, so callers cannot assume that
    // the result is floating or differs from passOver.
    return best ? best : RefAt(BulletBoxList, 0);
}

// Returns the requesting boat itself when no other is closer than NEAR, so a caller has to compare
// the result with its own boat before treating it as a target.
MGAirboats_Airboat* MGAirboats::GetNearestAirboat(MGAirboats_Airboat* requesting) const {
    MGAirboats_Airboat* best = requesting;
    float bestDist = NEAR;
    const eng::Vec3 at = requesting ? requesting->transform()->position() : eng::Vec3();
    for (auto& ref : AirboatList) {
        MGAirboats_Airboat* boat = ref.Get();
        if (!boat || boat == requesting) continue;
        const float d = eng::Vec3::Distance(at, boat->transform()->position());
        if (d < bestDist) {
            bestDist = d;
            best = boat;
        }
    }
    return best;
}

// The field names are strings of their own, so renaming a member in the class does not rename the
// registered field.
static const auto kReg = eng::Register<MGAirboats, Minigame>("MGAirboats")
                             .Field("BulletBoxList", &MGAirboats::BulletBoxList)
                             .Field("AirboatList", &MGAirboats::AirboatList)
                             .Field("HpSpriteList", &MGAirboats::HpSpriteList)
                             .Field("char_quab_template", &MGAirboats::char_quab_template)
                             .Field("char_orvanel_template", &MGAirboats::char_orvanel_template)
                             .Field("char_quabAlt_template", &MGAirboats::char_quabAlt_template)
                             .Field("char_orvanelAlt_template", &MGAirboats::char_orvanelAlt_template)
                             .Field("char_quabAndOrvanel_template", &MGAirboats::char_quabAndOrvanel_template)
                             .Field("char_orvanelAndQuab_template", &MGAirboats::char_orvanelAndQuab_template)
                             .Field("char_alien_template", &MGAirboats::char_alien_template)
                             .Field("playerColorsTemplate", &MGAirboats::playerColorsTemplate)
                             .Field("screenCamera", &MGAirboats::screenCamera);

}  // namespace zot
