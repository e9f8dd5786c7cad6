// Sentence lookup by ID in the current language. A missing ID yields the ID itself.
#pragma once

#include <string>
#include <string_view>

namespace zot {

class Localization {
public:
    static std::string GetSentence(std::string_view sentenceId);
};

}  // namespace zot
