/*
 * Runs the roof fight as a state machine that Update steps once a frame. SPAWN brings in a wave,
 * FIGHT runs on a clock, QUICKTIME waits for the ducking press, DAMAGER waits for the beam's tween
 * to end, and JUMP either starts another wave or moves on by a wagon. WAIT and DAMAGER have no
 * case in Update, so tween callbacks must move the state on from them. The dodge flags link the
 * input handlers to the hit handling: StopCharacters clears them, a press sets them, and
 * OnCharacterHitted reads them. Execute has to run first, as it sets SPAWN.
 */
#include "game/minigames/level/train/Minigame_TRAINROOF.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/drawer/CharacterDrawerUserDefinedSkinDecorator.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/Director.h"
#include "game/core/GameStats.h"
#include "game/core/Utils.h"
#include "game/levels/setpieces/train/LVL_TRAIN_RoofDamager.h"
#include "game/minigames/base/SpawnedEnemies.h"
#include "game/ui/prompts/HUDButtonHint.h"

namespace zot {

namespace {

constexpr const char* kBellSound = "event:/LEVELS/WESTERN/ENVIROMENT/BellsDanger";
constexpr const char* kSweepHitSound = "event:/QUAB/PUGNI/FistH";

// False for a null character and for one without a commander, so false does not prove that a
// person plays the hero; callers that need a hero test for null themselves.
bool IsComputerDriven(const Character* c) {
    return c && dynamic_cast<const CharacterCommander_CPU*>(c->commander.Get()) != nullptr;
}

void ToIdle(Character* c) {
    if (c && c->stateMachine) c->stateMachine->ChangeState<CharacterState_IDLE>();
}

void SyncSkin(Character* c) {
    if (!c) return;
    if (auto* skin = c->gameObject()->GetComponentInChildren<CharacterDrawerUserDefinedSkinDecorator>()) skin->Sync();
}

void ToggleRules(bool on) {
    if (Director::exists()) Director::instance()->ToggleRules(on);
}

}  // namespace

// Any index other than 0 and 2 gets the middle value, here and in SpawnEnemiesBasedOnDifficulty.
float Minigame_TRAINROOF::QuickTimeDuration() {
    switch (GameStats::currentDifficulty()) {
        case 0: return 3.0f;
        case 2: return 1.0f;
        default: return 2.0f;
    }
}

int Minigame_TRAINROOF::SpawnEnemiesBasedOnDifficulty() {
    switch (GameStats::currentDifficulty()) {
        case 0: return 1;
        case 2: return 3;
        default: return 2;
    }
}

// Waves and the beam are placed around this point, so both follow the camera from wagon to wagon.
// Without a camera object this item's own position stands in.
eng::Vec3 Minigame_TRAINROOF::FollowPosition() const {
    const eng::GameObject* f = cameraFollow.Get();
    return f ? f->transform()->position() : transform()->position();
}

void Minigame_TRAINROOF::Execute() {
    LMinigame::Execute();
    _drawersToUpdate.clear();
    for (auto* d : eng::World::FindAll<CharacterDrawerUserDefinedSkinDecorator>()) _drawersToUpdate.emplace_back(d);
    if (Character* q = Quab()) {
        // The sprite comes back from the switch to animator-driven materials. The skin is synced
        // once by hand before UpdateDrawers is subscribed to later changes.
        eng::ToolkitSprite* sprite = q->drawer ? q->drawer->ToggleChangeMaterialByAnimator(true) : nullptr;
        SyncSkin(q);
        if (sprite) sprite->onMaterialChanged.Add(this, &Minigame_TRAINROOF::UpdateDrawers);
    }
    if (CameraManager* cam = CameraManager::existing(); cam && cameraFollow)
        cam->FollowObjects({eng::Ref<eng::Transform>(cameraFollow->transform())}, 2.0f);
    state = TrainRoofPhase::SPAWN;
}

void Minigame_TRAINROOF::UpdateDrawers(eng::ToolkitSprite* sprite) {
    const eng::Material* m = sprite ? sprite->material() : nullptr;
    // Compares addresses, so a report of the material already handled costs no new sync. The first
    // report with no material is skipped too, since the field starts as null.
    if (m == _lastUpdatedMateria) return;
    _lastUpdatedMateria = m;
    for (auto& d : _drawersToUpdate)
        if (d) d->Sync();
}

void Minigame_TRAINROOF::ProcessInput(Character* sender, InputState& inputState) {
    if (sender && sender == Quab()) QuabInputEvent(inputState);
    else if (sender && sender == Orvanel()) OrvanelInputEvent(inputState);
}

void Minigame_TRAINROOF::QuabInputEvent(InputState& inputState) {
    // The press itself counts; a button held since before the bell is not DOWN and does not duck.
    if (inputState.block != InputState::ButtonState::DOWN) return;
    quabDodge = true;
    HidePrompt(quab_hint);
}

void Minigame_TRAINROOF::OrvanelInputEvent(InputState& inputState) {
    if (inputState.block != InputState::ButtonState::DOWN) return;
    orvanelDodge = true;
    HidePrompt(orvanel_hint);
}

// Enemies have no dodge flag, so the two early returns can spare a hero but never an enemy.
void Minigame_TRAINROOF::OnCharacterHitted(Character* hittedCharacter, IDamagerItem* damager) {
    if (!hittedCharacter) return;
    if (hittedCharacter == Quab() && quabDodge) return;
    if (hittedCharacter == Orvanel() && orvanelDodge) return;
    // Idle comes first and the current state is read afterwards, so the hit goes to the state the
    // character is in now and not to the one it was just taken out of. The push to the left goes
    // the way the beam travels.
    ToIdle(hittedCharacter);
    if (CharacterState* s = hittedCharacter->currentState())
        s->ProcessHit(damager, eng::Vec3::left() * 3.0f, DamagerHitType::HEAVY);
    AudioManager::PlayOneShot(kSweepHitSound);
}

void Minigame_TRAINROOF::Update() {
    switch (state) {
        case TrainRoofPhase::SPAWN: SpawnEnemies(); break;
        case TrainRoofPhase::FIGHT: UpdateFight(); break;
        case TrainRoofPhase::QUICKTIME:
            // Unscaled, because EndQuicktime leaves the game running at 1.4 times its speed: on
            // scaled time a 2 s window would last only about 1.4 real seconds after the first
            // sweep.
            _deltaTime += eng::Time::UnscaledDelta();
            if (_deltaTime >= QuickTimeDuration()) EndQuicktime();
            break;
        case TrainRoofPhase::JUMP: Jump(); break;
        default: break;
    }
}

void Minigame_TRAINROOF::ShowIn(PlayerView& view) {
    if (state != TrainRoofPhase::QUICKTIME) return;
    PlayerView::Affordance a;
    a.name = gameObject()->name();
    a.position = FollowPosition();
    a.action = "Block";
    // Lists the heroes still owing a press. With a computer partner that is one hero at most, and
    // once the list is empty the affordance is marked done although the window is still open.
    for (auto [hero, ducked] : {std::pair{Quab(), quabDodge}, std::pair{Orvanel(), orvanelDodge}})
        if (hero && !IsComputerDriven(hero) && !ducked) a.takes.push_back(hero->InstanceId());
    a.done = a.takes.empty();
    a.inView = true;
    view.affordances.push_back(std::move(a));
}

void Minigame_TRAINROOF::SpawnEnemies() {
    // Later wagons bring bigger waves: medium gives 2 on the first wagon and 2 + 3 = 5 on the
    // last. Survivors of the wave before stay in the list and fight on beside the new ones.
    const int count = SpawnEnemiesBasedOnDifficulty() + carrozza;
    for (int i = 0; i < count; ++i) SpawnEnemy();
    _deltaTimeFight = 0.0f;
    state = TrainRoofPhase::FIGHT;
}

void Minigame_TRAINROOF::SpawnEnemy() {
    if (enemyTemplates.empty()) return;
    const auto tpl =
        enemyTemplates[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(enemyTemplates.size())))].Get();
    const eng::Vec3 at = FollowPosition();
    eng::GameObject* go =
        tpl ? eng::Instantiate(
                  tpl, at + eng::Vec3::right() * kSweepReach + eng::Vec3::forward() * eng::Random::Float(-5.0f, 5.0f),
                  eng::Quat::identity())
            : nullptr;
    Character* c = go ? go->GetComponent<Character>() : nullptr;
    if (!c) {
        // A template without a Character is of no use to the fight, so its copy is removed at once
        // instead of being left on the roof.
        if (go) eng::Destroy(go);
        return;
    }
    go->SetActive(true);
    eng::GameObject* root = eng::World::FindByName("TrainRoot");
    c->transform()->SetParent(root ? root->transform() : nullptr);
    // The first wagon sends enemies in from the right alone; from the second on, a draw of 0 or 1
    // picks the side. The final position is set after the parent, so it holds in world space
    // whatever the parent's own position is.
    const float side = (carrozza == 0 || eng::Random::Int(0, 2) == 1) ? kSweepReach : -kSweepReach;
    c->transform()->SetPosition(at + eng::Vec3::right() * side +
                                eng::Vec3::forward() * eng::Random::Float(-5.0f, 5.0f));
    SpawnedEnemiesList.emplace_back(c);
}

