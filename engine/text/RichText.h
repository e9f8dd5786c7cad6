// Rich text: the markup our texts carry, parsed into a flat list of glyphs,
// inline sprites and line breaks with their colours. Understood tags:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color="#..."> <color=red>  </color>
//   <#RRGGBB> <#RRGGBBAA>                        (short colour form)
//   <sprite name="N"> <sprite name=N color=#RRGGBBAA > <sprite index=N> <sprite=N>
//   <nobr> </nobr>  (no line break inside)       <br>  and "\n"
// Colours nest: each opening form pushes, </color> pops. Anything else, and a
// closing tag with nothing open, stays in the text as written.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/render/Sprite.h"

namespace eng {

// Sprites that <sprite> tags name: by name and by index (insertion order).
class SpriteAsset {
public:
    // Every frame of a collection, under its frame name, indices in frame order.
    static std::shared_ptr<SpriteAsset> FromCollection(const CollectionPtr& collection);
    // The asset texts use unless they name their own (none until set).
    static void SetDefault(std::shared_ptr<SpriteAsset> asset);
    static const std::shared_ptr<SpriteAsset>& Default();

    void Add(std::string name, Sprite sprite);
    // Null when absent.
    const Sprite* Find(std::string_view name) const;
    const Sprite* At(int index) const;
    int count() const { return int(sprites_.size()); }

private:
    std::vector<std::pair<std::string, Sprite>> sprites_;
    std::map<std::string, int, std::less<>> byName_;
};

struct TextElement {
    enum class Kind { Glyph, Sprite, LineBreak };
    Kind kind = Kind::Glyph;
    char32_t ch = 0;
    bool tinted = false;  // a colour tag applies: `color` replaces the text colour
    bool noBreak = false;
    Color color = Color::white();
    int sprite = -1;  // into ParsedText::sprites
};

struct SpriteRef {
    std::string name;  // empty when by index
    int index = -1;
    bool hasColor = false;
    Color color = Color::white();
};

struct ParsedText {
    std::vector<TextElement> elements;
    std::vector<SpriteRef> sprites;
    void Clear() {
        elements.clear();
        sprites.clear();
    }
};

class RichText {
public:
    // Parses `text` into `out` (cleared first). Without `rich`, every character
    // is a glyph (only "\n" breaks). `upper` upper-cases the text outside tags.
    static void Parse(std::string_view text, bool rich, bool upper, ParsedText& out);
    // Upper case of one code point, locale-independent (Latin, Greek, Cyrillic).
    static char32_t ToUpper(char32_t c);
    // UTF-8 → code points; malformed bytes become U+FFFD.
    static void Decode(std::string_view text, std::u32string& out);
    // The text upper-cased outside its tags (sprite names and colours stay as
    // written).
    static std::string ToUpperInvariant(std::string_view text);
};

}  // namespace eng
