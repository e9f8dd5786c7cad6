/*
 * Copies and compares pad frames, steadies the facing of characters and records the short run of
 * frames that follows a press. ProcessBuffers stores copies of the state it is given and then
 * attaches its buffer to that state, so readers of the state reach the recording through it. The
 * filters overwrite the look vector in place and keep their counters in the state, so they need
 * the same InputState object from frame to frame. They run on engine time, the buffer on Game's
 * delta time.
 */
#include "game/characters/input/InputState.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;

// Zero counts as positive, so a look vector with x at 0 agrees with a character facing right.
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// Normalised, or zero for a vector too short to have a direction.

bool IsZero(const eng::Vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

InputBuffer& InputState::buffer() { return *bufferPtr(); }

const std::shared_ptr<InputBuffer>& InputState::bufferPtr() {
    if (!buffer_) buffer_ = std::make_shared<InputBuffer>();
    return buffer_;
}

void InputState::CopyButtons(const InputState& other) {
    moveVector = other.moveVector;
    lookVector = other.lookVector;
    run = other.run;
    attack0 = other.attack0;
    attack1 = other.attack1;
    take = other.take;
    push = other.push;
    block = other.block;
    grab = other.grab;
    powerup = other.powerup;
}

// `other` is not const because sharing its buffer may first have to create it.
void InputState::CopyFrom(InputState& other, bool copyBuffer) {
    CopyButtons(other);
    if (copyBuffer) buffer_ = other.bufferPtr();
}

void InputState::Reset() {
    moveVector = {};
    lookVector = {};
    run = attack0 = attack1 = take = push = block = grab = BS::OFF;
}

// The test is one-sided for block: a held block still matches a pattern with block OFF, but a
// pattern asking for PRESSING fails against OFF. Vectors, take, push, grab and powerup are not
// compared.
bool InputState::Match(const InputState& other) const {
    if (attack0 != other.attack0 || attack1 != other.attack1 || run != other.run) return false;
    return other.block == BS::OFF || block == other.block;
}

bool InputState::AnyButtonDown() const {
    for (BS b : {run, attack0, attack1, take, push, block, grab, powerup})
        if (b == BS::DOWN) return true;
    return false;
}

// A button in its UP phase counts as released, so this is already true on the release frame if
// nothing else is held.
bool InputState::NoButtonPressing() const {
    for (BS b : {run, attack0, attack1, take, push, block, grab, powerup})
        if (b == BS::DOWN || b == BS::PRESSING) return false;
    return true;
}

void InputState::AntiDirectionFlickering(Character& character) {
    const eng::Vec3 dir = character.direction();
    if (!_lookVectorflickeringState) {
        // Frames that agree do not lower the count, so the three disagreements need not be
        // consecutive. The third one only switches the state; the look vector is first overridden
        // on the next call.
        if (SignOf(lookVector.x) != SignOf(dir.x)) ++_lookVectorflickeringCount;
        if (_lookVectorflickeringCount > 2) {
            _lookVectorflickeringState = true;
            _lookVector3flickeringT = static_cast<float>(eng::Time::Now());
        }
    } else {
        lookVector = dir.Normalized();
        if (static_cast<float>(eng::Time::Now()) - _lookVector3flickeringT > 0.25f) {
            _lookVectorflickeringCount = 0;
            _lookVectorflickeringState = false;
        }
    }
}

void InputState::AntiDirectionFlickeringV2(Character& character) {
    const eng::Vec3 dir = character.direction();
    auto alongFacing = [&] {
        lookVector = dir;
        // Turns the movement along the facing but keeps its length, so speed is unchanged and a
        // standing character stays still.
        if (!IsZero(moveVector)) moveVector = lookVector.Normalized() * moveVector.Length();
    };
    if (_antiFlickeringState == AFSTATE::COLLECT) {
        const float sign = dir.x >= 0.0f ? 1.0f : -1.0f;
        // Counts changes of the facing itself, not disagreements with the look vector. The
        // remembered sign is not updated during COOLDOWN, so a turn made then counts as the first
        // flip once collecting resumes.
        if (sign != _previousDirSignX) _lookVectorflickeringCountV2 += 1.0f;
        _previousDirSignX = sign;
        if (_lookVectorflickeringCountV2 > 2.0f) {
            _antiFlickeringState = AFSTATE::COOLDOWN;
            alongFacing();
        }
    } else {
        alongFacing();
        // Three flips leave the count at 3, which drains in 3 / 8 = 0.375 seconds.
        _lookVectorflickeringCountV2 -= 8.0f * eng::Time::Delta();
        if (_lookVectorflickeringCountV2 <= 0.0f) {
            _lookVectorflickeringCountV2 = 0.0f;
            _antiFlickeringState = AFSTATE::COLLECT;
        }
    }
}

void InputBuffer::ProcessBuffers(InputState& inputState, bool anyButtonDown, bool noButtonPressing) {
    if (_state == STATE::ON) {
        _time += Game::deltaTime();
        _frames += 1;
        InputState copy;
        // Copied without the buffer: a recorded state that shared this buffer would make the
        // buffer own itself through its list and never be freed.
        copy.CopyFrom(inputState, false);
        list_->push_back(copy);
        // Both limits must be passed. With the defaults at 30 frames a second, 0.1 s is over by
        // the fourth frame, but the list closes on the sixth after the press, at 0.2 s. Releasing
        // everything closes it sooner, and the closing frame is recorded too.
        if (noButtonPressing || (_time > _timeThreshold && _frames > _framesThreshold)) _state = STATE::OFF;
    }
    // Checked after the step above: a press on the very frame the buffer closes starts a new list.
    if (_state == STATE::OFF && anyButtonDown) {
        _time = 0.0f;
        _frames = 0;
        auto fresh = std::make_shared<std::vector<InputState>>();
        InputState copy;
        copy.CopyFrom(inputState, false);
        fresh->push_back(copy);
        list_ = std::move(fresh);
        _state = STATE::ON;
    }
    // A buffer made outside a shared owner cannot be handed out; the source then keeps its own.
    if (auto self = weak_from_this().lock()) inputState.SetBuffer(std::move(self));
}

void InputBuffer::Empty() {
    list_ = std::make_shared<std::vector<InputState>>();
    _state = STATE::OFF;
}

// Combo patterns are authored as input states in the attack templates.
static const bool kRegEnums =
    (eng::RegisterEnum<InputState::ButtonState>(
         "InputState.ButtonState", {{"OFF", BS::OFF}, {"DOWN", BS::DOWN}, {"PRESSING", BS::PRESSING}, {"UP", BS::UP}}),
     true);
static const auto kReg = eng::RegisterRecord<InputState>("InputState")
                             .Field("moveVector", &InputState::moveVector)
                             .Field("lookVector", &InputState::lookVector)
                             .Field("run", &InputState::run)
                             .Field("attack0", &InputState::attack0)
                             .Field("attack1", &InputState::attack1)
                             .Field("take", &InputState::take)
                             .Field("push", &InputState::push)
                             .Field("block", &InputState::block)
                             .Field("grab", &InputState::grab)
                             .Field("powerup", &InputState::powerup);

}  // namespace zot
