/*
 * Runs a boss fight against a captain and his partner Jospar in three phases: the batting, the
 * crane and the captain's exit. BeginFight builds the phases; a phase's Begin gives characters
 * their charts and scripts, its Update watches states and items, and its End undoes what must not
 * outlast it. The first two phases move the fight on from Update, on the captain's stun and on
 * Jospar's death. The phases share the fight's item references, henchman list and crane lever, so
 * each Begin sets the lever for itself. Lost items are destroyed and their references cleared,
 * which lets a later step bring new ones.
 */
#include "game/bosses/captain/BossFight_MINIBOSS00_CAPTAIN.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/ai/AI.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/captain/CaptainFightAIs.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/platform/Achievements.h"
#include "game/devtools/StateDump.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"
#include "game/enemies/base/CharacterState_WALK_ENEMY.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/items/devices/CrateCrane.h"
#include "game/items/devices/SwitchItem_CrateCrane.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDManager.h"

namespace zot {
namespace {

using Self = BossFight_MINIBOSS00_CAPTAIN;
using STATE = PickableItem::STATE;

// A character that is missing or has no current state gives false. The cast also accepts states
// derived from T.
template <class T>
bool InState(Character* c) {
    return c && dynamic_cast<T*>(c->currentState()) != nullptr;
}

// Takes the reference itself, not the item, so that it can be cleared at once: Phase1::Update
// tests the same reference in the next statement and makes a new item in the same frame.
void DestroyItem(eng::Ref<PickableItem>& item) {
    if (PickableItem* p = item.Get()) eng::Destroy(p->gameObject());
    item = nullptr;
}

// Resting items do not float: one left on a ledge or a crate goes back to the ground.
void PutBackOnGround(PickableItem* item) {
    // Items in any other state, such as held or flying ones, are left alone. One that is moved
    // keeps its x and z.
    if (!item || item->state != STATE::DEFAULT) return;
    const eng::Vec3 p = item->GetPosition();
    if (p.y > Self::REST_LIMIT_Y) item->transform()->SetPosition({p.x, 0.0f, p.z});
}

}  // namespace

void Self::BeginFight() {
    // The last phase gets no piece of the health bar, as nobody is fought in it. This is set
    // before the base BeginFight runs, and back() is reached only when the phases were built.
    if (BuildPhases<Phase1, Phase2, Phase3>()) _phases.back()->addToBar = false;
    if (Character* j = characterJospar.Get()) {
        // Jospar must stay after his death: Phase2::Update ends the phase on seeing his DEAD
        // state, and Phase3::End puts him away.
        j->destroyOnDeath = false;
        if (j->stats) j->stats->showHPBar = false;
    }
    if (Character* c = characterCaptain.Get(); c && c->stats) c->stats->showHPBar = false;
    BossFight::BeginFight();
}

void Self::UpdateFight() {
    BossFight::UpdateFight();
    // The loop goes over pointers to the fight's own references, so DestroyItem clears the member
    // and not a copy.
    for (eng::Ref<PickableItem>* ref : {&itemStick, &itemThrow}) {
        PickableItem* item = ref->Get();
        if (!item || item->state != STATE::DEFAULT) continue;
        Character* quab = Quab();
        // A resting item that floats too high, or that Quab cannot reach, would be of no use, so
        // it goes. With no Quab the height alone decides.
        if (item->GetPosition().y > FLOAT_LIMIT_Y || (quab && !item->IsReachable(quab))) DestroyItem(*ref);
    }
}

void Self::SendHenchmenOff() {
    // Henchmen are switched off, not destroyed. Clearing the list also frees their places under
    // maxHenchemenQty.
    for (const auto& h : _henchmens)
        if (Character* c = h.Get()) c->gameObject()->SetActive(false);
    _henchmens.clear();
}

void Self::SkipToEnd() {
    SendHenchmenOff();
    // Puts Jospar away as Phase3::End does when the fight runs its full course.
    if (Character* j = characterJospar.Get()) j->gameObject()->SetActive(false);
    BossFight::SkipToEnd();
}

bool Self::IsItemInsideArea(PickableItem* item) {
    if (!item) return false;
    // An item in someone's hands counts as inside wherever the holder stands, so it is not taken
    // from him.
    if (item->state == STATE::PICKED) return true;
    const eng::Vec3 p = item->GetPosition();
    // The limits themselves count as inside. Neither x nor an upper height is tested here.
    if (p.z < -AREA_Z || p.y < AREA_MIN_Y) return false;
    return p.z <= AREA_Z;
}

eng::GameObject* Self::GetTargetForEnemy(Character* /*fromCharacter*/) {
    // The list is built anew for each call, since a hero may have become ignorable since the last
    // one.
    _targetsForEnemy.clear();
    if (Character* o = Orvanel(); o && !o->IsIgnorable()) _targetsForEnemy.push_back(o);
    if (Character* q = Quab(); q && !q->IsIgnorable()) _targetsForEnemy.push_back(q);
    // Both heroes out of reach: the heavy one stays the target, so the scripts keep something to face.
    if (_targetsForEnemy.empty()) {
        Character* q = Quab();
        return q ? q->gameObject() : nullptr;
    }
    // The upper bound is exclusive: two heroes give 0 or 1, and a single one gives 0.
    const int i = eng::Random::Int(0, static_cast<int>(_targetsForEnemy.size()));
    return _targetsForEnemy[static_cast<std::size_t>(i)]->gameObject();
}

void Self::SpawnHenchman() {
    // Henchmen that are gone have to leave the list first, or they would count towards the limit
    // and block new ones.
    PruneHenchmen();
    if (static_cast<int>(_henchmens.size()) >= maxHenchemenQty || henchmenSpawnPoints.empty()) return;
    // The last point is never drawn: it is where the henchmen stand in the cutscene.
    const int n = static_cast<int>(henchmenSpawnPoints.size());
    // With 4 points the draw gives 0 to 2. A single point is used all the same, as there is no
    // other.
    const int index = n > 1 ? eng::Random::Int(0, n - 1) : 0;
    eng::Transform* point = henchmenSpawnPoints[static_cast<std::size_t>(index)].Get();
    auto t = henchmanTemplate.Get();
    if (!point || !t) return;
    // The spawn point is moved onto the navigation mesh, so the henchman starts where he can walk.
    const eng::Vec3 p = Utils::GetNavMeshPoint(point->position(), 10.0f);
    eng::GameObject* go = eng::Instantiate(t, p, eng::Quat::identity());
    if (!go) return;
    go->SetActive(true);
    // Put on the list so that he counts towards the limit and SendHenchmenOff can find him.
    if (Character* c = go->GetComponent<Character>()) _henchmens.push_back(eng::Ref<Character>(c));
}

// Takes the captain out of the fight's control by switching off his navigation and his character
// component, while his object stays active.
void Self::FreeCaptain() {
    Character* c = characterCaptain.Get();
    if (!c) return;
    if (eng::NavAgent* agent = c->navMeshAgent()) agent->SetEnabled(false);
    c->SetEnabled(false);
}

// Returns the context a script can be attached to, or null when the character is missing, has no
// CPU commander or has no flowchart input. A null chart plugs nothing beyond what Initialize sets
// up.
AIContext* Self::RestartAI(Character* character, const char* chart) {
    auto* cpu = character ? dynamic_cast<CharacterCommander_CPU*>(character->commander.Get()) : nullptr;
    if (!cpu) return nullptr;
    // Initialize comes before PlugAI, so the chart is plugged into a commander that has been
    // started afresh.
    cpu->Initialize();
    if (chart) cpu->PlugAI(chart);
    // The fight's characters wait with their input off until the fight wakes them.
    CharacterCommander_CPU::ToggleInput(character, true);
    Input_CPU* in = cpu->flowchartInput();
    return in ? in->context() : nullptr;
}

void Self::PlugScript(Character* character, const char* chart, std::unique_ptr<IAIScriptDelegate> script) {
    // The context gets a plain pointer, while _scripts owns the object. Moving the unique_ptr, or
    // growing the vector later, does not move the script, so the pointer holds. The script is
    // stored even when there is no context to take it.
    if (AIContext* ctx = RestartAI(character, chart)) ctx->SetScriptDelegate(script.get());
    _scripts.push_back(std::move(script));
}

// ---- phase 1: the batting ----

void Self::Phase1::Begin() {
    BossFightPhase::Begin();
    Self* f = bossFight();
    // The lever is Jospar's, and only from the crane phase on: the captain going for his stick must not
    // take it, since nothing would make him let go again and the batting could never end.
    if (SwitchItem_CrateCrane* lever = f->craneSwitch.Get()) {
        lever->AiInteraction = false;
        lever->computerOperator = nullptr;
    }
    Character* jospar = f->characterJospar.Get();
    // Jospar gets a script but no chart of his own, hence the null.
    f->PlugScript(jospar, nullptr, std::make_unique<JosparAI>(f));
    // Jospar cannot be hurt during the batting; Phase2::Begin lifts this.
    if (jospar && jospar->stats) jospar->stats->SetInvulnerable(true);
    f->PlugScript(f->characterCaptain.Get(), "EnemyCaptain/MINIBOSS00_CAPTAIN_Phase1_Captain",
                  std::make_unique<CaptainAI>(f));
    // The routine is started on the Game and not on the phase, so it does not end with the phase
    // by itself: the handle is kept for End to stop it.
    if (Game* game = Game::existing()) _spawnEnemyCR = game->StartRoutine(SpawnHenchmenCR(eng::Ref<Self>(f)));
    f->StopPlayersInputForSeconds(3.0f, eng::Vec3::right() * 0.45f,
                                  (eng::Vec3::right() + eng::Vec3::back() * 0.5f) * 0.45f);
    if (HUDManager* hud = HUDManager::instance())
        hud->ShowTutorial("TUTORIAL_CHARGE_ATTACK_TITLE", "TUTORIAL_CHARGE_ATTACK_DESC_QUAB", -1, 0.0f,
                          "Hud/HUDTutorialSplashScreen", "tutorial_chargedAttack");
}

// The fight is passed as a reference by value, so the coroutine holds its own copy and the loop
// ends once the fight is gone.
eng::Routine Self::Phase1::SpawnHenchmenCR(eng::Ref<Self> fight) {
    co_await eng::Seconds(4.0f);
    while (fight) {
        // SpawnHenchman does nothing at the limit, so the loop acts as a check about once a
        // second: a henchman who drops out is replaced on one of the next rounds. The first comes
        // after 4 seconds.
        fight->SpawnHenchman();
        co_await Game::StopOnPause{};
        co_await eng::Seconds(1.0f);
    }
}

void Self::Phase1::Update() {
    BossFightPhase::Update();
    Self* f = bossFight();
    Character* captain = f->characterCaptain.Get();
    Character* jospar = f->characterJospar.Get();
    // The bar takes a fraction: a captain at 50 percent gives 0.5.
    if (HUDBossFightBar* bar = f->bar(); bar && captain && captain->stats)
        bar->SetValueOfCurrentPiece(captain->stats->currentHPPercentage() / 100.0f);
    // An item that left the area is dropped first, so the test below finds the reference empty and
    // hands Jospar a new one in this same update.
    if (f->itemThrow && !IsItemInsideArea(f->itemThrow.Get())) DestroyItem(f->itemThrow);
    if (!f->itemThrow) {
        auto t = f->itemThrowTemplate.Get();
        eng::GameObject* go = t && jospar ? eng::Instantiate(t, jospar->GetPosition(), eng::Quat::identity()) : nullptr;
        // Without a template, a Jospar or a PickableItem on the new object, the reference stays
        // empty and the next update tries again.
        if (PickableItem* item = go ? go->GetComponent<PickableItem>() : nullptr) {
            item->SetPickable(jospar);
            if (jospar->interactions) jospar->interactions->PutInHand(item);
            item->health = 2.0f;
            item->ignoreRaycastOnFirstThrow = true;
            f->itemThrow = item;
        }
    } else {
        PutBackOnGround(f->itemThrow.Get());
    }
    // One marker is moved among the listed positions, a little over every 2 seconds. The same
    // position may be drawn twice running, in which case the marker stays put.
    _changeWaypointTime += eng::Time::Delta();
    if (_changeWaypointTime > 2.0f) {
        if (eng::GameObject* wp = f->josparWaipoint.Get(); wp && !f->josparWaipoints.empty()) {
            const int i = eng::Random::Int(0, static_cast<int>(f->josparWaipoints.size()));
            if (eng::GameObject* to = f->josparWaipoints[static_cast<std::size_t>(i)].Get())
                wp->transform()->SetPosition(to->transform()->position());
        }
        _changeWaypointTime = 0.0f;
    }
    // The fight's colliders are switched on once the item has come to rest; for an item in another
    // state this line leaves them as they are.
    if (PickableItem* item = f->itemThrow.Get(); item && item->state == STATE::DEFAULT) SetActive(f->colliders, true);
    // The flag stays set, so the phase ends after the delay even if the captain is back on his
    // feet before it runs out.
    if (InState<CharacterState_STUNNED>(captain)) _goToNextPhase = true;
    if (_goToNextPhase) {
        _goToNextPhaseTime += eng::Time::Delta();
        if (_goToNextPhaseTime > PHASE1_END_DELAY) f->GoToNextPhase();
    }
}

void Self::Phase1::End() {
    BossFightPhase::End();
    // Without this the routine would go on spawning henchmen into the crane phase.
    if (Game::existing()) eng::Routines::Stop(_spawnEnemyCR);
    _spawnEnemyCR = {};
}

// ---- phase 2: the crane ----

void Self::Phase2::Begin() {
    BossFightPhase::Begin();
    Self* f = bossFight();
    // The lever is Jospar's now, and only his: the captain's own play would take it whenever Jospar is off
    // it, and nothing but Jospar's state works it or lets it go, so the captain would stand at it for good
    // and Jospar never get back to it.
    if (SwitchItem_CrateCrane* lever = f->craneSwitch.Get()) {
        lever->AiInteraction = true;
        lever->computerOperator = f->characterJospar;
    }
    if (CrateCrane* cr = f->crane.Get()) {
        // The tokens are kept so that End can take these two handlers off again: they are bound to
        // this phase, which must not be called once it is over.
        _hitToken = cr->OnHit.Add(this, &Phase2::hOnCraneHitFloor);
        _hitCharacterToken = cr->OnHitCharacter.Add(this, &Phase2::hOnCraneHitCharacter);
    }
    Character* jospar = f->characterJospar.Get();
    f->PlugScript(jospar, nullptr, std::make_unique<JosparAI>(f));
    // From now on Jospar can be hurt, which the phase needs, as it ends with his death.
    if (jospar && jospar->stats) jospar->stats->SetInvulnerable(false);
    Character* captain = f->characterCaptain.Get();
    // The captain goes back to the general enemy chart. No script is attached, so the returned
    // context is not used.
    RestartAI(captain, "EnemyBase/Main");
    if (HUDManager* hud = HUDManager::instance())
        hud->ShowTutorial("TUTORIAL_BASEBALL_TITLE", "TUTORIAL_BASEBALL_DESC", -1, 1.666f,
                          "Hud/HUDTutorialSplashScreenBaseBall", "");
    // From here on the captain walks as any enemy: worn out, he may limp.
    if (captain && captain->stateMachine)
        captain->stateMachine->SetOverride<CharacterState_WALK, CharacterState_WALK_ENEMY>();
}

// Heroes played by a human keep their own control. For the others the chart is the same, and the
// script object makes the difference between Quab and Orvanel.
void Self::Phase2::SetupPlayersAIs() {
    Self* f = bossFight();
    if (Character* q = Quab(); q && !IsHuman(q))
        f->PlugScript(q, "Player/MINIBOSS00_CAPTAIN_Phase2_Quab", std::make_unique<QuabAI>(f));
    if (Character* o = Orvanel(); o && !IsHuman(o))
        f->PlugScript(o, "Player/MINIBOSS00_CAPTAIN_Phase2_Quab", std::make_unique<OrvanelAI>(f));
}

void Self::Phase2::hOnCraneHitFloor() {
    Self* f = bossFight();
    // A landing fills empty places only, so while an earlier stick or throw item exists no second
    // one comes.
    if (!f->itemStick) f->itemStick = SpawnItem(f->itemStickTemplate, true);
    if (!f->itemThrow) f->itemThrow = SpawnItem(f->itemThrowTemplate, true);
    // A hero who is missing or has no stats does not count as hurt.
    const auto hurt = [](Character* c) {
        return c && c->stats && c->stats->currentHPPercentage() < LOW_HEALTH_PERCENT;
    };
    if (hurt(Quab()) || hurt(Orvanel())) {
        // Power-ups that are gone leave empty references in the list, so the live ones are counted
        // instead of taking its size.
        const auto alive = std::count_if(_spawnedPowerups.begin(), _spawnedPowerups.end(),
                                         [](const eng::Ref<PickableItem>& p) { return p != nullptr; });
        // At most two lie about at once: with one alive a landing brings a second, with two alive
        // it brings none.
        if (alive <= 1) {
            if (PickableItem* p = SpawnItem(f->itemPowerUpTemplate, false)) {
                if (auto* consumable = dynamic_cast<ConsumableItem*>(p)) consumable->autoDropAfterConsume = true;
                _spawnedPowerups.push_back(eng::Ref<PickableItem>(p));
            }
        }
    }
    if (CrateCrane* cr = f->crane.Get()) AudioManager::PlayEvent("event:/Items/Hits/Generic/Big", cr->GetPosition());
}

// Returns null when the crane, the template or the PickableItem component is missing. The item
// appears at the crane, turned 90 degrees about z.
PickableItem* Self::Phase2::SpawnItem(const eng::TemplateRef& itemTemplate, bool throwItem) {
    CrateCrane* cr = bossFight()->crane.Get();
    auto t = itemTemplate.Get();
    if (!cr || !t) return nullptr;
    eng::GameObject* go = eng::Instantiate(t, cr->GetPosition(), eng::Quat::Euler({0, 0, 90}));
    if (!go) return nullptr;
    go->SetActive(true);
    auto* item = go->GetComponent<PickableItem>();
    if (item && throwItem) {
        const eng::Vec3 d = eng::Random::OnSphere();
        // The absolute value makes the throw go upwards whatever direction was drawn, and the
        // height is doubled: a draw of (0.6, -0.8, 0) gives (120, 320, 0).
        item->Throw({d.x * 200.0f, std::fabs(d.y) * 2.0f * 200.0f, d.z * 200.0f});
    }
    return item;
}

void Self::Phase2::hOnCraneHitCharacter(Character* character) {
    if (!character) return;
    // A hero moved by the CPU does not count as a player, so a hit on the partner leaves the
    // achievement open.
    const bool player = character->faction == Character::Faction::GOOD && IsHuman(character);
    // The log tells whether the achievement was fairly withheld.
    eng::Log::Info("CRANE HIT " + character->gameObject()->name() + (player ? " (a player)" : ""));
    // Once set, the flag is not cleared by later hits on others; End reads it.
    if (player) _craneHittedPlayer = true;
    if (player) StateDump::NoteMilestone("crane hit a player");
}

void Self::Phase2::Update() {
    BossFightPhase::Update();
    Self* f = bossFight();
    Character* jospar = f->characterJospar.Get();
    if (PickableItem* item = f->itemThrow.Get()) {
        const bool inView = CameraServices::IsInViewPort(item->GetPosition());
        // The view test also applies to a held item, although IsItemInsideArea accepts a held one
        // anywhere. The next landing of the crane brings a new one.
        if (!inView || !IsItemInsideArea(item)) DestroyItem(f->itemThrow);
    }
    PutBackOnGround(f->itemThrow.Get());
    if (f->itemStick && !IsItemInsideArea(f->itemStick.Get())) DestroyItem(f->itemStick);
    // A stick the crane flung out of sight, or up onto the scenery, lies where no hero can go (the camera
    // keeps them in view, and none reaches that high), and while it exists the crane waits for it to be
    // picked up: it goes, and the next landing brings one. Up there it is given a moment to fall off.
    PickableItem* stick = f->itemStick.Get();
    const bool lying = stick && (stick->state == STATE::DEFAULT || stick->state == STATE::PICKABLE);
    // Time adds up only while the stick lies too high. An update in which it is picked up, flying
    // or low again sets it back to zero, so separate short stays do not add up.
    _stickAloftTime = lying && stick->GetPosition().y > REST_LIMIT_Y ? _stickAloftTime + eng::Time::Delta() : 0.0f;
    if (lying && (_stickAloftTime > STICK_ALOFT_TIME ||
                  (stick->state == STATE::DEFAULT && !CameraServices::IsInViewPort(stick->GetPosition())))) {
        DestroyItem(f->itemStick);
        // The next stick must start with its full time.
        _stickAloftTime = 0.0f;
    }
    // Fetched again, because the checks above may have destroyed the item.
    if (PickableItem* item = f->itemThrow.Get(); item && jospar) {
        const float d = (item->GetPosition() - jospar->GetPosition()).Length();
        // A throw that was batted back and comes close enough hits Jospar. The hit goes through
        // his current state, so that state decides how he takes it.
        if (item->state == STATE::DROPPING && item->bouncedBack && d < JOSPAR_HIT_DISTANCE) {
            if (CharacterState* s = jospar->currentState())
                s->ProcessHit(item, eng::Vec3::right(), DamagerHitType::HEAVY);
            // The item is used up by the hit; left in place, it could hit him again in the next
            // update.
            DestroyItem(f->itemThrow);
        } else if (item->state == STATE::PICKABLE && d < 3.0f) {
            // An item that can be picked up within 3 units of Jospar is removed, which frees the
            // place for the crane's next one.
            DestroyItem(f->itemThrow);
        }
    }
    if (InState<CharacterState_DEAD>(jospar)) f->GoToNextPhase();
}

void Self::Phase2::End() {
    BossFightPhase::End();
    if (CrateCrane* cr = bossFight()->crane.Get()) {
        cr->OnHit.Remove(_hitToken);
        cr->OnHitCharacter.Remove(_hitCharacterToken);
    }
    // Zeroed along with the removal, so no token of a removed handler is kept.
    _hitToken = _hitCharacterToken = 0;
    // Earned when the crane hit no human player during the phase; hits on enemies or on a CPU
    // partner do not matter.
    if (!_craneHittedPlayer) Achievements::UnlockAchievement(ACHIEVEMENT);
}

// ---- phase 3: the captain leaves ----

void Self::Phase3::Begin() {
    // Set before the base Begin, so that it already finds the flag raised.
    _splashTextDone = true;
    eng::Log::Info("PHASE 3");
    BossFightPhase::Begin();
    Self* f = bossFight();
    for (Character* hero : {Quab(), Orvanel()}) {
        // Held for the exit, a hero lying with no health would stand up at its end with none, where no
        // partner can lift him any more: he gets up, as a cutscene gets the heroes up.
        if (CharacterStats* s = hero ? hero->stats.Get() : nullptr; s && s->health <= 0.0f) s->health = 10.0f;
        // The heroes are held in this state until End puts them back to idle.
        if (hero && hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_CUTSCENE>();
    }
    // The lever is nobody's on the way out: the captain's own play takes it once Jospar lets go, and
    // nothing but Jospar's state ever works it or lets it go, so the captain would stand at it for good.
    if (SwitchItem_CrateCrane* lever = f->craneSwitch.Get()) lever->AiInteraction = false;
    // Henchmen of the batting still standing when Jospar falls would go on beating heroes who can no
    // longer move, and outlive the fight: the fight is won, they go.
    f->SendHenchmenOff();
    Character* captain = f->characterCaptain.Get();
    if (captain && captain->stats) captain->stats->ForceAching();
    // A captain who is still stunned gets a stun time of 2 seconds. Update waits for him to stand
    // idle or walk before it sends him off, so this sets how soon the exit can start.
    if (auto* stun = captain ? dynamic_cast<CharacterState_STUNNED_ENEMY*>(captain->currentState()) : nullptr)
        stun->SetStunnedTime(2.0f);
    eng::Log::Info("MOVE CRANE UP!*********************************************************************");
    if (CrateCrane* cr = f->crane.Get()) {
        cr->SetEnabled(false);
        cr->leaveHeight = CRANE_LEAVE_HEIGHT;
        // Running tweens are killed before the new one is made: they would pull the crane
        // elsewhere, and killing them afterwards would take the new one too. The unscaled clock
        // lets the crane rise at the same pace when game time is slowed.
        eng::TweenSystem::KillFor(cr->transform());
        eng::Tweens::MoveY(cr->transform(), CRANE_LEAVE_HEIGHT, 1.0f).SetClock(eng::TweenClock::Unscaled);
        // With the crane gone up, its place on the ground no longer has to be walked around.
        if (auto* obstacle = cr->gameObject()->GetComponent<eng::NavObstacle>()) obstacle->SetEnabled(false);
    }
    if (PlayerManager::AreBothCPU()) {
        // Slot 0 must get the hero that slot 1 does not have: with Orvanel in slot 1 the human
        // gets Quab, otherwise Orvanel.
        const bool slot1IsOrvanel = PlayerManager::player(1).character == Player::CHARACTER::ORVANEL;
        PlayerManager::Join(0, Player::CONTROLLER::HUMAN,
                            slot1IsOrvanel ? Player::CHARACTER::QUAB : Player::CHARACTER::ORVANEL);
    }
}

// CPU heroes return to the usual player chart in place of the one from the crane phase.
void Self::Phase3::SetupPlayersAIs() {
    for (Character* hero : {Quab(), Orvanel()})
        if (hero && !IsHuman(hero)) RestartAI(hero, "Player/Main");
}

void Self::Phase3::Update() {
    BossFightPhase::Update();
    Self* f = bossFight();
    Character* captain = f->characterCaptain.Get();
    // A captain at a device (the lever) or on his way to one leaves it: he walks out from where he stands.
    if (auto* use = _state == STATE::WAIT_CAPTAIN_BACKTOIDLE && captain
                        ? dynamic_cast<CharacterState_INTERACT*>(captain->currentState())
                        : nullptr) {
        InteractiveItem* device = use->GetInteractiveItem();
        // Ended only when the captain is the user: on his way there he does not hold the device,
        // and someone else may.
        if (device && device->user() == captain) device->ForceEndInteraction();
        // Ending the interaction may already have changed his state, so idle is forced only if he
        // is still in the same one.
        if (captain->currentState() == use && captain->stateMachine)
            captain->stateMachine->ChangeState<CharacterState_IDLE>();
    }
    if (_state == STATE::WAIT_CAPTAIN_BACKTOIDLE &&
        (InState<CharacterState_IDLE>(captain) || InState<CharacterState_WALK>(captain))) {
        // Moving the state on makes this run once; otherwise the script would be plugged again in
        // every update and the captain's walk would keep starting over.
        _state = STATE::MOVE_CAPTAIN_TO_CUTSCENE_POINT;
        f->PlugScript(captain, "EnemyCaptain/MINIBOSS00_CAPTAIN_Phase3_Captain", std::make_unique<CaptainAI>(f));
    }
}

void Self::Phase3::End() {
    Self* f = bossFight();
    if (Character* j = f->characterJospar.Get()) j->gameObject()->SetActive(false);
    // Releases the heroes from the cutscene state that Begin put them in, before the base End
    // runs.
    for (Character* hero : {Quab(), Orvanel()})
        if (hero && hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_IDLE>();
    BossFightPhase::End();
}

// itemThrow is not registered, as the phases create it from itemThrowTemplate during the fight.
static const auto kReg = eng::Register<Self, BossFight>("BossFight_MINIBOSS00_CAPTAIN")
                             .Field("characterCaptain", &Self::characterCaptain)
                             .Field("characterJospar", &Self::characterJospar)
                             .Field("craneSwitch", &Self::craneSwitch)
                             .Field("crane", &Self::crane)
                             .Field("itemStickTemplate", &Self::itemStickTemplate)
                             .Field("itemThrowTemplate", &Self::itemThrowTemplate)
                             .Field("itemPowerUpTemplate", &Self::itemPowerUpTemplate)
                             .Field("itemStick", &Self::itemStick)
                             .Field("josparWaipoint", &Self::josparWaipoint)
                             .Field("josparWaipoints", &Self::josparWaipoints)
                             .Field("centerPoint", &Self::centerPoint)
                             .Field("captainCutsceneTarget", &Self::captainCutsceneTarget)
                             .Field("colliders", &Self::colliders)
                             .Field("maxHenchemenQty", &Self::maxHenchemenQty)
                             .Field("henchmanTemplate", &Self::henchmanTemplate)
                             .Field("henchmenSpawnPoints", &Self::henchmenSpawnPoints)
                             .Field("josparThrowCooldown", &Self::josparThrowCooldown)
                             .Method("FreeCaptain", &Self::FreeCaptain);

}  // namespace zot
