// Where the game keeps what must outlive a run (settings, progress, the local boards): one folder per
// user, found the way the desktop expects it, with an override so tests and tools can point elsewhere.
#pragma once

#include <filesystem>
#include <string_view>

namespace eng {

// The persistent data folder, created when missing. In order: the ZOT_DATA_DIR environment variable when
// set and not empty; SDL's per-user preference folder; $XDG_DATA_HOME/<app> or ~/.local/share/<app>.
// Empty path (and one error line) when none can be made.
std::filesystem::path PersistentDataPath();

// The organisation and application names the per-user folder is made from (default "" and "zot").
// Call before the first PersistentDataPath(); later calls move the folder for the calls that follow.
void SetPersistentDataIdentity(std::string_view organisation, std::string_view application);

}  // namespace eng
