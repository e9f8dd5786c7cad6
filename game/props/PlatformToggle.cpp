// Platform toggles: which flag counts, and applying it to an object or a component once.
#include "game/props/PlatformToggle.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace zot {

namespace {

// Chooses a flag for the running platform and applies it to an object or a component.
// CurrentPlatform is the one source for all three toggles: it answers with the override kept here
// if one is set, else with the engine's platform. From there CurrentFlag picks the flag and Toggle
// applies it, in Awake or in Start as callOn says, while the standalone variant acts directly in
// Awake. An override therefore has to be set before those calls; changing it later does not undo
// what was applied.
std::optional<eng::RuntimePlatform>& Override() {
    // Built on the first call, so it is ready for start-up code whatever order the files are
    // initialised in.
    static std::optional<eng::RuntimePlatform> p;
    return p;
}

// The comma expression runs the registration for its effect and yields true only to give the
// constant a value. The callback empties the override, which brings back the engine's own answer.
const bool kReset = (eng::Statics::Register([] { Override().reset(); }), true);

}  // namespace

eng::RuntimePlatform PlatformToggle::CurrentPlatform() {
    return Override() ? *Override() : eng::Application::Platform();
}

// Passing an empty optional removes the override.
void PlatformToggle::SetPlatformOverride(std::optional<eng::RuntimePlatform> platform) { Override() = platform; }

bool PlatformToggle::IsDesktop(eng::RuntimePlatform p) {
    return p == eng::RuntimePlatform::PC || p == eng::RuntimePlatform::MAC || p == eng::RuntimePlatform::LINUX;
}

bool PlatformToggle::CurrentFlag() const {
    switch (CurrentPlatform()) {
        case eng::RuntimePlatform::PC: return PC;
        case eng::RuntimePlatform::XBOXONE: return XBOXONE;
        case eng::RuntimePlatform::PS4: return PS4;
        case eng::RuntimePlatform::SWITCH: return SWITCH;
        case eng::RuntimePlatform::ANDROID: return ANDROID;
        case eng::RuntimePlatform::IOS: return IOS;
        case eng::RuntimePlatform::MAC: return MAC;
        case eng::RuntimePlatform::LINUX: return LINUX;
    }
    // A platform value outside the cases above falls back to the PC flag.
    return PC;
}

void PlatformToggle::ToggleAll() { Toggle(CurrentFlag()); }

void PlatformToggle::Toggle(bool on) {
    // DISABLE applies the flag both ways, so true also switches an inactive object on. DESTROY
    // acts only on false: true leaves the object just as it is.
    if (mode == MODE::DISABLE) {
        gameObject()->SetActive(on);
    } else if (!on) {
        eng::Destroy(gameObject());
    }
}

void PlatformToggle::Awake() {
    if (callOn == CALL_ON::AWAKE) ToggleAll();
}

void PlatformToggle::Start() {
    // An object that is inactive from the outset may not get this far until something activates
    // it, so callOn also decides whether a toggle can act early.
    if (callOn == CALL_ON::START) ToggleAll();
}

bool PlatformComponentToggle::CurrentFlag() const {
    switch (PlatformToggle::CurrentPlatform()) {
        case eng::RuntimePlatform::XBOXONE: return XBOXONE;
        case eng::RuntimePlatform::PS4: return PS4;
        case eng::RuntimePlatform::SWITCH: return SWITCH;
        case eng::RuntimePlatform::ANDROID: return ANDROID;
        case eng::RuntimePlatform::IOS: return IOS;
        // The three desktop systems share the PC flag here, whereas PlatformToggle has a separate
        // flag for each. On LINUX with PC false, the component is switched off.
        case eng::RuntimePlatform::PC:
        case eng::RuntimePlatform::MAC:
        case eng::RuntimePlatform::LINUX: return PC;
    }
    return PC;
}

void PlatformComponentToggle::ToggleAll() { Toggle(CurrentFlag()); }

void PlatformComponentToggle::Toggle(bool on) {
    // Only the referenced component changes, on or off, and its object stays active. An empty
    // reference does nothing.
    if (eng::Component* c = component.Get()) c->SetEnabled(on);
}

void PlatformComponentToggle::Awake() {
    if (callOn == PlatformToggle::CALL_ON::AWAKE) ToggleAll();
}

void PlatformComponentToggle::Start() {
    if (callOn == PlatformToggle::CALL_ON::START) ToggleAll();
}

void PlatformToggle_STANDALONE::Awake() {
    // Consoles and phones are left untouched whatever toggle holds; on a desktop system it is
    // applied both ways.
    if (PlatformToggle::IsDesktop(PlatformToggle::CurrentPlatform())) gameObject()->SetActive(toggle);
}

namespace {

// Values at file level are initialised from top to bottom, so the enum names are registered before
// the components below whose callOn and mode fields use them.
const bool kEnums =
    (eng::RegisterEnum<PlatformToggle::CALL_ON>("PlatformToggle.CALL_ON", {{"AWAKE", PlatformToggle::CALL_ON::AWAKE},
                                                                           {"START", PlatformToggle::CALL_ON::START}}),
     eng::RegisterEnum<PlatformToggle::MODE>("PlatformToggle.MODE", {{"DESTROY", PlatformToggle::MODE::DESTROY},
                                                                     {"DISABLE", PlatformToggle::MODE::DISABLE}}),
     true);

const auto kRegToggle = eng::Register<PlatformToggle, eng::Component>("PlatformToggle")
                            .Field("callOn", &PlatformToggle::callOn)
                            .Field("mode", &PlatformToggle::mode)
                            .Field("PC", &PlatformToggle::PC)
                            .Field("XBOXONE", &PlatformToggle::XBOXONE)
                            .Field("PS4", &PlatformToggle::PS4)
                            .Field("SWITCH", &PlatformToggle::SWITCH)
                            .Field("ANDROID", &PlatformToggle::ANDROID)
                            .Field("IOS", &PlatformToggle::IOS)
                            .Field("MAC", &PlatformToggle::MAC)
                            .Field("LINUX", &PlatformToggle::LINUX)
                            .Field("ignoreInEditor", &PlatformToggle::ignoreInEditor)
                            .Method("ToggleAll", &PlatformToggle::ToggleAll)
                            .Method("Toggle", &PlatformToggle::Toggle);

// There are no MAC or LINUX entries because CurrentFlag answers for both with PC.
const auto kRegComponentToggle = eng::Register<PlatformComponentToggle, eng::Component>("PlatformComponentToggle")
                                     .Field("component", &PlatformComponentToggle::component)
                                     .Field("callOn", &PlatformComponentToggle::callOn)
                                     .Field("PC", &PlatformComponentToggle::PC)
                                     .Field("XBOXONE", &PlatformComponentToggle::XBOXONE)
                                     .Field("PS4", &PlatformComponentToggle::PS4)
                                     .Field("SWITCH", &PlatformComponentToggle::SWITCH)
                                     .Field("ANDROID", &PlatformComponentToggle::ANDROID)
                                     .Field("IOS", &PlatformComponentToggle::IOS)
                                     .Field("ignoreInEditor", &PlatformComponentToggle::ignoreInEditor)
                                     .Method("ToggleAll", &PlatformComponentToggle::ToggleAll)
                                     .Method("Toggle", &PlatformComponentToggle::Toggle);

const auto kRegStandalone = eng::Register<PlatformToggle_STANDALONE, eng::Component>("PlatformToggle_STANDALONE")
                                .Field("toggle", &PlatformToggle_STANDALONE::toggle);

}  // namespace

}  // namespace zot
