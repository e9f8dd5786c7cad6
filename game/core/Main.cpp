#include "game/core/Main.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/SceneManager.h"
#include "game/core/LoadingScreen.h"
#include "game/core/StoryBoard.h"
#include "game/core/platform/Platform.h"
#include "game/core/platform/User.h"
#include "game/devtools/EnableCheatsConsoles.h"
#include "game/localization/Localization.h"
#include "game/save/GameConfig.h"

namespace zot {
namespace {

struct PadEvents {
    eng::Event<> connected;
    eng::Event<> disconnected;
    bool hooked = false;
};

PadEvents& State() {
    static PadEvents p;
    return p;
}

PadEvents& Pads() {
    PadEvents& p = State();
    if (!p.hooked) {
        p.hooked = true;
        eng::Input::OnControllerConnected().Add([](const eng::ControllerEventArgs& a) {
            if (a.type == eng::ControllerType::Joystick) Pads().connected.Raise();
        });
        eng::Input::OnControllerDisconnected().Add([](const eng::ControllerEventArgs& a) {
            if (a.type == eng::ControllerType::Joystick) Pads().disconnected.Raise();
        });
    }
    return p;
}

eng::Ref<Main>& Registered() {
    static eng::Ref<Main> r;
    return r;
}

// A fresh run rebuilds the input service, so the hook is made again on next use.
const bool kReset = (eng::Statics::Register([] {
                         State().hooked = false;
                         Registered() = nullptr;
                     }),
                     true);

}  // namespace

Main::Main() = default;
Main::~Main() = default;

Main* Main::instance() { return Registered().Get(); }

eng::Event<>& Main::OnGamePadConnection() { return Pads().connected; }
eng::Event<>& Main::OnGamePadDisconnection() { return Pads().disconnected; }

void Main::Awake() {
    // A second title scene (the way back from somewhere) must not bring a second application object.
    if (Main* other = instance(); other && other != this) {
        eng::Destroy(gameObject());
        return;
    }
    Registered() = this;
    eng::KeepAcrossLoads(gameObject());
    // Every prompt text draws its button glyphs from one atlas.
    Localization::UseGlyphSprites();
}

void Main::OnDestroy() {
    if (instance() != this) return;
    if (currentUser_) currentUser_->Destroy();
    currentUser_.reset();
    Registered() = nullptr;
}

Main* Main::StartDirect() {
    if (Main* m = instance()) return m;
    Platform::Start();
    eng::GameObject* go = eng::GameObject::Create("MAIN");
    Main* m = go->AddComponent<Main>();
    // A run started straight in a scene never passes the main menu, whose console takes the cheat
    // sequence: the application object takes it there instead, in whatever scene the run is.
    go->AddComponent<EnableCheatsConsoles>();
    m->CreateUser(false);
    return m;
}

void Main::CreateUser(bool goToMenuWhenReady) {
    if (currentUser_) return;
    eng::Log::Info("NEW USER");
    Platform::Start();
    currentUser_ = std::make_unique<User>();
    if (goToMenuWhenReady) currentUser_->OnReady.Add([this](User&) { goToMenu_ = true; });
    currentUser_->Initialize();
}

void Main::Update() {
    if (eng::Input::AnyKeyDown() && !currentUser_) CreateUser(true);
    if (currentUser_) currentUser_->Update();
    if (eng::PlatformServices* s = Platform::services()) s->Poll();
    if (goToMenu_) {
        goToMenu_ = false;
        StoryBoard::BackToMainMenu();
    }
}

void Main::LoadLevel(std::string_view sceneName) { eng::SceneManager::LoadScene(sceneName); }

void Main::LoadLevelWithLoading(std::string_view sceneName, bool waitInputAtEnd) {
    eng::Log::Info("LOAD LEVEL WITH LOADING " + std::string(sceneName));
    // Checked before the loading screen comes up, which would otherwise wait for the scene for good.
    if (!eng::SceneManager::HasScene(sceneName)) {
        eng::Log::Error("Scene \"" + std::string(sceneName) + "\" is not in the build's scene list; staying here");
        return;
    }
    Main* m = instance();
    if (!m) {
        // Nothing to carry the sequence across the loading scene: go straight there.
        eng::Log::Warning("No application object to load \"" + std::string(sceneName) +
                          "\" through the loading screen; loading it at once");
        LoadLevel(sceneName);
        return;
    }
    m->StartRoutine(m->LoadingSequence(std::string(sceneName), waitInputAtEnd));
}

void Main::LoadLastPlayedLevel() {
    GameConfig* config = GameConfig::instance();
    if (!config || config->lastPlayedLevel.empty()) return;
    GameConfig::Level* level = config->GetLevelByID(config->lastPlayedLevel);
    if (!level) {
        eng::Log::Warning("The last played level \"" + config->lastPlayedLevel + "\" is not a level of the progress");
        return;
    }
    LoadLevelWithLoading(level->sceneName, true);
}

eng::Routine Main::LoadingSequence(std::string sceneName, bool waitInputAtEnd) {
    eng::Log::Info("LOADING START");
    LoadingScreen::waitInputAtEnd = waitInputAtEnd;
    asyncLoading_.reset();
    std::shared_ptr<eng::AsyncLoad> loading = eng::SceneManager::LoadSceneAsync("LOADING");
    if (!loading) {
        LoadLevel(sceneName);
        co_return;
    }
    while (!loading->isDone()) co_await eng::NextFrame;

    eng::Log::Info("LOADING " + sceneName);
    asyncLoading_ = eng::SceneManager::LoadSceneAsync(sceneName);
    if (!asyncLoading_ || !waitInputAtEnd) co_return;
    asyncLoading_->allowActivation = false;
    eng::Log::Info("Pro :" + std::to_string(asyncLoading_->progress()));
    while (true) {
        // Hold the routine's own reference: a later load may replace the member.
        std::shared_ptr<eng::AsyncLoad> op = asyncLoading_;
        if (!op || op->isDone()) break;
        if (op->progress() >= 0.9f && eng::Input::AnyKeyDown()) op->allowActivation = true;
        co_await eng::NextFrame;
    }
}

static const auto kReg = eng::Register<Main, eng::Component>("Main").Field("isFromMenu", &Main::isFromMenu);

}  // namespace zot
