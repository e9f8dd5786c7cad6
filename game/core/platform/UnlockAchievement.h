// A scene component that level events call to unlock one achievement on the platform's service.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace zot {

class UnlockAchievement : public eng::Component {
public:
    std::string achievementID;
    void Unlock();
};

}  // namespace zot