// The clock ends the fight, not the enemies' deaths: a cleared roof still waits for the bell while
// reinforcements keep coming. In a first fight they come at about 4, 8 and 12 s. The roughly 3 s
// left on that timer at the bell carry over, so the next fight gets its first reinforcement after
// about 1 s.
void Minigame_TRAINROOF::UpdateFight() {
    DropOneFallenEnemy(SpawnedEnemiesList);
    _deltaTimeFight += eng::Time::Delta();
    _deltaTimeFightSpawn += eng::Time::Delta();
    if (_deltaTimeFight > kFightSeconds) StartQuicktime();
    if (_deltaTimeFightSpawn > kReinforcementSeconds) {
        for (int i = 0, n = SpawnEnemiesBasedOnDifficulty(); i < n; ++i) SpawnEnemy();
        _deltaTimeFightSpawn = 0.0f;
    }
}

void Minigame_TRAINROOF::ShowPrompt(HUDButtonHint* hint, Character* hero) {
    if (hint && hero && !IsComputerDriven(hero)) hint->Show(hero, hero, "Block", eng::Vec3::up() * 6.0f);
}

void Minigame_TRAINROOF::HidePrompt(const eng::Ref<HUDButtonHint>& hint) {
    if (HUDButtonHint* h = hint.Get()) h->Hide();
}

