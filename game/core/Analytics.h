// Where play events would be reported to an analytics service. This build reports to none: the hooks
// stay for their callers and for a service to come, and the standard parameters are what each event
// would carry.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zot {

class Analytics {
public:
    static void SendMinigameStart(std::string_view levelID);
    static void SendLevelProgression(std::string_view levelID, std::string_view triggerID);
    static void SendLevelComplete(std::string_view levelID);
    static void SendLevelGameOver(std::string_view levelID);
    static void SendMinigameWin(std::string_view levelID);
    static void SendMinigameLose(std::string_view levelID);

    // "DIFFICULTY" (the difficulty's value text), "PLAYERSQTY" (human slots), "TEXTLANG" (the text
    // language option's value list).
    static std::map<std::string, std::string> GetStandardCustomParameters();
};

}  // namespace zot
