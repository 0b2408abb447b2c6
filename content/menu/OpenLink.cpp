/*
 * Exposes opening a link as a named operation; url is read at the call, not earlier.
 */
#include "content/menu/OpenLink.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/device/Device.h"

namespace content {

void OpenLink::open() { engine().device().openUrl(url); }

SKY_BIND(OpenLink) {
  b.op("open", &OpenLink::open);
  b.field("url", &OpenLink::url);
}

}  // namespace content