void Minigame_TRAINROOF::StartQuicktime() {
    ToggleRules(false);
    AudioManager::PlayOneShot(kBellSound);
    SetActive(danger_text, true);
    // Clears both dodge flags, so it has to come before the window opens: a duck from the bell
    // before would otherwise count for this one.
    StopCharacters();
    state = TrainRoofPhase::QUICKTIME;
    _deltaTime = 0.0f;
    ShowPrompt(quab_hint.Get(), Quab());
    ShowPrompt(orvanel_hint.Get(), Orvanel());
}

void Minigame_TRAINROOF::StopCharacters() {
    quabDodge = false;
    orvanelDodge = false;
    for (Character* h : {Orvanel(), Quab()}) {
        if (!h) continue;
        // Idle is asked for before the hands are emptied. Should the hero be in the throw state
        // after the drop, the second ToIdle ends that too, so that the minigame state below is
        // entered from idle.
        ToIdle(h);
        if (CharacterInteractions* i = h->interactions.Get()) {
            i->lookInAir = false;
            i->DropAllItems(1.0f);
        }
        if (dynamic_cast<CharacterState_THROW*>(h->currentState())) ToIdle(h);
    }
    for (auto& e : SpawnedEnemiesList) SetInputActive(e.Get(), false);
    for (Character* h : {Quab(), Orvanel()}) {
        if (!h || !h->stateMachine) continue;
        // The state is given this item as its minigame, which is how the heroes' buttons lead to
        // ProcessInput while the bell rings.
        if (auto* s = h->stateMachine->ChangeState<CharacterState_MINIGAME>()) s->minigame = this;
    }
}

