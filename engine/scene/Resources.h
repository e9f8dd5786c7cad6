// Resources by path: templates and text files under content/resources/PATH.{json,txt,xml}, and the
// localization tables under content/localization/, served under their language names ("eng", "ita").
//
// Paths use "/" and no extension. The exact path wins; else the one path that matches ignoring case is
// used, with a warning (content spells the same folder "HUD/" and "Hud/"); ".." and absolute paths are
// refused. A missing path gives none and one log line. Templates are parsed once and cached. The content
// overlays (ContentPath::Overlays) are searched after the content folder; the first one with a path wins.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Template;

struct TextResource {
    std::string path;  // the path it was found under (after any case fallback)
    std::string text;
};

class Resources {
public:
    // Template, TextResource; other modules add specialisations for their asset kinds.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path);

    // The file for a resource path, or empty (logged) when refused, ambiguous or missing.
    static std::filesystem::path Find(std::string_view path);
    // Same lookup without any log line, for probing.
    static bool Exists(std::string_view path);
    // Whether a path is acceptable at all (no "..", not absolute, no backslashes or drive letters).
    static bool IsSafePath(std::string_view path);

    // Every resource path found (no extension), sorted.
    static std::vector<std::string> AllPaths();
    // Lookups that needed the case fallback so far: (asked, found).
    static std::vector<std::pair<std::string, std::string>> CaseMismatches();
    // Drops the caches and the file index (after content changed on disk).
    static void ClearCache();
};

template <>
std::shared_ptr<const Template> Resources::Load<Template>(std::string_view path);
template <>
std::shared_ptr<const TextResource> Resources::Load<TextResource>(std::string_view path);

}  // namespace eng
