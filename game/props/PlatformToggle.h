// Lets one level scene serve every platform: an object (PlatformToggle) or a single component
// (PlatformComponentToggle) is kept or switched off according to a flag per platform, applied once when
// the object is created or when it first starts. PlatformToggle_STANDALONE does the same for desktop
// builds alone.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/Application.h"

namespace zot {

class PlatformToggle : public eng::Component {
public:
    enum class CALL_ON : std::int32_t { AWAKE = 0, START = 1 };
    enum class MODE : std::int32_t { DESTROY = 0, DISABLE = 1 };

    CALL_ON callOn = CALL_ON::AWAKE;
    MODE mode = MODE::DESTROY;
    bool PC = true;
    bool XBOXONE = true;
    bool PS4 = true;
    bool SWITCH = true;
    bool ANDROID = true;
    bool IOS = true;
    bool MAC = true;
    bool LINUX = true;
    bool ignoreInEditor = false;  // edit-time only: we have no editor play mode

    // The platform the game runs on: the engine's, unless a test or a port preview says otherwise.
    static eng::RuntimePlatform CurrentPlatform();
    static void SetPlatformOverride(std::optional<eng::RuntimePlatform> platform);
    static bool IsDesktop(eng::RuntimePlatform p);

    // The flag of the current platform.
    bool CurrentFlag() const;
    // Applies the current platform's flag now.
    void ToggleAll();
    // DISABLE: the object becomes active or inactive. DESTROY: false destroys the object, true does nothing.
    void Toggle(bool on);

    void Awake() override;
    void Start() override;
};

class PlatformComponentToggle : public eng::Component {
public:
    eng::Ref<eng::Component> component;  // none: the toggle does nothing
    PlatformToggle::CALL_ON callOn = PlatformToggle::CALL_ON::AWAKE;
    bool PC = true;
    bool XBOXONE = true;
    bool PS4 = true;
    bool SWITCH = true;
    bool ANDROID = true;
    bool IOS = true;
    bool ignoreInEditor = false;

    // The flag of the current platform; the other desktop systems read the PC flag.
    bool CurrentFlag() const;
    void ToggleAll();
    // Enables or disables `component`.
    void Toggle(bool on);

    void Awake() override;
    void Start() override;
};

// On desktop builds the object is set active exactly when `toggle` is set, when it is created; on every
// other platform it does nothing.
class PlatformToggle_STANDALONE : public eng::Component {
public:
    bool toggle = false;

    void Awake() override;
};

}  // namespace zot
