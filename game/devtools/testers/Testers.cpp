/*
 * Holds hand-operated probes for animation, falls, sprite anchors, dialogue audio, the camera,
 * partner input and key bindings. Most work from Update: they poll the keyboard or a player's
 * button and pass the request on to the level, the camera, the audio system or a character. They
 * share no state with each other, and what they look up is checked for null at most steps, so a
 * scene without a hero or a camera leaves the matching key without effect. The registrations at
 * the end make the classes known by name, along with the fields listed there.
 */
#include "game/devtools/testers/Testers.h"

#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "game/ai/AI.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/drawer/SpriteAnimatorFrameTracker.h"
#include "game/characters/states/movement/CharacterState_FALL.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

// ---- enemy animations ----

int EnemyAnimTester::ClipCount() const {
    // The library is loaded by name on each call, so the count follows a change of anims. A
    // library that can't be loaded counts as empty.
    const auto lib = eng::AnimationLibrary::Load(anims);
    return lib ? static_cast<int>(lib->clips().size()) : 0;
}

int EnemyAnimTester::Step(int step) {
    const int n = ClipCount();
    if (n == 0) return current = 0;
    // The second modulo is needed because % keeps the sign of a negative number in C++. With 5
    // clips, stepping -1 from 0 gives -1 % 5 = -1, then -1 + 5 = 4, and 4 % 5 = 4, the last clip.
    current = ((current + step) % n + n) % n;
    return current;
}

// Plays the clip at the current index on each listed enemy that has a drawer. The index is checked
// against the library as it is now, since current is public and anims may name a shorter library
// than when the index was chosen.
void EnemyAnimTester::PlayCurrent() {
    const auto lib = eng::AnimationLibrary::Load(anims);
    if (!lib || current < 0 || current >= static_cast<int>(lib->clips().size())) return;
    const std::string& clip = lib->clips()[static_cast<std::size_t>(current)].name;
    for (auto& e : enemies)
        if (Character* c = e.Get())
            if (CharacterDrawer* d = c->drawer.Get()) d->PlayCutsceneAnimation(clip);
}

void EnemyAnimTester::Update() {
    // The count is tested first so that the random draw never gets an empty range.
    if (eng::Keyboard::GetKeyUp(eng::KeyCode::Space) && ClipCount() > 0) {
        current = eng::Random::Int(0, ClipCount());
        PlayCurrent();
    }
    // The comma keeps both calls under the if: the index moves first, then the clip at the new
    // index plays.
    if (eng::Keyboard::GetKeyUp(eng::KeyCode::RightArrow)) Step(1), PlayCurrent();
    if (eng::Keyboard::GetKeyUp(eng::KeyCode::LeftArrow)) Step(-1), PlayCurrent();
    // The text shows what the first enemy's drawer reports, not the chosen index, so it also
    // follows clips started by something else. It keeps its last text while there is no clip.
    eng::TextMesh* text = currentAnimText.Get();
    Character* first = enemies.empty() ? nullptr : enemies.front().Get();
    if (text && first && first->drawer != nullptr)
        if (const eng::SpriteClip* clip = first->drawer->GetCurrentClip()) text->SetText(clip->name);
}

// ---- falls ----

void FallTester::Update() {
    if (!eng::Keyboard::GetKeyDown(eng::KeyCode::B)) return;
    LevelManager* level = LevelManager::instance();
    Character* quab = level ? level->quab.Get() : nullptr;
    // The key does nothing without a level, a hero or his state machine. The speed and the ground
    // are set only if the change yields a fall state.
    if (!quab || quab->stateMachine == nullptr) return;
    if (auto* fall = quab->stateMachine->ChangeState<CharacterState_FALL>())
        fall->SetFallSpeed(3.0f)->SetGround(eng::Vec3(0, -1, 0));
}

// ---- anchors ----

