// The human input sources: devices or touch controls into the input state, the two run detectors, the
// combo buffer feed, rumble, and the tied double hero's split of movement and buttons.
#include "game/characters/input/Input_PLAYER.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Game.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/save/KeyboardRemap.h"
#include "game/save/Options.h"
#include "game/save/UserSaveObject.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/IMobileMove.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;

// Lengths up to 0.00001 count as standing still, so tiny stick noise neither starts a tap nor
// counts as a held touch control.
bool Moving(const eng::Vec3& v) { return v.Length() > 1e-5f; }

// Compared exactly, with no tolerance: Same only has to tell an untouched copy from one that was
// written to, so even a tiny change must show.
bool SameVec(const eng::Vec3& a, const eng::Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Tells Update whether somebody wrote into the state after LateUpdate took its copy. The combo
// buffer is not compared, so a change in the buffer alone does not keep the devices from being
// read.
bool Same(const InputState& a, const InputState& b) {
    return SameVec(a.moveVector, b.moveVector) && SameVec(a.lookVector, b.lookVector) && a.run == b.run &&
           a.attack0 == b.attack0 && a.attack1 == b.attack1 && a.take == b.take && a.push == b.push &&
           a.block == b.block && a.grab == b.grab && a.powerup == b.powerup;
}

// " button" and " Button" are dropped from element names for the prompts.
std::string FilterButtonName(std::string name) {
    for (const char* cut : {" button", " Button"}) {
        const std::string c(cut);
        // The search restarts from the front after each cut and ends because every cut shortens
        // the name. "Left Button" becomes "Left"; a name without the leading space, such as
        // "Button 3", stays whole.
        for (auto at = name.find(c); at != std::string::npos; at = name.find(c)) name.erase(at, c.size());
    }
    return name;
}

// Picks the device whose names and type the prompts show. The result can be null: with no player,
// or with no last active device and neither a pad nor a keyboard to fall back on.
eng::Controller* ActiveControllerOf(eng::InputPlayer* p) {
    if (!p) return nullptr;
    if (eng::Controller* c = p->lastActiveController()) return c;
    // The keyboard is searched for only without pads; once a pad is connected, the keyboard is
    // chosen only by being the last active device.
    if (p->joystickCount() == 0) {
        for (eng::Controller* c : p->controllers())
            if (c && c->type() == eng::ControllerType::Keyboard) return c;
        return nullptr;
    }
    std::vector<eng::Controller*> pads;
    p->Joysticks(pads);
    return pads.empty() ? nullptr : pads.front();
}

// Takes the slot id instead of a player pointer, so that player and pads are looked up afresh
// after the wait. Pads that were plugged in or removed meanwhile are then handled by the list as
// it stands at that moment.
eng::Routine StopVibrationAfter(int playerID, float seconds) {
    co_await eng::Seconds(seconds);
    if (eng::InputPlayer* p = eng::Input::Player(playerID)) {
        std::vector<eng::Controller*> pads;
        p->Joysticks(pads);
        for (eng::Controller* c : pads) c->StopVibration();
    }
}

}  // namespace

// ---- creation ----

Input_PLAYER* Input_PLAYER::Create(int id) {
    auto* in = eng::GameObject::Create("_INPUT_PLAYER_" + std::to_string(id))->AddComponent<Input_PLAYER>();
    in->Initialize(id);
    return in;
}

Input_PLAYER_DOUBLE* Input_PLAYER_DOUBLE::Create(int id) {
    auto* in =
        eng::GameObject::Create("_INPUT_PLAYER_DOUBLE_" + std::to_string(id))->AddComponent<Input_PLAYER_DOUBLE>();
    // Initialize is virtual and runs after the component exists, so this call also sets the other
    // player's id on top of the base setup.
    in->Initialize(id);
    return in;
}

void Input_PLAYER::Initialize(int id) {
    // Set first, so Update does not initialise a source from Create a second time.
    initialized_ = true;
    playerID = id;
    AXISX = eng::Input::ActionId("AxisX");
    AXISY = eng::Input::ActionId("AxisY");
    ACTION_RUN = eng::Input::ActionId("Run");
    ACTION_ATTACK0 = eng::Input::ActionId("Attack0");
    ACTION_ATTACK1 = eng::Input::ActionId("Attack1");
    ACTION_BLOCK = eng::Input::ActionId("Block");
    ACTION_GRAB = eng::Input::ActionId("Grab");
    ACTION_POWERUP = eng::Input::ActionId("Powerup");
    // The saved documents are there once the application object has handed over its save manager.
    if (UserSaveObject::saveManager()) {
        // Needs the slot id, because the saved keys are applied to that player's mapping.
        if (KeyboardRemap* remap = KeyboardRemap::instance()) remap->Apply(id, false);
        Options* options = Options::instance();
        // The option is copied here and Update reads only the copy. A missing options document or
        // option leaves the axis as it is.
        _invertY = options && options->invertY && options->invertY->boolValue();
    }
    eng::Log::Info("INIT mobile multi touch");
}

