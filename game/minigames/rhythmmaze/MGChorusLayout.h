// The rhythm maze's obstacle layouts: text resources "ANDROID/MG09_CHORUS/<n>", each a picture of the
// choir in 64 comma-separated codes, top row first. Only commas separate values; line breaks inside a
// piece are dropped, so a row per line reads the same with either line end. The text comes from outside
// the program: a layout with fewer than 64 values or a piece that is no integer is refused whole, so the
// game never starts on a half-read choir.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zot {

class MGChorusLayout {
public:
    static constexpr int ROWS = 4;
    static constexpr int COLUMNS = 16;
    static constexpr const char* PATH_PREFIX = "ANDROID/MG09_CHORUS/";

    // codes[row][column], row 0 the bottom row.
    using Codes = std::array<std::array<int, COLUMNS>, ROWS>;

    // The codes of a layout text, or none with the reason in `error`.
    static std::optional<Codes> Parse(std::string_view text, std::string* error = nullptr);
    // Layout `number` from the resources. No resource: an empty choir (all zeros) and no message, as a
    // missing layout is no fault; a refused one: an empty choir and one error line naming it.
    static Codes Load(int number);
    static std::string PathOf(int number) { return PATH_PREFIX + std::to_string(number); }
};

}  // namespace zot
