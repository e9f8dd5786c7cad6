// The scenes the party manager loaded, in order, as its log lines tell them.
#pragma once

#include <string>
#include <vector>

namespace test {

inline std::vector<std::string> PartyLoads(const std::vector<std::string>& infos) {
    std::vector<std::string> out;
    const std::string mark = "PARTY LOAD SCENE ";
    for (const std::string& s : infos)
        if (s.rfind(mark, 0) == 0) out.push_back(s.substr(mark.size()));
    return out;
}

}  // namespace test
