#pragma once
// The fields and operation every collider type binds, so each SKY_BIND of a
// shape adds only its own.
#include "platform/core/Registrar.h"
#include "platform/physics/Collider.h"

namespace sky {

template <class T>
void bindColliderCommon(Binder<T>& b) {
  // The members live in Collider; naming the type lets them convert to
  // members of T.
  b.template field<Vec3>("center", &T::center);
  b.template field<bool>("isTrigger", &T::isTrigger);
  b.template field<float>("friction", &T::friction);
  b.template field<float>("bounciness", &T::bounciness);
  b.op("refresh", static_cast<void (T::*)()>(&T::refresh));
}

}  // namespace sky
