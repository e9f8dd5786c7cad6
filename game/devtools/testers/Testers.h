// Small testers a developer drops into a scene to try one piece of the game by hand; each acts only where a
// scene carries it. Keys are the keyboard's: pressed means it went down in this frame, released that it came
// up in this frame.
//  - EnemyAnimTester: Space plays a random clip of a library on the listed enemies, the arrows step through
//    the clips (wrapping at both ends); a text shows the first enemy's clip.
//  - FallTester: B drops the heavy hero into his fall state.
//  - TrackerTester: two objects ride the "HAND" and "HAND1" anchors of an animator's frame.
//  - TestFollowCamera: keypad 1-4 has the camera follow one of four groups.
//  - AIScriptDelegate_TestFlickering: a partner behaviour that swings the stick left and right while running,
//    to look at the facing's anti-flicker.
//  - TestRemapKey: rebinds the first player's "Attack0" and "AxisX" on the keyboard and lists the bindings
//    when "Attack0" is released.
//  - InspectorToolTip (a note for the scene's authors, gone at creation), MouseEventsDispatcher (logs when the
//    pointer enters its collider), InputMapperTester and ResourcesWrapper (nothing).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ai/delegates/AIScriptDelegate.h"

namespace eng {
class SpriteAnimator;
class TextMesh;
}  // namespace eng

namespace zot {

class Character;

class EnemyAnimTester : public eng::Component {
public:
    std::string anims;  // the animation library
    std::vector<eng::Ref<Character>> enemies;
    eng::Ref<eng::TextMesh> currentAnimText;
    int current = 0;

    void Update() override;
    // The clip `step` places from the current one, wrapping around the library; the new index.
    int Step(int step);
    void PlayCurrent();

private:
    int ClipCount() const;
};

class FallTester : public eng::Component {
public:
    void Update() override;
};

class TrackerTester : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> animator;
    eng::Ref<eng::Transform> item;
    eng::Ref<eng::Transform> item1;
    void Update() override;
};

// The dialogue audio tester: 1 loads the village's dialogue bank of `LangId` (the other three unloaded), 2
// plays `key` on the dialogue event `eventName` as its programmer sound (a key with a "." is a file of the
// audio folder; one that names nothing leaves the event silent), 3 lists the loaded banks.
class TestAudioTable : public eng::Component {
public:
    enum class DLANG : std::int32_t { ITA = 0, ENG = 1, DEU = 2, ESP = 3 };
    std::string eventName;
    std::string key = "CS01_INTRO_00";
    DLANG LangId = DLANG::ITA;

    void Update() override;
    static const char* LanguageName(DLANG l);
};

class TestFollowCamera : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> group1, group2, group3, group4;
    void Update() override;
};

class AIScriptDelegate_TestFlickering : public AIScriptDelegate {
public:
    bool ProcessAI(AIContext& context) override;
};

class TestRemapKey : public eng::Component {
public:
    void Start() override;
    void Update() override;
};

class InspectorToolTip : public eng::Component {
public:
    std::string message;
    void Awake() override;
};

class MouseEventsDispatcher : public eng::Component {
public:
    void OnPointerEnter() override;
};

class InputMapperTester : public eng::Component {};
class ResourcesWrapper : public eng::Component {};

}  // namespace zot
