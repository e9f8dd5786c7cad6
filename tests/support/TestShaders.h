// Shaders the engine tests draw with: one name per effect program that needs
// more than the engine's built-ins, declaring the properties a game's shader of
// that kind would. The engine knows none of these names: the outer border of
// "Test/GUIFX", the selection outline of "Test/Text" and the skin, hair and shirt
// regions of "Test/Character" are registered here, as a game registers its own.
#pragma once

namespace test {

// "Test/Character", "Test/Shadow", "Test/Pickable", "Test/Powerup",
// "Test/EnvShadow", "Test/GUIFX", "Test/Bar", "Test/Text", "Test/ScreenFade",
// "Test/Sky", "Test/Scroll" (scrolls by _YOffset) and "Test/Net" (declares _Open).
void RegisterTestShaders();

}  // namespace test
