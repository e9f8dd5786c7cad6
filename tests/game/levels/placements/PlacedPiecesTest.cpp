// Pieces the shipped levels place beside their fights: each is found in its scene as the level loads
// and seen doing its work once there, so that a wiring fault (a reference the scene does not resolve, a
// sprite or clip its art lacks, a trigger on the wrong object) shows here rather than only as a dull
// corner of a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quat.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EnvironmentAudio.h"
#include "game/audio/LevelAudio.h"
#include "game/audio/LevelMusic.h"
#include "game/audio/ObjectAudio.h"
#include "game/audio/PlayAudioEvent.h"
#include "game/audio/SoundEmitter.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/enemies/kavrim/CharacterAttackSelector_KAVRIM.h"
#include "game/items/breakables/BackKickItemDecorator.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/items/breakables/StackOfItems.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/items/devices/hazards/RotatingSwingItem.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/level/western/DuelPieces.h"
#include "game/minigames/level/western/Minigame_Duel.h"
#include "game/minigames/level/western/Minigame_TRAINCHASE.h"
#include "game/props/scenery/LVL_LAB_Scenery.h"
#include "game/props/scenery/LVL_SUPERMARKET.h"
#include "game/props/scenery/LVL_TUTORIAL_Scenery.h"
#include "game/props/scenery/LVL_WESTERN_LightsBalcony.h"
#include "game/props/scroll/ScrollRecycler.h"
#include "game/ui/hud/tutorials/HUDTutorialMinigame.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;
using zot::Character;

class PlacedPieces : public test::EngineFixture {
public:  // the scene cases below reach in through a reference
    void Load(const char* scene) {
        zot::Main::StartDirect();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene)) << scene;
        Step(5);
        lm = zot::LevelManager::instance();
        ASSERT_TRUE(lm && lm->quab && lm->orvanel);
    }
    // "/Root/Child" as the scenes write their references.
    static eng::GameObject* At(const std::string& path) {
        const std::size_t slash = path.find('/', 1);
        eng::GameObject* root = eng::World::FindByName(path.substr(1, slash == std::string::npos ? slash : slash - 1));
        if (!root || slash == std::string::npos) return root;
        eng::Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    template <class T>
    T* Find(const std::string& path) {
        eng::GameObject* go = At(path);
        EXPECT_NE(go, nullptr) << path;
        T* c = go ? go->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return c;
    }
    static eng::ToolkitSprite* SpriteAt(const std::string& path) {
        eng::GameObject* go = At(path);
        return go ? go->GetComponent<eng::ToolkitSprite>() : nullptr;
    }
    // The heroes stand together at `x` (the camera follows them there), the agile hero a little ahead.
    void HeroesTo(float x, float z) {
        lm->quab->transform()->SetPosition({x - 2, 0, z});
        lm->orvanel->transform()->SetPosition({x, 0, z});
    }
    zot::LevelManager* lm = nullptr;
};

// The game's own event table on the recording output, for the scenes' sounds to be read back.
struct GameSounds {
    GameSounds() {
        eng::AudioSettings settings;
        settings.output = eng::AudioOutputKind::Recording;
        up = eng::Audio::Init(settings) && eng::Audio::HasEvent("event:/UI/Confirm");
    }
    ~GameSounds() { eng::Audio::Shutdown(); }
    GameSounds(const GameSounds&) = delete;
    GameSounds& operator=(const GameSounds&) = delete;
    bool up = false;
};

