// The advert pop-up's golden picture through the shared fixture: a 300 x 400 picture from the
// stand-in stretched over the screen under the frame's close button (golden/advert_*.png).
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/displays/ADPopWindow.h"
#include "support/ScreenPictures.h"
#include "tools/standin/Server.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::displays::ADPopWindow;

class ADPopWindowPictureTest : public screen_test::ScreenPictureTest {};

TEST_F(ADPopWindowPictureTest, ThePictureUnderTheCloseButton)
{
    tools::standin::Server server;
    server.start();
    const auto png = platform::ImageCodec::encodePng(platform::BitmapData(300, 400, false, 0xFF2E8B57));
    server.setResponse("/ad/pic.png", std::string(png.begin(), png.end()), "image/png");
    qz::ui::ScreenData data;
    data.args = base::Value::array(
        {base::Value::object({{"image", server.baseUrl() + "ad/pic.png"}, {"url", "http://127.0.0.1/go"}})});
    expectScreen("ADPopWindow", data, "tests/qz/ui/displays/golden/advert", {}, [&] {
        using qz::ui::common::QZPopUpManager;
        const auto advert = std::dynamic_pointer_cast<ADPopWindow>(
            QZPopUpManager::getPopUpByClassName(QZPopUpManager::PopUpClass::of<ADPopWindow>()));
        ASSERT_NE(advert, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return advert->picture() != nullptr; }, 5000));
        run(3);
    });
    platform::Loop::reset(); // the transfers go before the server
}

} // namespace
