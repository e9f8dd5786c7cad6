// Fonts per text language: a settings asset per language lists which font (and material) stands in for
// which, and the scene's fonts manager holds those assets. Plain text meshes ask for the manager so
// that a scene without one gets it from the "_FONTMANAGER" template.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"

namespace eng {
class TextMesh;
}

namespace zot {

// One substitution: text drawn in `source` with `sourceMat` is drawn in `dest` with `destMat`.
struct FontSettings {
    eng::FontPtr source;
    eng::FontPtr dest;
    eng::MaterialPtr sourceMat;
    eng::MaterialPtr destMat;
};

// The substitutions of one text language.
class LocalizationFontSettings {
public:
    static constexpr const char* DEFAULT_FILE_NAME = "LocalizationFontSettings";

    std::string langID;
    std::vector<FontSettings> fonts;

    // Indexes `fonts` by source font and, within it, by source material name (a later entry with the
    // same pair replaces an earlier one).
    void Initialize();
    // Swaps the mesh's font and material when its font and material name are listed; the mesh keeps
    // its colour when the new material can show it. False when nothing was swapped.
    bool Process(eng::TextMesh* textMesh) const;

    // A material name as the index keys it: blanks and the " (Instance)" mark of copies taken out.
    static std::string MaterialKey(const std::string& materialName);

private:
    std::map<std::string, std::map<std::string, FontSettings>> index_;
};

class LocalizationFontsManager : public eng::Component {
public:
    static constexpr const char* TEMPLATE = "_FONTMANAGER";

    std::vector<LocalizationFontSettings> fontByLang;

    // The manager of the loaded scenes; without one, an error line and a new one from the template.
    static LocalizationFontsManager* instance();

    // The settings of a language; none when it has no substitutions.
    const LocalizationFontSettings* SettingsFor(const std::string& langID) const;

    // Kept for the text components that call them; the swap itself is the settings' Process.
    void Initialize() {}
    void Process(eng::TextMesh*) {}

    void Awake() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<LocalizationFontsManager> instance_;
};

}  // namespace zot
