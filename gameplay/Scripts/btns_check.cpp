/*
 * Polls the purchase prefs every frame, so a new purchase shows on the buttons without any
 * notification.
 */
#include "Scripts/btns_check.h"

#include "platform/ui/Image.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace {

// Skips an index past the list, an unset button and a button without an image, so the lists may be
// shorter than carCount.
void setPicture(const std::vector<sky::Ref<sky::Object>>& buttons, std::size_t i, const std::string& picture) {
  if (i >= buttons.size() || !buttons[i]) return;
  if (auto* img = buttons[i]->getComponent<sky::Image>()) img->picture = picture;
}

}  // namespace

void btns_check::update() {
  for (int car = 0; car < carCount; ++car) {
    const auto i = static_cast<std::size_t>(car);
    const auto& pictures = prefs::getInt(keys::PurchasedCar(car)) == 1 ? unlocked : locked;
    // Skips rather than stops, since the two picture lists can differ in length.
    if (i >= pictures.size()) continue;
    setPicture(selected_btns, i, pictures[i]);
    setPicture(not_selected_btns, i, pictures[i]);
  }
}

SKY_BIND(btns_check) {
  b.field("selected_btns", &btns_check::selected_btns);
  b.field("not_selected_btns", &btns_check::not_selected_btns);
  b.field("locked", &btns_check::locked);
  b.field("unlocked", &btns_check::unlocked);
}
