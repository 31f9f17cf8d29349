// The card recharge pages' golden pictures through the shared fixture: the form of a card method
// ("TELECOM", 35 still to pay: 50 selected) with a serial and a password typed, the form of the
// web payment ("ZHIFUBAO", 40 still to pay: 50 selected, its amount in the input), and the
// confirmation of a card of 100 for "SZX" (the password masked).
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PopUpManager.h"
#include "qz/ui/displays/chongzhi/ChongZhiKaPage.h"

#include <gtest/gtest.h>

namespace {

class ChongZhiKaPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void openForm(const char* args)
    {
        open("ChongZhiKaPage", qz::ui::ScreenData::fromJson(base::Json::parse(args)));
        run(10);
        clock->advance(100); // the selection shows 50 ms after the build
        run(3);
    }
    static std::shared_ptr<qz::ui::displays::chongzhi::ChongZhiKaPage> form()
    {
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (auto page = std::dynamic_pointer_cast<qz::ui::displays::chongzhi::ChongZhiKaPage>(popUp)) return page;
        }
        return nullptr;
    }
};

TEST_F(ChongZhiKaPicturesTest, TheFormOfACardWithItsSerialAndPasswordTyped)
{
    expectScreen("", {}, "tests/qz/ui/displays/golden/card_recharge_telecom", {}, [this] {
        openForm(R"(["TELECOM", 35])");
        const auto page = form();
        ASSERT_TRUE(page && page->nameInput());
        page->nameInput()->setText("123456789012");
        page->passwordInput()->setText("654321");
        run(10);
    });
}

TEST_F(ChongZhiKaPicturesTest, TheFormOfTheWebPayment)
{
    expectScreen("", {}, "tests/qz/ui/displays/golden/card_recharge_zhifubao", {},
                 [this] { openForm(R"(["ZHIFUBAO", 40])"); });
}

TEST_F(ChongZhiKaPicturesTest, TheConfirmationOfACard)
{
    expectScreen("", {}, "tests/qz/ui/displays/golden/card_recharge_confirmation", {}, [this] {
        open("ChongZhiSurePage",
             qz::ui::ScreenData::fromJson(base::Json::parse(R"(["SZX", 100, "123456789012", "654321"])")));
        run(10);
    });
}

} // namespace
