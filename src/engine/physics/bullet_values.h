#pragma once

// Between our values and Bullet's, for this folder's .cpp files only: no public header includes Bullet.

#include <LinearMath/btTransform.h>

#include "core/math.h"

namespace tembarol::physics {

inline btVector3 toBt(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion toBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline Vec3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat fromBt(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform pose(Vec3 place, Quat turn) {
    return btTransform(toBt(turn), toBt(place));
}

}  // namespace tembarol::physics
