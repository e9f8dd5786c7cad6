// The bank loader of a level scene: holds the level's sound banks, and its voice banks in the current
// voice language, for as long as its object exists.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace zot {

// Holds the level's banks for exactly the life of its object.
class AudioLevelInit : public eng::Component {
public:
    std::vector<std::string> banks;
    std::vector<std::string> localizedBanks;  // voice bank base names

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace zot
