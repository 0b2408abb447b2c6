/*
 * Passes the bound texts to the device's share call, then shows a toast through the live
 * Rewdialogmanager if the toast text is non-empty and that dialog exists.
 */
#include "Scripts/ShareAppLink.h"

#include "Scripts/MenuSettings.h"
#include "ads/popups/Rewdialogmanager.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"

void ShareAppLink::shareText() {
  engine().device().share(subject, body, menuSettings::shareChooserTitle);
  if (!menuSettings::shareDoneToast.empty())
    if (Rewdialogmanager* toast = Rewdialogmanager::instance.get())
      toast->ShowDialog(std::string(menuSettings::shareDoneToast));
}

SKY_BIND(ShareAppLink) {
  b.op("shareText", &ShareAppLink::shareText);
  b.field("subject", &ShareAppLink::subject);
  b.field("body", &ShareAppLink::body);
}