// Looked up by id on each call instead of being kept, so the result follows playerID. Callers
// check it for null.
eng::InputPlayer* Input_PLAYER::inputPlayer() const { return eng::Input::Player(playerID); }

// ---- buttons ----

BS Input_PLAYER::FourWay(const eng::InputPlayer* p, int actionId) {
    // Action ids start at -1, so a source that has not been initialised reads OFF for each button
    // instead of asking the engine for an invalid id.
    if (!p || actionId < 0) return BS::OFF;
    // The order matters: a button that has just gone down usually counts as held too, so testing
    // GetButton first would hide the DOWN frame that combos and the run action wait for.
    if (p->GetButtonDown(actionId)) return BS::DOWN;
    if (p->GetButton(actionId)) return BS::PRESSING;
    if (p->GetButtonUp(actionId)) return BS::UP;
    return BS::OFF;
}

// Virtual on purpose: Update, GetRunAction and GetPowerup read their buttons through it, so one
// override redirects them all, the run action included.
BS Input_PLAYER::GetButtonState(int actionId) { return FourWay(inputPlayer(), actionId); }

eng::Controller* Input_PLAYER::GetActiveController() { return ActiveControllerOf(inputPlayer()); }
eng::Controller* Input_PLAYER::ActiveController(eng::InputPlayer* player) { return ActiveControllerOf(player); }

std::string Input_PLAYER::GetActionButton(eng::InputPlayer* player, int actionId, eng::ControllerType& controllerType) {
    eng::Controller* c = ActiveControllerOf(player);
    if (!c) return {};
    // Written before the id and binding checks, so the caller learns the device kind even when the
    // returned name is empty. Without a controller the caller's value stays untouched.
    controllerType = c->type();
    if (actionId < 0) return {};
    std::vector<eng::ActionBinding> bindings;
    player->BindingsOf(actionId, c->type(), true, bindings);
    return bindings.empty() ? std::string() : FilterButtonName(bindings.front().elementName);
}

std::string Input_PLAYER::GetActionButton(int actionId, eng::ControllerType& controllerType) {
    return GetActionButton(inputPlayer(), actionId, controllerType);
}

// Looks at the two attacks, grab and block only; run and powerup do not count. It reads state_, so
// the frame's buttons must already be filled in.
bool Input_PLAYER::GetAnyActionDOWN() {
    return state_.attack0 == BS::DOWN || state_.attack1 == BS::DOWN || state_.grab == BS::DOWN ||
           state_.block == BS::DOWN;
}

// Counts PRESSING alone, so a button on its DOWN frame is not included here.
bool Input_PLAYER::GetAnyActionPRESSED() {
    return state_.attack0 == BS::PRESSING || state_.attack1 == BS::PRESSING || state_.grab == BS::PRESSING ||
           state_.block == BS::PRESSING;
}

// On touch the stick counts as a button, so a held direction alone makes this true.
bool Input_PLAYER::GetMobileAnyButton() { return GetAnyActionPRESSED() || Moving(GetMobileMoveVector()); }
bool Input_PLAYER::GetMobileAnyButtonDown() { return GetAnyActionDOWN() || Moving(GetMobileMoveVector()); }

// ---- touch ----

// The touch layer's own buttons when the scene has them (a tap between two readings still counts);
// otherwise the engine's named buttons and stick axes, which scripted runs press.
BS Input_PLAYER::GetMobileButtonState(std::string_view button) {
    if (MobileInputManager* m = MobileInputManager::instance())
        if (MobileMultiTouchButtons* b = m->mobileMultiTouchButtons.Get(); b && b->Find(button))
            return b->GetButtonState(button);
    // Same order as in FourWay: the press edge is tested before the hold.
    if (eng::Touch::GetButtonDown(button)) return BS::DOWN;
    if (eng::Touch::GetButton(button)) return BS::PRESSING;
    if (eng::Touch::GetButtonUp(button)) return BS::UP;
    return BS::OFF;
}

