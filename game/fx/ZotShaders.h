// The game's shaders: each name content and code use, with the engine program
// that draws it and the properties it declares.
#pragma once

namespace zot {

// Registers every game shader with the engine. Call once at start-up, before
// the first scene builds its materials; calling again changes nothing.
void RegisterShaders();

}  // namespace zot
