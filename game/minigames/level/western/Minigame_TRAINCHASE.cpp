/*
 * Runs the ride in which two heroes on horses chase a train, board it and climb to its roof. Input
 * moves each horse that still carries its hero and feeds one shared progress value, chaseValue.
 * Update reads that value to step from the intro to the far train, the near train and the roof,
 * and it also drives barrels, track markers, horn and game over. The climbs, the camera moves and
 * the boss's run are routines started on Game, so each holds a Ref to this object and tests it
 * after waiting. The climb routines set the hero states that Update waits for, and the last
 * routine calls ExitFromMinigame, which undoes what Enter changed.
 */
#include "game/minigames/level/western/Minigame_TRAINCHASE.h"

#include <cmath>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/devtools/StateDump.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/setpieces/western/LVL_WESTERN_TrainAnim.h"
#include "game/minigames/level/western/TrainChaseRiders.h"
#include "game/props/scroll/ScrollRecycler.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/IMobileMove.h"
#include "game/ui/touch/MobileMoveButtons.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"

namespace zot {

using LVL_TRAINCHASE::Horse;
using LVL_TRAINCHASE::RollingBarrel;

namespace {
// Depth in the train's own space, shared by each pose of both climbs, so a hero changes only x and
// y between steps.
constexpr float kTrainZ = -1.267969f;

// Here f is a fraction of the remaining gap, not a distance: from 0 to 10 with f = 0.1 gives 1,
// and the next call gives 1.9. Called every frame with rate * dt it eases out. Callers clamp f to
// 0..1 where it depends on dt, because a long frame would otherwise overshoot the target.
eng::Vec3 MoveToward(const eng::Vec3& v, const eng::Vec3& target, float f) { return v + (target - v) * f; }

// Without Options the level is 1, whose factor is 1, so nothing gets scaled.
int DifficultyLevel() { return Options::instance() ? Options::instance()->difficultyIndex() : 1; }

// Points the one CUSTOM slot at the clip before playing it; the other way round the slot would
// start with its previous clip. QuabLadder polls this same slot to learn when a clip has ended.
void PlayCustom(Character* c, const char* clip, float fps) {
    if (!c || !c->drawer) return;
    c->drawer->SetAnimationClipName(CharacterAnimation::CUSTOM, clip, true);
    c->drawer->PlayAnimation(CharacterAnimation::CUSTOM, fps, 0.0f);
}

// The position is local, so the parent has to be set first for the numbers to mean a place on the
// train. The hero then travels with the train without further updates. ExitFromMinigame reverses
// both the parenting and the disabled nav mesh agent.
void PlaceOnTrain(Character* c, LVL_WESTERN_TrainAnim* train, const eng::Vec3& local) {
    if (!c) return;
    if (train) c->transform()->SetParent(train->transform(), true);
    c->ToggleNavMeshAgent(false);
    c->transform()->SetLocalPosition(local);
}
}  // namespace

// Levels other than 0 and 2 count as normal. The factor lengthens the chase and shortens the gaps
// between barrels.
float Minigame_TRAINCHASE::DifficultyFactor(int level) { return level == 0 ? 0.75f : level == 2 ? 1.5f : 1.0f; }

float Minigame_TRAINCHASE::GetDifficulty() const { return DifficultyFactor(DifficultyLevel()); }

// The clamp is applied to the old value and the step is added afterwards, so the result can pass
// chaseMax by one step. Update depends on this, as it leaves TRAIN_FAR only when chaseValue >
// chaseMax: at a maximum of 40, a value of 40 with moveX 0 and dt 0.1 becomes 40.05. Progress per
// second is 0.75 at moveX 1, 0.5 at 0 and still 0.25 at -1.
float Minigame_TRAINCHASE::AdvanceChase(float chaseValue, float chaseMax, float moveX, float dt) {
    return eng::Mathf::Clamp(chaseValue, 0.0f, chaseMax) + dt * (0.25f * moveX + 0.5f);
}

// Maps progress to 0..600 on the track and keeps it at 60 or more. With a maximum of 40, a value
// of 20 gives 300, while 0 gives 0 and is raised to 60. A zero maximum counts as a finished chase,
// which avoids the division.
float Minigame_TRAINCHASE::TrackPosition(float chaseValue, float chaseMax) {
    const float f = chaseMax != 0.0f ? 600.0f - (chaseMax - chaseValue) / chaseMax * 600.0f : 600.0f;
    return eng::Mathf::Clamp(f, 60.0f, 600.0f);
}

// The upper bound of the integer Random is exclusive, as the index pick in UpdateBarrels also
// requires. That makes the chance 1 in 20 per spawn on level 1 and 1 in 12 on level 2; other
// levels never get the row of barrels.
bool Minigame_TRAINCHASE::SuperDifficultBarrelJumpCheck() const {
    switch (DifficultyLevel()) {
        case 1: return eng::Random::Int(0, 20) == 0;
        case 2: return eng::Random::Int(0, 12) == 0;
        default: return false;
    }
}

void Minigame_TRAINCHASE::Enter() {
    difficultyMultiplier = GetDifficulty();
    // Scaled in place, so 40 becomes 60 on level 2 and 30 on level 0. AdvanceChase, TrackPosition
    // and the state changes all work with the scaled maximum.
    chaseMax *= difficultyMultiplier;
    if (HUDManager* hud = HUDManager::instance()) hud->Hide();
    for (Character* hero : {Quab(), Orvanel()}) {
        if (!hero) continue;
        // The riders seen on the horses are separate figures, so the heroes' own drawers stay off
        // until their climb switches them on again.
        if (hero->drawer) hero->drawer->Toggle(false);
        if (hero->stateMachine)
            if (auto* st = hero->stateMachine->ChangeState<CharacterState_MINIGAME>()) st->minigame = this;
    }
    if (CameraManager* cm = CameraManager::existing()) cm->SetFree();
    const float g = Game::instance() ? Game::instance()->gameStateTime() : 0.0f;
    // Places the camera on a circle of radius 1 around its fixed position; from then on
    // CameraNoise replaces this offset each frame.
    if (eng::Transform* cam = CameraServices::gameCameraHandler())
        cam->SetLocalPosition(_cameraFixedPosition + eng::Vec3{std::cos(g), std::sin(g), 0});
    // Can be started right away, since the routine itself waits until the intro time has run out.
    if (Game* game = Game::instance()) game->StartRoutine(CameraShake());
    for (Horse* h : {quabHorse.Get(), orvanelHorse.Get()})
        if (h) h->minigame = this;
    SetActive(HUDroot, true);
    LMinigame::Enter();
    ShowRideTouchButtons();
}

// Does two independent jobs: the action button becomes the jump only if its reference is set,
// while the arrows are moved whenever they exist. The button's looks are stored before they are
// overwritten, because RestoreTouchButtons has no other source for them.
void Minigame_TRAINCHASE::ShowRideTouchButtons() {
    MobileInputManager* touch = MobileInputManager::instance();
    if (!touch) return;
    if (btnJumpHorseReference) {
        // The action button turns into the jump, big and in the ride's own images.
        if (eng::PlainSprite* on = btnAon.Get()) {
            // This one scale is stored for the pair; RestoreTouchButtons applies it to both the on
            // and the off image.
            btnAsize = on->transform()->localScale();
            btnAcolorOn = on->color();
            btnAonSprite = on->sprite();
        }
        if (eng::PlainSprite* off = btnAoff.Get()) {
            btnAcolorOff = off->color();
            btnAoffSprite = off->sprite();
        }
        // Pairs each button image with its ride counterpart. A missing counterpart leaves the old
        // sprite, but the image still becomes large and white.
        for (auto [image, ride] :
             {std::pair{btnAon.Get(), btnHorseOn.Get()}, std::pair{btnAoff.Get(), btnHorseOff.Get()}}) {
            if (!image) continue;
            image->transform()->SetLocalScale({4.0f, 4.0f, 4.0f});
            image->SetColor(eng::Color::white());
            if (ride) image->SetSprite(ride->sprite());
        }
        touch->IgnoreHUDvisibility = true;
        touch->HideVirtualPad();
        // The pad's buttons are hidden, but their set stays awake: the jump button linked below is still
        // to be pressed.
        if (MobileMultiTouchButtons* set = touch->mobileMultiTouchButtons.Get()) set->gameObject()->SetActive(true);
        // Fire1 is released from its former object before it is tied to the jump place, and the
        // other three are released with no new object.
        touch->UnlinkButton("Fire1");
        touch->LinkButtonToObject("Fire1", btnJumpHorseReference.Get(), {0, 0, 0}, true);
        for (const char* other : {"Fire2", "Fire3", "Jump"}) touch->UnlinkButton(other);
    }
    if (MobileMoveButtons* arrows = touch->mobileMoveButtons.Get()) {
        arrows->SetVisible(true);
        const std::pair<eng::Transform*, eng::Transform*> places[] = {{btnUp.Get(), btnUpHorseReference.Get()},
                                                                      {btnDown.Get(), btnDownHorseReference.Get()},
                                                                      {btnLeft.Get(), btnLeftHorseReference.Get()},
                                                                      {btnRight.Get(), btnRightHorseReference.Get()}};
        // A direction with no button or no reference place stays where it is. OnSuccess later
        // sends the whole set to the bottom left.
        for (auto [button, place] : places)
            if (button && place) button->SetPosition(place->position());
    }
}

// Needs the same reference that guarded the storing. Without it nothing was remembered, and
// writing back would replace the button's looks with the members' initial values.
void Minigame_TRAINCHASE::RestoreTouchButtons() {
    MobileInputManager* touch = MobileInputManager::instance();
    if (!touch || !btnJumpHorseReference) return;
    if (eng::PlainSprite* on = btnAon.Get()) {
        on->transform()->SetLocalScale(btnAsize);
        on->SetColor(btnAcolorOn);
        on->SetSprite(btnAonSprite);
    }
    if (eng::PlainSprite* off = btnAoff.Get()) {
        off->transform()->SetLocalScale(btnAsize);
        off->SetColor(btnAcolorOff);
        off->SetSprite(btnAoffSprite);
    }
    touch->ShowVirtualPad();
    touch->IgnoreHUDvisibility = false;
    // Includes Fire1, which still points at the jump place of the ride.
    for (const char* button : {"Fire1", "Fire2", "Fire3", "Jump"}) touch->UnlinkButton(button);
    touch->ShowMultiTouchButtons();
}

void Minigame_TRAINCHASE::OnSuccess() {
    if (MobileInputManager* touch = MobileInputManager::instance())
        if (MobileMoveButtons* arrows = touch->mobileMoveButtons.Get()) arrows->MoveToPosition(POSITION::BottomLeft);
    LMinigame::OnSuccess();
}

void Minigame_TRAINCHASE::ExitFromMinigame() {
    // This flag makes a second call do nothing, and it also stops Update from running the chase
    // any further.
    if (_exited) return;
    _exited = true;
    // A line for whoever follows the level's run: the heroes are up on the train.
    eng::Log::Info(gameObject()->name() + ": the train is boarded");
    StateDump::NoteMilestone(gameObject()->name() + ": train boarded");
    OnSuccess();
    RestoreTouchButtons();
    if (HUDManager* hud = HUDManager::instance()) hud->Show();
    for (Character* hero : {Quab(), Orvanel()}) {
        if (!hero) continue;
        // Off the train first: the roof is only the chase's stage.
        hero->transform()->SetParent(nullptr, true);
        if (hero->drawer) hero->drawer->Toggle(true);
        if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_IDLE>();
        // The agent that PlaceOnTrain switched off returns last, once the hero has left the train
        // and is back in his idle state.
        hero->ToggleNavMeshAgent(true);
    }
    SetActive(quabHorse.Get(), false);
    SetActive(orvanelHorse.Get(), false);
    SetActive(HUDroot, false);
    // Ends the CameraShake loop if no climb has done so already; that routine runs on Game, so
    // disabling this component is not relied on to stop it.
    _shakeCamera = false;
    SetEnabled(false);
}

// Only a hero whose state is IDLE, meaning still riding, is steered. Once his climb begins his
// input is ignored here, and he adds nothing more to chaseValue.
void Minigame_TRAINCHASE::ProcessInput(Character* sender, InputState& inputState) {
    if (!sender || !_entered) return;
    if (sender == Quab() && _quabState == QUAB_STATE::IDLE) UpdateCharacter(sender, quabHorse.Get(), inputState);
    else if (sender == Orvanel() && _orvanelState == ORVANEL_STATE::IDLE)
        UpdateCharacter(sender, orvanelHorse.Get(), inputState);
}

// A hero not played by a human first gets a computed moveVector written into inputState; after
// that both kinds share the same jump, movement and progress code.
void Minigame_TRAINCHASE::UpdateCharacter(Character* character, Horse* horse, InputState& inputState) {
    if (!horse) return;
    const float dt = eng::Time::Delta();
    if (!IsHuman(character)) {
        // The probe begins 2 units ahead of the horse and 2 above it, then sweeps a sphere of
        // radius 1.5 ten units along +x.
        const eng::Vec3 from = horse->transform()->position() + eng::Vec3{2, 2, 0};
        eng::Vec3 d;
        if (auto hit = eng::Physics::SphereCast(from, 1.5f, {1, 0, 0}, 10.0f)) {
            const float z = hit->transform() ? hit->transform()->position().z : 0.0f;
            // Steers away from the obstacle in depth, with -6 as the dividing line. An obstacle at
            // z = -4 gives (-0.6, 0, -2), normalized to about (-0.29, 0, -0.96): mostly sideways
            // and slightly back.
            const eng::Vec3 v = z > -6.0f ? eng::Vec3{0, 0, -1} : eng::Vec3{0, 0, 1};
            d = (eng::Vec3{-0.6f, 0, 0} + v * 2.0f).Normalized();
        } else {
            const float g = Game::instance() ? Game::instance()->gameStateTime() : 0.0f;
            // With the way clear, x swings between 0.15 and 1.15. Together with the drift below,
            // the horse's speed ranges from -1.95 to 5.05 units per second, so it wavers but gains
            // ground on average.
            d = eng::Vec3{0.5f * std::cos(g) + 0.65f, 0, 0};
        }
        // Closes a tenth of the gap in a frame of 0.01 seconds, so the rider turns smoothly when
        // the probe starts or stops hitting something.
        _aiMoveVector = MoveToward(_aiMoveVector, d, eng::Mathf::Clamp01(10.0f * dt));
        inputState.moveVector = _aiMoveVector;
    }
    if (inputState.attack0 == InputState::ButtonState::DOWN || inputState.attack1 == InputState::ButtonState::DOWN)
        horse->Jump();
    const eng::Vec3 move = inputState.moveVector;
    eng::Transform* t = horse->transform();
    // The constant drift of -3 against a speed of 7 means a rider has to hold x at about 0.43 just
    // to keep his place.
    t->SetPosition(t->position() + move * 7.0f * dt + eng::Vec3{-3.0f * dt, 0, 0});
    // Progress follows the move input, not the horse's position. While both heroes ride, each
    // one's call adds its own step to the same value.
    chaseValue = AdvanceChase(chaseValue, chaseMax, move.x, dt);
}

// Each call sets the position from the fixed point instead of adding to the last one, so the sway
// cannot wander off: x stays within -2..0 and y within -1..1 of it. It runs only in INTRO and
// TRAIN_FAR, which leaves the camera free for the tween in ScrollUp.
void Minigame_TRAINCHASE::CameraNoise() {
    const float t = static_cast<float>(eng::Time::Now());
    if (eng::Transform* cam = CameraServices::gameCameraHandler())
        cam->SetLocalPosition(_cameraFixedPosition +
                              eng::Vec3{-(1.0f + std::cos(t)), std::sin(0.4f * t) * std::cos(t), 0});
}

// Passes the horse's health with the hero, since Update ends the game on the horses' hp.
void Minigame_TRAINCHASE::ShowIn(PlayerView& view) {
    if (!entered()) return;
    for (auto [horse, hero] : {std::pair{quabHorse.Get(), Quab()}, std::pair{orvanelHorse.Get(), Orvanel()}})
        if (horse) ShowTheMount(view, *horse, hero, horse->state == Horse::STATE::RUNNING, horse->hp, horse->_maxhp);
}

void Minigame_TRAINCHASE::Update() {
    if (!_entered || _exited) return;
    const float dt = eng::Time::Delta();
    LVL_WESTERN_TrainAnim* tr = train.Get();
    switch (state) {
        case MINIGAME_STATE::INTRO:
            // Only time leads out of the intro: no barrels appear, and the train's position is not
            // eased yet.
            _introTime += dt;
            CameraNoise();
            if (_introTime > _introMaxTime) state = MINIGAME_STATE::TRAIN_FAR;
            break;
        case MINIGAME_STATE::TRAIN_FAR:
            CameraNoise();
            if (tr) tr->originalPosition = MoveToward(tr->originalPosition, _trainFarTarget, eng::Mathf::Clamp01(dt));
            UpdateBarrels();
            // Can become true only through the one-step overshoot that AdvanceChase allows.
            if (chaseValue > chaseMax) state = MINIGAME_STATE::TRAIN_NEAR;
            if (LevelManager::exists() && !LevelManager::instance()->isGameOver()) eng::Time::SetScale(2.0f);
            break;
        case MINIGAME_STATE::TRAIN_NEAR:
            // Eases at half the rate used in TRAIN_FAR, closing about half of the remaining gap
            // per second.
            if (tr)
                tr->originalPosition =
                    MoveToward(tr->originalPosition, _trainNearTarget, eng::Mathf::Clamp01(0.5f * dt));
            UpdateNearTrain();
            // Falling back needs both heroes still on their horses, because a climb under way
            // expects the near train. The margin of 1 keeps the state from flipping back and forth
            // around chaseMax.
            if (chaseValue < chaseMax - 1.0f && _orvanelState == ORVANEL_STATE::IDLE &&
                _quabState == QUAB_STATE::IDLE) {
                state = MINIGAME_STATE::TRAIN_FAR;
                // A new approach has to last three seconds again before anyone may board.
                _trainNearStateTime = 0.0f;
            }
            if (_orvanelState == ORVANEL_STATE::ON_ROOF && _quabState == QUAB_STATE::ON_ROOF) {
                // The state changes before the routine starts, so this branch is not reached again
                // and ScrollUp is started once.
                state = MINIGAME_STATE::ON_TRAIN;
                if (Game* game = Game::instance()) game->StartRoutine(ScrollUp());
            }
            // The flag outlives a return to TRAIN_FAR, so a second approach does not send the boss
            // running again.
            if (!_fakeBossAnimated) {
                _fakeBossAnimated = true;
                if (Game* game = Game::instance()) game->StartRoutine(FakeBossRun());
            }
            break;
        case MINIGAME_STATE::ON_TRAIN:
            // The riderless horses drop behind at 5 units per second while the view scrolls up.
            for (Horse* h : {quabHorse.Get(), orvanelHorse.Get()})
                if (h) h->transform()->SetPosition(h->transform()->position() + eng::Vec3{-5.0f * dt, 0, 0});
            // Moves at a fixed rate of 2 per second and stops exactly on 0.4, unlike the easing
            // helper above.
            if (ScrollRecycler* b = bg.Get()) b->yOffset = eng::Mathf::MoveTowards(b->yOffset, 0.4f, 2.0f * dt);
            break;
    }
    UpdateTrack();
    Horse* qh = quabHorse.Get();
    Horse* oh = orvanelHorse.Get();
    // One horse out of health is enough to lose. A horse that is not set does not count as beaten.
    if (((qh && qh->hp <= 0.0f) || (oh && oh->hp <= 0.0f)) && LevelManager::exists())
        LevelManager::instance()->GameOver();
    _hornTime += dt;
    // The limit is drawn afresh every frame from 10 to 19. The horn therefore stays silent for the
    // first ten seconds, then has a growing chance per frame, and has certainly sounded once the
    // time passes 19.
    if (_hornTime > static_cast<float>(eng::Random::Int(10, 20))) {
        AudioManager::PlayEvent(kHorn, tr ? tr->transform()->position() : eng::Vec3{});
        _hornTime = 0.0f;
    }
}

// Both heroes share one progress value, so their markers are set apart only by which horse is
// further ahead.
void Minigame_TRAINCHASE::UpdateTrack() {
    const float dt = eng::Time::Delta();
    const float f = TrackPosition(chaseValue, chaseMax);
    Horse* qh = quabHorse.Get();
    Horse* oh = orvanelHorse.Get();
    const float qx = qh ? qh->transform()->position().x : 0.0f;
    const float ox = oh ? oh->transform()->position().x : 0.0f;
    const float k = eng::Mathf::Clamp01(10.0f * dt);
    // The leader is drawn 30 ahead of the shared position and the other 30 behind: at 300 they
    // head for 330 and 270. With equal x both head for 270.
    if (eng::Transform* t = quabTick.Get())
        t->SetLocalPosition(MoveToward(t->localPosition(), {qx > ox ? f + 30.0f : f - 30.0f, -38, 0}, k));
    if (eng::Transform* t = orvanelTick.Get())
        t->SetLocalPosition(MoveToward(t->localPosition(), {ox > qx ? f + 30.0f : f - 30.0f, -38, 0}, k));
    // The train's marker runs the opposite way, from 1140 at the start of the chase to 600 at its
    // end, where the shared position is 600 too.
    if (eng::Transform* t = trainTick.Get()) t->SetLocalPosition({1200.0f - f, -38, 0});
    if (eng::GameObject* root = HUDroot.Get()) {
        // The track display has one height for TRAIN_FAR and another for the remaining states, and
        // slides between them.
        const eng::Vec3 to = state == MINIGAME_STATE::TRAIN_FAR ? eng::Vec3{1000, 1037, 0} : eng::Vec3{1000, 1390, 0};
        root->transform()->SetLocalPosition(MoveToward(root->transform()->localPosition(), to, k));
    }
}

void Minigame_TRAINCHASE::SpawnBarrel(eng::GameObject* templ, const eng::Vec3& at) {
    if (!templ) return;
    eng::GameObject* go = eng::Instantiate(templ, templ->transform()->parent());
    if (!go) return;
    // Placed before it is activated, so the copy does not show up at the template's position
    // first.
    go->transform()->SetPosition(at);
    go->SetActive(true);
    RollingBarrel* b = go->GetComponent<RollingBarrel>();
    if (!b) return;
    // The callback keeps a Ref instead of a bare this, because a barrel may explode after the
    // minigame is gone.
    eng::Ref<Minigame_TRAINCHASE> self(this);
    b->OnExplode.Add([self](RollingBarrel* gone) {
        if (self) self->hRemoveBarrel(gone);
    });
    // Only objects with a RollingBarrel are tracked and tested for strikes; any other spawned item
    // merely appears.
    _barrels.emplace_back(b);
    if (Game* g = Game::instance()) g->AddToBeatEmUp(go->transform());
}

// Called only in TRAIN_FAR, so neither new barrels nor strike tests occur once the train is near.
void Minigame_TRAINCHASE::UpdateBarrels() {
    _spawnBarrelTime += eng::Time::Delta();
    if (_spawnBarrelTime > _nextSpawnTime && !itemsToSpawn.empty()) {
        _spawnBarrelTime = 0.0f;
        // Gives a gap of 1 to 5 seconds on level 1, about 0.67 to 3.33 on level 2 and 1.33 to 6.67
        // on level 0.
        _nextSpawnTime = eng::Random::Float(1.0f, 5.0f) / difficultyMultiplier;
        const eng::Vec3 s = barrelSpawner ? barrelSpawner->transform()->position() : eng::Vec3{};
        if (SuperDifficultBarrelJumpCheck()) {
            // Lays a slanted row over the track: x steps back by 1.5 each time from the spawner,
            // while z takes -8.5, -6.75, -5 and -3.25. It uses the first template throughout.
            for (int i = 0; i < 4; ++i)
                SpawnBarrel(itemsToSpawn[0].Get(),
                            {s.x - 1.5f * i, s.y + eng::Random::Float(-0.5f, 0.5f), 1.75f * i - 8.5f});
        } else {
            eng::GameObject* templ =
                itemsToSpawn[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(itemsToSpawn.size())))]
                    .Get();
            // Even odds pick which horse's lane the barrel comes down. If that horse is not set,
            // the spawner's own z is used.
            Horse* h = eng::Random::Int(0, 100) >= 50 ? quabHorse.Get() : orvanelHorse.Get();
            SpawnBarrel(templ, {s.x, s.y, h ? h->transform()->position().z : s.z});
        }
    }
    // Every live barrel is tested before any smashed one leaves the list.
    std::vector<eng::Ref<RollingBarrel>> live = _barrels;
    std::vector<eng::Collider*> near;
    for (auto& ref : live) {
        RollingBarrel* b = ref.Get();
        // The list was copied, so an earlier pass may have ended a barrel that it still names.
        if (!b || b->destroyed()) continue;
        near.clear();
        eng::Physics::OverlapSphere(near, b->transform()->position(), RollingBarrel::kStrikeReach);
        bool struckQuab = false, struckOrvanel = false;
        for (eng::Collider* c : near) {
            // The collider may sit on a child of the horse, hence the search upward. Several
            // colliders of one horse only set the same flag again, so a barrel strikes a horse
            // once per pass.
            Horse* h = c ? c->gameObject()->GetComponentInParent<Horse>() : nullptr;
            if (!h) continue;
            // Horses ridden by the computer are passed over, so barrels roll through them without
            // effect.
            if (h == quabHorse.Get() && !PlayerManager::IsQuabCPU()) struckQuab = true;
            if (h == orvanelHorse.Get() && !PlayerManager::IsOrvanelCPU()) struckOrvanel = true;
        }
        if (struckQuab) StopHorse(quabHorse.Get(), b);
        if (struckOrvanel) StopHorse(orvanelHorse.Get(), b);
    }
}

