// Constant tables shared across the game: player colours, physics layers and ray masks, tags, enemy
// name pools, drop-shadow constants, shared waits and subtitle colours, plus the common event types.
// The tables are filled the first time any of them is read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vector.h"

namespace zot {

class Character;

struct ZotCONSTS {
    using VOID_EVENT = eng::Event<>;
    // Listener lists that scenes wire up in content as well as code adds to (a balance's weight, where a
    // breakable broke, who broke it).
    using EventFloat = eng::SceneEvent<float>;
    using EventVector3 = eng::SceneEvent<eng::Vec3>;
    using EventCharacter = eng::SceneEvent<Character*>;

    static constexpr float POINTS_MUL = 100.0f;
    static constexpr std::string_view TR_START = "TR_START";
    static constexpr std::string_view BUTTON_ICON_PREFIX = "xbONE_";
    static constexpr float WALKSPEEDCAP = 1.0f;
    static constexpr std::string_view TRACKER_PICK_HANDLE = "PickPoint";
    static constexpr std::string_view TRACKER_HAND0 = "Hand0";
    static constexpr std::string_view TRACKER_HAND1 = "Hand1";
    static constexpr std::string_view TRACKER_FOOT1 = "Foot1";

    static constexpr std::string_view TAG_CARTOBSTACLE = "CartObstacle";
    static constexpr std::string_view TAG_DRAGGABLE = "Draggable";
    static constexpr std::string_view TAG_PICKABLEITEM = "PickableItem";
    static constexpr std::string_view NAME_AUDIOTRIGGER = "AudioTrigger";

    struct Tables {
        std::array<eng::Color, 4> PLAYER_COLORS;
        std::array<eng::Color, 4> PLAYER_LIGHT_COLORS;
        std::array<eng::Color, 4> PLAYER_GRAY_COLORS;

        int LAYER_GROUND, LAYER_BREAKABLEITEM, LAYER_INTERACTIVEITEM, LAYER_KICKBACKSURFACE, LAYER_JUMP, LAYER_BLOCKOUT,
            LAYER_DEFAULT, LAYER_SFX, LAYER_CHARACTER_GOOD, LAYER_CHARACTER_EVIL, LAYER_PICKABLEITEM_GOOD,
            LAYER_PICKABLEITEM_EVIL, LAYER_SPECIAL_COLLIDER;
        std::uint32_t RAYCAST_GROUND, RAYCAST_BREAKABLEITEM, RAYCAST_INTERACTIVEITEM, RAYCAST_KICKBACKSURFACE,
            RAYCAST_JUMP, RAYCAST_BLOCKOUT, RAYCAST_DEFAULT, RAYCAST_CHARACTER_GOOD, RAYCAST_CHARACTER_EVIL,
            RAYCAST_SPECIAL_COLLIDER;
        std::uint32_t RAYCAST_KICKBACKSURFACEPLUS, RAYCAST_WALLS, RAYCAST_WALLS_AND_ENEMIES, RAYCAST_LASER_CAM,
            RAYCAST_DAMAGEABLES_ALL, RAYCAST_DAMAGEABLES_ALL_GOOD;

        std::vector<std::string> characterNames_EnemyBase;
        std::vector<std::string> characterNames_EnemyNinja;
        std::vector<std::string> characterNames_EnemyCaddoro;
        std::vector<std::string> characterNames_EnemyAlien;
        std::vector<std::string> characterNames_Minigames;

        eng::Vec3 SHADOW_PARENT_SCALE;
        eng::Quat SHADOW_LOCAL_ROTATION;
        eng::Color SHADOW_COLOR;

        eng::EndOfFrameT WAIT_FOR_END_OF_FRAME;
        eng::Seconds WAIT_FOR_SECONDS_005{0}, WAIT_FOR_SECONDS_010{0}, WAIT_FOR_SECONDS_025{0}, WAIT_FOR_SECONDS_050{0},
            WAIT_FOR_SECONDS_100{0};
        std::vector<eng::Seconds> WAIT_FOR_SECONDS;  // entry i waits i × 0.1 s (0 to 1.2)

        eng::Color DCOLOR_QUAB, DCOLOR_ORVANEL, DCOLOR_FRIEND1, DCOLOR_FRIEND2, DCOLOR_ENEMY1, DCOLOR_ENEMY2,
            DCOLOR_ENEMY3;
    };

    // The tables, filled on first use (the shared waits take the time multiplier of that moment).
    static const Tables& Get();

    // The name shown for a character: placeholders draw from the name pools, anything else is a sentence ID.
    static std::string FilterCharacterName(std::string_view characterName, std::string_view defaultName);

    // 1 shifted by the layer index modulo 32: an unknown layer (-1) gives bit 31.
    static std::uint32_t MaskOf(int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); }
};

}  // namespace zot
