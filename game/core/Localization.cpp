#include "game/core/Localization.h"

namespace zot {

// The language tables are not loaded yet: every ID reads as itself, which is also what a missing
// sentence gives.
std::string Localization::GetSentence(std::string_view sentenceId) { return std::string(sentenceId); }

}  // namespace zot
