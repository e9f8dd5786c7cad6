// The skin colour choices ("CHARACTERS_SKINS"): per skin set, the recolourable parts with their colour
// entries and the selected one. The skin selector edits and saves it; the character drawers read the
// colours and hear OnChanged when a choice changes.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "game/save/UserSaveObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace zot {

class CharacterSkinSetElementColor {
public:
    // Attributes, all texts: the entry's INDEX and its colour as decimal numbers.
    std::string INDEX, R, G, B, A;
    // The colour from R, G, B, A; a text that does not read as a number gives 0.
    eng::Color GetColor() const;
};

class CharacterSkinSetElement {
public:
    std::string ID;     // attribute "ID": the recolourable part ("SHIRT", "TROUSERS", ...)
    std::string INDEX;  // attribute "INDEX": the INDEX of the selected colour entry
    std::vector<CharacterSkinSetElementColor> colors;  // repeated "CharacterSkinSetElementColor"

    // The colour entry whose INDEX is the element's, or none.
    const CharacterSkinSetElementColor* GetSelectedColor() const;
    // Selects a colour entry and tells the library's listeners; the caller saves.
    void SetIndex(std::string_view index);
};

class CharacterSkinSet {
public:
    std::string ID;                                 // attribute "ID"
    std::vector<CharacterSkinSetElement> elements;  // repeated "CharacterSkinSetElement"

    // The first element with that ID; when there is none, none if asked, else the shared default element
    // (ID "DEFAULT", one transparent black colour).
    CharacterSkinSetElement* GetElementByID(std::string_view elementID, bool returnNullIfNotExists);
};

class CharacterSkinSetsLibrary : public UserSaveObject {
public:
    static constexpr const char* FILE_NAME = "CHARACTERS_SKINS";
    using EVENT = eng::Event<>;

    static CharacterSkinSetsLibrary* instance();
    static void Empty();
    bool Save();

    std::vector<CharacterSkinSet> sets;  // repeated "CharacterSkinSet"

    // Raised when a colour choice changes. Class-wide, so listeners stay subscribed when the document is
    // dropped and loaded again.
    static EVENT& OnChanged();
    static void FireChanged();
    // The element handed out for parts a set lacks. Shared: callers must not change it.
    static CharacterSkinSetElement& defaultSet();

    CharacterSkinSet* GetSetByID(std::string_view setID);

    const char* rootName() const override { return "CharacterSkinSetsLibrary"; }
    void ReadXml(const eng::XmlReader& reader) override;
    void WriteXml(eng::XmlWriter& writer) const override;
};

}  // namespace zot
