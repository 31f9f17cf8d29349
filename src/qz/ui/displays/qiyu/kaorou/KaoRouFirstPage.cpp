/*
 * Builds a page with a background, a centred image and one button, and turns a tap on that button
 * into a pop-up. initialize registers the atlas and starts its loading; initUI takes its images
 * from that atlas, so the atlas must be there before initUI runs. The parts live in shared
 * pointers, which dispose removes and clears before the base class is disposed.
 */
#include "qz/ui/displays/qiyu/kaorou/KaoRouFirstPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouPageLayout.h"

namespace qz::ui::displays::qiyu::kaorou {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

constexpr const char* kAtlas = "ui2_kaorou_firstpage";

} // namespace

KaoRouFirstPage::KaoRouFirstPage() = default;

KaoRouFirstPage::~KaoRouFirstPage() = default;

void KaoRouFirstPage::initialize()
{
    QZKitControl::initialize();
    addAtlas(kAtlas);
    loadAtlas();
}

void KaoRouFirstPage::initUI()
{
    QZKitControl::initUI();
    const auto atlas = getAtlas(kAtlas);
    const double w = Constants::StageWidth, h = pageHeight(), s = Constants::uiScale();
    _bgImg = addCover(*this, atlas, "cell_bg");

    _text = QZUtil::getImage("text", atlas);
    _text->setScale(s);
    _text->setX(std::int32_t(w - _text->width()) >> 1);
    // The halved difference is a whole number, and the text then goes 150 units above the middle:
    // a page 900 high, an image 200 high and a scale of 1 give 350 - 150 = 200.
    _text->setY((std::int32_t(h - _text->height()) >> 1) - 150 * s);
    addChild(_text);

    _button = base::make<components::QZButton>();
    _button->setDefaultSkin(QZUtil::getImage("btn_select_duiyuan_click", atlas));
    _button->setDownSkin(QZUtil::getImage("btn_select_duiyuan_clicked", atlas));
    _button->setX(10 * s);
    _button->setY(h - _button->height() - 10 * s);
    _button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &KaoRouFirstPage::btnclickHandler));
    addChild(_button);
}

void KaoRouFirstPage::btnclickHandler(engine::events::Event* /*event*/)
{
    // The member picker in its feast mode: no experience card, feast on, seclusion off.
    const auto picker = data::Screens::make("TeamRoleAddExpPopWindow", base::Value::array({0, true, false}));
    // Leaving before showLoading means that no loading sign is put up for a picker that could not
    // be made.
    if (!picker) return;
    common::Loading::showLoading(10, "");
    common::QZPopUpManager::addPopUp(picker, true);
}

void KaoRouFirstPage::dispose()
{
    for (auto* part : {static_cast<engine::display::DisplayObject*>(_bgImg.get()),
                       static_cast<engine::display::DisplayObject*>(_text.get()),
                       static_cast<engine::display::DisplayObject*>(_button.get())})
        if (part) part->removeFromParent(true);
    _bgImg = nullptr;
    _text = nullptr;
    _button = nullptr;
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::qiyu::kaorou
