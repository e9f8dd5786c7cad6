#include "game/devtools/PlayerView.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "game/bosses/fight/BossFight.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/bosses/football/CharacterState_FOOTBALL.h"
#include "game/bosses/office/CharacterState_BOSSLITTLEITALY.h"
#include "game/bosses/office/ElevatorDoor.h"
#include "game/bosses/office/StrongBox.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/characters/states/movement/CharacterState_CLIMB_H.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/core/Game.h"
#include "game/devtools/Cheats.h"
#include "game/devtools/ShownInTheView.h"
#include "game/devtools/StateDump.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"
#include "game/enemies/alien/states/CharacterState_ALIEN.h"
#include "game/enemies/summoners/CharacterStats_SUMMONER.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/heroes/tied/DoubleCharactersManager.h"
#include "game/items/base/IStruckDevice.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/items/devices/AnimatedDoor.h"
#include "game/items/devices/CoopItem.h"
#include "game/items/devices/DraggableItem.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/items/devices/JumpableElement.h"
#include "game/items/devices/LadderItem.h"
#include "game/items/devices/SeeSawItem.h"
#include "game/items/devices/SwitchItem.h"
#include "game/items/devices/portals/PortalItem.h"
#include "game/items/pickables/PickableItem.h"
#include "game/items/powerups/CharacterPowerupManager.h"
#include "game/items/powerups/PowerupItem.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/cutscenes/CutsceneSkipper.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/setpieces/market/LVL02_MARKET_BoxHint.h"
#include "game/levels/setpieces/western/LVL_WESTERN_Bridge.h"
#include "game/minigames/base/InGameMinigame.h"
#include "game/minigames/base/MinigameTrigger.h"
#include "game/props/Placement.h"
#include "game/ui/hud/HUDArrowDirection.h"
#include "game/ui/hud/aim/HUDThrowAim.h"
#include "game/ui/hud/tutorials/HUDSwitchPlayerArea.h"
#include "game/ui/hud/tutorials/HUDTutorialSplash.h"
#include "game/ui/prompts/HUDButtonHint.h"

