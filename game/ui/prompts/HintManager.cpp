/*
 * Chooses which prompt each playable hero sees and shows it through objects cached per hero: a
 * single button, a row and a psychic row. On every third `Update` call with hints on,
 * `HintOnPlayableCharacter` hides a human hero's prompts and walks down a priority list until
 * something fits; `Update` then lets special moves override the single button. Prompts are created
 * on first use, so `Initialize` has to load the templates before that. `quab` is handled before
 * `orvanel`, whose prompt is moved aside when it would cover the position stored for `quab`.
 */
#include "game/ui/prompts/HintManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/characters/states/movement/CharacterState_LADDER.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/rules/OrvanelRules.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/core/Utils.h"
#include "game/devtools/Cheats.h"
#include "game/enemies/ringbrawler/CharacterAttack_CADDORO_RUNCHARGE.h"
#include "game/heroes/orvanel/CharacterState_BLOCK_ORVANEL.h"
#include "game/heroes/orvanel/CharacterState_WALK_ORVANEL.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/heroes/tied/DoubleCharactersManager.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/items/devices/JumpableElement.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/runtime/BreakablesManager.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/prompts/HUDButtonHint.h"
#include "game/ui/prompts/MobileInputManager.h"

namespace zot {
namespace {

const eng::Vec3 kUp{0, 1, 0};
const eng::Vec3 kRight{1, 0, 0};

// Gives null for a null character, for one without a state and for a state of another type, so
// callers can test the result directly.
template <class S>
S* StateAs(Character* c) {
    return c ? dynamic_cast<S*>(c->currentState()) : nullptr;
}

template <class T>
T* Instance(const std::shared_ptr<const eng::Template>& t) {
    if (!t) return nullptr;
    // Prompts are drawn by the screen camera, like the rest of the HUD.
    CameraManager* cm = CameraManager::existing();
    eng::Camera* screen = cm ? cm->screenCamera.Get() : nullptr;
    // The main camera stands in when there is no screen camera; with neither, the prompt is
    // created without a parent.
    if (!screen) screen = eng::Camera::main();
    eng::GameObject* go = eng::Instantiate(t, screen ? screen->transform() : nullptr);
    T* c = go ? go->GetComponent<T>() : nullptr;
    // Switched off at once, because a prompt may be created by a call that only wants to hide it.
    if (go) go->SetActive(false);
    if (!c) eng::Log::Error("HintManager: the prompt template has no prompt");
    return c;
}

// A cast across from the item interface to the component side; it gives null if the item is null
// or is not a component.
eng::Component* AsComponent(IPickableItem* item) { return dynamic_cast<eng::Component*>(item); }

}  // namespace

void HintManager::Initialize() {
    // If a template is null, `Instance` returns null, and the Toggle calls for that kind show
    // nothing and return null.
    buttonHintTemplate = eng::Resources::Load<eng::Template>("HUD/HUDButtonHint");
    comboHintTemplate = eng::Resources::Load<eng::Template>("HUD/HUDButtonCombo");
    psychicHintTemplate = eng::Resources::Load<eng::Template>("HUD/HUDButtonPsychic");
    mobileInputManager = MobileInputManager::instance();
}

// A direction of exactly zero counts as right (1), and a null character gives -1.
float HintManager::Facing(Character* c) { return c && c->direction().x >= 0.0f ? 1.0f : -1.0f; }

HUDButtonHint* HintManager::HintOf(Character* character) {
    if (!character) return nullptr;
    eng::Ref<HUDButtonHint>& slot = cachedButtonsHints[character];
    // Fills the slot on first use, and again if the cached prompt no longer exists.
    if (!slot.Get()) slot = Instance<HUDButtonHint>(buttonHintTemplate);
    return slot.Get();
}

HUDButtonCombo* HintManager::ComboOf(Character* character) {
    if (!character) return nullptr;
    eng::Ref<HUDButtonCombo>& slot = cachedButtonsCombos[character];
    if (!slot.Get()) slot = Instance<HUDButtonCombo>(comboHintTemplate);
    return slot.Get();
}

HUDButtonPsychic* HintManager::PsychicOf(Character* character) {
    if (!character) return nullptr;
    eng::Ref<HUDButtonPsychic>& slot = cachedButtonsPsychics[character];
    if (!slot.Get()) slot = Instance<HUDButtonPsychic>(psychicHintTemplate);
    return slot.Get();
}

eng::Vec3 HintManager::AvoidOverlap(Character* character, eng::Component* gameElement, const eng::Vec3& offset) {
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    eng::Vec3 pos;
    const bool has = HUDButtonHint::ElementPosition(gameElement, pos);
    if (lm && character == lm->quab.Get()) {
        // Stored without `globalOffset`, which is fine for the comparison below because that
        // leaves it out too. When the element has no position, the stored point goes back to zero.
        quabIconPos = has ? pos + offset : eng::Vec3{};
        return {};
    }
    // With `quab`'s icon at (10, 3, 0) and this one at (10.5, 3, 0) the distance is 0.5, below 1,
    // so this prompt moves one unit right to x = 11.5.
    if (has && eng::Vec3::Distance(pos + offset, quabIconPos) < 1.0f) return kRight;
    return {};
}

HUDButtonHint* HintManager::ToggleButtonHint(Character* character, bool on, eng::Component* gameElement,
                                             std::string_view actionName, const eng::Vec3& offset) {
    // Worked out before `on` is tested, so a call that hides the heavy hero's prompt updates
    // `quabIconPos` as well.
    const eng::Vec3 shift = AvoidOverlap(character, gameElement, offset);
    HUDButtonHint* hint = HintOf(character);
    if (!hint) return nullptr;
    if (on) {
        hint->Show(character, gameElement, actionName, globalOffset + offset + shift);
        return hint;
    }
    hint->Hide();
    return nullptr;
}

HUDButtonCombo* HintManager::ToggleButtonCombo(Character* character, bool on, eng::Component* gameElement,
                                               const std::vector<std::string>& actionNames, const eng::Vec3& offset,
                                               bool sequence) {
    HUDButtonCombo* combo = ComboOf(character);
    if (!combo) return nullptr;
    if (on) {
        combo->Show(character, gameElement, actionNames, offset, sequence);
        return combo;
    }
    combo->Hide();
    return nullptr;
}

HUDButtonPsychic* HintManager::ToggleButtonPsychic(Character* character, bool on, eng::Component* gameElement,
                                                   const std::vector<std::string>& actionNames, const eng::Vec3& offset,
                                                   bool sequence) {
    HUDButtonPsychic* row = PsychicOf(character);
    if (!row) return nullptr;
    if (on) {
        // The row gets the attack that controls this hero so it can watch the error cooldown; a
        // hero without interactions passes null.
        CharacterInteractions* in = character ? character->interactions.Get() : nullptr;
        row->Show(character, gameElement, actionNames, offset, sequence,
                  in ? in->psychicControlledAttack.Get() : nullptr);
        return row;
    }
    row->Hide();
    return nullptr;
}

void HintManager::AnimStopButtonCombo(Character* character) {
    if (HUDButtonCombo* c = ComboOf(character)) c->AnimStop();
}

namespace {

template <class V, class P>
void ForgetFirst(eng::RefMap<Character, eng::Ref<V>>& map, P* prompt) {
    // An entry whose prompt is already gone counts as a match too. The loop ends right after the
    // erase, so it never steps on through a map that has just changed.
    for (auto& e : map)
        if (e.value.Get() == prompt || e.value.Get() == nullptr) {
            map.Erase(eng::Ref<Character>(e.key));
            return;
        }
}

}  // namespace

void HintManager::Clear(HUDButtonHint* hint) { ForgetFirst(cachedButtonsHints, hint); }
void HintManager::Clear(HUDButtonCombo* combo) { ForgetFirst(cachedButtonsCombos, combo); }
void HintManager::Clear(HUDButtonPsychic* psychic) { ForgetFirst(cachedButtonsPsychics, psychic); }

void HintManager::Update() {
    // Read before the test below; after it, hints that were switched off could not be switched on
    // again from here.
    if (Cheats::OnHideGUI()) toggle = !toggle;
    if (!toggle) return;
    // The counter goes 0, 1, 2: the first two calls return and the third runs the pass and resets
    // it, so one call in three does the work.
    if (lazyUpdate++ < 2) return;
    lazyUpdate = 0;
    time += eng::Time::Delta();

    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (!lm) return;
    Character* quab = lm->quab.Get();
    Character* orvanel = lm->orvanel.Get();

    // The scrum: the block prompt blinks over the heavy hero and nothing else is refreshed.
    if (CharacterState_BLOCK_QUAB::ScrumBlockV2::isRunning && IsHuman(quab)) {
        // The cosine completes a cycle in 2π/20, about 0.31 seconds, and is positive for half of
        // it, so the prompt is on and off for about 0.16 seconds each.
        const bool on = std::cos(20.0 * eng::Time::Now()) > 0.0;
        ToggleButtonHint(quab, on, quab, "Block", kUp * 3.0f);
        return;
    }

    DoubleCharactersManager* tied = DoubleCharactersManager::instance();
    Character* tiedHero = tied ? tied->GetCharacter() : nullptr;
    // While the tied pair is active, its one hero replaces the two separate ones in the refresh;
    // the overrides further down still run for `quab` and `orvanel`.
    if (tied && tiedHero && tied->enabled() && tiedHero->gameObject()->activeInHierarchy()) {
        HintOnPlayableCharacter(tiedHero);
    } else {
        HintOnPlayableCharacter(quab);
        HintOnPlayableCharacter(orvanel);
    }

    // Move prompts that override the one chosen above; each hero has one single-button prompt, so the
    // last one that applies is the one shown.
    if (CharacterAttack_BLOCKED_FIST::runningQuab && IsHuman(quab))
        ToggleButtonHint(quab, true, quab, "Attack0", kUp * 3.0f);
    if (Character* target = ORVANEL_HORSE_RULE::currentTarget.Get(); target && IsHuman(orvanel))
        ToggleButtonHint(orvanel, true, target, "Grab", kUp * 3.0f);
    if (CharacterAttack_BLOCKED_FIST::runningOrvanel && IsHuman(orvanel))
        ToggleButtonHint(orvanel, true, orvanel, "Attack0", kUp * 3.0f);
    if (orvanel && CharacterState_WALK_ORVANEL::showFallDownHint) {
        const float f = Facing(orvanel);
        // One unit below the hero and 1.366 units in front: facing left, `f` is -1 and the
        // sideways part becomes -1.366.
        ToggleButtonHint(orvanel, true, orvanel, "Grab", -kUp + kRight * (1.366f * f));
    }
    PickableItem* flying = nullptr;
    // The check hands back the item through `flying`, and the prompt needs both a true result and
    // an item.
    if (IsHuman(orvanel) && CharacterState_BLOCK_ORVANEL::CheckBaseBallConditions(orvanel, flying) && flying)
        ToggleButtonHint(orvanel, true, orvanel, "Block", kUp * 3.0f);
    // A ring brawler's run about to reach a human hero: the block that stops it, over the brawler.
    using Charge = CharacterAttack_CADDORO_RUNCHARGE;
    Character* blocker = Charge::blockerCandidate.Get();
    if (Character* brawler = Charge::currentCharacterCandidate.Get(); brawler && blocker && IsHuman(blocker))
        ToggleButtonHint(blocker, true, brawler, "Block", kUp * 5.0f);
}

bool HintManager::HintsAllowed(Character* c) const {
    // Needs a character that is not null; the caller has tested it.
    if (c->IsIgnorable()) return false;
    if (c->interactions.Get() && !c->interactions->showHints) return false;
    // A cutscene has the heroes: nothing the player could press would reach them.
    return Cutscene::currentCutscene() == nullptr;
}

void HintManager::HintOnPlayableCharacter(Character* character) {
    if (!character) return;
    CharacterInteractions* in = character->interactions.Get();
    // These three come before the human test: the psychic victim is driven by the computer meanwhile.
    if (in && in->psychicControlled) {
        // A psychic enemy's victim shows the row of the buttons that free it.
        ToggleButtonPsychic(character, true, character, in->psychicUnlockSequence, kUp * 6.0f, true);
        return;
    }
    if (in && in->showHintAttack0) {
        ToggleButtonHint(character, true, character, "Attack0", kUp * 3.0f);
        return;
    }
    if (in && in->showHintBlock) {
        if (Character* target = in->showHintBlockOnTarget.Get())
            ToggleButtonHint(character, true, target, "Block", kUp * 5.0f);
        // The request is good for one pass and is dropped even if its target is gone, so whoever
        // wants the prompt to stay must set it again.
        in->showHintBlock = false;
        return;
    }
    // Returns before the hiding below, so prompts of a computer-driven hero, or of one in a
    // minigame, are left as they are.
    if (!IsHuman(character) || StateAs<CharacterState_MINIGAME>(character)) return;

    // All three are cleared first, so a hero who matches nothing below, or whose hints are not
    // allowed, ends up with no prompt left over from an earlier pass.
    ToggleButtonHint(character, false, nullptr, "", {});
    ToggleButtonCombo(character, false, nullptr, {}, {}, false);
    ToggleButtonPsychic(character, false, nullptr, {}, {}, false);

    if (!HintsAllowed(character)) return;

    const eng::Vec3 heldOffset = kUp * 6.9f + kRight * 0.2f;
    if (StateAs<CharacterState_BLOCKED>(character)) {
        // The parity flips each time `time` grows by 0.25: at 0.30 the floor is 1, odd, giving
        // Attack1; at 0.55 it is 2, even, giving Attack0.
        const bool even = static_cast<long long>(std::floor(time * 4.0f)) % 2 == 0;
        ToggleButtonHint(character, true, character, even ? "Attack0" : "Attack1", heldOffset);
        return;
    }
    // There is no return here, so any later match that uses the single button replaces this
    // prompt.
    if (StateAs<CharacterState_BLOCK_QUAB_PREATTACKBACK>(character))
        ToggleButtonHint(character, true, character, "Attack0", heldOffset);

    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (Character* friendHero = lm ? lm->GetFriend(character) : nullptr) {
        // The prompt hangs over the stunned friend but belongs to this hero, who is the one to
        // press the button.
        if (auto* stunned = StateAs<CharacterState_STUNNED_PLAYER>(friendHero);
            stunned && stunned->IsFriendNearEnough(character)) {
            ToggleButtonHint(character, true, friendHero, "Grab", kUp * 2.9f + kRight * 0.2f);
            return;
        }
    }

    if (std::vector<std::string>* forced = forceHintOnCharacter.Find(character)) {
        // Copied before the erase, because `forced` points into the map entry that is about to go.
        // A forced row lasts one pass; the next one hides it unless it was requested again.
        const std::vector<std::string> actions = *forced;
        forceHintOnCharacter.Erase(character);
        ToggleButtonCombo(character, true, character, actions, kUp * 6.0f, false);
        return;
    }

    if (in && in->HaveISomePickableItemsAround() && in->HaveIAFreeHand()) {
        // An item that is not a component cannot be followed, so the search goes on to the
        // breakables.
        if (eng::Component* item = AsComponent(in->GetFirstPickableItem())) {
            ToggleButtonHint(character, true, item, "Grab", kUp * 0.5f);
            return;
        }
    }

    const float f = Facing(character);
    const eng::Vec3 pos = character->GetPosition();
    const eng::Vec3 ahead{f, 0.0f, 0.0f};
    BreakablesManager* bm = lm ? lm->breakablesManager() : nullptr;
    if (bm) {
        // A breakable found ahead ends the search even when it shows no prompt, so nothing further
        // down the list is offered. The field is overwritten on each look and is null when the ray
        // finds nothing.
        breakable = bm->GetBreakableItemFromRayCast(pos, ahead);
        if (BreakableItem* b = breakable.Get()) {
            const bool heavy = lm && character == lm->quab.Get();
            // An item reserved for `quab` gives the other hero no prompt, whatever its `showHint`
            // says.
            if ((b->onlyQuab && !heavy) || !b->showHint) return;
            ToggleButtonHint(character, true, b, "Attack0", {});
            return;
        }
        breakable = bm->GetBreakableItemFromBoxStack(pos, ahead);
        if (BreakableItem* box = breakable.Get()) {
            if (box->showHint) ToggleButtonHint(character, true, box, "Attack0", {});
            return;
        }
        if (ActivatorByAttack* a = bm->GetActivatorByAttackFromRayCast(pos, ahead)) {
            if (a->showHint && a->enabled()) ToggleButtonHint(character, true, a, "Attack0", {});
            return;
        }
    }

    InteractiveItem* item = nullptr;
    if (in && in->HaveISomeInteractiveItemAround(item) && item) {
        // Remembered before the hint is decided, so it also holds an item that shows this hero no
        // prompt. Such an item does not end the search, and a jumpable element may still be
        // offered.
        interactive = item;
        if (item->ShowsHintTo(character)) {
            // On a ladder the hero gets no prompt for the device, and the jumpable check below is
            // skipped too.
            if (StateAs<CharacterState_LADDER>(character)) return;
            // A device that shows no button shows it at no offset either.
            const std::string_view action = item->HintButton();
            ToggleButtonHint(character, true, item, action, action.empty() ? eng::Vec3{} : item->GetHintOffset());
            return;
        }
    }

    JumpableElement* jump = nullptr;
    // The tag is tested before the search, so a hero who cannot climb never starts it; `stats` is
    // checked for null before it is used.
    if (in && character->stats.Get() && character->stats->HasTag(CharacterStats::TAGS::CAN_CLIMB) &&
        in->HaveISomeJumpableElementAbove(jump, 150.0f) && jump) {
        jumpable = jump;
        ToggleButtonHint(character, true, jump, "Grab", {});
        return;
    }

    // Reached only when no check above returned; the row was already hidden earlier in this pass.
    AnimStopButtonCombo(character);
}

// The comma expression yields true just to initialize a static, so the reset function is
// registered at program start without a call from elsewhere.
static const bool kReset = (eng::Statics::Register([] { HintManager::toggle = true; }), true);

}  // namespace zot
