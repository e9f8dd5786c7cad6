// The game-wide store of frame anchors: where a hand, the kicking foot, the body's middle or a held stick is
// in each sprite frame. One library per kind of anchor ("Hand0", "Hand1", "Foot1", "midPoint", "PickPoint",
// "Stick", "FootStepL", "FootStepR" ...) maps a frame's texture name to one point in pixels of the frame
// picture (x right, y down from the top-left corner; the character's own origin is pixel (128, 200)).
// Asking for a library or a frame we have never seen is not an error: it is created empty and answers the
// zero point, so callers that must tell "missing" from "at the corner" test for (0, 0).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace eng {
class SpriteCollection;
}

namespace zot {

struct SpriteAnimationFramePoint {
    std::string textureName;  // the lookup key
    std::string path;         // where the picture came from; authoring only
    eng::Vec2 point;          // pixels of the frame picture, top-left origin, y down
    float angle = 0.0f;       // degrees (a held stick turns by it)
    bool behind = false;      // an item held here is drawn behind the body
    eng::Vec2 size;           // rectangle libraries; authoring only
};

class SpriteAnimationTrackerLibrary {
public:
    enum class Type : std::int32_t { POINT = 0, RECT = 1 };

    std::string ID;
    std::vector<SpriteAnimationFramePoint> frames;
    Type type = Type::POINT;

    // Rebuilds the name map from `frames`; a later point with the same name wins.
    void Initialize();
    bool HasPoint(std::string_view textureName) const;
    // The stored point, or a new zero point appended under that name.
    SpriteAnimationFramePoint GetPoint(std::string_view textureName);
    // Appends a point; it answers for its name from now on.
    void Add(SpriteAnimationFramePoint point);

private:
    std::unordered_map<std::string, std::size_t> _frameDictionary;  // name -> index into frames
};

class SpriteAnimatorFrameTracker : public eng::Component {
public:
    std::vector<SpriteAnimationTrackerLibrary> libraries;

    // The registered store; else the first one in the loaded scenes; else a new one on a fresh object
    // "_SPRITEANIMATORTRACKER".
    static SpriteAnimatorFrameTracker* instance();

    void Initialize();
    SpriteAnimationFramePoint GetPoint(std::string_view libraryID, std::string_view textureName);
    bool HasLibrary(std::string_view id) const;
    SpriteAnimationTrackerLibrary& GetLibrary(std::string_view id);
    SpriteAnimationTrackerLibrary& AddLibrary(std::string_view id);
    void CreateLibraryIfNotExists(std::string_view libraryID);
    bool HasPoint(std::string_view libraryID, std::string_view textureName) const;
    std::vector<std::string> GetLibrariesIDs() const;
    // The captain mini-boss borrows the base enemy's anchors for most of its frames.
    std::string FilterTextureName(std::string_view libraryID, std::string_view textureName) const;

    // Our sprite collections carry their anchors per frame; this copies every one of them into the
    // libraries (a later import of the same frame wins). Collections already imported are skipped.
    void ImportAnchors(const eng::SpriteCollection& collection);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    SpriteAnimationTrackerLibrary* Find(std::string_view id);
    const SpriteAnimationTrackerLibrary* Find(std::string_view id) const;
    // Initialize again when `libraries` was changed without it (the index no longer has one entry each).
    void IndexIfStale();

    std::unordered_map<std::string, std::size_t> _librariesDictionary;  // ID -> index into libraries
    std::vector<std::string> imported_;
};

}  // namespace zot
