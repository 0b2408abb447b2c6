/*
 * Sets the button's interactable state from the levelfromvideo preference: 1 disables it, another
 * value enables it.
 */
#include "ads/popups/Skipbuttonhide.h"

#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

void Skipbuttonhide::onEnable() {
  if (skipbutton) skipbutton->interactable = prefs::getInt(keys::levelfromvideo) != 1;
}

SKY_BIND(Skipbuttonhide) { b.field("skipbutton", &Skipbuttonhide::skipbutton); }