void TrackerTester::Update() {
    eng::SpriteAnimator* a = animator.Get();
    if (!a) return;
    std::string frame;
    if (auto* s = a->GetComponent<eng::ToolkitSprite>()) frame = s->CurrentSpriteName();
    SpriteAnimatorFrameTracker* store = SpriteAnimatorFrameTracker::instance();
    constexpr float ppm = CameraManager::PIXELS_PER_METERS;
    const auto place = [&](eng::Transform* t, const char* anchor) {
        if (!t) return;
        const eng::Vec2 p = store->GetPoint(anchor, frame).point;
        // Turns a pixel of the frame into an offset in world units. Pixel (128, 200) falls on the
        // tester itself; y is subtracted the other way round because it grows downwards in the
        // picture. An anchor at (138, 180) lands 10 / ppm to the right and 20 / ppm up.
        t->SetPosition(transform()->position() + eng::Vec3((p.x - 128.0f) / ppm, (200.0f - p.y) / ppm, 0.0f));
    };
    place(item.Get(), "HAND");
    place(item1.Get(), "HAND1");
}

// ---- dialogue audio ----

const char* TestAudioTable::LanguageName(DLANG l) {
    // The result completes a bank name, as in LVL01_Village_DEU. The return after the switch
    // covers a number outside the enum, which then counts as Italian.
    switch (l) {
        case DLANG::ITA: return "ITA";
        case DLANG::ENG: return "ENG";
        case DLANG::DEU: return "DEU";
        case DLANG::ESP: return "ESP";
    }
    return "ITA";
}

void TestAudioTable::Update() {
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::Alpha1)) {
        // The list includes the chosen language, so its bank is unloaded as well before it is
        // loaded again.
        for (const char* l : {"ITA", "ESP", "DEU", "ENG"}) eng::Audio::UnloadBank(std::string("LVL01_Village_") + l);
        eng::Audio::LoadBank(std::string("LVL01_Village_") + LanguageName(LangId));
        eng::Audio::WaitForSampleData();
        eng::Log::Info("BANK LOADED!");
    }
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::Alpha2)) {
        eng::AudioInstance line = eng::Audio::CreateInstance(eventName);
        // The key goes in both as user data and as the programmer sound, and both are set before
        // the line starts.
        line.SetUserData(key);
        line.SetProgrammerSound(key);
        line.Start();
        // The local handle is released straight after the start, so nothing here can stop or
        // change the line later.
        line.Release();
        eng::Log::Info("Play " + key + " evt: " + eventName);
    }
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::Alpha3)) {
        std::vector<eng::AudioBankInfo> banks;
        eng::Audio::LoadedBanks(banks);
        for (const auto& b : banks) eng::Log::Error(" Ciao sono una bank e mi chiamo " + b.path);
    }
}

// ---- camera ----

void TestFollowCamera::Update() {
    // The two arrays run in parallel: the key at index i picks the group at index i, so a new
    // group needs an entry in both and a larger loop bound. The groups are held by pointer to
    // avoid copying the lists.
    const std::vector<eng::Ref<eng::Transform>>* groups[] = {&group1, &group2, &group3, &group4};
    const eng::KeyCode keys[] = {eng::KeyCode::Keypad1, eng::KeyCode::Keypad2, eng::KeyCode::Keypad3,
                                 eng::KeyCode::Keypad4};
    for (int i = 0; i < 4; ++i)
        if (eng::Keyboard::GetKeyDown(keys[i]))
            if (CameraManager* cam = CameraManager::instance()) cam->FollowObjects(*groups[i], 3.0f);
}

// ---- partner input ----

bool AIScriptDelegate_TestFlickering::ProcessAI(AIContext& context) {
    // Only the run button and the stick are overwritten; the rest of the input state stays as it
    // came.
    context.inputState.run = InputState::ButtonState::PRESSING;
    // The cosine swings x between -1 and 1. At 10 radians per second a full swing takes about 0.63
    // seconds, so the direction flips roughly every 0.31 seconds.
    context.inputState.moveVector = eng::Vec3(std::cos(10.0f * static_cast<float>(eng::Time::Now())), 0, 0);
    return true;
}

// ---- key remapping ----

namespace {

// Gives null when there is no first player, and both callers stop on a null map.
eng::ControllerMap* FirstKeyboardMap() {
    eng::InputPlayer* p = eng::Input::Player(0);
    return p ? p->KeyboardMap("BeatEmUp", "Default") : nullptr;
}

// The pole is given twice, in the new assignment and as the half of the action to replace, and the
// two must agree.
bool Rebind(eng::ControllerMap& map, const char* action, eng::Pole pole, eng::KeyCode key) {
    eng::KeyAssignment k;
    k.keyCode = key;
    k.pole = pole;
    k.elementType = eng::ElementType::Button;
    return map.ReplaceBinding(eng::Input::ActionId(action), pole, k);
}

}  // namespace

