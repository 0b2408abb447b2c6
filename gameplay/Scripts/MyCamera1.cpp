/*
 * Publishes this camera through its static instance and clears the drag flag on awake.
 */
#include "Scripts/MyCamera1.h"

void MyCamera1::awake() {
  instance = this;
  isDrag = false;
}

SKY_BIND(MyCamera1) {
  SmoothFollowCamera::bindFollowFields(b);
  b.staticField("instance", &MyCamera1::instance);
  b.staticField("isDrag", &MyCamera1::isDrag);
}
