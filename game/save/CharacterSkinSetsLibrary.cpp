// Skin set lookups, colour parsing and the skin document's XML form.
#include "game/save/CharacterSkinSetsLibrary.h"

#include "engine/core/Statics.h"

#include <cmath>

namespace zot {
namespace {

// The comma expression registers the reset while statics are initialised and leaves true as the
// value. The reset drops the document and the listeners, and its blank default element has an
// empty ID, which makes defaultSet build a new one on the next call.
const bool kReset = (eng::Statics::Register([] {
                         DocumentInstance<CharacterSkinSetsLibrary>::Empty();
                         CharacterSkinSetsLibrary::OnChanged().Clear();
                         CharacterSkinSetsLibrary::defaultSet() = CharacterSkinSetElement{};
                     }),
                     true);

float Component(const std::string& text) {
    float value = 0;
    // Not a number, or not a finite one: a colour must never carry NaN or infinity into a material.
    if (!eng::ParseXmlValue(text, value) || !std::isfinite(value)) return 0;
    return value;
}

}  // namespace

eng::Color CharacterSkinSetElementColor::GetColor() const {
    // The texts are parsed on every call and the numbers are passed on without clamping. One
    // unreadable part becomes 0 and the others keep their values.
    return eng::Color(Component(R), Component(G), Component(B), Component(A));
}

const CharacterSkinSetElementColor* CharacterSkinSetElement::GetSelectedColor() const {
    // Compared as text, not as numbers: "01" does not select an entry "1". With duplicate indexes
    // the first entry wins. The pointer refers into `colors`, so it must not be kept while that
    // list changes.
    for (const CharacterSkinSetElementColor& c : colors)
        if (c.INDEX == INDEX) return &c;
    return nullptr;
}

void CharacterSkinSetElement::SetIndex(std::string_view index) {
    // Stored before the event is raised, so listeners that read the selection already get the new
    // one. The index is not checked against `colors`; an unknown one makes GetSelectedColor return
    // null. Setting the same index again still raises the event.
    INDEX.assign(index);
    CharacterSkinSetsLibrary::FireChanged();
}

CharacterSkinSetElement* CharacterSkinSet::GetElementByID(std::string_view elementID, bool returnNullIfNotExists) {
    for (CharacterSkinSetElement& e : elements)
        if (e.ID == elementID) return &e;
    // The default belongs to no set: calling SetIndex on it would change what each later caller
    // with a missing part receives.
    return returnNullIfNotExists ? nullptr : &CharacterSkinSetsLibrary::defaultSet();
}

CharacterSkinSetsLibrary* CharacterSkinSetsLibrary::instance() {
    return DocumentInstance<CharacterSkinSetsLibrary>::Get();
}

// Drops the document but not the subscriptions, which live in OnChanged's own static.
void CharacterSkinSetsLibrary::Empty() { DocumentInstance<CharacterSkinSetsLibrary>::Empty(); }

bool CharacterSkinSetsLibrary::Save() { return SaveMe(FILE_NAME); }

CharacterSkinSetsLibrary::EVENT& CharacterSkinSetsLibrary::OnChanged() {
    // Created on the first call, so code that runs during static initialisation can already
    // subscribe.
    static EVENT event;
    return event;
}

void CharacterSkinSetsLibrary::FireChanged() { OnChanged().Raise(); }

CharacterSkinSetElement& CharacterSkinSetsLibrary::defaultSet() {
    static CharacterSkinSetElement element;
    // Built on first use, and again if someone emptied it.
    if (element.ID.empty()) {
        CharacterSkinSetElement fresh;
        fresh.ID.assign("DEFAULT");
        // One character, "0". It has to equal the INDEX of the entry below, or GetSelectedColor
        // would find nothing in the default element.
        fresh.INDEX.assign(1, '0');
        // The order is INDEX, R, G, B, A; the last 0 makes the colour transparent.
        fresh.colors = {CharacterSkinSetElementColor{"0", "0", "0", "0", "0"}};
        element = std::move(fresh);
    }
    return element;
}

// The match is exact and the first one wins. Unlike GetElementByID there is no default to fall
// back on, so callers must handle null.
CharacterSkinSet* CharacterSkinSetsLibrary::GetSetByID(std::string_view setID) {
    for (CharacterSkinSet& s : sets)
        if (s.ID == setID) return &s;
    return nullptr;
}

void CharacterSkinSetsLibrary::ReadXml(const eng::XmlReader& r) {
    UserSaveObject::ReadXml(r);
    // Each nested callback fills one record of its level: set, element, then colour.
    r.ReadRepeated("CharacterSkinSet", sets, [](const eng::XmlReader& s, CharacterSkinSet& set) {
        s.ReadAttribute("ID", set.ID);
        s.ReadRepeated("CharacterSkinSetElement", set.elements,
                       [](const eng::XmlReader& e, CharacterSkinSetElement& el) {
                           e.ReadAttribute("ID", el.ID);
                           e.ReadAttribute("INDEX", el.INDEX);
                           e.ReadRepeated("CharacterSkinSetElementColor", el.colors,
                                          [](const eng::XmlReader& c, CharacterSkinSetElementColor& col) {
                                              c.ReadAttribute("INDEX", col.INDEX);
                                              c.ReadAttribute("R", col.R);
                                              c.ReadAttribute("G", col.G);
                                              c.ReadAttribute("B", col.B);
                                              c.ReadAttribute("A", col.A);
                                          });
                       });
    });
}

// Element and attribute names must stay the same as in ReadXml, or a saved choice would not be
// found on the next load. Lists are written in their own order, which matters because the lookups
// return the first match.
void CharacterSkinSetsLibrary::WriteXml(eng::XmlWriter& w) const {
    UserSaveObject::WriteXml(w);
    w.WriteRepeated("CharacterSkinSet", sets, [](eng::XmlWriter& s, const CharacterSkinSet& set) {
        WriteAttributeIfSet(s, "ID", set.ID);
        s.WriteRepeated("CharacterSkinSetElement", set.elements,
                        [](eng::XmlWriter& e, const CharacterSkinSetElement& el) {
                            WriteAttributeIfSet(e, "ID", el.ID);
                            WriteAttributeIfSet(e, "INDEX", el.INDEX);
                            e.WriteRepeated("CharacterSkinSetElementColor", el.colors,
                                            [](eng::XmlWriter& c, const CharacterSkinSetElementColor& col) {
                                                WriteAttributeIfSet(c, "INDEX", col.INDEX);
                                                WriteAttributeIfSet(c, "R", col.R);
                                                WriteAttributeIfSet(c, "G", col.G);
                                                WriteAttributeIfSet(c, "B", col.B);
                                                WriteAttributeIfSet(c, "A", col.A);
                                            });
                        });
    });
}

}  // namespace zot
