// The level-logic runner. Only the class-wide checkpoint the game states set is here so far.
#pragma once

#include <string>

namespace zot {

class LevelLogic {
public:
    // Name of the checkpoint node the next level scene starts from; "TR_START" is a level's start.
    static std::string currentCheckpoint;
};

}  // namespace zot