// Barrel and horse are checked separately, so either may be null. No health is subtracted in this
// method itself.
void Minigame_TRAINCHASE::StopHorse(Horse* horse, RollingBarrel* barrel) {
    CameraServices::Shake(0.5f, 1.0f, false);
    if (barrel) barrel->Destroy();
    if (horse) horse->HitAnimation();
}

void Minigame_TRAINCHASE::hRemoveBarrel(RollingBarrel* barrel) {
    // Also clears entries whose barrel has already vanished without reporting it.
    std::erase_if(_barrels, [barrel](const auto& r) { return r.Get() == barrel || r == nullptr; });
}

// Decides for each hero when he may board, and lets horses without a rider fall behind. Both tests
// use the same train position and the same timer.
void Minigame_TRAINCHASE::UpdateNearTrain() {
    const float dt = eng::Time::Delta();
    _trainNearStateTime += dt;
    const float trainX = train ? train->transform()->localPosition().x : 0.0f;
    Game* game = Game::instance();
    if (Horse* oh = orvanelHorse.Get()) {
        if (_orvanelState == ORVANEL_STATE::IDLE) {
            // With the train at x = 10 the horse has to be past x = 3, and the train must have
            // been near for over 3 seconds. Game is part of the test because the state would
            // otherwise advance with no routine to finish the climb.
            if (oh->transform()->position().x > trainX - 7.0f && _trainNearStateTime > 3.0f && game) {
                _orvanelState = ORVANEL_STATE::JUMPING;
                game->StartRoutine(OrvanelClimb());
            }
        } else {
            oh->transform()->SetPosition(oh->transform()->position() + eng::Vec3{-5.0f * dt, 0, 0});
        }
    }
    if (Horse* qh = quabHorse.Get()) {
        if (_quabState == QUAB_STATE::IDLE) {
            if (qh->transform()->position().x > trainX - 7.0f && _trainNearStateTime > 3.0f && game) {
                // In this state the routine steers the horse to the ladder, so the drift below
                // waits until LADDER; two movers would pull against each other.
                _quabState = QUAB_STATE::HORSE_MOVING_TOWARD_TARGET;
                game->StartRoutine(QuabLadder());
            }
        } else if (_quabState == QUAB_STATE::LADDER || _quabState == QUAB_STATE::ON_ROOF) {
            qh->transform()->SetPosition(qh->transform()->position() + eng::Vec3{-5.0f * dt, 0, 0});
        }
    }
}