void Minigame_TRAINROOF::EndQuicktime() {
    // Eases the time scale to 1.4 over a quarter of a second; the callback then sets the exact
    // value. Fight clocks run faster from here on: 15 s of fighting take about 10.7 real seconds.
    twTimeScale = eng::Tweens::TimeScale(kTimeScaleAfterSweep, 0.25f).OnComplete([] {
        eng::Time::SetScale(kTimeScaleAfterSweep);
    });
    Damager();
    if (!IsComputerDriven(Quab())) HidePrompt(quab_hint);
    if (!IsComputerDriven(Orvanel())) HidePrompt(orvanel_hint);
    SetActive(danger_text, false);
    for (auto& e : SpawnedEnemiesList) ToIdle(e.Get());
}

void Minigame_TRAINROOF::Damager() {
    state = TrainRoofPhase::DAMAGER;
    // Read once and captured by the callback, so the beam's start, end and parking place all refer
    // to the same spot. With the camera at 100 the beam runs from 120 to 80 in 1.5 s and is then
    // parked at -900.
    const float x = FollowPosition().x;
    if (LVL_TRAIN_RoofDamager* d = roofDamager.Get()) {
        eng::Transform* t = d->transform();
        eng::Vec3 p = t->position();
        p.x = x + kSweepReach;
        t->SetPosition(p);
        // The tween can outlive the beam or this item, so its callback holds references and tests
        // both before use.
        eng::Ref<Minigame_TRAINROOF> self(this);
        eng::Ref<LVL_TRAIN_RoofDamager> beam(d);
        eng::Tweens::MoveX(t, x - kSweepReach, kSweepSeconds).SetEase(eng::Ease::Linear).OnComplete([self, beam, x] {
            if (LVL_TRAIN_RoofDamager* b = beam.Get()) {
                eng::Vec3 parked = b->transform()->position();
                parked.x = x - 1000.0f;
                b->transform()->SetPosition(parked);
            }
            if (Minigame_TRAINROOF* m = self.Get()) {
                m->state = TrainRoofPhase::JUMP;
                m->ResumeCharacters();
            }
        });
    } else {
        // Without a beam there is nothing to duck: the wave goes on at once.
        state = TrainRoofPhase::JUMP;
        ResumeCharacters();
    }
    Character* q = Quab();
    // A computer hero is never asked to press: his flag is set here, before the beam can reach
    // him, and OnCharacterHitted then lets him off.
    if (q && (quabDodge || IsComputerDriven(q))) {
        quabDodge = true;
        HidePrompt(quab_hint);
        if (q->drawer) q->drawer->PlayCutsceneAnimation("stealth_idle");
    }
    Character* o = Orvanel();
    if (o && (orvanelDodge || IsComputerDriven(o))) {
        orvanelDodge = true;
        HidePrompt(orvanel_hint);
        if (o->drawer) o->drawer->PlayCutsceneAnimation("dodge_L_intro");
    }
}

void Minigame_TRAINROOF::SetHeroInputs(bool on) {
    SetInputActive(Quab(), on);
    SetInputActive(Orvanel(), on);
}

// Undoes StopCharacters: going back to idle takes the heroes out of the minigame state and ends
// the ducking pose, and the director's rules return last, when everyone can act again.
void Minigame_TRAINROOF::ResumeCharacters() {
    SetHeroInputs(true);
    for (auto& e : SpawnedEnemiesList) SetInputActive(e.Get(), true);
    ToIdle(Orvanel());
    ToIdle(Quab());
    ToggleRules(true);
}

