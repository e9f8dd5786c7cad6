// The frame-anchor store: libraries of points by frame name, filled from content and grown by lookups.
#include "game/characters/drawer/SpriteAnimatorFrameTracker.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

namespace zot {
namespace {

eng::Ref<SpriteAnimatorFrameTracker> gInstance;
// The comma expression lets the call run as a namespace-scope initialiser; the registered reset
// drops the cached store.
const bool kReset = (eng::Statics::Register([] { gInstance = nullptr; }), true);

}  // namespace

void SpriteAnimationTrackerLibrary::Initialize() {
    for (std::size_t i = 0; i < frames.size(); ++i) _frameDictionary[frames[i].textureName] = i;
}

bool SpriteAnimationTrackerLibrary::HasPoint(std::string_view textureName) const {
    return _frameDictionary.find(std::string(textureName)) != _frameDictionary.end();
}

// A miss is stored, so HasPoint answers true for that name afterwards. Test with HasPoint first
// where the difference matters.
SpriteAnimationFramePoint SpriteAnimationTrackerLibrary::GetPoint(std::string_view textureName) {
    auto it = _frameDictionary.find(std::string(textureName));
    // The size check keeps an index recorded before `frames` was shortened from reading past the
    // end; such a name gets a new zero point instead.
    if (it != _frameDictionary.end() && it->second < frames.size()) return frames[it->second];
    SpriteAnimationFramePoint p;
    p.textureName = std::string(textureName);
    Add(p);
    return p;
}

void SpriteAnimationTrackerLibrary::Add(SpriteAnimationFramePoint point) {
    // The index is taken before the append, so with three frames stored the new one maps to 3. The
    // key must also be read before the move below empties the point's name. An older point of the
    // same name stays in `frames`, but the map no longer leads to it.
    _frameDictionary[point.textureName] = frames.size();
    frames.push_back(std::move(point));
}

SpriteAnimatorFrameTracker* SpriteAnimatorFrameTracker::instance() {
    if (SpriteAnimatorFrameTracker* t = gInstance.Get()) return t;
    if (auto* found = eng::World::FindFirst<SpriteAnimatorFrameTracker>()) {
        // Cached so that later calls skip the search through the world.
        gInstance = found;
        return found;
    }
    eng::GameObject* go = eng::GameObject::Create("_SPRITEANIMATORTRACKER");
    eng::KeepAcrossLoads(go);
    auto* made = go->AddComponent<SpriteAnimatorFrameTracker>();
    gInstance = made;
    return made;
}

// With several trackers loaded, the last one to wake becomes the registered store.
void SpriteAnimatorFrameTracker::Awake() { gInstance = this; }

void SpriteAnimatorFrameTracker::Start() {
    if (!transform()->parent()) eng::KeepAcrossLoads(gameObject());
    // Running this after early lookups or imports changes nothing they stored: indices are
    // positions in the vectors, and both grow only at the end here.
    Initialize();
}

void SpriteAnimatorFrameTracker::OnDestroy() {
    // Destroying a tracker that is not the registered one must leave the registration alone.
    if (gInstance.Get() == this) gInstance = nullptr;
}

void SpriteAnimatorFrameTracker::Initialize() {
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        // When two libraries share an ID, the later one answers for it.
        _librariesDictionary[libraries[i].ID] = i;
        libraries[i].Initialize();
    }
}

void SpriteAnimatorFrameTracker::IndexIfStale() {
    if (_librariesDictionary.size() != libraries.size()) Initialize();
}

// The pointer leads into the `libraries` vector, so it holds only until a library is added; do not
// keep it across AddLibrary or a GetLibrary that may create one.
SpriteAnimationTrackerLibrary* SpriteAnimatorFrameTracker::Find(std::string_view id) {
    auto it = _librariesDictionary.find(std::string(id));
    return it != _librariesDictionary.end() && it->second < libraries.size() ? &libraries[it->second] : nullptr;
}

const SpriteAnimationTrackerLibrary* SpriteAnimatorFrameTracker::Find(std::string_view id) const {
    auto it = _librariesDictionary.find(std::string(id));
    return it != _librariesDictionary.end() && it->second < libraries.size() ? &libraries[it->second] : nullptr;
}

bool SpriteAnimatorFrameTracker::HasLibrary(std::string_view id) const { return Find(id) != nullptr; }

SpriteAnimationTrackerLibrary& SpriteAnimatorFrameTracker::GetLibrary(std::string_view id) {
    if (SpriteAnimationTrackerLibrary* l = Find(id)) return *l;
    return AddLibrary(id);
}

SpriteAnimationTrackerLibrary& SpriteAnimatorFrameTracker::AddLibrary(std::string_view id) {
    // A request that comes before Start can find `libraries` filled by content while the index is
    // still empty. Indexing here lets the second Find see the content library, where otherwise an
    // empty one with the same ID would be appended and take over its lookups.
    IndexIfStale();
    if (SpriteAnimationTrackerLibrary* l = Find(id)) return *l;
    SpriteAnimationTrackerLibrary lib;
    lib.ID = std::string(id);
    _librariesDictionary[lib.ID] = libraries.size();
    libraries.push_back(std::move(lib));
    return libraries.back();
}

