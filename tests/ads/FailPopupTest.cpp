// The fail popup's decline control, whatever the time scale the run ended
// with (a lost race nearly freezes the scene, a pause crawls).
#include <gtest/gtest.h>

#include "ads/popups/gamead_manager.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

TEST_F(EngineTest, FailPopupDeclineAppearsTwoRealSecondsAfterThePopup) {
  for (float scale : {1.0f, 0.0001f, 0.000001f}) {
    SCOPED_TRACE(testing::Message() << "time scale " << scale);
    Object* root = engine->createObject("gamead_manager");
    auto* ads = root->addComponent<gamead_manager>();
    ads->Panel_PopupFail = engine->createObject("Panel_PopupFail", root);
    ads->FailpopupMissButton = engine->createObject("NoThanks", ads->Panel_PopupFail.get());
    frames(1);
    engine->setTimeScale(scale);
    ads->ShowFailPopup();
    EXPECT_TRUE(ads->Panel_PopupFail->activeSelf());
    runFor(1.9);
    EXPECT_FALSE(ads->FailpopupMissButton->activeSelf());
    runFor(0.2);
    EXPECT_TRUE(ads->FailpopupMissButton->activeSelf());
    engine->setTimeScale(1);
    engine->destroy(root);
    frames(1);
  }
}

}  // namespace
