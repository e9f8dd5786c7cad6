/*
 * Connects a competitor to its player slot: colours, hero and input are looked up through `id` at
 * each call, so a changed `id` takes effect at once. Delayed win and lose reactions run through
 * timers that end in the virtual Win() and Lose() of the derived competitor.
 */
#include "game/minigames/base/MGPlayer.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "game/core/ZotCONSTS.h"
#include "game/save/Options.h"

namespace zot {

namespace {
// Keeps the colour lookups inside their arrays: -1 reads the first slot's colour.
int Slot(int id) { return std::clamp(id, 0, PlayerManager::kSlots - 1); }
}  // namespace

void MGPlayer::Win(float delay) {
    // The timer finds its target by the name registered below, so the two strings must stay equal.
    if (delay > 0.0f) Invoke("WinNow", delay);
    else Win();
}

void MGPlayer::Lose(float delay) {
    if (delay > 0.0f) Invoke("LoseNow", delay);
    else Lose();
}

Player* MGPlayer::GetPlayer() const { return &PlayerManager::player(id); }
eng::InputPlayer* MGPlayer::GetInputPlayer() const { return eng::Input::Player(id); }
eng::Color MGPlayer::GetColor() const { return ZotCONSTS::Get().PLAYER_COLORS[static_cast<std::size_t>(Slot(id))]; }
eng::Color MGPlayer::GetLightColor() const {
    return ZotCONSTS::Get().PLAYER_LIGHT_COLORS[static_cast<std::size_t>(Slot(id))];
}
Player::CHARACTER MGPlayer::GetCharacter() const { return GetPlayer()->character; }

// Hero values 2 to 5 become 0 to 3; anything lower also gives 0.
int MGPlayer::CharacterIndex(Player::CHARACTER c) { return std::clamp(static_cast<int>(c) - 2, 0, 3); }
int MGPlayer::GetCharacterID() const { return CharacterIndex(GetCharacter()); }

float MGPlayer::GetAxisY(std::string_view axis) const {
    const eng::InputPlayer* p = GetInputPlayer();
    // A slot without an input player reads as a centred axis.
    const float v = p ? p->GetAxis(axis) : 0.0f;
    const Options* o = Options::instance();
    return o && o->invertY && o->invertY->boolValue() ? -v : v;
}

static const auto kReg = eng::Register<MGPlayer, eng::Component>("MGPlayer")
                             .Field("id", &MGPlayer::id)
                             .Field("score", &MGPlayer::score)
                             .Field("forceCharacterInStory", &MGPlayer::forceCharacterInStory)
                             .Field("trophyID", &MGPlayer::trophyID)
                             .Method("WinNow", &MGPlayer::WinNow)
                             .Method("LoseNow", &MGPlayer::LoseNow);

}  // namespace zot