void SpriteAnimatorFrameTracker::CreateLibraryIfNotExists(std::string_view libraryID) {
    if (!Find(libraryID)) AddLibrary(libraryID);
}

SpriteAnimationFramePoint SpriteAnimatorFrameTracker::GetPoint(std::string_view libraryID,
                                                               std::string_view textureName) {
    // The library has to exist before the next two steps: the filter looks into it to choose a
    // name, and the result of Find is dereferenced without a check.
    CreateLibraryIfNotExists(libraryID);
    const std::string name = FilterTextureName(libraryID, textureName);
    return Find(libraryID)->GetPoint(name);
}

// Unlike GetPoint this creates nothing and does not index, so a library that has not been indexed
// yet answers false.
bool SpriteAnimatorFrameTracker::HasPoint(std::string_view libraryID, std::string_view textureName) const {
    const SpriteAnimationTrackerLibrary* l = Find(libraryID);
    return l && l->HasPoint(FilterTextureName(libraryID, textureName));
}

std::vector<std::string> SpriteAnimatorFrameTracker::GetLibrariesIDs() const {
    std::vector<std::string> ids;
    ids.reserve(libraries.size());
    for (const auto& l : libraries) ids.push_back(l.ID);
    return ids;
}

// Picks the name to look up. "B_Captain_walk1" becomes "G_EnemyBase_walk1" if the library has that
// frame, otherwise "C_enemy_walk1". The last choice is returned without a check, so GetPoint may
// store a zero point under it. Names without "B_Captain" pass through unchanged.
std::string SpriteAnimatorFrameTracker::FilterTextureName(std::string_view libraryID,
                                                          std::string_view textureName) const {
    if (textureName.find("B_Captain") == std::string_view::npos) return std::string(textureName);
    const std::string lower = eng::Lower(textureName);
    // These frames keep the captain's own anchors. The words match in either case, while
    // "B_Captain" above must match exactly.
    if (lower.find("baseball") != std::string::npos || lower.find("fight") != std::string::npos ||
        lower.find("double") != std::string::npos)
        return std::string(textureName);
    std::string candidate(textureName);
    eng::ReplaceAll(candidate, "B_Captain", "G_EnemyBase");
    const SpriteAnimationTrackerLibrary* l = Find(libraryID);
    if (l && l->HasPoint(candidate)) return candidate;
    eng::ReplaceAll(candidate, "G_EnemyBase", "C_enemy");
    return candidate;
}

void SpriteAnimatorFrameTracker::ImportAnchors(const eng::SpriteCollection& collection) {
    // Collections are told apart by name alone, so a second one with the same name is skipped. The
    // name is recorded before the copying starts.
    if (std::find(imported_.begin(), imported_.end(), collection.name()) != imported_.end()) return;
    imported_.push_back(collection.name());
    IndexIfStale();
    for (const eng::SpriteFrame& f : collection.frames())
        for (const eng::SpriteAnchor& a : f.anchors) {
            SpriteAnimationFramePoint p;
            p.textureName = f.name;
            p.path = collection.name();
            p.point = a.point;
            p.angle = a.angle;
            p.behind = a.behind;
            p.size = a.size;
            // Appended behind the points the library already holds, so an imported point wins over
            // an authored one of the same name, both now and after another Initialize, which walks
            // the frames in the same order.
            GetLibrary(a.libraryId).Add(std::move(p));
        }
}

static const bool kRegTypes = [] {
    eng::RegisterEnum<SpriteAnimationTrackerLibrary::Type>(
        "SpriteAnimationTrackerLibrary.Type",
        {{"POINT", SpriteAnimationTrackerLibrary::Type::POINT}, {"RECT", SpriteAnimationTrackerLibrary::Type::RECT}});
    eng::RegisterRecord<SpriteAnimationFramePoint>("SpriteAnimationFramePoint")
        .Field("textureName", &SpriteAnimationFramePoint::textureName)
        .Field("path", &SpriteAnimationFramePoint::path)
        .Field("point", &SpriteAnimationFramePoint::point)
        .Field("angle", &SpriteAnimationFramePoint::angle)
        .Field("behind", &SpriteAnimationFramePoint::behind)
        .Field("size", &SpriteAnimationFramePoint::size);
    eng::RegisterRecord<SpriteAnimationTrackerLibrary>("SpriteAnimationTrackerLibrary")
        .Field("ID", &SpriteAnimationTrackerLibrary::ID)
        .Field("frames", &SpriteAnimationTrackerLibrary::frames)
        .Field("type", &SpriteAnimationTrackerLibrary::type);
    // Just `libraries` is registered as a field; the name maps are not, so they have to be built
    // from it at run time.
    eng::Register<SpriteAnimatorFrameTracker, eng::Component>("SpriteAnimatorFrameTracker")
        .Field("libraries", &SpriteAnimatorFrameTracker::libraries);
    return true;
}();

}  // namespace zot
