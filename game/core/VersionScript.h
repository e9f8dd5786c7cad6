// The build's version text, read from the "version" resource, and the label component that shows it.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace zot {

struct VersionUtils {
    // The text of the resource "version", or "no_version" without one.
    static std::string GetVersion();
};

// Shows the version text in the text mesh on its own object.
class VersionScript : public eng::Component {
public:
    void Start() override;
};

}  // namespace zot
