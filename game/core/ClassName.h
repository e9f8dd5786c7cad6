// Class names for log lines and object names: the registered class name when the class registers one,
// else the compiler's name for it (with its namespaces: the "full" name).
#pragma once

#include <string>
#include <typeinfo>

namespace zot {

// "HitFX" for a registered class; "zot::HitFX" for one that is not.
std::string FullClassName(const std::type_info& type);
// The full name without its namespaces.
std::string SimpleClassName(const std::type_info& type);

template <class T>
std::string FullClassName() {
    return FullClassName(typeid(T));
}
template <class T>
std::string SimpleClassName() {
    return SimpleClassName(typeid(T));
}

}  // namespace zot