// Plays the climb as fixed poses with timed waits, 3.25 seconds in total plus any pause. After
// each wait self is tested before members are touched; the hero is a Ref as well, and the helpers
// accept null.
eng::Routine Minigame_TRAINCHASE::OrvanelClimb() {
    eng::Ref<Minigame_TRAINCHASE> self(this);
    eng::Ref<Character> hero(Orvanel());
    // The figure on the horse goes before the real hero appears on the train, so he is not seen
    // twice.
    SetActive(orvanelOnHorseAnim.Get(), false);
    _orvanelState = ORVANEL_STATE::JUMPING;
    PlaceOnTrain(hero.Get(), train.Get(), {-6.81109f, -0.1721091f, kTrainZ});
    PlayCustom(hero.Get(), "jump_box", 12.0f);
    if (hero && hero->drawer) hero->drawer->Toggle(true);
    // The foreground piece is shown only during this climb and is switched off again on the roof.
    SetActive(trainFG, true);
    if (train) train->shakeBody = false;
    // Ends the CameraShake loop, which reads this flag after each of its waits.
    _shakeCamera = false;
    co_await Game::StopOnPause{};
    co_await eng::Seconds(1.0f);
    if (!self) co_return;
    PlaceOnTrain(hero.Get(), train.Get(), {-3.59f, 0.2f, kTrainZ});
    PlayCustom(hero.Get(), "standup", 12.0f);
    co_await Game::StopOnPause{};
    co_await eng::Seconds(0.45f);
    if (!self) co_return;
    PlayCustom(hero.Get(), "climb_wall_jump", 8.0f);
    co_await Game::StopOnPause{};
    co_await eng::Seconds(0.8f);
    if (!self) co_return;
    PlaceOnTrain(hero.Get(), train.Get(), {-3.59f, 1.92f, kTrainZ});
    PlayCustom(hero.Get(), "climb_wall_jump_outro", 8.0f);
    co_await Game::StopOnPause{};
    co_await eng::Seconds(1.0f);
    if (!self) co_return;
    PlaceOnTrain(hero.Get(), train.Get(), {-1.94f, 7.15f, kTrainZ});
    if (hero && hero->drawer) hero->drawer->PlayAnimation(CharacterAnimation::IDLE, 12.0f, 0.0f);
    SetActive(trainFG, false);
    // Set last: Update waits for both heroes to reach ON_ROOF before it starts the final scroll.
    _orvanelState = ORVANEL_STATE::ON_ROOF;
}