// Runs once per sweep. With two bells per roof, the first call counts to 1 and starts another wave
// on the same wagon; the second resets the count and raises carrozza. Wagons are numbered 0 to 3,
// so the fourth raise gives 4 and ends the game after 2 s.
void Minigame_TRAINROOF::Jump() {
    ++iQuickTime;
    if (iQuickTime < quicktimePerRoof) {
        state = TrainRoofPhase::SPAWN;
        SpawnEnemies();
        return;
    }
    iQuickTime = 0;
    state = TrainRoofPhase::WAIT;
    // The heroes' own input is cut off because the tween below writes their movement itself.
    SetHeroInputs(false);
    ++carrozza;
    if (carrozza > kLastWagon) {
        Invoke("EndMinigame", 2.0f);
        return;
    }
    eng::GameObject* follow = cameraFollow.Get();
    eng::Transform* target = RefAt(cameraPos, carrozza);
    if (!follow || !target) {
        // A scene without the wagon's mark keeps the camera where it is and fights on.
        state = TrainRoofPhase::SPAWN;
        SetHeroInputs(true);
        return;
    }
    const float targetX = target->position().x;
    eng::Ref<Minigame_TRAINROOF> self(this);
    // For the 3.5 s of the camera's ride, heroes further left than 5 units short of the goal are
    // made to run right. With a goal of 100 a hero is driven until he reaches 95. The movement is
    // written anew on each update.
    _cameraTween = eng::Tweens::MoveX(follow->transform(), targetX, 3.5f)
                       .SetDelay(2.0f)
                       .OnUpdate([targetX] {
                           for (Character* h : {Quab(), Orvanel()}) {
                               if (!h || h->GetPosition().x >= targetX - 5.0f) continue;
                               if (InputState* in = InputStateOf(h)) {
                                   in->lookVector = eng::Vec3::right();
                                   in->moveVector = eng::Vec3::right();
                                   in->run = InputState::ButtonState::PRESSING;
                               }
                           }
                       })
                       .OnComplete([self] {
                           if (Minigame_TRAINROOF* m = self.Get()) {
                               // SPAWN lets the next Update bring in the new wagon's wave, already
                               // sized by the raised carrozza.
                               m->state = TrainRoofPhase::SPAWN;
                               m->SetHeroInputs(true);
                           }
                       });
}

void Minigame_TRAINROOF::EndMinigame() {
    state = TrainRoofPhase::END;
    // The last wagon's jump took the heroes' inputs: they come back before the level goes on, so that
    // what comes next (a cut-scene may take them again) decides.
    SetHeroInputs(true);
    OnSuccess();
    Character* q = Quab();
    Character* o = Orvanel();
    // The camera returns to the heroes if both exist; otherwise it stays on the object it followed
    // during the fight.
    if (CameraManager* cam = CameraManager::existing(); cam && q && o)
        cam->FollowObjects({eng::Ref<eng::Transform>(q->transform()), eng::Ref<eng::Transform>(o->transform())}, 2.0f);
    if (q && q->drawer) {
        // Takes back the switch made in Execute, then syncs the skin to the material now in use.
        q->drawer->ToggleChangeMaterialByAnimator(false);
        SyncSkin(q);
    }
    SetEnabled(false);
}

// Jump calls EndMinigame through Invoke by this registered name, so the two strings have to change
// together.
static const auto kRegTrainRoof = eng::Register<Minigame_TRAINROOF, LMinigame>("Minigame_TRAINROOF")
                                      .Field("roofDamager", &Minigame_TRAINROOF::roofDamager)
                                      .Field("quicktimePerRoof", &Minigame_TRAINROOF::quicktimePerRoof)
                                      .Field("cameraFollow", &Minigame_TRAINROOF::cameraFollow)
                                      .Field("cameraPos", &Minigame_TRAINROOF::cameraPos)
                                      .Field("enemyTemplates", &Minigame_TRAINROOF::enemyTemplates)
                                      .Field("quab_hint", &Minigame_TRAINROOF::quab_hint)
                                      .Field("orvanel_hint", &Minigame_TRAINROOF::orvanel_hint)
                                      .Field("danger_text", &Minigame_TRAINROOF::danger_text)
                                      .Method("EndMinigame", &Minigame_TRAINROOF::EndMinigame);

}  // namespace zot