eng::Vec3 Input_PLAYER::GetMobileMoveVector() {
    if (MobileInputManager* m = MobileInputManager::instance())
        if (IMobileMove* move = m->CurrentMobileMove()) return move->GetMoveVector();
    // The horizontal axis goes to x and the vertical one to z, with y at zero, the same
    // ground-plane layout Update uses for the pad stick.
    return {eng::Touch::GetAxis("Horizontal"), 0.0f, eng::Touch::GetAxis("Vertical")};
}

BS Input_PLAYER::GetMobileRun() {
    if (MobileInputManager* m = MobileInputManager::instance())
        if (IMobileMove* move = m->CurrentMobileMove()) return move->GetRun() ? BS::PRESSING : BS::OFF;
    // Touch run has no DOWN or UP edge: it is PRESSING while held and OFF otherwise.
    return eng::Touch::GetButton("Run") ? BS::PRESSING : BS::OFF;
}

// On desktop the level has no touch controls, and the keyboard must stay the input although no pad is
// connected.
bool Input_PLAYER::TouchPlay() { return Game::TouchPlay(); }

// ---- run ----

bool Input_PLAYER::RunBroken() const {
    // Attacks and block end a run when they are released, grab as soon as it is pressed. The
    // buttons come from state_, so Update has to read them before it asks for the run.
    return state_.attack0 == BS::UP || state_.attack1 == BS::UP || state_.block == BS::UP || state_.grab == BS::DOWN;
}

// Steps the double tap by one frame: push, let go, push again in roughly the same direction, with
// at most 0.3 s for the first push and for the pause. While the second push gives the run,
// PRESSING is returned and the run action is not consulted; otherwise the answer comes from
// GetRunAction.
BS Input_PLAYER::GetDoubleTapRun(const eng::Vec3& stick) {
    using S = DOUBLE_CLICK_RUN_STATE;
    const bool moving = Moving(stick);
    const float step = Game::deltaTime();
    switch (_doubleClickRunState) {
        case S::BEGIN:
            if (moving) {
                _doubleClickRunState = S::FIRST_MOVE;
                // The direction is kept at unit length for the later comparison with the second
                // push.
                _firstMoveVector = stick.Normalized();
                _doubleClickRunStateTimer = 0.0f;
            }
            break;
        case S::FIRST_MOVE:
            _doubleClickRunStateTimer += step;
            if (_doubleClickRunStateTimer > DOUBLECLICK_TIMEPERSTATE) {
                // A push held beyond 0.3 s is an ordinary walk. FAILED waits for the stick to be
                // let go, so the same long push cannot be taken for a new first tap.
                _doubleClickRunState = S::FAILED;
            } else if (!moving) {
                _doubleClickRunState = S::MID_STOP;
                _doubleClickRunStateTimer = 0.0f;
            }
            break;
        case S::MID_STOP:
            _doubleClickRunStateTimer += step;
            if (_doubleClickRunStateTimer > DOUBLECLICK_TIMEPERSTATE) {
                _doubleClickRunState = S::BEGIN;
            } else if (moving) {
                // A positive dot product means less than 90 degrees apart. After a first push to
                // (1,0,0), a second to (0.7,0,0.7) gives about 0.7 and runs; one to (0,0,1) gives
                // 0 and goes back to BEGIN, where the held stick counts as a first push on the
                // next frame.
                if (eng::Vec3::Dot(stick.Normalized(), _firstMoveVector) > 0.0f) {
                    _doubleClickRunState = S::SECOND_MOVE;
                    _doubleClickRunStateTimer = 0.0f;
                } else {
                    _doubleClickRunState = S::BEGIN;
                }
            }
            break;
        case S::SECOND_MOVE:
            // Breaking the run goes back to BEGIN with the stick perhaps still held; that push
            // then counts as a first tap and fails after 0.3 s, so running again takes a fresh
            // double tap.
            if (RunBroken()) {
                _doubleClickRunState = S::BEGIN;
                break;
            }
            _doubleClickRunStateTimer += step;
            // For the first 0.3 s the run holds even if the stick is centred; after that it lasts
            // as long as the stick is pushed. Let go at 0.2 s it still returns PRESSING, let go at
            // 0.4 s it ends at once.
            if (_doubleClickRunStateTimer <= DOUBLECLICK_TIMEPERSTATE || moving) return BS::PRESSING;
            _doubleClickRunState = S::BEGIN;
            _doubleClickRunStateTimer = 0.0f;
            break;
        case S::FAILED:
            if (!moving) {
                _doubleClickRunState = S::BEGIN;
                _doubleClickRunStateTimer = 0.0f;
            }
            break;
    }
    return GetRunAction();
}

