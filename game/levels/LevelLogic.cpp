/*
 * Defines the class-wide checkpoint and registers a reset that puts it back to the level's start.
 */
#include "game/levels/LevelLogic.h"

#include "engine/core/Statics.h"
#include "game/core/ZotCONSTS.h"

namespace zot {

std::string LevelLogic::currentCheckpoint = std::string(ZotCONSTS::TR_START);

static const bool kReset =
    (eng::Statics::Register([] { LevelLogic::currentCheckpoint = std::string(ZotCONSTS::TR_START); }), true);

}  // namespace zot
