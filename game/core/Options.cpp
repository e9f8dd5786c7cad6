#include "game/core/Options.h"

namespace zot {

// Without saved options nothing is inverted, which is every player's default.
void Options::SyncInvertY() {}

}  // namespace zot
