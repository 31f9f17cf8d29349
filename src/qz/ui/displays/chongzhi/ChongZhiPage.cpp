#include "qz/ui/displays/chongzhi/ChongZhiPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/ProductSettings.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::chongzhi {

namespace {

using qz::common::Constants;

constexpr std::uint32_t kRed = 0xFF0000;

std::int32_t sorvelbi()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->player ? centre->player->sorvelbi : 0;
}

} // namespace

ChongZhiPage::ChongZhiPage(std::int32_t count, std::int32_t zengsong)
    : UIWindow(NORMAL), _count(count), _zengsong(zengsong)
{
}

ChongZhiPage::~ChongZhiPage() = default;

void ChongZhiPage::construct(const base::Value& args)
{
    _count = args.at(0).toInt();
    _zengsong = args.at(1).toInt();
}

double ChongZhiPage::width() const
{
    return WIDTH * Constants::uiScale();
}

double ChongZhiPage::height() const
{
    return HEIGHT * Constants::uiScale();
}

void ChongZhiPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

std::shared_ptr<engine::text::TextField> ChongZhiPage::getTextField(std::string_view text, double width,
                                                                    bool centred) const
{
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(50 * Constants::uiScale()), text,
                                                     "Verdana", fonts::FontSize::getFontSizeFromPC(7), kRed, false);
    field->setHAlign(centred ? "center" : "left");
    field->setVAlign("top");
    return field;
}

std::shared_ptr<engine::display::Image> ChongZhiPage::image(const char* name)
{
    auto picture = qz::common::QZUtil::getImage(name, getAtlas(ATLAS), false);
    picture->setScale(Constants::uiScale());
    addChild(picture);
    return picture;
}

void ChongZhiPage::initUI()
{
    UIWindow::initUI();
    common::Loading::hideLoading();
    const auto atlas = getAtlas(ATLAS);
    const double u = Constants::uiScale();

    auto bg = qz::common::QZUtil::getImage("bg", atlas, false);
    bg->setScale(2 * u);
    addChild(bg);

    // Each figure stands 5 u right of its label and 3 u above it.
    const auto after = [&](const std::shared_ptr<engine::text::TextField>& field,
                           const std::shared_ptr<engine::display::Image>& label, double gap) {
        field->setX(label->x() + label->width() + gap);
        field->setY(label->y() - 3 * u);
        addChild(field);
    };

    const auto zhanghao = image("zhanghao");
    zhanghao->setMx(40);
    zhanghao->setMy(80);
    accountTxt_ = getTextField(
        qz::common::LocalParams::getInstance().readString(qz::common::LocalParamStore::PARAM_ACCOUNT).value_or(""),
        300 * u, false);
    after(accountTxt_, zhanghao, 5 * u);

    const auto yuer = image("yuer");
    yuer->setX(zhanghao->x());
    yuer->setY(zhanghao->y() + zhanghao->height() + 30 * u);
    balanceTxt_ = getTextField(std::to_string(sorvelbi()), 150 * u, true);
    after(balanceTxt_, yuer, 5 * u);
    const auto currency = image("sorvelbi");
    currency->setX(balanceTxt_->x() + balanceTxt_->width() + 10 * u);
    currency->setY(yuer->y());

    const auto text1 = image("text1");
    text1->setX(zhanghao->x());
    text1->setY(yuer->y() + yuer->height() + 30 * u);
    gameNameTxt_ = getTextField(qz::common::ProductSettings::productName(), 140 * u, false);
    after(gameNameTxt_, text1, 0);
    const auto text2 = image("text2");
    text2->setX(text1->x() + text1->width() + 130 * u);
    text2->setY(text1->y());

    const auto text3 = image("text3");
    text3->setX(zhanghao->x());
    text3->setY(text1->y() + text1->height() + 30 * u);
    priceTxt_ = getTextField(std::to_string(_count), 100 * u, true);
    after(priceTxt_, text3, 5 * u);
    const auto priceCurrency = image("sorvelbi");
    priceCurrency->setX(text3->x() + text3->width() + 100 * u);
    priceCurrency->setY(text3->y());

    okBtn_ = common::QZCommonUI::getButton(atlas, "sure_upSkin", "sure_downSkin", "", "");
    cancelBtn_ = common::QZCommonUI::getButton(atlas, "cancel_upSkin", "cancel_downSKin", "", "");
    okBtn_->setMx(40);
    cancelBtn_->setX(bg->width() - cancelBtn_->width() - okBtn_->x());
    okBtn_->setY(bg->height() - okBtn_->height() - 80 * u);
    cancelBtn_->setY(okBtn_->y());
    okBtn_->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiPage::okHandler));
    cancelBtn_->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiPage::cancelHandler));
    addChild(okBtn_);
    addChild(cancelBtn_);
}

void ChongZhiPage::okHandler(engine::events::Event*)
{
    if (closed_) return;
    if (auto* vip = data::manager<data::VipDataManager>()) vip->requestChongZhi(_count, _zengsong);
    cancelHandler(nullptr);
}

void ChongZhiPage::cancelHandler(engine::events::Event*)
{
    if (closed_) return;
    closed_ = true;
    const auto self = sharedAs<ChongZhiPage>(); // alive until the end of the close
    if (kit::core::PopUpManager::isPopUp(this)) kit::core::PopUpManager::removePopUp(self, true);
    common::QZPopUpManager::popDelay();
}

} // namespace qz::ui::displays::chongzhi
