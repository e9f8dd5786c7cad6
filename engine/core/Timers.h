// Named timers behind Component::Invoke: registered zero-argument methods called after a delay of scaled
// time, in the routine pass, never in the frame they were scheduled. Kept while the component is disabled
// or its object inactive; cancelled when it is destroyed.
#pragma once

#include <string_view>

namespace eng {

class Component;

class Timers {
public:
    static void Schedule(Component* target, std::string_view method, float delay, float period);
    static void Cancel(Component* target);
    static void Cancel(Component* target, std::string_view method);
    static bool IsPending(const Component* target);
    static bool IsPending(const Component* target, std::string_view method);

    static void RunPass();
    static void ResetForTests();
};

}  // namespace eng
