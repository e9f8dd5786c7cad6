// Font substitution per language and the scene's fonts manager.
#include "game/ui/localization/LocalizationFontsManager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderFields.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"

namespace eng {

// Fonts in content are named ("DejaVuSans", a file of content/fonts); null for none.
template <>
struct FieldCodec<FontPtr> {
    static bool Load(const Json& j, FontPtr& out, LoadContext&) {
        // The comma expression clears the font and still reports success: null is a valid value
        // here. A name that loads no font is a failure instead.
        if (j.is_null()) return out.reset(), true;
        if (!j.is_string()) return false;
        out = Font::Load(j.get<std::string>());
        return out != nullptr;
    }
    // A missing font is written as null, which Load reads back as no font.
    static Json Save(const FontPtr& f, SaveContext&) { return f ? Json(f->name()) : Json(); }
};

}  // namespace eng

namespace zot {
namespace {

const auto kFontReg = eng::RegisterRecord<FontSettings>("FontSettings")
                          .Field("source", &FontSettings::source)
                          .Field("dest", &FontSettings::dest)
                          .Field("sourceMat", &FontSettings::sourceMat)
                          .Field("destMat", &FontSettings::destMat);
const auto kLangReg = eng::RegisterRecord<LocalizationFontSettings>("LocalizationFontSettings")
                          .Field("langID", &LocalizationFontSettings::langID)
                          .Field("fonts", &LocalizationFontSettings::fonts);
const auto kReg = eng::Register<LocalizationFontsManager, eng::Component>("LocalizationFontsManager")
                      .Field("fontByLang", &LocalizationFontsManager::fontByLang);

// Fonts are matched by name and not by pointer, so both the index and the lookup must build their
// keys here.
std::string FontKey(const eng::FontPtr& f) { return f ? f->name() : std::string(); }

}  // namespace

std::string LocalizationFontSettings::MaterialKey(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    // Blanks go first because the mark is searched for without its leading space. "Title Mat
    // (Instance) (Instance)" becomes "TitleMat(Instance)(Instance)", and the loop below then cuts
    // both marks, leaving "TitleMat".
    for (char c : name)
        if (c != ' ' && c != '\t') out += c;
    const std::string mark = "(Instance)";
    for (std::size_t p; (p = out.find(mark)) != std::string::npos;) out.erase(p, mark.size());
    return out;
}

// Process reads only the index, so a change to `fonts` has no effect until this runs again. An
// entry without a source material is filed under the empty name: it matches a mesh without a
// material name, not every material.
void LocalizationFontSettings::Initialize() {
    index_.clear();
    for (const FontSettings& f : fonts) {
        if (!f.source) continue;
        index_[FontKey(f.source)][MaterialKey(f.sourceMat ? f.sourceMat->name() : std::string())] = f;
    }
}

bool LocalizationFontSettings::Process(eng::TextMesh* textMesh) const {
    if (!textMesh || !textMesh->font()) return false;
    auto byFont = index_.find(FontKey(textMesh->font()));
    if (byFont == index_.end()) return false;
    const eng::MaterialPtr& shared = textMesh->sharedMaterial();
    const std::string key = MaterialKey(shared ? shared->name() : std::string());
    const eng::Material* current = textMesh->activeMaterial();
    // Read before the swap, while the active material is still the old one.
    const eng::Color colour = current ? current->GetColor("_Color") : eng::Color::white();
    auto entry = byFont->second.find(key);
    if (entry == byFont->second.end()) return false;
    const FontSettings& s = entry->second;
    if (s.dest) textMesh->SetFont(s.dest);
    if (s.destMat) {
        textMesh->SetSharedMaterial(s.destMat);
        // A fully transparent colour is not carried over; the new material then keeps its own.
        if (colour.a > 0.0f) textMesh->material()->SetColor("_Color", colour);
    }
    return true;
}

LocalizationFontsManager* LocalizationFontsManager::instance() {
    if (LocalizationFontsManager* m = instance_.Get()) return m;
    if (LocalizationFontsManager* found = eng::World::FindFirst<LocalizationFontsManager>()) {
        instance_ = found;
        return found;
    }
    // No manager is created while the world is being torn down, so callers must be ready for null.
    if (eng::World::IsUnloading() || eng::World::IsQuitting()) return nullptr;
    eng::Log::Error("ADD LocalizationFontsManager in scene!");
    eng::GameObject* go = nullptr;
    if (auto t = eng::Resources::Load<eng::Template>(TEMPLATE)) go = eng::Instantiate(t);
    LocalizationFontsManager* m = go ? go->GetComponent<LocalizationFontsManager>() : nullptr;
    if (!m) {
        // Without the template the scene still gets an (empty) manager, so the error is said once.
        if (!go) go = eng::GameObject::Create(TEMPLATE);
        m = go->AddComponent<LocalizationFontsManager>();
    }
    instance_ = m;
    return m;
}

const LocalizationFontSettings* LocalizationFontsManager::SettingsFor(const std::string& langID) const {
    // The first entry with the language wins. The pointer leads into `fontByLang`, so it is good
    // only until that vector changes.
    for (const LocalizationFontSettings& s : fontByLang)
        if (s.langID == langID) return &s;
    return nullptr;
}

void LocalizationFontsManager::Awake() {
    // The first manager to wake becomes the shared one; a later one still indexes its own
    // settings.
    if (instance_ == nullptr) instance_ = this;
    for (LocalizationFontSettings& s : fontByLang) s.Initialize();
}

void LocalizationFontsManager::OnDestroy() {
    // Only the shared manager clears the reference, so destroying a second one leaves the first in
    // place.
    if (instance_.Get() == this) instance_ = nullptr;
}

}  // namespace zot