// Steps the run button by one frame, so it should be called at most once per frame. A run begins
// on the press edge and can be cut short by another action while the button is still down.
BS Input_PLAYER::GetRunAction() {
    using R = BUTTON_RUN_STATE;
    const BS a = GetButtonState(ACTION_RUN);
    const bool released = a == BS::UP || a == BS::OFF;
    switch (_buttonRunState) {
        case R::LISTEN_DOWN:
            // Only the DOWN edge starts a run; a button that is already held when listening begins
            // is ignored.
            if (a != BS::DOWN) return BS::OFF;
            _buttonRunState = R::RUNNING;
            return BS::DOWN;
        case R::RUNNING:
            if (released) {
                _buttonRunState = R::LISTEN_DOWN;
                // Returns the reading itself, so the UP frame still reaches the state.
                return a;
            }
            if (RunBroken()) _buttonRunState = R::ABORTED;
            return a;  // the run still counts on the frame it is broken
        case R::ABORTED:
            if (released) {
                _buttonRunState = R::LISTEN_DOWN;
                return a;
            }
            return BS::OFF;  // a held run stays ignored until it is let go
    }
    return BS::OFF;
}

// Works on the state's move vector and buttons, not on the devices, so both must be filled in for
// the frame beforehand.
BS Input_PLAYER::GetRun() { return GetDoubleTapRun(state_.moveVector); }

// ---- frame ----

void Input_PLAYER::Update() {
    // Covers a source that was added without Create: it initialises itself on its first update
    // with whatever playerID it holds.
    if (!initialized_) Initialize(playerID);
    if (ai_) {
        // Auto-play: the player's controls and the buffer are left alone.
        const std::shared_ptr<IAI> ai = ai_;
        // Held locally because PlugAI replaces context_: if that happens during Exec, the reset
        // below must still reach the context that ran.
        const std::shared_ptr<AIContext> context = context_;
        state_.CopyFrom(ai->Exec(*context), false);
        context->inputState.Reset();
        return;
    }
    // Checked after auto-play, so a plugged flowchart goes on driving the state even while the
    // source is inactive.
    if (!active_) return;
    // Presses written straight into the source since the end of the last frame (tests, developer tools
    // pressing for the player) are this frame's input: the devices are left unread and the buffer sees them.
    if (!Same(state_, afterFrame_)) {
        // The any-button answers come from the written state itself, since the devices may know
        // nothing of these presses.
        state_.buffer().ProcessBuffers(state_, state_.AnyButtonDown(), state_.NoButtonPressing());
        return;
    }
    eng::InputPlayer* p = inputPlayer();
    state_.attack0 = GetButtonState(ACTION_ATTACK0);
    state_.attack1 = GetButtonState(ACTION_ATTACK1);
    state_.block = GetButtonState(ACTION_BLOCK);
    state_.grab = GetButtonState(ACTION_GRAB);
    state_.powerup = GetButtonState(ACTION_POWERUP);
    // The axes come from this slot's own player, while the buttons go through the virtual
    // GetButtonState. That split lets the double source move by one player and act by the other.
    const float y = p && AXISY >= 0 ? p->GetAxis(AXISY) : 0.0f;
    state_.moveVector = {p && AXISX >= 0 ? p->GetAxis(AXISX) : 0.0f, 0.0f, _invertY ? -y : y};
    // Must follow the buttons and the move vector: the double tap reads the vector and RunBroken
    // reads the buttons from state_.
    state_.run = GetRun();

    const bool touch = TouchPlay();
    // Touch values replace the move, attack, block, grab and run readings above; powerup keeps its
    // device reading, and the invert option is not applied to the touch stick.
    if (touch) {
        state_.moveVector = GetMobileMoveVector();
        state_.attack0 = GetMobileButtonState("Fire1");
        // The names do not run in step with the actions: Fire3 is the second attack and Fire2 the
        // block.
        state_.attack1 = GetMobileButtonState("Fire3");
        state_.block = GetMobileButtonState("Fire2");
        state_.grab = GetMobileButtonState("Jump");
        state_.run = GetMobileRun();
        // Running on the touch stick is always at full speed.
        if (state_.run == BS::PRESSING) state_.moveVector = state_.moveVector.Normalized();
    }
    state_.lookVector = state_.moveVector;

    bool anyDown = false;
    bool noneHeld = true;
    // On devices the any-button calls cover the whole input player, so they can see buttons beyond
    // the ones read above; on touch only the four action buttons and the stick are asked.
    if (!touch) {
        anyDown = p && p->GetAnyButtonDown();
        noneHeld = !(p && p->GetAnyButton());
    } else {
        anyDown = GetAnyActionDOWN();
        noneHeld = !GetMobileAnyButton();
    }
    // Runs last, so the buffer sees the final state of the frame with touch and run already
    // applied.
    state_.buffer().ProcessBuffers(state_, anyDown, noneHeld);
}

