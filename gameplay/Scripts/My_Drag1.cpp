/*
 * Binds the customization surface's drag flag, instance and two drag handlers by name.
 */
#include "Scripts/My_Drag1.h"

SKY_BIND(My_Drag1) {
  b.staticField("instance", &My_Drag1::instance);
  b.staticField("isdrag", &My_Drag1::isdrag);
  b.op("OnDrag", &My_Drag1::OnDrag);
  b.op("OnEndDrag", &My_Drag1::OnEndDrag);
}
