// Finds (and creates) the per-user data folder; see PersistentPath.h for the order of the candidates.
#include "engine/platform/PersistentPath.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

namespace eng {

namespace {

// Tries one candidate folder after another and returns the first that exists or can be created, or
// an empty path when none works. A ZOT_DATA_DIR setting ends the search either way. The
// organisation and application names are shared state behind identityMutex, and a call that gets
// past the override reads them afresh, so no result is cached.
std::mutex identityMutex;
std::string identityOrg;
std::string identityApp = "zot";

bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // The return value is no help here, being false for a folder that already exists, so the next
    // line asks for the outcome instead.
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return (value != nullptr && *value != '\0') ? value : nullptr;
}

}  // namespace

void SetPersistentDataIdentity(std::string_view organisation, std::string_view application) {
    std::lock_guard lock(identityMutex);
    identityOrg = std::string(organisation);
    identityApp = application.empty() ? std::string("zot") : std::string(application);
}

std::filesystem::path PersistentDataPath() {
    if (const char* overridden = NonEmptyEnv("ZOT_DATA_DIR")) {
        std::filesystem::path folder(overridden);
        if (MakeFolder(folder)) return folder;
        Log::Error(std::string("PersistentDataPath: cannot create ZOT_DATA_DIR folder ") + overridden);
        // There is no fallback to the normal folder: a run pointed elsewhere must not end up
        // writing to the user's real data.
        return {};
    }

    // Both names are copied under one lock, so they belong together, and the slower folder work
    // runs without it.
    std::string org, app;
    {
        std::lock_guard lock(identityMutex);
        org = identityOrg;
        app = identityApp;
    }

    // SDL needs no initialisation for this and creates the folder itself.
    if (char* pref = SDL_GetPrefPath(org.c_str(), app.c_str())) {
        // The path makes its own copy, so SDL's buffer can be freed before the folder is used.
        std::filesystem::path folder(pref);
        SDL_free(pref);
        if (MakeFolder(folder)) return folder;
    }

    std::filesystem::path base;
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) {
        base = xdg;
    } else if (const char* home = NonEmptyEnv("HOME")) {
        base = std::filesystem::path(home) / ".local" / "share";
    }
    if (!base.empty()) {
        // With only HOME set, the names "" and "zot" give $HOME/.local/share/zot.
        std::filesystem::path folder = org.empty() ? base / app : base / org / app;
        if (MakeFolder(folder)) return folder;
    }
    Log::Error("PersistentDataPath: no folder for persistent data could be found or created");
    return {};
}

}  // namespace eng