namespace zot {
namespace {

bool Has(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

// The input player whose keys drive a hero, or -1 for a computer-driven one. A hero a psychic enemy holds
// is driven by the computer for a while, but its player still presses the row that frees it.
int HumanPlayerOf(Character& hero) {
    if (CharacterInteractions* held = hero.interactions.Get(); held && held->psychicControlled)
        return held->previousInputPlayer;
    CharacterCommander* commander = hero.commander.Get();
    auto* in = commander ? dynamic_cast<Input_PLAYER*>(commander->input()) : nullptr;
    return in ? in->playerID : -1;
}

PlayerView::Blow BlowOf(const CharacterAttack& attack) {
    if (!attack.isRunning()) return PlayerView::Blow::NONE;
    switch (attack._blow) {
        case CharacterAttack::BLOW::NONE: return PlayerView::Blow::NONE;
        case CharacterAttack::BLOW::WINDING_UP: return PlayerView::Blow::WINDING_UP;
        case CharacterAttack::BLOW::LIVE: return PlayerView::Blow::LIVE;
        case CharacterAttack::BLOW::RECOVERING: return PlayerView::Blow::RECOVERING;
    }
    return PlayerView::Blow::NONE;
}

// A hero whose mind is held shows it (his look, his portrait); the alien shows its mood: its shield's glow
// and its sparks as it rages, its sag when spent. Between two phases of its fight nothing hurts it, nor
// while it works a power (its stare, the things it lifts): its shield glows then, and parries every blow.
void DescribeMindAndMood(Character& c, PlayerView::Figure& f) {
    if (CharacterInteractions* in = c.interactions.Get()) f.mindHeld = in->psychicControlled;
    CharacterStats_ALIEN* alien = CharacterStats_ALIEN::Get(&c);
    if (!alien) return;
    using MS = CharacterStats_ALIEN::MENTAL_STATE;
    switch (alien->mentalState) {
        case MS::DEFAULT: f.mood = PlayerView::Mood::CALM; break;
        case MS::MAD: f.mood = PlayerView::Mood::RAGING; break;
        case MS::RESET: f.mood = PlayerView::Mood::SPENT; break;
    }
    if (alien->interPhase) f.invulnerable = true;
    if (auto* attacking = dynamic_cast<CharacterState_ATTACK_ALIEN*>(c.currentState());
        attacking && attacking->PowerRunning())
        f.invulnerable = true;
}

// A hero hanging from an edge shows it, and on a bar that swings the way he swings; one the football run
// carries shows the ball in his arms while he has it.
void DescribeClimbAndRun(CharacterState* state, PlayerView::Figure& f) {
    if (auto* climb = dynamic_cast<CharacterState_CLIMB*>(state)) {
        using Hang = CharacterState_CLIMB::ClimbTypeH;
        using Step = CharacterState_CLIMB::ClimbType::State;
        if (auto* hang = dynamic_cast<Hang*>(climb->climb())) {
            f.hanging = hang->state() == Step::JUMP_LOOP || hang->state() == Step::JUMP_WALL_LOOP;
            const ClimbableElement* edge = climb->_climbableElement.Get();
            if (hang->state() == Step::JUMP_LOOP && edge && edge->canSwing) f.swing = hang->swingDir();
        }
    }
    if (auto* run = dynamic_cast<CharacterState_FOOTBALL*>(state)) {
        f.running = true;
        f.hasTheBall = run->subState() == CharacterState_FOOTBALL::SUB_STATE::WITH_BALL;
    }
}

// The attack move a character is in, as his swing shows it: the blow it runs, and while its hit is to come
// the spheres it strikes with and the hardest hit they do. The heavy hero dug in among the enemies shows
// it, and so does his counter; so does a summoner his fight keeps on his feet.
void DescribeSwingAndGuard(Character& c, CharacterState* state, PlayerView::Figure& f) {
    CharacterStats* stats = c.stats.Get();
    f.keptUp = stats && stats->cantDie && dynamic_cast<CharacterStats_SUMMONER*>(stats);
    if (auto* block = dynamic_cast<CharacterState_BLOCK_QUAB*>(state))
        f.dugIn = block->currentBlock() == &CharacterState_BLOCK_QUAB::scrum();
    f.countering = dynamic_cast<CharacterState_BLOCK_QUAB_PREATTACKBACK*>(state) != nullptr;
    auto* attack = dynamic_cast<CharacterState_ATTACK0*>(state);
    if (!attack) return;
    f.swinging = attack->attackState() == CharacterState_ATTACK0::STATE::STARTED;
    CharacterAttack* blow = attack->currentAttack();
    if (!blow) return;
    f.blowName = blow->gameObject()->name();
    if (!f.swinging || !blow->isRunning() || blow->_performed) return;
    for (const CharacterAttack::AttackArea& area : blow->targetAreas) {
        f.hitSpheres.push_back({area.point, area.radius});
        if (stats) f.hardestHit = std::max(f.hardestHit, area.GetDamage(blow) * stats->currentDamageValue());
    }
}

PlayerView::Figure Describe(Character& c, PlayerView::Kind kind) {
    PlayerView::Figure f;
    f.id = c.InstanceId();
    f.name = c.gameObject()->name();
    f.kind = kind;
    f.position = c.transform()->position();
    CharacterState* state = c.currentState();
    f.state = state ? eng::Registry::TypeName(*state) : std::string();
    if (CharacterStats* stats = c.stats.Get()) {
        f.health = stats->health;
        f.maxHealth = stats->maxHealth;
        f.radius = stats->radius;
        f.heavy = stats->HasTag(CharacterStats::TAGS::ISMUSCLED) || stats->HasTag(CharacterStats::TAGS::ISFAT);
        f.invulnerable = stats->isInvulnerable();
    }
    f.facing = c.direction().x < 0.0f ? -1.0f : 1.0f;
    if (const eng::Vec3 d{c.direction().x, 0.0f, c.direction().z}; d.Length() > 1e-4f) f.heading = d.Normalized();
    if (CharacterAttackManager* attacks = c.attacks.Get())
        if (CharacterAttack* blow = attacks->GetCurrentAttack()) {
            f.blow = BlowOf(*blow);
            f.blowLanded = f.blow != PlayerView::Blow::NONE && (blow->_hitted || blow->_blocked);
            if (f.blow == PlayerView::Blow::WINDING_UP || f.blow == PlayerView::Blow::LIVE) {
                // Each sphere reaches from where it sits ahead of him; depth counts as the hit pass counts it.
                const float depth = CharacterAttack::AreaDepthFactor();
                for (const CharacterAttack::AttackArea& area : blow->targetAreas) {
                    f.blowReach = std::max(f.blowReach, std::fabs(area.point.x) + area.radius);
                    f.blowDepth = std::max(f.blowDepth, std::fabs(area.point.z) + area.radius / std::max(depth, 0.1f));
                }
            }
        }
    if (CharacterInteractions* hands = c.interactions.Get()) f.carrying = hands->HasItemInHands();
    // A robber at a strong box has his hands in it, taking its money.
    if (auto* robbing = dynamic_cast<CharacterState_TAKEMONEY_BOSSLITTLEITALY*>(state))
        if (const StrongBox* box = robbing->strongBox()) f.working = box->gameObject()->name();
    // One calling an elevator has his hand on its button until the car comes.
    if (auto* calling = dynamic_cast<CharacterState_CALL_ELEVATOR*>(state))
        if (const ElevatorDoor* door = calling->elevator()) f.working = door->gameObject()->name();
    f.guarding = dynamic_cast<CharacterState_BLOCK*>(state) != nullptr;
    f.held = Has(f.state, "PICKED");
    f.climbing = Has(f.state, "LADDER");
    DescribeClimbAndRun(state, f);
    // One who cannot die (a fight holds him until it lets him fall) stays on his feet at no health, walking
    // and striking as before: he lies only when his state lays him down.
    const bool cantDie = c.stats.Get() && c.stats->cantDie;
    f.down = (f.health <= 0.0f && !cantDie) || Has(f.state, "STUNNED") || Has(f.state, "DEAD");
    f.lying = Has(f.state, "STUNNED") || Has(f.state, "DEAD");
    f.knockedOut = kind == PlayerView::Kind::HERO && f.health <= 0.0f && Has(f.state, "STUNNED_PLAYER");
    f.reeling = !f.down && !f.held && Has(f.state, "HITTED");
    f.helpless = f.down || f.held || Has(f.state, "HITTED") || Has(f.state, "THROWED") || Has(f.state, "CUTSCENE") ||
                 Has(f.state, "SPAWN");
    // One a cutscene holds (a summoner laid out where his elevator left him) is passed over by every blow.
    if (Has(f.state, "CUTSCENE") && c.IsIgnorable()) f.invulnerable = true;
    f.inView = c.IsInView();
    DescribeMindAndMood(c, f);
    DescribeSwingAndGuard(c, state, f);
    return f;
}

PlayerView::Kind KindOf(const Character& c) {
    switch (c.faction) {
        case Character::Faction::GOOD: return PlayerView::Kind::HERO;
        case Character::Faction::EVIL: return PlayerView::Kind::ENEMY;
        case Character::Faction::NEUTRAL: return PlayerView::Kind::NEUTRAL;
    }
    return PlayerView::Kind::NEUTRAL;
}

void ReadFigures(PlayerView& v, eng::Scene* scene) {
    std::vector<const Character*> heroes;
    if (LevelManager::exists()) {
        LevelManager* level = LevelManager::instance();
        for (Character* hero : {level->quab.Get(), level->orvanel.Get()}) {
            if (!hero || !hero->gameObject()->activeInHierarchy()) continue;
            heroes.push_back(hero);
            PlayerView::Figure f = Describe(*hero, PlayerView::Kind::HERO);
            f.player = HumanPlayerOf(*hero);
            f.playerHero = true;
            v.figures.push_back(std::move(f));
        }
        // Tied together, both heroes are one character on screen: with two players one walks it and the
        // other fights with it.
        DoubleCharactersManager* tied = DoubleCharactersManager::instance();
        Character* pair = tied && tied->started() ? tied->GetCharacter() : nullptr;
        if (pair && pair->gameObject()->activeInHierarchy()) {
            heroes.push_back(pair);
            PlayerView::Figure f = Describe(*pair, PlayerView::Kind::HERO);
            f.tied = true;
            f.playerHero = true;
            for (Character* hero : {level->quab.Get(), level->orvanel.Get()})
                if (const int id = hero ? HumanPlayerOf(*hero) : -1; id >= 0)
                    (f.player < 0 ? f.player : f.otherPlayer) = id;
            v.figures.push_back(std::move(f));
        }
    }
    for (Character* c : eng::World::FindAll<Character>()) {
        if (!c->gameObject()->activeInHierarchy() || (scene && c->gameObject()->scene() != scene)) continue;
        if (std::find(heroes.begin(), heroes.end(), c) != heroes.end()) continue;
        // A hero a psychic enemy holds is on the other side for a while, but no player beats him up.
        if (CharacterInteractions* held = c->interactions.Get(); held && held->psychicControlled) continue;
        v.figures.push_back(Describe(*c, KindOf(*c)));  // those out of view too, marked so
    }
}

// What holds the play and how it is played: time stood still, a pad, the cheats; the fight under way and
// its enemies still standing.
void ReadTheRun(PlayerView& v) {
    v.frozen = eng::Time::Scale() <= HUDTutorialSplash::FROZEN_TIME_SCALE;
    const Game* game = Game::existing();
    v.padConnected = game && game->controllerConnected;
    v.cheats = Cheats::enabled;
    v.hitDepthScale = CharacterAttack::AreaDepthFactor();
    if (LEnemyGroup* group = LEnemyGroup::current()) {
        v.fight = group->gameObject()->name();
        for (const auto& e : group->enemies)
            if (Character* c = e.Get(); c && c->stats.Get() && c->stats->health > 0.0f)
                v.fightStanding.push_back(c->InstanceId());
    }
}

void ReadPrompts(PlayerView& v) {
    for (HUDButtonHint* hint : eng::World::FindAll<HUDButtonHint>()) {
        if (hint->actionName.empty()) continue;
        PlayerView::Prompt p;
        p.action = hint->actionName;
        Character* who = hint->character.Get();
        p.player = who ? HumanPlayerOf(*who) : -1;
        if (eng::Component* over = hint->_gameElement.Get()) {
            p.position = over->transform()->position();
            if (auto* c = dynamic_cast<Character*>(over)) p.over = c->InstanceId();
        } else if (who) {
            p.position = who->transform()->position();
            p.over = who->InstanceId();
        }
        v.prompts.push_back(std::move(p));
    }
}

// The rows of buttons pressed in turn: as many of them as the row shows, the next first.
void ReadRows(PlayerView& v) {
    for (HUDButtonPsychic* row : eng::World::FindAll<HUDButtonPsychic>()) {
        PlayerView::ButtonRow r;
        for (const eng::Ref<HUDButtonHint>& ref : row->hints) {
            HUDButtonHint* hint = ref.Get();
            if (!hint || !hint->visible() || hint->actionName.empty()) break;
            r.actions.push_back(hint->actionName);
            if (r.over) continue;
            Character* who = hint->character.Get();
            r.player = who ? HumanPlayerOf(*who) : -1;
            if (auto* c = dynamic_cast<Character*>(hint->_gameElement.Get())) r.over = c->InstanceId();
            else if (who) r.over = who->InstanceId();
        }
        if (!r.actions.empty()) v.rows.push_back(std::move(r));
    }
}

void ReadPickups(PlayerView& v) {
    CameraManager* camera = CameraManager::existing();
    for (ConsumableItem* food : eng::World::FindAll<ConsumableItem>()) {
        if (food->consumableState != ConsumableItem::CONSUMABLE_STATE::DEFAULT || !food->IsPickable()) continue;
        if (!camera || !camera->IsInViewPort(food->transform()->position())) continue;
        v.pickups.push_back({food->transform()->position(), true});
    }
}

void ReadPowerups(PlayerView& v, const std::vector<Character*>& heroes) {
    CameraManager* camera = CameraManager::existing();
    for (PowerupItem* item : eng::World::FindAll<PowerupItem>()) {
        if (!item->enabled() || !item->gameObject()->activeInHierarchy() || item->user()) continue;
        const eng::Vec3 at = item->transform()->position();
        if (!camera || !camera->IsInViewPort(at)) continue;
        PlayerView::Powerup p{at, {}};
        for (Character* hero : heroes) {
            const CharacterPowerupManager* slot = hero->stats ? hero->stats->powerupsIfAny() : nullptr;
            if (item->CanInteract(hero) && !(slot && slot->powerup())) p.takes.push_back(hero->InstanceId());
        }
        v.powerups.push_back(std::move(p));
    }
}

void ReadDoors(PlayerView& v) {
    CameraManager* camera = CameraManager::existing();
    if (!camera) return;
    for (PortalDoorItem* portal : eng::World::FindAll<PortalDoorItem>()) {
        if (!portal->gameObject()->activeInHierarchy()) continue;
        // The shared exit: the one every hero comes out of.
        AnimatedDoor* out = portal->GetDoor(nullptr, false);
        if (!portal->enterDoor || !out) continue;
        const eng::Vec3 at = portal->transform()->position();
        if (!camera->IsInViewPort(at)) continue;
        v.doors.push_back({at, out->transform()->position()});
    }
}

// What a set piece's own objects show of themselves: the arrows over things to use, what flies, the bombs,
// the patches of floor that hurt.
void ReadWhatShowsItself(PlayerView& v) {
    for (ShownInTheView* thing : eng::World::FindAll<ShownInTheView>()) thing->ShowIn(v);
}

std::vector<Character*> Heroes() {
    std::vector<Character*> heroes;
    if (!LevelManager::exists()) return heroes;
    for (Character* hero : {LevelManager::instance()->quab.Get(), LevelManager::instance()->orvanel.Get()})
        if (hero && hero->gameObject()->activeInHierarchy()) heroes.push_back(hero);
    return heroes;
}

bool InView(const eng::Vec3& at) {
    CameraManager* camera = CameraManager::existing();
    return camera && camera->IsInViewPort(at);
}

// A device worked only together with another is worked by presses on a beat both users keep.
void ReadTogether(const InteractiveItem& device, PlayerView::Affordance& a) {
    const InteractiveItem* other = device.WorkedWith();
    if (!other) return;
    a.together = other->gameObject()->name();
    a.press = PlayerView::Affordance::Press::MASH;
}

// A device a press settles (a lever, a panel): its user stands at its nearest point facing it. One switched
// off offers nothing. An elevator's lever is the ride's and goes with it.
// Whose hands are on which device: every device a character works now, listed to use or not (the crane
// lever a hero took with a blow beside it has his buttons while he looks to walk on the spot).
void ReadWorking(PlayerView& v) {
    for (InteractiveItem* device : eng::World::FindAll<InteractiveItem>()) {
        const Character* user = device->user();
        if (!user) continue;
        // A ladder keeps the last one who took it as its user once he has stepped off it: only while he is
        // among those on it are his hands on it.
        if (auto* ladder = dynamic_cast<LadderItem*>(device);
            ladder && std::none_of(ladder->characters().begin(), ladder->characters().end(),
                                   [user](const eng::Ref<Character>& c) { return c.Get() == user; }))
            continue;
        for (PlayerView::Figure& f : v.figures)
            if (f.id == user->InstanceId()) f.working = device->gameObject()->name();
    }
}

// A device whose object carries a step of the level logic (a panel whose use leads on) answers only while
// that step is the current one: it asks for nothing before or after, and a use before its turn is no
// answer. An area worked from anywhere inside it is stood in at its middle, facing any way.
void ReadDevices(PlayerView& v, const std::vector<Character*>& heroes, const LogicItem* step) {
    std::vector<const InteractiveItem*> rides;
    for (ElevatorItem* lift : eng::World::FindAll<ElevatorItem>())
        if (const SwitchItem* lever = lift->switchItem.Get()) rides.push_back(lever);
    for (InteractiveItem* device : eng::World::FindAll<InteractiveItem>()) {
        if (!device->UsedByAPress() || !device->enabled() || !device->gameObject()->activeInHierarchy()) continue;
        if (!device->showHint || device->HintButton().empty()) continue;
        if (std::find(rides.begin(), rides.end(), device) != rides.end()) continue;
        const auto* own = device->GetComponent<LogicItem>();
        if (own && own != step) continue;
        PlayerView::Affordance a;
        a.name = device->gameObject()->name();
        a.position = device->transform()->position();
        const eng::Vec3 from = heroes.empty() ? a.position : heroes.front()->transform()->position();
        a.standAt = device->GetNearestInteractionPoint(from);
        a.atPoint = true;
        a.face = a.position.x < a.standAt.x ? -1.0f : 1.0f;
        const eng::Collider* area = device->GetComponent<eng::Collider>();
        if (device->colliderMeaning == InteractiveItem::COLLIDER_MEANING::AREA && area && a.standAt == from) {
            const eng::Vec3 middle = area->bounds().center;
            a.standAt = {middle.x, a.position.y, middle.z};
            a.face = 0.0f;
        }
        a.action = device->HintButton();
        for (Character* hero : heroes)
            if (device->CanInteract(hero)) a.takes.push_back(hero->InstanceId());
        if (Character* user = device->user()) a.user = user->InstanceId();
        a.leadsOn = own != nullptr;
        a.done = !own && device->Answered();
        ReadTogether(*device, a);
        a.inView = InView(a.position);
        v.affordances.push_back(std::move(a));
    }
}

// A button struck: from as near as the hint row's look ahead offers it. One that answers every blow asks
// nothing of a player in particular and is not listed; one that takes its blows and goes quiet is done
// then.
void ReadActivators(PlayerView& v, const std::vector<Character*>& heroes) {
    constexpr float kOfferedWithin = 2.0f;
    for (ActivatorByAttack* button : eng::World::FindAll<ActivatorByAttack>()) {
        if (!button->gameObject()->activeInHierarchy() || !button->showHint) continue;
        auto* counter = dynamic_cast<ActivatorByAttackCounter*>(button);
        auto* ladder = dynamic_cast<ActivatorByAttack_TelescopingLadder*>(button);
        if (!button->disableAfterActivation && !counter && !ladder) continue;
        eng::Collider* body = button->GetComponent<eng::Collider>();
        if (!body) body = button->GetComponentInChildren<eng::Collider>(true);
        PlayerView::Affordance a;
        a.name = button->gameObject()->name();
        a.position = button->transform()->position();
        a.strikeFrom = kOfferedWithin;
        a.body = body ? body->bounds().center : a.position;
        a.action = "Attack0";
        a.press = counter ? PlayerView::Affordance::Press::MASH : PlayerView::Affordance::Press::TAP;
        a.done = !button->enabled() || (button->disableAfterActivation && body && !body->enabled()) ||
                 (counter && counter->counter <= 0) || (ladder && ladder->activated());
        if (!a.done)
            for (Character* hero : heroes) a.takes.push_back(hero->InstanceId());
        a.inView = InView(a.position);
        v.affordances.push_back(std::move(a));
    }
}

// A device that answers a blow from one side of it: struck from there, as near as a button is.
void ReadStruckDevices(PlayerView& v, const std::vector<Character*>& heroes) {
    constexpr float kOfferedWithin = 2.0f;
    for (IStruckDevice* device : eng::World::FindAll<IStruckDevice>()) {
        const auto* self = dynamic_cast<const eng::Component*>(device);
        if (!self) continue;
        PlayerView::Affordance a;
        a.name = self->gameObject()->name();
        a.position = self->transform()->position();
        a.strikeFrom = kOfferedWithin;
        a.body = device->StruckBody();
        a.strikeSide = device->StruckFromSide();
        a.action = "Attack0";
        a.done = device->StruckAnswered();
        if (!a.done)
            for (Character* hero : heroes) a.takes.push_back(hero->InstanceId());
        a.inView = InView(a.position);
        v.affordances.push_back(std::move(a));
    }
}

// The walk-in zone of a game that waits for its heroes: they stand in its box, pressing nothing, until
// the game takes them.
void ReadZones(PlayerView& v, const std::vector<Character*>& heroes) {
    using Type = MinigameTrigger::MinigameTriggerType;
    for (MinigameTrigger* zone : eng::World::FindAll<MinigameTrigger>()) {
        InGameMinigame* game = zone->myMinigame.Get();
        eng::Collider* box = zone->GetComponent<eng::Collider>();
        if (!game || !box || !box->enabled() || !zone->enabled() || !zone->gameObject()->activeInHierarchy()) continue;
        PlayerView::Affordance a;
        a.name = game->gameObject()->name();
        a.position = zone->transform()->position();
        // Its mark, where the arrow points, when the box holds it; else the middle of the box.
        const eng::Bounds area = box->bounds();
        const eng::Vec3 lo = area.min(), hi = area.max();
        const bool markInside =
            a.position.x >= lo.x && a.position.x <= hi.x && a.position.z >= lo.z && a.position.z <= hi.z;
        a.standAt = markInside ? a.position : eng::Vec3{area.center.x, a.position.y, area.center.z};
        a.atPoint = true;
        a.done = game->state != InGameMinigame::MinigameState::WAIT_FOR_PLAYERS;
        if (!a.done && LevelManager::exists())
            for (Character* hero : heroes) {
                const bool heavy = hero == LevelManager::instance()->quab.Get();
                if (zone->triggerType == Type::QuabAndOrvanel || zone->triggerType == Type::QuabOrOrvanel ||
                    (zone->triggerType == Type::Quab) == heavy)
                    a.takes.push_back(hero->InstanceId());
            }
        a.inView = InView(a.standAt) || InView(a.position);
        v.affordances.push_back(std::move(a));
    }
}

// The things a hero carries, throws or swings, wherever they are: food is among the pickups.
void ReadCarriables(PlayerView& v) {
    using State = PickableItem::STATE;
    for (PickableItem* item : eng::World::FindAll<PickableItem>()) {
        if (dynamic_cast<ConsumableItem*>(item) || !item->gameObject()->activeInHierarchy()) continue;
        if (item->state == State::EXPLODING || item->state == State::SPAWNING) continue;
        PlayerView::Carriable c;
        c.name = item->gameObject()->name();
        c.shape = static_cast<PlayerView::Carriable::Shape>(item->type);
        c.position = item->GetPosition();
        if (Character* holder = item->state == State::PICKED ? item->picker() : nullptr)
            c.heldBy = holder->InstanceId();
        c.lying = item->IsPickable();
        c.inView = InView(c.position);
        v.carriables.push_back(std::move(c));
    }
}

// The blocks pushed from a grip and the benches carried by two, with the outline a block is to go into
// while the level shows it waiting.
void ReadMovables(PlayerView& v, const std::vector<Character*>& heroes) {
    const auto grips = [](InteractiveItem& device, PlayerView::Movable& m) {
        for (const auto& point : device.interactionPoints)
            if (eng::Transform* at = point.Get(); at && at->gameObject()->activeInHierarchy())
                m.grips.push_back(at->position());
    };
    for (DraggableItem* block : eng::World::FindAll<DraggableItem>()) {
        if (!block->gameObject()->activeInHierarchy()) continue;
        PlayerView::Movable m;
        m.name = block->gameObject()->name();
        m.position = block->transform()->position();
        grips(*block, m);
        if (Character* user = block->user()) m.holders.push_back(user->InstanceId());
        for (LVL02_MARKET_BoxHint* hint : eng::World::FindAll<LVL02_MARKET_BoxHint>())
            if (hint->draggableBox.Get() == block && hint->enabled() && hint->ghostBox.Get()) {
                m.toPlace = true;
                m.place = hint->ghostBox->transform()->position();
            }
        // The barrel below the western's broken bridge, and the outline on the river bed it goes into.
        for (LVL_WESTERN_Bridge* bridge : eng::World::FindAll<LVL_WESTERN_Bridge>())
            if (bridge->draggableBarrel.Get() == block && bridge->ghostBarrel.Get()) {
                m.toPlace = true;
                m.place = bridge->ghostBarrel->transform()->position();
            }
        m.inView = InView(m.position);
        v.movables.push_back(std::move(m));
    }
    for (CoopItem* bench : eng::World::FindAll<CoopItem>()) {
        if (!bench->gameObject()->activeInHierarchy()) continue;
        PlayerView::Movable m;
        m.name = bench->gameObject()->name();
        m.position = bench->transform()->position();
        m.byTwo = true;
        if (const eng::Transform* marks = bench->marks.Get()) {
            m.toPlace = true;
            m.place = marks->position();
        }
        grips(*bench, m);
        for (Character* hero : heroes)
            if (bench->IsBound(hero)) m.holders.push_back(hero->InstanceId());
        m.inView = InView(m.position);
        v.movables.push_back(std::move(m));
    }
}

// The elevators' doors, with the spot each is called from.
void ReadCarDoors(PlayerView& v) {
    for (ElevatorDoor* door : eng::World::FindAll<ElevatorDoor>()) {
        if (!door->gameObject()->activeInHierarchy()) continue;
        PlayerView::CarDoor d;
        d.name = door->gameObject()->name();
        d.position = door->transform()->position();
        const eng::Transform* at = door->navMeshPoint.Get();
        d.callFrom = at ? at->position() : d.position;
        d.open = door->state == ElevatorDoor::STATE::OPEN;
        d.coming = door->state == ElevatorDoor::STATE::ARRIVING;
        d.inView = InView(d.position);
        v.carDoors.push_back(std::move(d));
    }
}

// The lifts, with the floor of each platform and the lever that sends it.
void ReadLifts(PlayerView& v) {
    for (ElevatorItem* lift : eng::World::FindAll<ElevatorItem>()) {
        eng::Transform* deck = lift->platform.Get();
        if (!deck || !lift->gameObject()->activeInHierarchy()) continue;
        PlayerView::Lift l;
        l.name = lift->gameObject()->name();
        l.deck = deck->position();
        if (auto* floor = deck->gameObject()->GetComponent<eng::BoxCollider>()) {
            const eng::Bounds b = floor->bounds();
            l.deck = {b.center.x, b.max().y, b.center.z};
            l.halfWidth = b.extents.x;
            l.halfDepth = b.extents.z;
        }
        l.up = lift->isUp();
        l.moving = lift->elevatorState() != ElevatorItem::STATE::IDLE;
        if (SwitchItem* lever = lift->switchItem.Get(); lever && lever->gameObject()->activeInHierarchy()) {
            l.hasLever = true;
            l.leverStandAt = lever->GetNearestInteractionPoint(l.deck);
            l.leverFace = lever->transform()->position().x < l.leverStandAt.x ? -1.0f : 1.0f;
            if (Character* user = lever->user()) l.leverUser = user->InstanceId();
        }
        l.inView = InView(l.deck);
        v.lifts.push_back(std::move(l));
    }
}

// The ladders in use, with their two ends and who is on them.
void ReadLadders(PlayerView& v, eng::Scene* scene) {
    for (LadderItem* ladder : eng::World::FindAll<LadderItem>()) {
        if (!ladder->isActiveAndEnabled() || (scene && ladder->gameObject()->scene() != scene)) continue;
        PlayerView::Ladder l;
        l.name = ladder->gameObject()->name();
        l.foot = ladder->FootPoint();
        l.top = ladder->RoofPoint();
        for (const eng::Ref<Character>& c : ladder->characters())
            if (Character* climber = c.Get()) l.climbers.push_back(climber->InstanceId());
        l.inView = InView(l.foot) || InView(l.top);
        v.ladders.push_back(std::move(l));
    }
}

// The edges to climb onto or hang from, each at the middle of its edge, with who is on it.
void ReadClimbables(PlayerView& v, eng::Scene* scene) {
    std::vector<std::pair<const ClimbableElement*, std::uint64_t>> on;
    for (Character* c : eng::World::FindAll<Character>())
        if (auto* climb = dynamic_cast<CharacterState_CLIMB*>(c->currentState()))
            if (const ClimbableElement* edge = climb->_climbableElement.Get()) on.emplace_back(edge, c->InstanceId());
    for (ClimbableElement* edge : eng::World::FindAll<ClimbableElement>()) {
        if (!edge->isActiveAndEnabled() || (scene && edge->gameObject()->scene() != scene)) continue;
        PlayerView::Climbable c;
        c.name = edge->gameObject()->name();
        const eng::Vec3 at = edge->transform()->position();
        c.edge = edge->GetNearestEdgePoint(at);
        c.from = edge->GetNearestFloorPoint(at);
        c.top = edge->GetNearestRoofPoint(at);
        c.swings = edge->canSwing;
        c.climbsOver = edge->canClimbup;
        c.holds = !edge->canFall && !edge->autoFall;
        for (const auto& [element, who] : on)
            if (element == edge) c.climbers.push_back(who);
        c.inView = InView(c.edge) || InView(c.from);
        v.climbables.push_back(std::move(c));
    }
}

// The see-saws: the end a fist works is the raised one, and its partner is thrown from the other.
void ReadSeeSaws(PlayerView& v) {
    for (SeeSawItem* saw : eng::World::FindAll<SeeSawItem>()) {
        if (!saw->gameObject()->activeInHierarchy()) continue;
        const bool left = saw->swingState == SeeSawItem::SWING_STATE::LEFT ||
                          saw->swingState == SeeSawItem::SWING_STATE::SWINGING_TO_LEFT;
        eng::Transform* hammer = (left ? saw->interactionLeft : saw->interactionRight).Get();
        eng::Transform* launch = (left ? saw->aiTargetRight : saw->aiTargetLeft).Get();
        if (!hammer || !launch) continue;
        PlayerView::SeeSaw w;
        w.name = saw->gameObject()->name();
        w.position = saw->transform()->position();
        w.hammerAt = hammer->position();
        w.hammerFace = left ? 1.0f : -1.0f;
        w.launchFrom = launch->position();
        if (Character* user = saw->user()) w.user = user->InstanceId();
        w.thrownUp = saw->thrownUp();
        w.inView = InView(w.position);
        v.seesaws.push_back(std::move(w));
    }
}

void ReadAim(PlayerView& v) {
    for (HUDThrowAim* guide : eng::World::FindAll<HUDThrowAim>()) {
        Character* who = guide->character.Get();
        if (!who || !guide->gameObject()->activeInHierarchy()) continue;
        v.aim.visible = true;
        v.aim.user = who->InstanceId();
        v.aim.steerable = !guide->locked;
        v.aim.lands = guide->rayCastEndTarget;
        break;
    }
}

void ReadHud(PlayerView& v) {
    if (HUDArrowDirection* arrow = HUDArrowDirection::Instance()) {
        static constexpr const char* kDirections[] = {"LEFT", "RIGHT", "UP", "DOWN"};
        v.arrow.visible = arrow->IsVisible() && arrow->gameObject()->activeInHierarchy();
        v.arrow.direction = kDirections[static_cast<int>(arrow->direction)];
        if (eng::Transform* at = arrow->target.Get()) {
            v.arrow.atPoint = true;
            v.arrow.point = at->position();
        }
    }
    if (CameraManager* camera = CameraManager::existing()) {
        v.camera.known = true;
        v.camera.minX = camera->GetCameraBorderMinX();
        v.camera.maxX = camera->GetCameraBorderMaxX();
        // The heroes' clamps keep their bodies inside the picture: that much of it, or their margin.
        if (LevelManager::exists()) {
            LevelManager* lm = LevelManager::instance();
            for (Character* hero : {lm->quab.Get(), lm->orvanel.Get()})
                if (auto* clamp = hero ? hero->gameObject()->GetComponent<ClampInCameraArea>() : nullptr)
                    v.camera.edgeMargin = std::max({v.camera.edgeMargin, clamp->BodyHalfWidth(),
                                                    clamp->PercMarginX * (v.camera.maxX - v.camera.minX)});
        }
        // The area bounds the camera's handler: at a bound, the view has gone as far that way as it goes.
        constexpr float kAtBound = 0.1f;
        const CameraArea* area = camera->GetArea();
        const eng::Transform* handler = camera->gameCameraHandler();
        if (area && handler) {
            const float x = handler->position().x;
            v.camera.heldLeft = x <= area->minX + kAtBound;
            v.camera.heldRight = x >= area->maxX - kAtBound;
        }
    }
    for (HUDBossFightBar* bar : eng::World::FindAll<HUDBossFightBar>()) {
        if (bar->hiding()) continue;
        v.boss.visible = true;
        for (const auto& piece : bar->pieces()) v.boss.pieces.push_back(piece ? piece->value : 0.0f);
        if (const BossFight* fight = bar->fight(); fight && fight->isRunning())
            v.boss.current = fight->currentPhaseID();
        if (eng::TextMesh* hint = bar->hintText.Get(); hint && hint->gameObject()->activeInHierarchy())
            v.boss.hint = hint->text();
        break;
    }
    // A card waiting out its delay does not stop play yet: it does once it shows, which holds the game.
    for (HUDTutorialSplash* card : eng::World::FindAll<HUDTutorialSplash>())
        if (card->gameObject()->activeInHierarchy() && !card->IsHiding() && (v.frozen || card->DoneShowing())) {
            v.cardOpen = v.hudCard = true;
            if (dynamic_cast<HUDTutorialSplashSwitchCharacter*>(card)) v.cardAsksSwitch = true;
        }
    for (HUDSwitchPlayerArea* notice : eng::World::FindAll<HUDSwitchPlayerArea>())
        if (notice->_splashShowed) v.cardOpen = v.hudCard = true;
}

// A thing's name and its body on the floor: the middle of its collider, and how far that reaches along the
// street and in depth.
template <class Shown>
void TakeTheBody(Shown& shown, const eng::Component& thing, const eng::Collider* body) {
    shown.name = thing.gameObject()->name();
    shown.position = body ? body->bounds().center : thing.transform()->position();
    if (body) {
        shown.halfWidth = body->bounds().extents.x;
        shown.halfDepth = body->bounds().extents.z;
    }
}

}  // namespace

int InputPlayerOf(Character& hero) { return HumanPlayerOf(hero); }

void ShowTheArrow(PlayerView& view, const eng::GameObject* arrow) {
    if (arrow && arrow->activeInHierarchy()) view.markers.push_back(arrow->transform()->position());
}

void ShowToStrike(PlayerView& view, const eng::Component& thing) {
    constexpr float kFistReach = 1.0f;  // beyond its body's side
    const eng::Collider* body = thing.GetComponent<eng::Collider>();
    PlayerView::Affordance a;
    a.name = thing.gameObject()->name();
    a.position = thing.transform()->position();
    a.body = body ? body->bounds().center : a.position;
    a.strikeFrom = (body ? body->bounds().extents.x : 0.0f) + kFistReach;
    a.action = "Attack0";
    a.press = PlayerView::Affordance::Press::MASH;
    for (const PlayerView::Figure& f : view.figures)
        if (f.kind == PlayerView::Kind::HERO && !f.tied) a.takes.push_back(f.id);
    a.inView = InView(a.position);
    view.affordances.push_back(std::move(a));
}

void ShowTheBomb(PlayerView& view, PickableItem& bomb, float fuse, float blast) {
    PlayerView::Bomb b;
    b.position = bomb.GetPosition();
    b.fuse = std::max(fuse, 0.0f);
    b.blast = blast;
    Character* holder = bomb.picker();
    b.carrier = holder ? holder->InstanceId() : 0;
    b.lying = !holder && bomb.IsPickable();
    view.bombs.push_back(b);
}

PlayerView::Mount& ShowTheMount(PlayerView& view, const eng::Component& mount, Character* rider, bool onTheGround,
                                float health, float maxHealth) {
    PlayerView::Mount m;
    m.name = mount.gameObject()->name();
    if (rider) {
        m.rider = rider->gameObject()->name();
        m.player = HumanPlayerOf(*rider);
    }
    m.position = mount.transform()->position();
    m.onTheGround = onTheGround;
    m.health = health;
    m.maxHealth = maxHealth;
    view.mounts.push_back(std::move(m));
    return view.mounts.back();
}

void ShowTheDrive(PlayerView::Mount& mount, const eng::Component& vehicle) {
    const eng::Vec3 f = vehicle.transform()->forward();
    if (const eng::Vec3 flat{f.x, 0.0f, f.z}; flat.Length() > 1e-4f) mount.heading = flat.Normalized();
    if (const eng::RigidBody* body = vehicle.GetComponent<eng::RigidBody>())
        mount.speed = eng::Vec3::Dot(body->velocity(), mount.heading);
}

void ShowTheObstacle(PlayerView& view, const eng::Component& thing, const eng::Vec3& velocity, bool vehicle, bool solid,
                     const eng::Collider* collider) {
    PlayerView::Obstacle o;
    TakeTheBody(o, thing, collider ? collider : thing.GetComponent<eng::Collider>());
    o.velocity = velocity;
    o.vehicle = vehicle;
    o.solid = solid;
    o.inView = InThePicture(o.position);
    view.obstacles.push_back(std::move(o));
}

bool InThePicture(const eng::Vec3& at) {
    constexpr float kMargin = 0.05f;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    const eng::Vec3 v = camera->WorldToViewportPoint(at);
    return v.z > 0.0f && v.x >= -kMargin && v.x <= 1.0f + kMargin && v.y >= -kMargin && v.y <= 1.0f + kMargin;
}

void ShowCharging(PlayerView& view, const eng::Component& thing, float way, float speed, bool hurts) {
    PlayerView::Charger c;
    TakeTheBody(c, thing, thing.GetComponent<eng::Collider>());
    c.way = way < 0.0f ? -1.0f : 1.0f;
    c.speed = speed;
    c.hurts = hurts;
    c.inView = InView(c.position);
    view.chargers.push_back(std::move(c));
}

PlayerView PlayerView::Read() {
    PlayerView v;
    eng::Scene* scene = eng::World::ActiveScene();
    v.scene = scene ? scene->name() : std::string();
    v.gameState = StateDump::GameStateName();
    LevelLogic* logic = LevelLogic::Instance();
    LogicItem* item = logic ? logic->currentLogicItem() : nullptr;
    v.levelItem = item ? item->gameObject()->name() : std::string();
    if (auto* cutscene = dynamic_cast<LCutscene*>(item)) {
        v.cutscene = true;
        auto* skipper = cutscene->gameObject()->GetComponent<CutsceneSkipper>();
        v.cutsceneSkippable = skipper && skipper->Skippable;
    }
    ReadFigures(v, scene);
    ReadTheRun(v);
    ReadPrompts(v);
    ReadRows(v);
    ReadPickups(v);
    ReadDoors(v);
    ReadCarDoors(v);
    ReadWhatShowsItself(v);
    const std::vector<Character*> heroes = Heroes();
    ReadDevices(v, heroes, item);
    ReadWorking(v);
    ReadActivators(v, heroes);
    ReadStruckDevices(v, heroes);
    ReadZones(v, heroes);
    ReadCarriables(v);
    ReadMovables(v, heroes);
    ReadPowerups(v, heroes);
    ReadLifts(v);
    ReadLadders(v, scene);
    ReadClimbables(v, scene);
    ReadSeeSaws(v);
    ReadAim(v);
    ReadHud(v);
    return v;
}

}  // namespace zot
