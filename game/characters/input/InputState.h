// One frame of a virtual gamepad (stick, look vector, eight four-phase buttons) as every input source
// writes it and every character state reads it, the short buffer of recent presses the combo matcher
// looks at, and the two filters that stop computer-driven characters from flipping left and right.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace zot {

class Character;
class InputBuffer;

class InputState : public eng::Reflected {
public:
    enum class ButtonState : std::int32_t { OFF = 0, DOWN = 1, PRESSING = 2, UP = 3 };
    enum class AFSTATE : std::int32_t { COLLECT = 0, COOLDOWN = 1 };

    eng::Vec3 moveVector;  // x left/right, z depth; players leave y at 0
    eng::Vec3 lookVector;  // where the character should face
    // The eight buttons, kept together: copies move them all at once.
    ButtonState run = ButtonState::OFF;
    ButtonState attack0 = ButtonState::OFF;
    ButtonState attack1 = ButtonState::OFF;
    ButtonState take = ButtonState::OFF;  // never written by the player input
    ButtonState push = ButtonState::OFF;  // never written by the player input
    ButtonState block = ButtonState::OFF;
    ButtonState grab = ButtonState::OFF;  // also the drop button
    ButtonState powerup = ButtonState::OFF;

    ButtonState& drop() { return grab; }

    // The combo buffer, shared by reference between a source and the states it feeds; made empty on first
    // read so a reader never sees none.
    InputBuffer& buffer();
    const std::shared_ptr<InputBuffer>& bufferPtr();
    void SetBuffer(std::shared_ptr<InputBuffer> b) { buffer_ = std::move(b); }
    bool hasBuffer() const { return buffer_ != nullptr; }

    // Vectors and buttons from `other`; with copyBuffer this state shares `other`'s very buffer object.
    // The filter memories stay this state's own.
    void CopyFrom(InputState& other, bool copyBuffer);
    // Vectors zero and every button OFF except powerup; the buffer and the filters are kept.
    void Reset();
    // Same attacks and run as `other`, and the same block only when `other` asks for one.
    bool Match(const InputState& other) const;

    // First filter (boss scripts, enemy controllers): after three disagreements with the facing it holds
    // the look vector on the facing for a quarter of a second of engine time.
    void AntiDirectionFlickering(Character& character);
    // Second filter (flowchart AI): after three flips of the facing it keeps look and movement along the
    // facing until the flip count has drained (8 per second).
    void AntiDirectionFlickeringV2(Character& character);

    bool AnyButtonDown() const;
    bool NoButtonPressing() const;

    // Filter memories (readable for diagnostics).
    bool _lookVectorflickeringState = false;
    std::int32_t _lookVectorflickeringCount = 0;
    float _lookVector3flickeringT = 0.0f;
    AFSTATE _antiFlickeringState = AFSTATE::COLLECT;
    float _previousDirSignX = 1.0f;
    float _lookVectorflickeringCountV2 = 0.0f;

private:
    void CopyButtons(const InputState& other);
    std::shared_ptr<InputBuffer> buffer_;
};

class InputBuffer : public std::enable_shared_from_this<InputBuffer> {
public:
    enum class STATE : std::int32_t { OFF = 0, ON = 1 };

    // The recorded frames. A list is replaced, never cleared, so a reader holding it keeps its view.
    const std::vector<InputState>& inputStates() const { return *list_; }
    std::shared_ptr<const std::vector<InputState>> inputStatesShared() const { return list_; }
    bool isEmpy() const { return list_->empty(); }
    STATE state() const { return _state; }

    // One frame: record while open, open on a press while closed; `inputState` then uses this buffer.
    void ProcessBuffers(InputState& inputState, bool anyButtonDown, bool noButtonPressing);
    // A fresh empty list and closed (a combo fired).
    void Empty();

    float _timeThreshold = 0.1f;
    std::int32_t _framesThreshold = 5;

private:
    std::shared_ptr<std::vector<InputState>> list_ = std::make_shared<std::vector<InputState>>();
    STATE _state = STATE::OFF;
    float _time = 0.0f;
    std::int32_t _frames = 0;
};

}  // namespace zot