eng::Routine Minigame_TRAINCHASE::QuabLadder() {
    eng::Ref<Minigame_TRAINCHASE> self(this);
    eng::Ref<Character> hero(Quab());
    _quabState = QUAB_STATE::HORSE_MOVING_TOWARD_TARGET;
    // Rides the horse to the ladder first. The easing below only approaches _quabHorseTarget, so
    // its x has to lie beyond 11 for the loop to end. If the horse disappears, the loop ends and
    // the climb goes on without it.
    while (self && quabHorse && quabHorse->transform()->position().x < 11.0f) {
        eng::Transform* t = quabHorse->transform();
        const eng::Vec3 p = t->position();
        const float dt = eng::Time::Delta();
        // While the horse is over 1 unit from the target's depth, it moves mostly along -z and
        // gives way backwards in proportion. At a distance of 5 the direction is (-1, 0, -1), or 2
        // units per second on each axis. Closer in, it eases straight to the target.
        if (p.z > _quabHorseTarget.z + 1.0f)
            t->SetPosition(p +
                           (eng::Vec3{0, 0, -1} + eng::Vec3{-1, 0, 0} * 0.2f * std::fabs(p.z - _quabHorseTarget.z)) *
                               2.0f * dt);
        else t->SetPosition(MoveToward(p, _quabHorseTarget, eng::Mathf::Clamp01(0.5f * dt)));
        co_await eng::EndOfFrame;
    }
    if (!self) co_return;
    SetActive(quabOnHorseAnim.Get(), false);
    // From here UpdateNearTrain takes the horse over and lets it drop back.
    _quabState = QUAB_STATE::LADDER;
    PlaceOnTrain(hero.Get(), train.Get(), {3.2f, -1.3f, kTrainZ});
    PlayCustom(hero.Get(), "ladder_up", 12.0f);
    if (hero && hero->drawer) hero->drawer->Toggle(true);
    // A clip that never reports its end must not hold the climb: each step has a ceiling.
    auto playing = [&hero] {
        // Captures hero by reference, which works across the waits because the local lives in the
        // coroutine's frame. A missing hero or drawer counts as not playing, so the steps then
        // pass at once.
        return hero && hero->drawer && hero->drawer->IsAnimationPlaying(CharacterAnimation::CUSTOM);
    };
    for (float t = 0; t < 3.0f && playing(); t += eng::Time::Delta()) co_await eng::NextFrame;
    co_await Game::StopOnPause{};
    if (!self) co_return;
    // Raises the hero by 2.3 units and repeats the same clip, which makes one clip cover two
    // stretches of ladder.
    PlaceOnTrain(hero.Get(), train.Get(), {3.2f, 1.0f, kTrainZ});
    PlayCustom(hero.Get(), "ladder_up", 12.0f);
    for (float t = 0; t < 3.0f && playing(); t += eng::Time::Delta()) co_await eng::NextFrame;
    co_await Game::StopOnPause{};
    if (!self) co_return;
    PlayCustom(hero.Get(), "ladder_exit", 12.0f);
    for (float t = 0; t < 3.0f && playing(); t += eng::Time::Delta()) co_await eng::NextFrame;
    co_await Game::StopOnPause{};
    if (!self) co_return;
    PlaceOnTrain(hero.Get(), train.Get(), {3.2f, 6.12f, kTrainZ});
    if (hero && hero->drawer) hero->drawer->PlayAnimation(CharacterAnimation::IDLE, 12.0f, 0.0f);
    _quabState = QUAB_STATE::ON_ROOF;
}

