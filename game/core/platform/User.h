// The signed-in user of the platform and its save manager. The desktop user is ready at once; the save
// manager it then creates loads the four settings documents before the user reports ready.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/save/SaveManager.h"

namespace zot {

// The platform's own user. Console users would answer later; the base answers never.
class UserImplementation {
public:
    using VOID_EVENT = eng::Event<>;
    virtual ~UserImplementation() = default;
    virtual void Initialize() {}
    virtual void Update() {}
    virtual void Destroy() {}
    void FireOnReady() { OnReady.Raise(); }
    VOID_EVENT OnReady;
};

class UserImplementation_PC : public UserImplementation {
public:
    void Initialize() override { FireOnReady(); }
};

class UserImplementation_XBGDK : public UserImplementation {};

class User {
public:
    using USER_EVENT = eng::Event<User&>;

    User();
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    void Initialize();
    void Update();
    // Drops the save manager (handing the documents none), then the platform user.
    void Destroy();

    SaveManager* saveManager() const { return saveManager_.get(); }
    UserImplementation* implementation() const { return implementation_.get(); }

    USER_EVENT OnReady;

private:
    void OnImplementationReady();

    std::unique_ptr<SaveManager> saveManager_;
    std::unique_ptr<UserImplementation> implementation_;
};

}  // namespace zot
