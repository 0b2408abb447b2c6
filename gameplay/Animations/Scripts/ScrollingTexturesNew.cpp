/*
 * Binds the twin type through the shared template and adds no behaviour.
 */
#include "Animations/Scripts/ScrollingTexturesNew.h"

SKY_BIND(ScrollingTexturesNew) { bindScrollingSurface(b); }