void TestRemapKey::Start() {
    eng::ControllerMap* map = FirstKeyboardMap();
    if (!map) return;
    eng::Log::Info("RESULT=" +
                   std::string(Rebind(*map, "Attack0", eng::Pole::Positive, eng::KeyCode::M) ? "True" : "False"));
    // The axis is rebound in two calls, one for each direction: B for positive and V for negative.
    eng::Log::Info("RESULT=" +
                   std::string(Rebind(*map, "AxisX", eng::Pole::Positive, eng::KeyCode::B) ? "True" : "False"));
    eng::Log::Info("RESULT=" +
                   std::string(Rebind(*map, "AxisX", eng::Pole::Negative, eng::KeyCode::V) ? "True" : "False"));
}

void TestRemapKey::Update() {
    eng::InputPlayer* p = eng::Input::Player(0);
    // The list is printed on release of the action, not of a fixed key, so it also shows that the
    // new binding for Attack0 responds.
    if (!p || !p->GetButtonUp("Attack0")) return;
    eng::ControllerMap* map = FirstKeyboardMap();
    if (!map) return;
    // The round brackets matter: they make 66 equals signs, while braces would make a string of
    // two characters.
    const std::string rule(66, '=');
    eng::Log::Info(rule);
    std::vector<eng::ActionBinding> all;
    map->Bindings(all);
    for (const auto& b : all) eng::Log::Info(std::to_string(b.actionId) + "  " + b.elementName);
    eng::Log::Info(rule);
}

// ---- the note for authors and the components with no behaviour of their own ----

void InspectorToolTip::Awake() { eng::Destroy(this); }

void MouseEventsDispatcher::OnPointerEnter() { eng::Log::Info("AAAAAAA"); }

static const auto kAnim = eng::Register<EnemyAnimTester, eng::Component>("EnemyAnimTester")
                              .Field("anims", &EnemyAnimTester::anims)
                              .Field("enemies", &EnemyAnimTester::enemies)
                              .Field("currentAnimText", &EnemyAnimTester::currentAnimText);
static const auto kFall = eng::Register<FallTester, eng::Component>("FallTester");
static const auto kTracker = eng::Register<TrackerTester, eng::Component>("TrackerTester")
                                 .Field("animator", &TrackerTester::animator)
                                 .Field("item", &TrackerTester::item)
                                 .Field("item1", &TrackerTester::item1);
// The comma runs the enum's registration and then yields true for the constant. It stands above
// the registration of TestAudioTable because statics in one source file are initialised from top
// to bottom, so the enum is known before the LangId field that uses it.
const bool kLanguages =
    (eng::RegisterEnum<TestAudioTable::DLANG>("TestAudioTable.DLANG", {{"ITA", TestAudioTable::DLANG::ITA},
                                                                       {"ENG", TestAudioTable::DLANG::ENG},
                                                                       {"DEU", TestAudioTable::DLANG::DEU},
                                                                       {"ESP", TestAudioTable::DLANG::ESP}}),
     true);
static const auto kAudio = eng::Register<TestAudioTable, eng::Component>("TestAudioTable")
                               .Field("eventName", &TestAudioTable::eventName)
                               .Field("key", &TestAudioTable::key)
                               .Field("LangId", &TestAudioTable::LangId);
static const auto kFollow = eng::Register<TestFollowCamera, eng::Component>("TestFollowCamera")
                                .Field("group1", &TestFollowCamera::group1)
                                .Field("group2", &TestFollowCamera::group2)
                                .Field("group3", &TestFollowCamera::group3)
                                .Field("group4", &TestFollowCamera::group4);
static const auto kFlicker =
    eng::Register<AIScriptDelegate_TestFlickering, AIScriptDelegate>("AIScriptDelegate_TestFlickering");
static const auto kRemap = eng::Register<TestRemapKey, eng::Component>("TestRemapKey");
static const auto kTip =
    eng::Register<InspectorToolTip, eng::Component>("InspectorToolTip").Field("message", &InspectorToolTip::message);
static const auto kMouse = eng::Register<MouseEventsDispatcher, eng::Component>("MouseEventsDispatcher");
static const auto kMapper = eng::Register<InputMapperTester, eng::Component>("InputMapperTester");
static const auto kWrapper = eng::Register<ResourcesWrapper, eng::Component>("ResourcesWrapper");

}  // namespace zot
