/*
 * Hands the object to the engine's delayed destroy on awake, without a per-frame countdown.
 */
#include "content/EffectLifetime.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

namespace content {

void EffectLifetime::awake() { engine().destroy(&object(), seconds); }

SKY_BIND(EffectLifetime) { b.field("seconds", &EffectLifetime::seconds); }

}  // namespace content
