/*
 * Gathers the touch controls into one InputState each frame: direction and run from the manager's
 * current movement control, the four actions from the named buttons. Readers take the finished
 * state, so they can ask many times in a frame without using up a press. Without a manager,
 * movement control or button set, the matching values fall back to zero or OFF.
 */
#include "game/ui/touch/MobileMGInput.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/core/Game.h"
#include "game/save/Options.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/IMobileMove.h"
#include "game/ui/touch/MobileMoveButtons.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"

namespace zot {

using BS = InputState::ButtonState;

// Asking uses up the press or release it reports, so a call besides those in Update takes that
// edge away from the state.
BS MobileMGInput::GetMobileButtonState(std::string_view name) {
    MobileMultiTouchButtons* b = mobileMultiTouchBtns.Get();
    return b ? b->GetButtonState(name) : BS::OFF;
}

// Run has no DOWN or UP here: it is either PRESSING or OFF.
BS MobileMGInput::GetMobileRun() const {
    MobileInputManager* m = manager.Get();
    IMobileMove* move = m ? m->CurrentMobileMove() : nullptr;
    return move && move->GetRun() ? BS::PRESSING : BS::OFF;
}

namespace {
bool AnyActionIs(const InputState& s, BS b) { return s.attack0 == b || s.attack1 == b || s.grab == b || s.block == b; }
}  // namespace

BS MobileMGInput::ActionState(std::string_view action) const {
    if (action == "Attack0") return _state.attack0;
    if (action == "Attack1") return _state.attack1;
    if (action == "Block") return _state.block;
    if (action == "Grab") return _state.grab;
    return BS::OFF;
}

// z becomes y: a push up the screen, z = 1, gives y = 1, or -1 with the option on. Missing options
// count as not inverted.
eng::Vec2 MobileMGInput::Stick() const {
    const Options* o = Options::instance();
    const bool invert = o && o->invertY && o->invertY->boolValue();
    return {_state.moveVector.x, invert ? -_state.moveVector.z : _state.moveVector.z};
}

bool MobileMGInput::GetAnyActionDOWN() const { return AnyActionIs(_state, BS::DOWN); }
bool MobileMGInput::GetAnyActionPRESSED() const { return AnyActionIs(_state, BS::PRESSING); }

void MobileMGInput::Update() {
    // With a pad in use the minigame reads the pad; the state keeps its last values.
    if (Game* game = Game::existing(); game && game->controllerConnected) return;
    MobileInputManager* m = manager.Get();
    IMobileMove* move = m ? m->CurrentMobileMove() : nullptr;
    const eng::Vec3 v = move ? move->GetMoveVector() : eng::Vec3();
    // Tiny vectors become zero, as they have no usable direction; a push of (0.3, 0, 0) becomes
    // (1, 0, 0).
    _state.moveVector = v.Length() > 1e-5f ? v.Normalized() : eng::Vec3();
    _state.attack0 = GetMobileButtonState("Fire1");
    _state.attack1 = GetMobileButtonState("Fire3");
    _state.block = GetMobileButtonState("Fire2");
    _state.grab = GetMobileButtonState("Jump");
    _state.run = GetMobileRun();
}

static const auto kReg = eng::Register<MobileMGInput, eng::Component>("MobileMGInput")
                             .Order(-240)
                             .Field("manager", &MobileMGInput::manager)
                             .Field("mobileMultiTouchBtns", &MobileMGInput::mobileMultiTouchBtns)
                             .Field("mobileMoveBtns", &MobileMGInput::mobileMoveBtns);

}  // namespace zot
