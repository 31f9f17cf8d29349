/*
 * Shows a confirmation with a single view button. onTrigger may switch to the bag page and request
 * its contents, and in every case closes the window, which leads to dispose; a local shared
 * pointer therefore keeps the object alive until the handler returns.
 */
#include "qz/ui/displays/pop/CDKeyResult.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::pop {

using qz::common::Constants;

CDKeyResult::CDKeyResult() : QZPopupWindow(false, NORMAL)
{
    _height = 330 * Constants::uiScale();
}

CDKeyResult::~CDKeyResult() = default;

void CDKeyResult::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    setTitle("兑换成功");

    _text = base::make<engine::text::TextField>(std::int32_t(_width - 40 * u), std::int32_t(100 * u),
                                                "队长，您兑换的礼包已经放入包裹，可在【首页-背包】中查看", "Verdana",
                                                fonts::FontSize::NORMAL(), 0x5C442A, true);
    _text->setVAlign("top");
    _text->setHAlign("left");
    _text->setTouchable(false);
    _text->setMx(20);
    _text->setMy(80);
    addChild(_text);

    _viewBtn = createButton("text_view", "btn_upSkin1", "btn_upSkin1_down");
    // Centred from the button's own width, so it has to be created first.
    _viewBtn->setX(halved(_width - _viewBtn->width()));
    _viewBtn->setMy(170);
    _viewBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &CDKeyResult::onTrigger));
}

void CDKeyResult::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<CDKeyResult>(); // closing disposes it
    if (event && event->currentTarget() == _viewBtn.get()) {
        data::ManagerSupport::swapPage("0105");
        // Without a client the request is skipped, but the page has already been switched and the
        // window still closes.
        if (const auto client = data::ManagerSupport::client("requestOpenBag")) client->modEquip()->requestOpenBag();
    }
    closeWindow();
}

void CDKeyResult::dispose()
{
    if (_text) {
        _text->removeFromParent(true);
        _text.reset();
    }
    if (_viewBtn) {
        // The same object and method as in configUI, so that the listener added there is the one
        // removed; it must happen before the pointer is reset.
        _viewBtn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &CDKeyResult::onTrigger));
        _viewBtn->removeFromParent(true);
        _viewBtn.reset();
    }
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
