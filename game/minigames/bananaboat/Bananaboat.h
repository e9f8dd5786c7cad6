// One banana boat: the weights on board make its balance, the balance tilts it and slides its piles, and
// piles at their edge lose bananas once a danger sign has been up a moment. It counts down the distance,
// brings obstacles aboard at random, sends the big wave under it, and, in the party, a boat with two
// computer seats loses bananas on a timer instead. The water below keeps it afloat.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class RigidBody2D;
class Collider2D;
}  // namespace eng

namespace zot {

class BananaboatBanana;
class BananaboatDanger;
class BananaboatObstacle;
class BananaboatWeight;
class BananaboatWeight_Wave;
class MGPlayer;

class Bananaboat : public eng::Component {
public:
    float totalDistance = 666.0f;  // still to go
    int totalBananas = 666;        // recounted from the piles every running frame
    int startingBananas = 666;
    float balance = 0.0f;  // unclamped; positive when the weight lies on the left
    float maxZRotation = 2.666f;
    float boatLenght = 38.0f;
    float boatSpeed = 10.0f;
    std::vector<eng::Ref<BananaboatWeight>> Weights;
    std::vector<eng::Ref<BananaboatObstacle>> Obstacles;
    std::vector<eng::Ref<BananaboatBanana>> BaNanaList;  // each pile adds itself
    eng::Ref<BananaboatWeight_Wave> bigWave;
    std::vector<eng::Ref<MGPlayer>> myPlayers;
    eng::Ref<eng::RigidBody2D> myRigidbody;
    eng::Ref<BananaboatDanger> dangerSignalTemplate;
    eng::Ref<BananaboatDanger> leftDangerSign, rightDangerSign;
    int difficulty = 0;
    float looseBananasThreashold = 0.1666f;
    bool isArrived = false;
    bool haveLostAllBananas = false;
    float _bananasBalance = 0.0f;  // written only by BananasBalance
    float dangerTimer = 0.0f;
    float dangerSafeTime = 0.33f;
    float onlyCPUsTimer = 0.0f;
    float onlyCPUsTime = 6.666f;
    float boatLuck = 1.0f;
    float nextUnluckyEventTimer = 0.0f;
    std::vector<eng::Ref<BananaboatWeight>> leftObstacles;
    std::vector<eng::Ref<BananaboatWeight>> rightObstcles;
    float _tWave = 6.666f;

    float ClampedBalance() const;
    float zRotation() const;
    bool isOnlyCPUs() const;
    bool isGoing() const { return !isArrived && !haveLostAllBananas; }
    float BananasBalance();
    bool IsSafeThreasholdOver() const { return dangerTimer >= dangerSafeTime; }
    bool IsXInsideBoat(float x) const;
    float ClampLocalXInsideBoat(float x) const;
    float BalanceFromPosition(float x) const;

    void AddWeight(BananaboatWeight* w);
    void RemoveWeight(BananaboatWeight* w);
    void AddObstacle(BananaboatObstacle* o);
    void RemoveObstacle(BananaboatObstacle* o);

    void UpdateBananaQuantity();
    void UpdateDistance();
    void UpdateSfortunometro();
    void TriggerUnluckyEvent();
    void TriggerLeftUnluckyEvent();
    void TriggerRightUnluckyEvent();
    void UpdateWave();
    void UpdateOnlyCPUsBoat();
    void UpdateBananaSign();

    void Start() override;
    void Update() override;

private:
    void TiltToward(float z);
    static void TriggerFrom(std::vector<eng::Ref<BananaboatWeight>>& list);
    bool _achievementAsked = false;
};

// The water under a boat: pushes the boat up harder the lower it rides.
class BananaboatWater : public eng::Component {
public:
    eng::Ref<Bananaboat> myBoat;
    float yOffset = 0.666f;  // minus the boat root's height, set by the minigame

    void OnTriggerStay2D(eng::Collider2D* other) override;
};

}  // namespace zot
