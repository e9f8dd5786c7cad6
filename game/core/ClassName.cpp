// Class names from the registry, else demangled from the compiler's type information.
#include "game/core/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Registry.h"

namespace zot {

std::string FullClassName(const std::type_info& type) {
    if (const eng::ClassInfo* info = eng::Registry::Of(type)) return info->name;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleClassName(const std::type_info& type) {
    std::string full = FullClassName(type);
    // Template arguments may hold "::" too; only the part before them counts.
    std::size_t end = full.find('<');
    std::size_t cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace zot
