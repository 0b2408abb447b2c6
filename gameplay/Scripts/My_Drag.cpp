/*
 * Binds the garage surface's drag flag, instance and two drag handlers by name.
 */
#include "Scripts/My_Drag.h"

SKY_BIND(My_Drag) {
  b.staticField("instance", &My_Drag::instance);
  b.staticField("isdrag", &My_Drag::isdrag);
  b.op("OnDrag", &My_Drag::OnDrag);
  b.op("OnEndDrag", &My_Drag::OnEndDrag);
}
