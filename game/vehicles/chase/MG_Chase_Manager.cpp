/*
 * Runs the chase by checking positions every frame and by timed routines that play the scripted
 * parts. Awake publishes the instance and settles the driver and the text meshes; Start records
 * where the car begins and launches the opening, which sets phase 0. UpdateGui then watches the
 * gap to the truck and calls TruckReached, whose routine moves on to phase 2. The routines share
 * areTalking, which keeps crash remarks from starting over other lines.
 */
#include "game/vehicles/chase/MG_Chase_Manager.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/devtools/StateDump.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/localization/Localization.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileMoveButtons.h"
#include "game/vehicles/chase/AutoCamHorn.h"
#include "game/vehicles/chase/Chase_NPC_Spawner.h"
#include "game/vehicles/chase/Horns_StreetDecorations.h"
#include "game/vehicles/race/DuneBugged_RaceState.h"

namespace zot {

namespace {

void Say(const eng::Ref<eng::TextMesh>& mesh, const char* id) {
    if (eng::TextMesh* t = mesh.Get()) t->SetText(Localization::GetSentence(id));
}

void Clear(const eng::Ref<eng::TextMesh>& mesh) {
    if (eng::TextMesh* t = mesh.Get()) t->SetText("");
}

void SlideHud(const eng::Ref<eng::GameObject>& hud, float y) {
    if (eng::GameObject* h = hud.Get()) eng::Tweens::LocalMoveY(h->transform(), y, 1.0f);
}

// A wait of `s` seconds followed by a hold while the game is paused.
#define CHASE_WAIT(s)             \
    co_await eng::Seconds(s);     \
    co_await Game::StopOnPause{}; \
    if (!self) co_return

}  // namespace

void MG_Chase_Manager::Awake() {
    // Set in Awake so that other components can find the manager from their Start, as the car's
    // sprite component does.
    instance_ = this;
    eng::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    if (AutoCamHorn* rig = AutoCamHorn::Instance()) rig->FadeIn(4.0f);
    eng::Time::SetScale(1.0f);
    // The race's vehicle parts read the shared race state; in the chase they always race.
    DuneBugged_RaceState::RaceStatus = DuneBugged_RaceState::RacePhase::RACE;
    DuneBugged_RaceState::playerCount = 1;
    // Any other character leaves isQuabDriving as the scene set it.
    const Player::CHARACTER first = PlayerManager::player(0).character;
    if (first == Player::CHARACTER::QUAB) isQuabDriving = true;
    if (first == Player::CHARACTER::ORVANEL) isQuabDriving = false;
    const std::string& lang = Localization::currentLangID();
    // Without a replacement the usual mesh stays in use. This has to happen before
    // InitDriverAndPassenger, which copies the references and would otherwise keep the old meshes.
    const auto swap = [](eng::Ref<eng::TextMesh>& mesh, const eng::Ref<eng::TextMesh>& replacement) {
        if (!replacement) return;
        mesh = replacement;
        mesh->gameObject()->SetActive(true);
    };
    if (lang == "rus") {
        swap(orvanelText, orvanelText_Russian);
        swap(quabText, quabText_Russian);
    } else if (lang == "chn" || lang == "jap") {
        // Chinese and Japanese share one pair of meshes.
        swap(orvanelText, orvanelText_Chinese);
        swap(quabText, quabText_Chinese);
    }
}

void MG_Chase_Manager::OnDestroy() {
    // Clears the instance only if it is still this one, so a newer manager that has already
    // registered itself keeps its place.
    if (instance_.Get() == this) instance_ = nullptr;
}

eng::RoutineHandle MG_Chase_Manager::Run(eng::Routine r) { return Game::RoutineHost(this)->StartRoutine(std::move(r)); }

float MG_Chase_Manager::CarZ() const { return CarRoot ? CarRoot->position().z : 0.0f; }
float MG_Chase_Manager::BossZ() const { return BossRoot ? BossRoot->position().z : 0.0f; }

// Outside phase 0 the goal is a far stand-by value of 9999, so the distances built on it describe
// the street only during the pursuit.
float MG_Chase_Manager::GoalZ() const {
    if (chase_phase != 0) return 9999.0f;
    return workingArea ? workingArea->transform()->position().z : 9999.0f;
}

namespace {
// Compares sizes without sign, which gives the true gap for two values on the same side of zero:
// 100 and 40 give 60, and so do -100 and -40.
float Apart(float a, float b) { return std::fabs(std::fabs(a) - std::fabs(b)); }
}  // namespace

float MG_Chase_Manager::CadillacDistance() const { return Apart(GoalZ(), CarZ()); }
float MG_Chase_Manager::BossDistance() const { return Apart(GoalZ(), BossZ()); }
float MG_Chase_Manager::MaxDistance() const { return Apart(GoalZ(), StartZ); }
// Bar length per unit of street: a bar of 720 over a pursuit of 1440 gives 0.5. A pursuit of no
// length gives 0 instead of a division by zero.
float MG_Chase_Manager::UnitDistance() const {
    const float d = MaxDistance();
    return d > 0.0f ? barLenght / d : 0.0f;
}

void MG_Chase_Manager::Start() {
    // All three marks begin at the car's own z, so the first traffic needs 15 units of real
    // progress, wherever on the street the car starts.
    lastCarZ = lastCarZDecorations = StartZ = CarZ();
    AudioManager::PlayMusic("event:/MUSIC/Nothinggoseright_LOOP", 1.0f);
    Run(OpeningCutscene(this));
}

// When Quab drives, the two text meshes trade places, so each hero's lines appear where the
// other's were laid out. A second call would swap them back, so call it once, after Awake has
// chosen the meshes.
void MG_Chase_Manager::InitDriverAndPassenger() {
    driverText = isQuabDriving ? quabText : orvanelText;
    passengerText = isQuabDriving ? orvanelText : quabText;
    if (isQuabDriving && quabText && orvanelText) {
        const eng::Vec3 q = quabText->transform()->position();
        quabText->transform()->SetPosition(orvanelText->transform()->position());
        orvanelText->transform()->SetPosition(q);
    }
}

void MG_Chase_Manager::ShowIn(PlayerView& view) {
    constexpr float kLaneHalfWidth = 2.0f;  // the lines between the lanes lie halfway
    constexpr float kReach = 200.0f;        // farther than the picture shows
    for (std::size_t i = 0; i < StreetLanesX.size(); ++i) {
        PlayerView::Road lane;
        lane.name = "Lane" + std::to_string(i);
        // The strip is centred on the car's z and so travels with it. Lane 0 at x 7 covers 5 to 9
        // and lane 1 at x 11 covers 9 to 13, so neighbours meet without a gap.
        lane.position = {StreetLanesX[i], 0.0f, CarZ()};
        lane.halfLength = kReach;
        lane.halfWidth = kLaneHalfWidth;
        lane.lane = true;
        lane.inView = true;
        view.road.push_back(std::move(lane));
    }
}

void MG_Chase_Manager::Update() {
    // Goes first because it can change the phase, which the traffic check then reads in the same
    // frame.
    UpdateGui();
    UpdateNPCSpawn();
    UpdateDecorationsSpawn();
}

void MG_Chase_Manager::UpdateGui() {
    // Without both roots there is no distance, so neither the phase change nor the game-over
    // checks run.
    if (!CarRoot || !BossRoot) return;
    distance = (CarRoot->position() - BossRoot->position()).Length();
    eng::GameObject* car = cadillacIcon.Get();
    eng::GameObject* boss = bossIcon.Get();
    if (chase_phase == 0) {
        // The distance is a straight line, so a sideways offset counts as well. TruckReached
        // leaves phase 0, which keeps this from firing again.
        if (distance < 30.0f) TruckReached();
        const float max = MaxDistance();
        if (car && boss && max > 0.0f) {
            const eng::Vec3 at = car->transform()->localPosition();
            // Maps progress from start to goal onto the bar. With the start at 0, the goal at 1000
            // and the car at 250, 750 remain, so the marker stands at (1000 - 750) * 720 / 1000 =
            // 180. The truck's marker borrows the car marker's y and z to stay on the same line.
            car->transform()->SetLocalPosition({(max - CadillacDistance()) * barLenght / max, at.y, at.z});
            boss->transform()->SetLocalPosition({(max - BossDistance()) * barLenght / max, at.y, at.z});
        }
        if (workingArea && BossZ() > workingArea->transform()->position().z)
            if (Game* g = Game::existing()) g->GameOverState();
    }
    if (chase_phase == 2) {
        const float half = barLenght * 0.5f;
        // Both markers move away from the middle of the bar by equal amounts. With the default
        // sizes a distance of 40 gives an offset of 144, so they stand at 216 and 504, the one
        // behind on the left. At 100 they reach the ends, 0 and 720. MaxDistanceSecondPhase must
        // not be zero.
        const float offset = distance * 0.5f * barLenght / MaxDistanceSecondPhase;
        if (car && boss) {
            const eng::Vec3 at = car->transform()->localPosition();
            const bool heroesBehind = CarZ() < BossZ();
            car->transform()->SetLocalPosition({heroesBehind ? half - offset : half + offset, at.y, at.z});
            boss->transform()->SetLocalPosition({heroesBehind ? half + offset : half - offset, at.y, at.z});
        }
        // This limit is a fixed number: changing MaxDistanceSecondPhase rescales the bar but does
        // not move it.
        if (distance > 100.0f)
            if (Game* g = Game::existing()) g->GameOverState();
    }
}

void MG_Chase_Manager::UpdateNPCSpawn() {
    const float workZ = workingArea ? workingArea->transform()->position().z : 0.0f;
    // Once the truck is reached, traffic stops when it comes within 100 units of the work area:
    // with the area at 1000, the last cars are asked for before the truck reaches 900.
    if (!(chase_phase == 0 || (chase_phase == 2 && workZ > BossZ() + 100.0f))) return;
    _timerUpdateObstaclesSpawn += eng::Time::Delta();
    // Both time and progress are required, so a standing car draws no new traffic. The timer goes
    // on counting meanwhile, and after a long stop the next car comes as soon as 15 units are
    // covered.
    if (_timerUpdateObstaclesSpawn > 1.5f && CarZ() > lastCarZ + 15.0f) {
        if (Chase_NPC_Spawner* s = carNpcSpawner.Get()) s->SpawnRandomCar();
        lastCarZ = CarZ();
        _timerUpdateObstaclesSpawn = 0.0f;
    }
}

void MG_Chase_Manager::UpdateDecorationsSpawn() {
    const float workZ = workingArea ? workingArea->transform()->position().z : 0.0f;
    // Past the work area decorations are asked for more densely, every 0.75 units instead of every
    // 4.
    const float spacing = CarZ() > workZ ? 0.75f : 4.0f;
    if (CarZ() <= lastCarZDecorations + spacing) return;
    if (Horns_StreetDecorations* d = decorationsSpawner.Get()) d->SpawnDecoration();
    // Takes the present position rather than adding the spacing, so one long step makes a single
    // request.
    lastCarZDecorations = CarZ();
}

void MG_Chase_Manager::TruckReached() {
    eng::Log::Info("Chase: the truck is reached");
    StateDump::NoteMilestone("truck reached");
    // The phase must leave 0 here, before the routine starts, or the next UpdateGui could reach
    // the truck a second time.
    chase_phase = 1;
    Run(TruckReachedRoutine(this));
}

void MG_Chase_Manager::CrashDialogue() {
    // A remark starts only on a draw of 0 and never while other lines are running.
    if (areTalking || eng::Random::Int(0, 2) != 0) return;
    // Raised before Run, so that it cannot overwrite the routine's own clearing of the flag.
    crashRemarkRunning_ = true;
    crashRemark_ = Run(Dialogue_GenericCrash(this));
}

// A routine stopped midway never reaches its last lines, so the flags it would have lowered are
// lowered here. Its line index has not moved on either, and the same remark comes up again next
// time. Both meshes are cleared because the remark may stand in either.
void MG_Chase_Manager::CloseCrashDialogue() {
    if (crashRemarkRunning_) {
        // Must name the same host that Run used, since the handle was issued there.
        Game::RoutineHost(this)->StopRoutine(crashRemark_);
        crashRemarkRunning_ = false;
        areTalking = false;
    }
    Clear(quabText);
    Clear(orvanelText);
}

// The routine runs on another object and can outlast the manager, so it holds a reference, and
// every wait ends it if the manager has gone. Do not use self after a bare co_await without that
// check.
eng::Routine MG_Chase_Manager::OpeningCutscene(eng::Ref<MG_Chase_Manager> self) {
    self->areTalking = true;
    SlideHud(self->HUD_CHASE, 150.0f);
    CHASE_WAIT(6.0f);
    if (MobileInputManager* touch = MobileInputManager::instance())
        if (MobileMoveButtons* arrows = touch->mobileMoveButtons.Get()) arrows->SetVisible(true);
    CHASE_WAIT(1.0f);
    // Comes 7 seconds in (6 + 1), not counting pauses. From here the progress bar, the traffic and
    // the pursuit's rules work, while the three lines go on for another 14 seconds and areTalking
    // holds crash remarks back.
    self->chase_phase = 0;
    SlideHud(self->HUD_CHASE, 78.0f);
    Say(self->quabText, "CS_CHASE05_B_02");
    CHASE_WAIT(5.0f);
    Clear(self->quabText);
    Say(self->orvanelText, "CS_CHASE05_T_03");
    CHASE_WAIT(4.0f);
    Clear(self->orvanelText);
    Say(self->quabText, "CS_CHASE05_B04");
    CHASE_WAIT(5.0f);
    Clear(self->quabText);
    if (MobileInputManager* touch = MobileInputManager::instance()) touch->ShowMultiTouchButtons();
    self->areTalking = false;
}

eng::Routine MG_Chase_Manager::TruckReachedRoutine(eng::Ref<MG_Chase_Manager> self) {
    // Has to come before areTalking is raised, because it may lower the flag, and before the first
    // line, because it clears both meshes.
    self->CloseCrashDialogue();
    self->areTalking = true;
    AudioManager::StopMusic();
    SlideHud(self->HUD_CHASE, 150.0f);
    // Set before the first wait, so the second bar scale and the limit of 100 already apply while
    // the lines are spoken.
    self->chase_phase = 2;
    CHASE_WAIT(1.0f);
    Say(self->orvanelText, "CS_CHASE01_T_01");
    CHASE_WAIT(2.0f);
    CHASE_WAIT(2.0f);
    Clear(self->orvanelText);
    SlideHud(self->HUD_CHASE, 78.0f);
    AudioManager::PlayMusic("event:/MUSIC/Brassolo_LOOP", 1.0f);
    Say(self->quabText, "CS_CHASE02_06");
    CHASE_WAIT(2.0f);
    self->chase_phase = 2;
    CHASE_WAIT(2.0f);
    Clear(self->quabText);
    self->areTalking = false;
}

eng::Routine MG_Chase_Manager::Dialogue_GenericCrash(eng::Ref<MG_Chase_Manager> self) {
    self->areTalking = true;
    // A draw of 0 gives the driver the remark, any other the passenger. Each list has its own
    // index and is gone through in order.
    if (eng::Random::Int(0, 3) != 0) {
        auto& i = self->iDialogue_GenericCrash_Passenger;
        Say(self->passengerText, self->ID_Dialogue_GenericCrash_Passenger[static_cast<std::size_t>(i)].c_str());
        CHASE_WAIT(2.0f);
        CHASE_WAIT(2.0f);
        Clear(self->passengerText);
        // Moves on only after the line has been shown in full, and wraps round: after index 7 of
        // the eight lines comes 0.
        i = (i + 1) % static_cast<int>(self->ID_Dialogue_GenericCrash_Passenger.size());
    } else {
        auto& i = self->iDialogue_GenericCrash_Driver;
        // Copied because it is compared again after the waits.
        const std::string line = self->ID_Dialogue_GenericCrash_Driver[static_cast<std::size_t>(i)];
        Say(self->driverText, line.c_str());
        CHASE_WAIT(2.0f);
        CHASE_WAIT(2.0f);
        Clear(self->driverText);
        // This one line has an answer from the passenger, which makes the exchange last 8 seconds
        // instead of 4.
        if (line == "CS_CHASE03_T_06") {
            Say(self->passengerText, "CS_CHASE03_T_07");
            CHASE_WAIT(2.0f);
            CHASE_WAIT(2.0f);
            Clear(self->passengerText);
        }
        self->iDialogue_GenericCrash_Driver =
            (self->iDialogue_GenericCrash_Driver + 1) % static_cast<int>(self->ID_Dialogue_GenericCrash_Driver.size());
    }
    // Both flags have to fall at the normal end: areTalking would otherwise block every later
    // remark, and the other would make CloseCrashDialogue stop a routine that has already
    // finished.
    self->areTalking = false;
    self->crashRemarkRunning_ = false;
}

// Shows in Orvanel's mesh whoever is driving. It does not raise crashRemarkRunning_, so
// CloseCrashDialogue would wipe the text but let the routine run on.
eng::Routine MG_Chase_Manager::Dialogue_TooSlow_01(eng::Ref<MG_Chase_Manager> self) {
    self->areTalking = true;
    Say(self->orvanelText, "CS_CHASE02_T_03");
    CHASE_WAIT(2.0f);
    CHASE_WAIT(2.0f);
    Clear(self->orvanelText);
    self->areTalking = false;
}

// Works like the routine above with another line, holding crash remarks back for 4 seconds.
eng::Routine MG_Chase_Manager::Dialogue_TooSlow_02(eng::Ref<MG_Chase_Manager> self) {
    self->areTalking = true;
    Say(self->orvanelText, "CS_CHASE02_07");
    CHASE_WAIT(2.0f);
    CHASE_WAIT(2.0f);
    Clear(self->orvanelText);
    self->areTalking = false;
}

// Lane centres, dialogue lists and the starting phase are not registered, so their header values
// apply. The driver and passenger meshes are missing too, as InitDriverAndPassenger picks them.
static const auto kReg = eng::Register<MG_Chase_Manager, eng::Component>("MG_Chase_Manager")
                             .Field("isQuabDriving", &MG_Chase_Manager::isQuabDriving)
                             .Field("orvanelText", &MG_Chase_Manager::orvanelText)
                             .Field("quabText", &MG_Chase_Manager::quabText)
                             .Field("orvanelText_Russian", &MG_Chase_Manager::orvanelText_Russian)
                             .Field("quabText_Russian", &MG_Chase_Manager::quabText_Russian)
                             .Field("orvanelText_Chinese", &MG_Chase_Manager::orvanelText_Chinese)
                             .Field("quabText_Chinese", &MG_Chase_Manager::quabText_Chinese)
                             .Field("carNpcSpawner", &MG_Chase_Manager::carNpcSpawner)
                             .Field("decorationsSpawner", &MG_Chase_Manager::decorationsSpawner)
                             .Field("CarRoot", &MG_Chase_Manager::CarRoot)
                             .Field("BossRoot", &MG_Chase_Manager::BossRoot)
                             .Field("workingArea", &MG_Chase_Manager::workingArea)
                             .Field("cadillacIcon", &MG_Chase_Manager::cadillacIcon)
                             .Field("bossIcon", &MG_Chase_Manager::bossIcon)
                             .Field("HUD_CHASE", &MG_Chase_Manager::HUD_CHASE)
                             .Field("barLenght", &MG_Chase_Manager::barLenght)
                             .Field("MaxDistanceSecondPhase", &MG_Chase_Manager::MaxDistanceSecondPhase);

}  // namespace zot
