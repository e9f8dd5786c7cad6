#include "game/ui/HUDTextBalloon.h"

namespace zot {

// No balloon is shown yet, so there is nothing to forget.
void HUDTextBalloon::ResetCaches() {}

}  // namespace zot