// By now the director has handed the state on and reset it: this is what an untouched source looks like.
void Input_PLAYER::LateUpdate() { afterFrame_.CopyFrom(state_, false); }

// ---- rumble and auto-play ----

void Input_PLAYER::VibrateGamepad(float forceRight, float forceLeft, float duration) {
    // Recorded before the option and device checks. The count rises with each request, so two
    // equal requests in a row can still be told apart.
    vibration_.left = forceRight;
    vibration_.right = forceLeft;
    vibration_.seconds = duration;
    ++vibration_.count;
    Options* options = UserSaveObject::saveManager() ? Options::instance() : nullptr;
    if (!options || !options->vibration || !options->vibration->boolValue()) return;
    eng::InputPlayer* p = inputPlayer();
    if (!p) return;
    std::vector<eng::Controller*> pads;
    p->Joysticks(pads);
    for (eng::Controller* c : pads) {
        if (!c->SupportsVibration() || c->MotorCount() < 1) continue;
        c->SetVibration(0, forceRight);
        c->SetVibration(1, forceLeft);
    }
    // The stop timer is started on the game instead of on this source, so it does not hang on this
    // source's own lifetime.
    if (Game::exists())
        if (Game* game = Game::instance()) game->StartRoutine(StopVibrationAfter(playerID, duration));
}

void Input_PLAYER::PlugAI(CharacterCommander* commander, const std::string& templateName) {
    auto ai = AI::Get<AI_FC>();
    ai->Initialize(templateName, false);
    ai_ = std::move(ai);
    // A new context for each plug, so nothing left by an earlier flowchart reaches the new one.
    context_ = std::make_shared<AIContext>();
    context_->commander = commander;
    if (commander) {
        transform()->SetParent(commander->transform(), false);
        transform()->SetLocalPosition({});
    }
}

// ---- the tied double hero ----

void Input_PLAYER_DOUBLE::Initialize(int id) {
    Input_PLAYER::Initialize(id);
    // Alone, the other player is the slot itself, so lookups through otherPlayer still find a
    // device. With two players, 0 pairs with 1 and any other id with 0.
    otherPlayerID_ = PlayerManager::IsSinglePlayer() ? id : (id == 0 ? 1 : 0);
}

eng::InputPlayer* Input_PLAYER_DOUBLE::otherPlayer() const { return eng::Input::Player(otherPlayerID_); }

BS Input_PLAYER_DOUBLE::GetButtonState(int actionId) {
    // Comes before the player check, so the block stays OFF with one player as well as with two.
    if (actionId == ACTION_BLOCK) return BS::OFF;
    // Asked on each call, so the buttons fall back to this slot's own player whenever the two are
    // not both present.
    if (!PlayerManager::AreBothPlayers()) return Input_PLAYER::GetButtonState(actionId);
    return FourWay(otherPlayer(), actionId);
}

std::string Input_PLAYER_DOUBLE::GetActionButton(int actionId, eng::ControllerType& controllerType) {
    // Prompts name the button on the device of the player who acts, not of the one who moves.
    return Input_PLAYER::GetActionButton(otherPlayer(), actionId, controllerType);
}

eng::Controller* Input_PLAYER_DOUBLE::GetActiveController() { return ActiveControllerOf(otherPlayer()); }

static const auto kReg = eng::Register<Input_PLAYER, eng::Component>("Input_PLAYER").Order(-200);
static const auto kRegD = eng::Register<Input_PLAYER_DOUBLE, Input_PLAYER>("Input_PLAYER_DOUBLE").Order(-200);

}  // namespace zot
