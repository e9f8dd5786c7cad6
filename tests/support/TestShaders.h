// Shaders the engine tests draw with: one name per effect program that needs
// more than the engine's built-ins, declaring the properties a game's shader of
// that kind would. The engine knows none of these names: the outer border of
// "Test/GUIFX", the selection outline of "Test/Text", the skin, hair and shirt
// regions of "Test/Character", the white flash ("_WhiteFlash") of the character,
// item and interface shaders, the scroll ("_YOffset") and the slant of texts
// ("_Shear") are registered here, as
// a game registers its own.
#pragma once

namespace test {

// "Test/Character", "Test/Shadow", "Test/Pickable", "Test/Powerup",
// "Test/EnvShadow", "Test/GUIFX", "Test/Text", "Test/ScreenFade" and
// "Test/Scroll".
void RegisterTestShaders();

}  // namespace test
