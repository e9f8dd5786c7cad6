/*
 * Picks the content folder and turns relative names into paths under it. Root() decides afresh on
 * each call: the chosen root, then the environment, then the build's folder. Find() checks a name
 * through Resolve() before it touches the disk, then tries the overlays in order. The chosen root
 * and the overlays are process-wide and changed without a lock.
 */
#include "engine/core/ContentPath.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#ifndef ZOT_CONTENT_DIR
#define ZOT_CONTENT_DIR "content"
#endif

namespace eng {

namespace {

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::vector<std::filesystem::path>& OverlayList() {
    static std::vector<std::filesystem::path> overlays;
    return overlays;
}

// Only the chosen root is per test; the overlays stay.
const bool kReset = (Statics::Register([] { Chosen().reset(); }), true);

}  // namespace

std::filesystem::path ContentPath::Root() {
    if (Chosen()) return *Chosen();
    if (const char* env = std::getenv("ZOT_CONTENT_DIR"); env && *env) return env;
    return BuildRoot();
}

void ContentPath::SetRoot(std::filesystem::path root) {
    // An empty path is never stored, as Root() would return it and names would resolve against the
    // working directory.
    if (root.empty()) {
        Chosen().reset();
    } else {
        Chosen() = std::move(root);
    }
}

void ContentPath::ClearRoot() { Chosen().reset(); }

bool ContentPath::HasExplicitRoot() { return Chosen().has_value(); }

std::filesystem::path ContentPath::BuildRoot() { return ZOT_CONTENT_DIR; }

std::filesystem::path ContentPath::Resolve(std::string_view relative) {
    auto refuse = [&](const char* why) {
        Log::Error("Content path \"" + std::string(relative) + "\" refused: " + why);
        return std::filesystem::path();
    };
    // System calls end a name at the first NUL, so the file opened could differ from the name
    // checked.
    if (relative.find('\0') != std::string_view::npos) return refuse("it holds a NUL");
    const std::filesystem::path rel(relative);
    // Both tests are needed: on Windows "C:x" has only a root name and "\x" only a root directory,
    // and joining either could discard the content root.
    if (rel.has_root_name() || rel.has_root_directory()) return refuse("it must be relative to the content folder");
    // Whole steps are compared, so "a/../b" is refused although it stays inside, while "a..b"
    // passes.
    for (const auto& step : rel)
        if (step == "..") return refuse("it must stay inside the content folder");
    const std::filesystem::path root = Root();
    // Joining an empty path would add a trailing separator.
    return relative.empty() ? root : root / rel;
}

void ContentPath::SetOverlays(std::vector<std::filesystem::path> overlays) {
    std::erase_if(overlays, [](const std::filesystem::path& p) { return p.empty(); });
    OverlayList() = std::move(overlays);
}

const std::vector<std::filesystem::path>& ContentPath::Overlays() { return OverlayList(); }

std::vector<std::filesystem::path> ContentPath::Roots() {
    std::vector<std::filesystem::path> roots{Root()};
    roots.insert(roots.end(), OverlayList().begin(), OverlayList().end());
    return roots;
}

std::filesystem::path ContentPath::Find(std::string_view relative) {
    const std::filesystem::path first = Resolve(relative);
    if (first.empty()) return {};
    std::error_code ec;
    // With the error code, a failed lookup does not throw; it counts as absent and the search goes
    // on.
    if (std::filesystem::exists(first, ec)) return first;
    const std::filesystem::path rel(relative);
    for (const std::filesystem::path& overlay : OverlayList()) {
        std::filesystem::path candidate = relative.empty() ? overlay : overlay / rel;
        if (std::filesystem::exists(candidate, ec)) return candidate;
    }
    return {};
}

}  // namespace eng
