// Largest values content may give number fields. A count that sizes an allocation or a loop (rope
// points, solver iterations, trigger boxes) is capped beside the class's registration, so that one wrong
// number in a scene cannot take all memory or stall the frame: a value above the cap loads as the cap,
// with an error naming the file, the object and the field.
//
//   static const bool kCaps = eng::CapField("RingRope", "iterations", 200);   // below the registration
#pragma once

#include <optional>
#include <string_view>

namespace eng {

struct FieldInfo;

// Caps `field` (content key) of the registered class or record `className`, inherited fields included.
// Returns whether the field was found, so the call can initialise a static; an unknown one is logged.
bool CapField(std::string_view className, std::string_view field, double max);
// The cap of a field, when it has one.
std::optional<double> FieldCapOf(const FieldInfo* field);

}  // namespace eng
