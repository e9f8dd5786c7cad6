// Where the test sources lie, for fixtures read from files beside them (golden texts, scene folders).
// Held in one translation unit so that the absolute path reaches no other file's command line.
#pragma once

#include <filesystem>

namespace testpaths {

// The tests/ folder of the source tree this build was configured from.
std::filesystem::path SourceDir();

}  // namespace testpaths
