// The markup parser and the sprite assets inline sprites come from.
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace eng {

namespace {

// Turns UTF-8 text with inline tags into a flat element list, and holds the named sprites that
// such tags can refer to. Parse walks the bytes once: each '<' that could open a tag goes to
// Classify, and what Classify rejects is decoded as ordinary characters. ToUpperInvariant uses the
// same Classify to decide which spans to copy untouched. Sprite tags are only recorded by name or
// index here, so parsing needs no asset. The default asset is one process-wide pointer, reset
// through a callback registered with Statics the first time it is touched.
std::shared_ptr<SpriteAsset>& DefaultAsset() {
    static std::shared_ptr<SpriteAsset> asset;
    static bool registered = [] {
        Statics::Register([] { DefaultAsset().reset(); });
        return true;
    }();
    (void)registered;
    return asset;
}

// Needs i < t.size() and moves i forward by at least one byte, which is what ends the callers'
// loops.
char32_t DecodeOne(std::string_view t, std::size_t& i) {
    // The cast matters where char is signed: a byte such as 0xE2 would otherwise turn negative and
    // fail the range tests.
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    unsigned char c = b(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // n is the number of continuation bytes the lead byte promises; -1 covers stray continuation
    // bytes and leads no valid form uses.
    int n = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (n < 0) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits: 5, 4 or 3 for n = 1, 2 or 3. E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    char32_t cp = c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        if (i + k >= t.size() || (b(i + k) & 0xC0) != 0x80) {
            // Skips only the lead byte, so a valid character right after a cut-off sequence is
            // still decoded on the next call.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    i += std::size_t(n) + 1;
    // Overlong forms, surrogates and values past Unicode are not text.
    static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0xFFFD;
    return cp;
}

// Expects a code point no higher than 0x10FFFF, which DecodeOne guarantees and ToUpper keeps. A
// U+FFFD from a bad byte is written as three bytes, so output can be longer than the input.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Strips one matching pair of quotes after trimming. The size check keeps a lone quote character
// from counting as both its opening and closing quote.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// Hex needs exactly six or eight digits after '#', so "#fff" is refused. Names are matched
// case-sensitively: "red" works, "Red" does not.
bool ParseColor(std::string_view v, Color& out) {
    v = Unquote(v);
    if (!v.empty() && v[0] == '#') return (v.size() == 7 || v.size() == 9) && Color::TryParseHex(v, out);
    static const std::pair<const char*, Color> kNamed[] = {{"red", Color::red()},
                                                           {"green", Color::green()},
                                                           {"blue", Color::blue()},
                                                           {"white", Color::white()},
                                                           {"black", Color::black()},
                                                           {"yellow", Color(1, 1, 0, 1)},
                                                           {"orange", Color(1, 0.5f, 0, 1)},
                                                           {"purple", Color(0.63f, 0.13f, 0.94f, 1)}};
    for (const auto& [n, c] : kNamed)
        if (v == n) {
            out = c;
            return true;
        }
    return false;
}

// What a tag's inside means; Kind::None leaves it as text.
struct Tag {
    enum class Kind { None, ColorOpen, ColorClose, Sprite, NoBreakOpen, NoBreakClose, Break } kind = Kind::None;
    // Meaningful only when kind is ColorOpen, as sprite is only when kind is Sprite.
    Color color;
    SpriteRef sprite;
};

// Splits `name=value name2="value 2" ...` into its attributes; false when
// malformed.
template <class F>
bool Attributes(std::string_view s, F&& each) {
    while (true) {
        s = Trim(s);
        if (s.empty()) return true;
        std::size_t eq = s.find('=');
        // A bare word with no '=' after it, or a missing key, makes the whole tag malformed.
        if (eq == std::string_view::npos || eq == 0) return false;
        std::string_view key = Trim(s.substr(0, eq));
        s.remove_prefix(eq + 1);
        s = Trim(s);
        std::string_view value;
        // A quoted value runs to the next quote of the same kind, so it may hold spaces or '='. An
        // unquoted one ends at the first blank.
        if (!s.empty() && (s[0] == '"' || s[0] == '\'')) {
            std::size_t close = s.find(s[0], 1);
            if (close == std::string_view::npos) return false;
            value = s.substr(1, close - 1);
            s.remove_prefix(close + 1);
        } else {
            std::size_t end = s.find_first_of(" \t");
            value = s.substr(0, end);
            s.remove_prefix(end == std::string_view::npos ? s.size() : end);
        }
        // The callback can refuse an attribute, which stops the scan and fails the whole list.
        if (!each(key, value)) return false;
    }
}

bool ParseIndex(std::string_view v, int& out) {
    v = Unquote(v);
    auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole value must be digits: "12a" stops at 'a' and fails, as do negative and overflowing
    // numbers. out may already have been written on failure, so callers must not use it then.
    return r.ec == std::errc() && r.ptr == v.data() + v.size() && out >= 0;
}

// Decides what the text between '<' and '>' means without looking at context; whether a closing
// tag has anything to close is checked by Parse.
Tag Classify(std::string_view in) {
    Tag t;
    std::string_view s = Trim(in);
    if (s.empty()) return t;
    if (s[0] == '#') {
        if (ParseColor(s, t.color)) t.kind = Tag::Kind::ColorOpen;
        return t;
    }
    // The comma operator sets the kind and then returns t itself.
    if (s == "/color") return t.kind = Tag::Kind::ColorClose, t;
    if (s == "nobr") return t.kind = Tag::Kind::NoBreakOpen, t;
    if (s == "/nobr") return t.kind = Tag::Kind::NoBreakClose, t;
    if (s == "br" || s == "br/") return t.kind = Tag::Kind::Break, t;
    if (s.starts_with("color=")) {
        if (ParseColor(s.substr(6), t.color)) t.kind = Tag::Kind::ColorOpen;
        return t;
    }
    if (s.starts_with("sprite=")) {
        std::string_view v = s.substr(7);
        int idx = 0;
        // A number wins over a name: "sprite=5" and "sprite="5"" both select index 5, while
        // "sprite=5a" becomes the name "5a". Parsing into idx keeps a half-read number out of the
        // reference.
        if (ParseIndex(v, idx)) t.sprite.index = idx;
        else if (!Unquote(v).empty()) t.sprite.name = std::string(Unquote(v));
        else return t;
        t.kind = Tag::Kind::Sprite;
        return t;
    }
    if (s.starts_with("sprite ")) {
        // Filled on the side and moved into the tag only if every attribute was accepted, so a bad
        // one leaves no partial sprite.
        SpriteRef ref;
        bool any = false;
        bool ok = Attributes(s.substr(7), [&](std::string_view k, std::string_view v) {
            if (k == "name") {
                if (v.empty()) return false;
                ref.name = std::string(v);
                any = true;
            } else if (k == "index") {
                if (!ParseIndex(v, ref.index)) return false;
                any = true;
            } else if (k == "color") {
                if (!ParseColor(v, ref.color)) return false;
                // Lets a reader tell an explicit white from no colour given, since the field
                // defaults to white.
                ref.hasColor = true;
            } else if (k != "tint") {
                // "tint" is accepted and ignored; an unknown key turns the whole tag back into
                // text.
                return false;
            }
            return true;
        });
        // A name or an index is required: "sprite color=red" alone stays text.
        if (ok && any) {
            t.kind = Tag::Kind::Sprite;
            t.sprite = std::move(ref);
        }
    }
    return t;
}

}  // namespace

// ---- sprite assets ----

std::shared_ptr<SpriteAsset> SpriteAsset::FromCollection(const CollectionPtr& c) {
    auto a = std::make_shared<SpriteAsset>();
    // A null collection gives an empty asset rather than a null pointer.
    if (!c) return a;
    for (const SpriteFrame& f : c->frames()) a->Add(f.name, Sprite{c, f.id});
    return a;
}

void SpriteAsset::SetDefault(std::shared_ptr<SpriteAsset> asset) { DefaultAsset() = std::move(asset); }
const std::shared_ptr<SpriteAsset>& SpriteAsset::Default() { return DefaultAsset(); }

// Adding an existing name replaces its sprite but keeps its index, so indices already in use stay
// put. Frames named a, b, a give two entries, with index 0 holding the last frame.
void SpriteAsset::Add(std::string name, Sprite sprite) {
    auto it = byName_.find(name);
    if (it != byName_.end()) {
        sprites_[std::size_t(it->second)].second = std::move(sprite);
        return;
    }
    // Must run before the append: the current size is the new entry's index, and name is moved
    // from on the next line.
    byName_.emplace(name, int(sprites_.size()));
    sprites_.emplace_back(std::move(name), std::move(sprite));
}

// The pointer leads into the vector's storage, so a later Add that grows it leaves the pointer
// dangling. The same holds for At.
const Sprite* SpriteAsset::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &sprites_[std::size_t(it->second)].second;
}

const Sprite* SpriteAsset::At(int index) const {
    return index >= 0 && index < int(sprites_.size()) ? &sprites_[std::size_t(index)].second : nullptr;
}

// ---- text ----

void RichText::Decode(std::string_view text, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) out.push_back(DecodeOne(text, i));
}

char32_t RichText::ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0xB5) return c;
    if (c == 0xB5) return 0x39C;
    // Skips 0xF7, the division sign, which sits among the lower-case letters.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: pairs, upper case first (with the two odd runs).
    if (c >= 0x100 && c <= 0x17F) {
        // In these two runs upper case is odd: 0x13A maps to 0x139. Elsewhere in the block it is
        // even, so 0x101 maps to 0x100.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) == 0 ? c - 1 : c;
        if (c == 0x131) return 'I';
        if (c == 0x17F) return 'S';
        if (c == 0x138 || c == 0x149) return c;
        return (c & 1) == 1 ? c - 1 : c;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    // Final sigma has no capital of its own and shares 0x3A3 with the ordinary sigma; subtracting
    // 32 would give the unassigned 0x3A2.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3AC && c <= 0x3AF) {
        static const char32_t k[] = {0x386, 0x388, 0x389, 0x38A};
        return k[c - 0x3AC];
    }
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 32;  // full-width Latin
    return c;
}