eng::Routine Minigame_TRAINCHASE::CameraShake() {
    eng::Ref<Minigame_TRAINCHASE> self(this);
    while (self && self->_introTime < self->_introMaxTime) co_await eng::NextFrame;
    // The flag is read after each wait, so once a climb clears it no further shake follows, even
    // though the routine may sleep for up to 4 more seconds.
    while (self && self->_shakeCamera) {
        CameraServices::Shake(0.5f, eng::Random::Float(0.01f, 0.1f), false);
        co_await eng::Seconds(eng::Random::Float(0.6f, 4.0f));
    }
}

eng::Routine Minigame_TRAINCHASE::FakeBossRun() {
    eng::Ref<Minigame_TRAINCHASE> self(this);
    co_await eng::Seconds(4.0f);
    // Self is tested first because fakeBoss is a member and may be read only while this object
    // exists.
    if (!self || !fakeBoss) co_return;
    fakeBoss->Play("run");
    fakeBoss->transform()->SetLocalScale({1, 1, 1});
    // Runs at 6 units per second until local x reaches 20, then is switched off; from x = -4 that
    // takes 4 seconds.
    while (self && fakeBoss && fakeBoss->transform()->localPosition().x < 20.0f) {
        eng::Transform* t = fakeBoss->transform();
        t->SetLocalPosition(t->localPosition() + eng::Vec3{6.0f * eng::Time::Delta(), 0, 0});
        co_await eng::NextFrame;
    }
    if (self && fakeBoss) fakeBoss->gameObject()->SetActive(false);
}

