# Precompiled headers. Nearly every file of the engine and the game includes the same heavy headers (the
# standard library, nlohmann/json through engine/core/Fields.h, SDL, the core of the engine and of the
# game's characters): parsing them was two thirds of a typical file's compile time. Each library gets one
# precompiled header of what most of its files include.
#
# Headers are named in angle brackets relative to the source root, so the generated header holds no
# absolute path and the compiler cache still finds entries across checkouts (CCACHE_BASEDIR). With
# ZOT_PCH off every file is compiled on its own includes alone; a file that forgets an include of its own
# builds only with the headers on, so build once with -DZOT_PCH=OFF after moving includes around.
option(ZOT_PCH "Build with precompiled headers" ON)
if(ZOT_FUZZ)
  # The fuzz build is clang's, with coverage hooks on every file; it is built rarely and kept as it was.
  set(ZOT_PCH OFF)
endif()

set(ZOT_PCH_STD
  <algorithm> <any> <array> <cmath> <cstdint> <cstring> <filesystem> <functional> <map> <memory>
  <optional> <sstream> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(ZOT_PCH_ENGINE
  ${ZOT_PCH_STD} <nlohmann/json.hpp> <SDL.h>
  <engine/core/Event.h> <engine/core/Fields.h> <engine/core/GameObject.h> <engine/core/Log.h>
  <engine/core/Registry.h> <engine/core/SceneEvent.h> <engine/core/math/Bounds.h> <engine/core/math/Ray.h>)
set(ZOT_PCH_GAME
  ${ZOT_PCH_ENGINE}
  <engine/render/Camera.h> <engine/render/Material.h> <engine/render/Renderer.h> <engine/render/Texture.h>
  <game/characters/Character.h> <game/characters/CharacterComponent.h> <game/characters/CharacterEvents.h>
  <game/characters/CharacterSlot.h> <game/core/GameElements.h> <game/core/ZotCONSTS.h>)
# The test programs: GoogleTest and the fixture nearly every test file starts from, over the engine's or
# the game's header (one precompiled header for all the engine's tests, one for all the game's).
set(ZOT_PCH_TEST_ENGINE
  ${ZOT_PCH_ENGINE} <gtest/gtest.h> <tests/support/EngineFixture.h>
  <engine/core/Time.h> <engine/core/Transform.h> <engine/core/World.h>)
set(ZOT_PCH_TEST_GAME
  ${ZOT_PCH_GAME} <gtest/gtest.h> <tests/support/EngineFixture.h>
  <engine/core/Time.h> <engine/core/Transform.h> <engine/core/World.h> <engine/input/Input.h>
  <engine/physics/Collider.h> <engine/render/Sprite.h> <engine/render/SpriteAnimator.h>
  <engine/scene/SceneManager.h> <game/characters/stats/CharacterStats.h> <game/core/Game.h>
  <game/levels/runtime/LevelManager.h> <game/levels/runtime/PlayerManager.h>)

# zot_precompile_headers(<target> <header>...)
function(zot_precompile_headers target)
  if(ZOT_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# zot_reuse_precompiled_headers(<target> <from>): <target> is compiled with the same flags as <from>.
function(zot_reuse_precompiled_headers target from)
  if(ZOT_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
