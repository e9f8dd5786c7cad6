// The platform the run is on: the persistent key-value store that settings, progress and the local boards
// live in, and the platform services over it. Opened once per run by the application object (or by a
// tool or test that points it at a folder of its own); nothing opens it behind the caller's back, so a
// test that never starts it never touches a real save folder.
#pragma once

#include <filesystem>

namespace eng {
class KeyValueStore;
class PlatformServices;
}  // namespace eng

namespace zot {

class Platform {
public:
    // Opens the store in `folder` (empty: the persistent data folder of this user) and the services over
    // it. False, with one error line, when the folder cannot be used: the game then runs without saving.
    // A second call while started keeps what is open.
    static bool Start(const std::filesystem::path& folder = {});
    static bool started();
    // Closes the services and the store (the file stays as last written).
    static void Stop();

    // None until Start succeeded.
    static eng::KeyValueStore* store();
    static eng::PlatformServices* services();
};

}  // namespace zot