// The wait matches the tween's 2 seconds, so the minigame is left as the camera arrives. Without a
// camera the exit still comes after the same time.
eng::Routine Minigame_TRAINCHASE::ScrollUp() {
    eng::Ref<Minigame_TRAINCHASE> self(this);
    if (eng::Transform* cam = CameraServices::gameCameraHandler())
        eng::Tweens::LocalMove(cam, _cameraScrollUpTarget, 2.0f);
    co_await eng::Seconds(2.0f);
    if (self) self->ExitFromMinigame();
}

using MS = Minigame_TRAINCHASE::MINIGAME_STATE;
// The comma expression discards the registration's result and yields true, which gives the static
// a value while the enum is registered during static initialization.
static const bool kRegEnums =
    (eng::RegisterEnum<MS>("Minigame_TRAINCHASE.MINIGAME_STATE", {{"INTRO", MS::INTRO},
                                                                  {"TRAIN_FAR", MS::TRAIN_FAR},
                                                                  {"TRAIN_NEAR", MS::TRAIN_NEAR},
                                                                  {"ON_TRAIN", MS::ON_TRAIN}}),
     true);
// Ties each name to a member. Running values such as chaseValue, the hero states and the timers
// are left out. _nextSpawnTime is listed, but it governs only the first barrel, since
// UpdateBarrels draws a new gap at each spawn.
static const auto kReg = eng::Register<Minigame_TRAINCHASE, LMinigame>("Minigame_TRAINCHASE")
                             .Field("_introMaxTime", &Minigame_TRAINCHASE::_introMaxTime)
                             .Field("quabHorse", &Minigame_TRAINCHASE::quabHorse)
                             .Field("orvanelHorse", &Minigame_TRAINCHASE::orvanelHorse)
                             .Field("quabOnHorseAnim", &Minigame_TRAINCHASE::quabOnHorseAnim)
                             .Field("orvanelOnHorseAnim", &Minigame_TRAINCHASE::orvanelOnHorseAnim)
                             .Field("train", &Minigame_TRAINCHASE::train)
                             .Field("bg", &Minigame_TRAINCHASE::bg)
                             .Field("trainFG", &Minigame_TRAINCHASE::trainFG)
                             .Field("barrelSpawner", &Minigame_TRAINCHASE::barrelSpawner)
                             .Field("_cameraFixedPosition", &Minigame_TRAINCHASE::_cameraFixedPosition)
                             .Field("itemsToSpawn", &Minigame_TRAINCHASE::itemsToSpawn)
                             .Field("chaseMax", &Minigame_TRAINCHASE::chaseMax)
                             .Field("HUDroot", &Minigame_TRAINCHASE::HUDroot)
                             .Field("quabTick", &Minigame_TRAINCHASE::quabTick)
                             .Field("orvanelTick", &Minigame_TRAINCHASE::orvanelTick)
                             .Field("trainTick", &Minigame_TRAINCHASE::trainTick)
                             .Field("fakeBoss", &Minigame_TRAINCHASE::fakeBoss)
                             .Field("_trainFarTarget", &Minigame_TRAINCHASE::_trainFarTarget)
                             .Field("_trainNearTarget", &Minigame_TRAINCHASE::_trainNearTarget)
                             .Field("_cameraScrollUpTarget", &Minigame_TRAINCHASE::_cameraScrollUpTarget)
                             .Field("_quabHorseTarget", &Minigame_TRAINCHASE::_quabHorseTarget)
                             .Field("_nextSpawnTime", &Minigame_TRAINCHASE::_nextSpawnTime)
                             .Field("btnJumpHorseReference", &Minigame_TRAINCHASE::btnJumpHorseReference)
                             .Field("btnUpHorseReference", &Minigame_TRAINCHASE::btnUpHorseReference)
                             .Field("btnDownHorseReference", &Minigame_TRAINCHASE::btnDownHorseReference)
                             .Field("btnLeftHorseReference", &Minigame_TRAINCHASE::btnLeftHorseReference)
                             .Field("btnRightHorseReference", &Minigame_TRAINCHASE::btnRightHorseReference)
                             .Field("btnUp", &Minigame_TRAINCHASE::btnUp)
                             .Field("btnDown", &Minigame_TRAINCHASE::btnDown)
                             .Field("btnLeft", &Minigame_TRAINCHASE::btnLeft)
                             .Field("btnRight", &Minigame_TRAINCHASE::btnRight)
                             .Field("btnHorseOff", &Minigame_TRAINCHASE::btnHorseOff)
                             .Field("btnHorseOn", &Minigame_TRAINCHASE::btnHorseOn)
                             .Field("btnAoff", &Minigame_TRAINCHASE::btnAoff)
                             .Field("btnAon", &Minigame_TRAINCHASE::btnAon);

}  // namespace zot
