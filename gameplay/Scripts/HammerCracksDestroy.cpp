/*
 * Queues a timed destroy of its own object at start.
 */
#include "Scripts/HammerCracksDestroy.h"

#include "platform/core/Engine.h"

void HammerCracksDestroy::start() { engine().destroy(&object(), 2.5f); }

SKY_BIND(HammerCracksDestroy) {}
