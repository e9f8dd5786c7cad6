// Small text helpers the engine and the game share, so that no file keeps its own copy.
#pragma once

#include <string>
#include <string_view>

namespace eng {

// ASCII lower case; other bytes stay as they are.
std::string Lower(std::string_view s);
// Every `from` in `text` replaced by `to`, left to right, never inside a replacement; nothing for an
// empty `from`.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace eng
