#include "game/minigames/rhythmmaze/MGChorusLayout.h"

#include <charconv>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace zot {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// One piece as a decimal int with an optional sign, after its line breaks are removed and its ends trimmed.
bool ParsePiece(std::string_view raw, int& out) {
    std::string piece;
    piece.reserve(raw.size());
    for (char c : raw)
        if (c != '\n' && c != '\r') piece.push_back(c);
    std::size_t a = 0, b = piece.size();
    while (a < b && IsSpace(piece[a])) ++a;
    while (b > a && IsSpace(piece[b - 1])) --b;
    const char* first = piece.data() + a;
    const char* last = piece.data() + b;
    if (first != last && *first == '+') ++first;  // from_chars takes a minus only
    if (first == last) return false;
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last;
}

}  // namespace

std::optional<MGChorusLayout::Codes> MGChorusLayout::Parse(std::string_view text, std::string* error) {
    Codes codes{};
    int count = 0;
    std::size_t start = 0;
    while (count < ROWS * COLUMNS) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (comma == std::string_view::npos && piece.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos &&
            count > 0) {
            break;  // a last comma before the end of the text leaves nothing behind it
        }
        int v = 0;
        if (!ParsePiece(piece, v)) {
            if (error) *error = "value " + std::to_string(count + 1) + " is not an integer";
            return std::nullopt;
        }
        // Pieces 1-16 are the top row (3), 49-64 the bottom row (0).
        codes[ROWS - 1 - count / COLUMNS][count % COLUMNS] = v;
        ++count;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (count < ROWS * COLUMNS) {
        if (error) *error = "only " + std::to_string(count) + " of 64 values";
        return std::nullopt;
    }
    return codes;
}

MGChorusLayout::Codes MGChorusLayout::Load(int number) {
    const std::string path = PathOf(number);
    if (!eng::Resources::Exists(path)) return Codes{};
    const auto text = eng::Resources::Load<eng::TextResource>(path);
    if (!text) return Codes{};
    std::string why;
    if (auto codes = Parse(text->text, &why)) return *codes;
    eng::Log::Error("Chorus layout " + path + " refused: " + why);
    return Codes{};
}

}  // namespace zot
