// The hero panels of the HUD. HUDPlayer binds a player slot to a panel and rebinds it when the slot
// changes; HUDCharacter is a name, portrait and health bar (also the enemy bar on its own);
// HUDCharacter_PLAYER adds the hero's special charge, score with pending points, controller icon, join
// prompt, call-for-help shake and the bar of the enemy this hero hit last.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"

namespace zot {

class Character;
class CharacterAttack;
class CharacterPoint;
class HUDHpBar;
class HUDSpecialChargeBar;
class HUDInstaKill;
class HUDPowerup;
class IDamagerItem;
class Player;

class HUDCharacter : public eng::Component {
public:
    eng::Ref<Character> character;
    eng::Ref<eng::TextMesh> textCharacterName;
    eng::Ref<eng::PlainSprite> portrait;       // optional
    eng::Ref<eng::PlainSprite> commanderIcon;  // optional; the hero panel's controller icon
    eng::Ref<HUDHpBar> hpBar;
    eng::Ref<eng::SpriteRendererBase> bg;
    eng::Vec3 _originalpos;
    bool isEnemy = false;  // follows an enemy: hidden when it dies or someone else hits it

    virtual void Initialize(Character* newCharacter);
    virtual void UpdateHUD();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void hEnemyDeath();
    void hAttackerChanged();

protected:
    eng::EventToken deathToken_ = 0, attackerToken_ = 0;
    eng::Ref<Character> subscribed_;  // the enemy whose events the bar listens to
    void Unsubscribe();
};

class HUDCharacter_PLAYER : public HUDCharacter {
public:
    static inline eng::Color _originalTextCurrentPointsColor{0, 0, 0, 1};
    static inline eng::Color _originalTextAddingsPointsColor{0, 0, 0, 1};

    eng::Ref<HUDSpecialChargeBar> specialChargeBar;
    float currentPointsLerp = 0.0f, currentPointsTarget = 0.0f;
    float addingsPointsLerp = 0.0f, addingsPointsTarget = 0.0f;
    float mulFactor = 1.0f;
    eng::Ref<eng::TextMesh> textCurrentPoints, textAddingsPoints;
    float _helpTime = 0.0f;
    eng::Ref<eng::GameObject> insertCoin;  // blinks while the hero is computer-driven
    bool _flashAddingPoints = false;
    bool _isCPU = false;
    std::vector<eng::Ref<HUDCharacter>> enemiesBars;  // element 0 is the enemy bar
    std::vector<eng::Ref<eng::Renderer>> renderersFXs;
    eng::Ref<HUDPowerup> powerup;
    eng::Ref<HUDInstaKill> instaKill;

    // "<#AA7100>000<#FFD300>1234" under seven digits, the bare number from seven up.
    static std::string ScoreText(float lerp);
    // "+2", "+2  X2", or empty below one whole point.
    static std::string PendingText(float lerp, float mul);

    void Initialize(Character* newCharacter) override;
    void UpdateHUD() override;
    void ShowEnemyBar(Character* target);

    void hOnNotEnoughSpecialCharge();
    void hOnAskFriendHelp();
    void hOnAddingsPointsChanged(CharacterPoint* points, float delta);
    void hOnCurrentPointsChanges(CharacterPoint* points, float delta);
    void hOnPreDumpToCurrentPoints(CharacterPoint* points, float delta);
    void hOnPostDumpToCurrentPoints(CharacterPoint* points, float delta);
    void hOnAttack(CharacterAttack* attack, Character* target);
    void hOnDamagerHit(IDamagerItem* damager, Character* source, Character* target);
    void hOnPsychicChange();
    void hOnPowerupChange();

    void OnDestroy() override;

private:
    void RemoveHandlers();
    struct Tokens {
        eng::EventToken special = 0, help = 0, attack = 0, damager = 0, psychic = 0, powerup = 0;
        eng::EventToken adding = 0, current = 0, pre = 0, post = 0;
    } tokens_;
    eng::Ref<Character> shown_;
};

class HUDPlayer : public eng::Component {
public:
    int playerID = 0;
    eng::Ref<HUDCharacter> hudCharacter;
    Player* _player = nullptr;  // the class-wide slot table outlives every scene

    // The panel shows its player's hero. While the heroes are tied into one character only the first
    // player's panel shows: there is one character to play, and the heroes share its health.
    void InitializeView();
    // Every panel again, when the tied stretch of a level begins or ends.
    static void RefreshAll();

    void Start() override;
    void OnDestroy() override;

private:
    eng::EventToken token_ = 0;
    bool hiddenWhileTied_ = false;
};

}  // namespace zot
