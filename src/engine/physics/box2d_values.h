#pragma once

// Between our values and Box2D's, for this folder's .cpp files only: no public header includes Box2D.

#include <box2d/b2_math.h>

#include "core/math.h"

namespace tembarol::physics {

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 fromB2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace tembarol::physics
