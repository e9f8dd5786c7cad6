// The persistent application object. It sits on the press-any-key title scene "MAIN", survives every
// later scene load, creates the platform user (and with it the save manager) on the first key press and
// goes to the main menu once that user is ready. It also loads scenes, at once or through "LOADING".
// A scene started on its own during development gets one too (StartDirect), so that its settings and
// progress come from the store.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace eng {
class AsyncLoad;
}

namespace zot {

class User;

class Main : public eng::Component {
public:
    using GENERIC_EVENT = eng::Event<>;

    Main();
    ~Main() override;

    // The registered object; never creates one.
    static Main* instance();
    // Read by the menus to swap confirm and abort; nothing sets it.
    static inline bool invertedConfirmAbortButton = false;
    // Raised from the input service's own connect and disconnect notifications.
    static GENERIC_EVENT& OnGamePadConnection();
    static GENERIC_EVENT& OnGamePadDisconnection();

    // For a run that starts at a scene other than the title: the object (kept across loads) and its user,
    // ready at once, without going to the menu. Opens the platform store first when nobody has.
    static Main* StartDirect();

    // Loads a scene at once, replacing the current one.
    static void LoadLevel(std::string_view sceneName);
    // Loads "LOADING", then the scene behind it; with `waitInputAtEnd` the scene is held back until a key
    // goes down after it has loaded.
    static void LoadLevelWithLoading(std::string_view sceneName, bool waitInputAtEnd);
    // The level the progress document last recorded, loaded as above with the key wait; nothing happens when
    // it records none, or an ID that no level of the document has.
    static void LoadLastPlayedLevel();

    User* currentUser() const { return currentUser_.get(); }
    const std::shared_ptr<eng::AsyncLoad>& asyncLoading() const { return asyncLoading_; }
    // Set by the main menu when it starts a game.
    bool isFromMenu = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateUser(bool goToMenuWhenReady);
    eng::Routine LoadingSequence(std::string sceneName, bool waitInputAtEnd);

    std::unique_ptr<User> currentUser_;
    std::shared_ptr<eng::AsyncLoad> asyncLoading_;
    bool goToMenu_ = false;
};

}  // namespace zot
