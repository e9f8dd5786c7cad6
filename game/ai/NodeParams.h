// Parameter marks for node fields: the field takes entry `index` of the node record's floats, strings
// or bools. Used in the registration blocks of the node classes:
//   .Field("runDistance", &MOVETO_BOOKED_SLOT::runDistance, FloatParam(0))
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"

namespace zot::ZFC {

inline eng::FieldFlags FloatParam(int index) {
    eng::FieldFlags f;
    f.paramMark = 'f';
    f.paramIndex = index;
    return f;
}
inline eng::FieldFlags StringParam(int index) {
    eng::FieldFlags f;
    f.paramMark = 's';
    f.paramIndex = index;
    return f;
}
inline eng::FieldFlags BoolParam(int index) {
    eng::FieldFlags f;
    f.paramMark = 'b';
    f.paramIndex = index;
    return f;
}

}  // namespace zot::ZFC
