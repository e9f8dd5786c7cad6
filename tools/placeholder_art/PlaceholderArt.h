// The drawing side of placeholder_art: a list of collections, read from its text, drawn into a folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace placeholder {

// Draws every collection of the list (the text of LIST.json; `listName` names it in messages) into `out`,
// atlas, frame table and animation library each. 0 when every collection was drawn; 1 when the list is
// not one, or when any collection was refused (it says why on stderr) or could not be written.
int DrawList(std::string_view listText, const std::string& listName, const std::filesystem::path& out);

}  // namespace placeholder