// The scenery animators: what each shows is set to something it never shows itself, then a few seconds
// of the level must bring its own look back.
TEST_F(PlacedPieces, EachLevelsSceneryAnimatorsRunInTheirScenes) {
    struct Case {
        const char* scene;
        const char* what;
        std::function<void(PlacedPieces&)> before;
        std::function<void(PlacedPieces&)> after;
    };
    const std::vector<Case> cases = {
        {"LVL_LAB", "the computers blink",
         [](PlacedPieces& t) {
             for (const char* c : {"/Computer1/Lights", "/Computer2/Lights"}) {
                 ASSERT_NE(t.Find<zot::LVL_LAB_ComputerLights>(c), nullptr);
                 ASSERT_TRUE(SpriteAt(c)->SetSprite("lvl_lab_computer01"));
             }
         },
         [](PlacedPieces& t) {
             for (const char* c : {"/Computer1/Lights", "/Computer2/Lights"}) {
                 const auto& names = t.Find<zot::LVL_LAB_ComputerLights>(c)->randomSprites;
                 const std::string shown = SpriteAt(c)->CurrentSpriteName();
                 EXPECT_NE(std::find(names.begin(), names.end(), shown), names.end()) << c << " shows " << shown;
                 for (const std::string& n : names) EXPECT_TRUE(SpriteAt(c)->SetSprite(n)) << "no art for " << n;
             }
         }},
        {"LVL_LAB", "the scientist changes his looks",
         [](PlacedPieces& t) {
             ASSERT_NE(t.Find<zot::LVL_LAB_Scientist>("/Scientist"), nullptr);
             ASSERT_TRUE(SpriteAt("/Scientist/Hair")->SetSprite("scientist_body"));
             ASSERT_TRUE(SpriteAt("/Scientist/Head")->SetSprite("scientist_body"));
         },
         [](PlacedPieces&) {
             const std::string hair = SpriteAt("/Scientist/Hair")->CurrentSpriteName();
             const std::string head = SpriteAt("/Scientist/Head")->CurrentSpriteName();
             ASSERT_EQ(hair.rfind("scientist_hair_", 0), 0u) << hair;
             ASSERT_EQ(head.rfind("scientist_head_", 0), 0u) << head;
             EXPECT_EQ(hair.back(), head.back()) << "hair and head change together";
         }},
        {"LVL_LAB", "a blow on the dispenser drops a towel to the floor",
         [](PlacedPieces& t) {
             auto* towel = t.Find<zot::LVL_LAB_TowelPaper>("/TOWEL");
             ASSERT_NE(towel, nullptr);
             t.Find<zot::ActivatorByAttack>("/TOWEL")->ApplyDamage(1, {1, 0, 0}, t.lm->quab.Get());
             ASSERT_TRUE(towel->paperino) << "the blow pulled no towel";
         },
         [](PlacedPieces& t) {
             eng::GameObject* paper = t.Find<zot::LVL_LAB_TowelPaper>("/TOWEL")->paperino.Get();
             ASSERT_NE(paper, nullptr);
             EXPECT_TRUE(paper->activeSelf());
             EXPECT_NEAR(paper->transform()->position().y, 0.0f, 0.5f) << "lies on the floor";
         }},
        {"LVL_WESTERN_draft", "the balcony lights pulse",
         [](PlacedPieces& t) {
             ASSERT_NE(t.Find<zot::LVL_WESTERN_LightsBalcony>("/BalconyLight01"), nullptr);
             SpriteAt("/BalconyLight01")->SetColor({1, 1, 1, 0});
         },
         [](PlacedPieces&) {
             const float a = SpriteAt("/BalconyLight01")->color().a;
             EXPECT_GE(a, 0.5f - 1e-4f);
             EXPECT_LE(a, 0.8f + 1e-4f);
         }},
        {"LVL_TUTORIAL_draft", "the dawn tints the backdrop but the moon, and the fire flickers",
         [](PlacedPieces& t) {
             ASSERT_NE(t.Find<zot::LVL_TUTORIAL_Dawn>("/DAWN"), nullptr);
             ASSERT_NE(t.Find<zot::LVL_TUTORIAL_Fire>("/FIRE"), nullptr);
             for (const char* s : {"/Backdrop/Hills", "/Backdrop/Moon_NOFADE", "/FIRE/Light", "/FIRE/Shadow"})
                 SpriteAt(s)->SetColor({0, 0, 0, 0});
         },
         [](PlacedPieces& t) {
             auto* dawn = t.Find<zot::LVL_TUTORIAL_Dawn>("/DAWN");
             const eng::Color tint = dawn->TintAt(dawn->dawnValue);
             const eng::Color hills = SpriteAt("/Backdrop/Hills")->color();
             EXPECT_NEAR(hills.r, tint.r, 1e-4f);
             EXPECT_NEAR(hills.b, tint.b, 1e-4f);
             EXPECT_EQ(SpriteAt("/Backdrop/Moon_NOFADE")->color().a, 0.0f) << "left as it was";
             EXPECT_GT(SpriteAt("/FIRE/Light")->color().a, 0.0f);
             EXPECT_GT(SpriteAt("/FIRE/Shadow")->color().a, 0.0f);
             EXPECT_GT(SpriteAt("/FIRE/Light")->color().a, SpriteAt("/FIRE/Shadow")->color().a);
         }},
        {"LVL_SUPERMARKET", "the supermarket keeps its tally",
         [](PlacedPieces& t) { ASSERT_NE(t.Find<zot::LVL_SUPERMARKET>("/LVL_SUPERMARKET"), nullptr); },
         [](PlacedPieces& t) {
             auto* tally = t.Find<zot::LVL_SUPERMARKET>("/LVL_SUPERMARKET");
             EXPECT_EQ(zot::LVL_SUPERMARKET::instance.Get(), tally);
             tally->ProcessAchievement();
             EXPECT_EQ(tally->nEnemiesDeadByInvisibleFist, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.what);
        Load(c.scene);
        c.before(*this);
        Step(150);
        c.after(*this);
        EXPECT_TRUE(errors.empty()) << errors.front();
        errors.clear();  // each scene answers for its own
    }
}

// Kavrim comes in with the western's main-street fight: on the ground he punches and kicks, up on
// something as high as the bridge he stomps and kicks.
TEST_F(PlacedPieces, KavrimFightsInTheWesternsMainStreetWithHisBridgeSetUpHigh) {
    Load("LVL_WESTERN_draft");
    Step(10);  // the enemy manager's first pass over its hordes
    eng::GameObject* go = eng::World::FindByName("FIGHT_MAINSTREET_H2");
    ASSERT_NE(go, nullptr);
    auto* horde = go->GetComponent<zot::LEnemyGroupHorde>();
    ASSERT_NE(horde, nullptr);
    Character* kavrim = nullptr;
    for (const auto& e : horde->enemies)
        if (e && dynamic_cast<zot::CharacterAttackSelector_KAVRIM*>(e->attacks->selector())) kavrim = e.Get();
    ASSERT_NE(kavrim, nullptr) << "the main street's second wave brings Kavrim";

    HeroesTo(124, 0);
    horde->Execute();
    for (int i = 0; i < 300 && !kavrim->gameObject()->activeInHierarchy(); ++i) Step();
    ASSERT_TRUE(kavrim->gameObject()->activeInHierarchy());
    Step(60);
    EXPECT_GT(kavrim->stats->health, 0.0f);

    auto* selector = static_cast<zot::CharacterAttackSelector_KAVRIM*>(kavrim->attacks->selector());
    const auto pick = [&] {
        zot::CharacterAttack* a = kavrim->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0);
        return a ? a->gameObject()->name() : std::string();
    };
    EXPECT_EQ(selector->GetCurrentSet(kavrim->attacks.Get()), &selector->standardSet);
    for (int i = 0; i < 8; ++i) EXPECT_NE(pick(), "Stomp") << "no stomp on the ground";
    kavrim->transform()->SetPosition(kavrim->transform()->position() + Vec3{0, 3.5f, 0});
    EXPECT_EQ(selector->GetCurrentSet(kavrim->attacks.Get()), &selector->bridgeSet);
    for (int i = 0; i < 8; ++i) {
        const std::string a = pick();
        EXPECT_TRUE(a == "Stomp" || a == "Kick") << a;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The lab assistant behind the fights changes her poses on her own once the level has run a while: shown
// a clip she never rests in, she is back in one of her poses, and her art has every clip she plays.
TEST_F(PlacedPieces, TheLabAssistantChangesHerPosesOnHerOwn) {
    Load("LVL_LAB");
    auto* idle = Find<zot::LVL_LAB_GnoccaIdle>("/Assistant");
    ASSERT_NE(idle, nullptr);
    Character* her = idle->gnocca.Get();
    ASSERT_NE(her, nullptr);
    ASSERT_NE(her->drawer.Get(), nullptr);
    EXPECT_EQ(her->faction, Character::Faction::NEUTRAL) << "no side in the fights";
    std::vector<std::string> clips = idle->gnoccaIdles;
    for (const char* c : {"fists_intro", "fists_outro"}) clips.emplace_back(c);
    for (const std::string& c : clips) EXPECT_NE(her->drawer->GetClipByName(c), nullptr) << "no art for " << c;
    her->drawer->PlayCutsceneAnimation("fists_outro");
    Step(60 * 6);  // her first change comes five seconds in
    const eng::SpriteClip* now = her->drawer->GetCurrentClip();
    ASSERT_NE(now, nullptr);
    const auto& poses = idle->gnoccaIdles;
    EXPECT_TRUE(std::find(poses.begin(), poses.end(), now->name) != poses.end() || now->name == "fists_intro")
        << now->name;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The duels' cross-sights carry the fire prompts the duel shows on them, with their art: on the cabinet
// build the key cap in the player's colour with the key's name on it.
TEST_F(PlacedPieces, TheDuelsSightsCarryTheirFirePrompts) {
    Load("LVL_WESTERN_draft");
    struct Restore {
        ~Restore() { zot::Game::IS_CAB = false; }
    } restore;
    zot::Game::IS_CAB = true;
    for (const char* name : {"/DUEL_1", "/DUEL_2"}) {
        SCOPED_TRACE(name);
        auto* duel = Find<zot::Minigame_Duel>(name);
        ASSERT_NE(duel, nullptr);
        for (auto [cross, hero] : {std::pair{duel->quabCross.Get(), lm->quab.Get()},
                                   std::pair{duel->orvanelCross.Get(), lm->orvanel.Get()}}) {
            ASSERT_NE(cross, nullptr);
            ASSERT_TRUE(cross->btn && cross->key && cross->text);
            EXPECT_FALSE(cross->btn->gameObject()->activeSelf());
            EXPECT_FALSE(cross->key->gameObject()->activeSelf());
            EXPECT_NE(cross->btn->GetClipByName("xbONE_X_up"), nullptr) << "the pad prompt's clip";
            duel->SetCrossAnimationAccordingToActionButton(hero, eng::ControllerType::Keyboard, "G", "Attack0");
            ASSERT_TRUE(cross->key->gameObject()->activeSelf());
            EXPECT_FALSE(cross->btn->gameObject()->activeSelf());
            ASSERT_NE(cross->key->currentClip(), nullptr) << "no art for the key prompt";
            EXPECT_EQ(cross->key->currentClip()->name, "keybSmall_up");
            EXPECT_EQ(cross->key->GetComponent<eng::ToolkitSprite>()->CurrentSpriteName(), "keybSmall_up_00");
            EXPECT_EQ(cross->text->text(), "G");
        }
    }
    // The cabinet's colour look-up logs each action it is asked for as an error of its own.
    std::erase_if(errors, [](const std::string& e) { return e.find("CAB: Attack0") != std::string::npos; });
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The grocer's crates in the market: the agile hero who blocks beside the near one back-kicks it, and
// breaking the far one sends its stack flying and its apple out to be picked.
TEST_F(PlacedPieces, TheMarketsCratesTakeABackKickAndSpillTheirStack) {
    Load("LVL02_MARKET");
    auto* decorator = Find<zot::BackKickItemDecorator>("/BACKKICK_CRATE");
    auto* stack = Find<zot::StackOfItems>("/CRATE_STACK");
    auto* crate = Find<zot::BreakableItem>("/StackCrate");
    ASSERT_TRUE(decorator && stack && crate);
    ASSERT_EQ(stack->_gos.size(), 3u);
    ASSERT_EQ(stack->_pis.size(), 1u);

    // Beside the near crate, facing it, with the camera on the first fight's stretch of street.
    const Vec3 at = decorator->transform()->position();
    HeroesTo(at.x, at.z);
    zot::CameraManager::instance()->SetArea(Find<zot::CameraArea>("/AREA_FIGHT1"));
    Character* orvanel = lm->orvanel.Get();
    orvanel->SetDirection({1, 0, 0});
    Step(90);  // the decorator looks for the camera about once a second
    ASSERT_TRUE(decorator->_visibile) << "the crates are on screen";
    orvanel->transform()->SetPosition(at);
    Step();
    orvanel->SetDirection({1, 0, 0});
    orvanel->currentState()->inputState().block = zot::InputState::ButtonState::DOWN;
    decorator->Update();
    EXPECT_NE(dynamic_cast<zot::CharacterState_ATTACK0*>(orvanel->currentState()), nullptr) << "the back kick";
    EXPECT_EQ(orvanel->attacks->GetCurrentAttack()->gameObject()->name(), zot::BackKickItemDecorator::ATTACK_NAME);

    zot::PickableItem* apple = stack->_pis[0].Get();
    ASSERT_NE(apple, nullptr);
    EXPECT_FALSE(apple->canBePicked) << "held on the stack";
    const float appleX = apple->transform()->position().x;
    for (int i = 0; i < 10 && crate->hp > 0.0f; ++i) crate->ApplyDamage(1, {-1, 0, 0}, lm->quab.Get());
    ASSERT_LE(crate->hp, 0.0f);
    for (const auto& box : stack->_gos) EXPECT_NE(box->GetComponent<eng::RigidBody>(), nullptr) << "flies off";
    EXPECT_TRUE(apple->canBePicked);
    Step(20);
    EXPECT_GT(apple->transform()->position().x, appleX) << "thrown out to the right";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The funfair's swing: a blow from a hero facing right rolls it to the right, and its right side strikes
// the enemy standing there; then it comes to rest.
TEST_F(PlacedPieces, TheFunfairsSwingRollsAtABlowAndStrikesWhoeverItReaches) {
    Load("LVL_LUNAPARK");
    auto* swing = Find<zot::RotatingSwingItem>("/SWING");
    ASSERT_NE(swing, nullptr);
    const Vec3 at = swing->transform()->position();
    HeroesTo(at.x - 3, at.z - 3);
    auto thugTemplate = eng::Resources::Load<eng::Template>("Characters/ENEMY_BASE");
    ASSERT_TRUE(thugTemplate);
    auto* thug = eng::Instantiate(thugTemplate, at + Vec3{1.6f, 0, 0}, eng::Quat{})->GetComponent<Character>();
    ASSERT_NE(thug, nullptr);
    zot::CharacterCommander_CPU::ToggleInput(thug, false);
    Step(5);
    const float health = thug->stats->health;

    Character* quab = lm->quab.Get();
    quab->SetDirection({1, 0, 0});
    swing->ApplyDamage(1, {1, 0, 0}, quab);
    ASSERT_TRUE(swing->rotating());
    EXPECT_TRUE(swing->isRight());
    for (int i = 0; i < 300 && swing->rotating(); ++i) Step();
    EXPECT_FALSE(swing->rotating()) << "at rest again";
    EXPECT_LT(thug->stats->health, health) << "struck by the swing's right side";
    EXPECT_TRUE(swing->swingSide->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The obstacle race's tutorial card: as it comes up its two pad prompts flash in turn, the running
// button first, then the block, each in its direction's look, and both are left plain afterwards.
TEST_F(PlacedPieces, TheObstacleRacesCardFlashesItsPadPromptsInTurnOnce) {
    zot::Main::StartDirect();
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MG_TRAINING"));
    eng::GameObject* card = At("/Main Camera/Tutorial");
    ASSERT_NE(card, nullptr);
    for (int i = 0; i < 600 && !card->activeInHierarchy(); ++i) Step();
    ASSERT_TRUE(card->activeInHierarchy()) << "the race opens on its card";
    auto* board = card->GetComponent<zot::HUDTutorialMinigame>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->defaultMaterial && board->downMaterial && board->rightMaterial) << "the looks load";
    auto* run = At("/Main Camera/Tutorial/PromptRun")->GetComponent<eng::ToolkitSprite>();
    auto* block = At("/Main Camera/Tutorial/PromptObstacle")->GetComponent<eng::ToolkitSprite>();
    ASSERT_TRUE(run && block);
    const auto flash = [](eng::ToolkitSprite* s) { return s->material()->GetColor("_FlashColor1").a; };

    Step(30);  // half a second in: the first prompt at its brightest
    EXPECT_EQ(run->materials().front(), board->rightMaterial);
    EXPECT_GT(flash(run), 0.9f);
    EXPECT_NE(block->materials().front(), board->downMaterial) << "the second waits its turn";
    Step(60);
    EXPECT_EQ(run->materials().front(), board->defaultMaterial);
    EXPECT_EQ(block->materials().front(), board->downMaterial);
    EXPECT_GT(flash(block), 0.9f);
    Step(60);
    EXPECT_EQ(block->materials().front(), board->defaultMaterial) << "once through, then it stops";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Chinatown's sound: the night over the town and the street's life along the camera's way, the street's
// ambience, and the pipe's hum and creaks, which take no draw from the play.
TEST_F(PlacedPieces, ChinatownsBackgroundsFollowTheCameraAndThePipeDrawsOnItsOwn) {
    GameSounds sounds;
    ASSERT_TRUE(sounds.up);
    Load("LVL05_CHINATOWN");
    auto* night = Find<zot::LevelAudio>("/_AUDIO");
    auto* life = Find<zot::CameraAudioBackground>("/_AUDIO");
    auto* ambience = Find<zot::EnvironmentAudio>("/AMBIENCE");
    auto* pipe = Find<zot::ObjectAudio>("/YELLOW_PIPE");
    ASSERT_TRUE(night && life && ambience && pipe);
    EXPECT_TRUE(night->backgroundEvent().IsValid());
    EXPECT_TRUE(pipe->loopInstance().IsValid());
    EXPECT_GE(pipe->randomTimeout(), 4.0f);
    EXPECT_LE(pipe->randomTimeout(), 10.0f);
    const std::string street = ambience->eventPath;
    EXPECT_EQ(street, "event:/Levels/05_Chinatown/Backgrounds/StreetAmb");
    ASSERT_TRUE(ambience->eventInstance().IsValid());

    eng::Transform* handler = zot::CameraManager::instance()->gameCameraHandler();
    ASSERT_NE(handler, nullptr);
    Step(2);
    const auto sent = [&](float x) {
        return 2 * (x - life->minCameraXPos) / (life->maxCameraXPos - life->minCameraXPos);
    };
    EXPECT_NEAR(life->eventInstance().GetParameter("position"), sent(handler->position().x), 1e-3f);
    handler->SetPosition({52, handler->position().y, handler->position().z});
    life->Update();
    EXPECT_NEAR(life->position, sent(52), 1e-4f);
    EXPECT_NEAR(life->eventInstance().GetParameter("position"), sent(52), 1e-4f);
    EXPECT_GT(life->position, 1.0f) << "past the street's middle";

    // The pipe's creaks come from its own stream: the play's is left where it was.
    const eng::Rng::State before = eng::Random::state();
    const float first = pipe->randomTimeout();
    for (int i = 0; i < 2000 && pipe->randomTimeout() == first; ++i) pipe->Update();  // the pipe alone runs
    EXPECT_NE(pipe->randomTimeout(), first) << "the pipe creaked and drew its next wait";
    EXPECT_EQ(eng::Random::state(), before);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Chinatown's ambience volumes, walked into by the heroes: past the theatre the street's ambience drops
// (the same loop, not started afresh); coming up into the office, it gives way to the office's hum.
TEST_F(PlacedPieces, ChinatownsAmbienceDropsPastTheTheatreAndTurnsIndoorsInTheOffice) {
    GameSounds sounds;
    ASSERT_TRUE(sounds.up);
    Load("LVL05_CHINATOWN");
    auto* ambience = Find<zot::EnvironmentAudio>("/AMBIENCE");
    ASSERT_NE(ambience, nullptr);
    const eng::AudioInstance street = ambience->eventInstance();
    ASSERT_TRUE(street.IsValid());
    HeroesTo(97, 0);
    Step(3);
    EXPECT_FLOAT_EQ(ambience->volume, 0.4f);
    EXPECT_EQ(ambience->eventInstance(), street);
    EXPECT_FLOAT_EQ(street.GetVolume(), 0.4f);

    zot::LevelLogic* logic = zot::LevelLogic::Instance();
    ASSERT_NE(logic, nullptr);
    logic->GoTo("CS_TO_OFFICE");
    for (int i = 0;
         i < 1200 && logic->currentLogicItem() && logic->currentLogicItem()->gameObject()->name() == "CS_TO_OFFICE";
         ++i)
        Step();
    EXPECT_EQ(ambience->eventPath, "event:/Levels/05_Chinatown/Backgrounds/OfficeAmb");
    EXPECT_TRUE(ambience->eventInstance().IsValid());
    EXPECT_NE(ambience->eventInstance(), street);
    EXPECT_FLOAT_EQ(ambience->volume, 0.6f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The logic's calls into Chinatown's sound: panicked cries rise over the market's bustle while its fight
// lasts and the bustle starts afresh after it; the theatre's audience murmurs through the show and a gong
// opens it; in the office the boss's radio plays, turns to its fight section for the fight and goes off
// as the boss slips away, and the music stands in its tension section between the arrival and the fight.
TEST_F(PlacedPieces, ChinatownsLogicStartsAndStopsItsMarketTheatreAndOfficeSounds) {
    GameSounds sounds;
    ASSERT_TRUE(sounds.up);
    Load("LVL05_CHINATOWN");
    zot::LevelLogic* logic = zot::LevelLogic::Instance();
    auto* audience = Find<zot::GenericSFX>("/_AUDIO");
    ASSERT_TRUE(logic && audience);
    auto* bustle = Find<zot::SoundEmitter_Environment>("/MARKET_BUSTLE");
    auto* panic = Find<zot::SoundEmitter_Environment>("/MARKET_PANIC");
    ASSERT_TRUE(bustle && panic);
    EXPECT_TRUE(bustle->IsPlaying());
    EXPECT_FALSE(panic->IsPlaying());
    const eng::AudioInstance before = bustle->eventInstance();
    logic->GoTo("EG_MARKET");
    Step(3);
    EXPECT_TRUE(panic->IsPlaying()) << "the fight's cries";
    EXPECT_EQ(bustle->eventInstance(), before);
    logic->GoTo("TR_MARKET");
    Step(3);
    EXPECT_FALSE(panic->IsPlaying());
    EXPECT_TRUE(bustle->IsPlaying());
    EXPECT_NE(bustle->eventInstance(), before) << "started afresh";

    logic->GoTo("MG_SHADOWS");
    HeroesTo(62, 0);  // at the theatre's door
    Step(2);
    ASSERT_EQ(audience->instances().size(), 1u);
    EXPECT_TRUE(audience->instances()[0].IsValid()) << "the show's murmur";
    auto* gong = Find<zot::PlayAudioEvent>("/MG_SHADOWS/Stage/Gong");
    ASSERT_NE(gong, nullptr);
    for (int i = 0; i < 1800 && !gong->eventInstance().IsValid(); ++i) Step();
    EXPECT_TRUE(gong->eventInstance().IsValid()) << "the stage lit up and the gong struck";
    logic->GoTo("CS_TO_OFFICE");
    Step(2);
    EXPECT_NE(audience->instances()[0].GetPlaybackState(), eng::AudioPlaybackState::Playing) << "the show's over";

    auto* radio = Find<zot::SoundEmitter_Music>("/OFFICE_RADIO");
    ASSERT_NE(radio, nullptr);
    EXPECT_TRUE(radio->IsPlaying()) << "on as the heroes come up";
    for (int i = 0;
         i < 1200 && logic->currentLogicItem() && logic->currentLogicItem()->gameObject()->name() == "CS_TO_OFFICE";
         ++i)
        Step();
    ASSERT_EQ(logic->currentLogicItem()->gameObject()->name(), "TR_OFFICE");
    EXPECT_EQ(eng::Audio::GetGlobalParameter("Orde"), 1.0f) << "the tension section, up from the cutscene's end";
    EXPECT_EQ(eng::Audio::GetGlobalParameter("CutScene"), 0.0f);

    logic->GoTo("BF_OFFICE");
    Step(2);
    EXPECT_TRUE(radio->IsPlaying());
    EXPECT_EQ(radio->eventInstance().GetParameter("Fight"), 1.0f);
    EXPECT_EQ(eng::Audio::GetGlobalParameter("Boss"), 1.0f);
    logic->GoTo("CS_OFFICE_END");
    Step(2);
    EXPECT_FALSE(radio->IsPlaying()) << "off as the boss slips away";
    EXPECT_EQ(radio->GetParameter("Fight")->value, 0.0f) << "back to its calm section for the next time";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The western's train chase: its landscape waits switched off through the level and comes on with the
// chase. Then each strip drifts left, the nearest the fastest, and a piece that drops off the camera's left
// edge comes back past its right one, so after half a minute of chase every strip still has its pieces
// in the picture.
TEST_F(PlacedPieces, TheTrainChasesLandscapeRushesPastTheRidersOnceTheChaseBegins) {
    Load("LVL_WESTERN_draft");
    auto* chase = Find<zot::Minigame_TRAINCHASE>("/CHASE");
    ASSERT_NE(chase, nullptr);
    zot::ScrollRecycler* land = chase->bg.Get();
    ASSERT_NE(land, nullptr) << "the chase has its landscape";
    Step(60);
    EXPECT_FALSE(land->gameObject()->activeInHierarchy()) << "still while the heroes are in town";
    ASSERT_NE(zot::LevelLogic::Instance()->GoTo("CHASE"), nullptr);
    Step(2);
    ASSERT_TRUE(land->gameObject()->activeInHierarchy());
    ASSERT_EQ(land->records().size(), 3u);
    std::vector<float> start;
    for (const auto& r : land->records()) start.push_back(r.transform->position().x);
    Step(60 * 30, 1.0f / 60);
    std::vector<float> moved;
    for (std::size_t i = 0; i < land->records().size(); ++i) {
        const auto& r = land->records()[i];
        SCOPED_TRACE(r.transform->gameObject()->name());
        moved.push_back(start[i] - r.transform->position().x);
        EXPECT_GT(moved.back(), 30.0f) << "drifted left";
        const float left = zot::CameraServices::GetCameraBorderMinX();
        int inView = 0;
        for (const auto& ref : r.renderers) {
            const float x = ref->transform()->position().x;
            EXPECT_GT(x, left - 20.0f) << "recycled, not left behind";
            EXPECT_LT(x, left + 32.0f + 20.0f) << "nor thrown far ahead";
            inView += x > left && x < left + 32.0f;
        }
        EXPECT_GE(inView, 2) << "pieces in the picture";
    }
    EXPECT_GT(moved[0], moved[1]);
    EXPECT_GT(moved[1], moved[2]) << "the nearest strip the fastest";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