std::string RichText::ToUpperInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            std::size_t nextOpen = text.find('<', i + 1);
            // A second '<' before the '>' means this one is plain text: in "a < b <br>" the first
            // is an ordinary character and the later tag is still found.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                Classify(text.substr(i + 1, close - i - 1)).kind != Tag::Kind::None) {
                out.append(text.substr(i, close - i + 1));
                i = close + 1;
                continue;
            }
        }
        Encode(ToUpper(DecodeOne(text, i)), out);
    }
    return out;
}

void RichText::Parse(std::string_view text, bool rich, bool upper, ParsedText& out) {
    out.Clear();
    // Each element uses up at least one input byte, so this is an upper bound and push never
    // reallocates.
    out.elements.reserve(text.size());
    std::vector<Color> colors;  // the colour stack
    int noBreak = 0;
    // Stamps the colour and no-break state in force at this moment, so later tags don't affect
    // earlier elements. Sprites and line breaks are stamped like glyphs.
    auto push = [&](TextElement e) {
        if (!colors.empty()) {
            e.tinted = true;
            e.color = colors.back();
        }
        e.noBreak = noBreak > 0;
        out.elements.push_back(e);
    };
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '\n') {
            push(TextElement{TextElement::Kind::LineBreak});
            ++i;
            continue;
        }
        // Dropped, so "\r\n" gives a single line break.
        if (c == '\r') {
            ++i;
            continue;
        }
        if (rich && c == '<') {
            std::size_t close = text.find('>', i + 1);
            std::size_t nextOpen = text.find('<', i + 1);
            // Anything longer than 256 bytes from '<' to '>' stays text.
            if (close != std::string_view::npos && close - i <= 256 &&
                (nextOpen == std::string_view::npos || nextOpen > close)) {
                Tag t = Classify(text.substr(i + 1, close - i - 1));
                bool used = true;
                switch (t.kind) {
                    // In "<color=red>a<#00FF00>b</color>c", a is red, b green, and c red again.
                    // Colours left open simply end with the text.
                    case Tag::Kind::ColorOpen: colors.push_back(t.color); break;
                    case Tag::Kind::ColorClose:
                        if (colors.empty()) used = false;
                        else colors.pop_back();
                        break;
                    // Counted rather than flagged, so nested spans stay unbroken until the
                    // outermost one closes.
                    case Tag::Kind::NoBreakOpen: ++noBreak; break;
                    case Tag::Kind::NoBreakClose:
                        if (noBreak == 0) used = false;
                        else --noBreak;
                        break;
                    case Tag::Kind::Break: push(TextElement{TextElement::Kind::LineBreak}); break;
                    case Tag::Kind::Sprite: {
                        TextElement e{TextElement::Kind::Sprite};
                        // Taken before the append, so it is the index the reference is about to
                        // get.
                        e.sprite = int(out.sprites.size());
                        out.sprites.push_back(std::move(t.sprite));
                        push(e);
                        break;
                    }
                    case Tag::Kind::None: used = false; break;
                }
                if (used) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unused tag falls through to here with i still on '<'. Only that character is emitted,
        // and the rest is scanned as normal text: a stray "</color>" gives eight glyphs.
        char32_t cp = DecodeOne(text, i);
        if (upper) cp = ToUpper(cp);
        TextElement e;
        e.ch = cp;
        push(e);
    }
}

}  // namespace eng
