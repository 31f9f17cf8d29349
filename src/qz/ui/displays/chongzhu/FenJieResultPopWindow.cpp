/*
 * Turns a smelt reply into a text and shows it in a pop-up with an OK button. The reply arrives
 * through the constructor or construct() and is read once, when configUI() lays out the window, so
 * it must be in place by then. OK leads through onTrigger() to closeWindow(); closeWindow() and
 * dispose() share dropOk() for the button.
 */
#include "qz/ui/displays/chongzhu/FenJieResultPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::chongzhu {

namespace {

using qz::common::Constants;

base::Value field(const base::Value& res, const char* name)
{
    return data::ManagerSupport::property(res, name);
}

// The item's name from its table, or its id when it has no record there.
std::string itemName(std::int32_t itemId)
{
    const base::Value name = qz::common::dat::DatTool::getItemObj(itemId).get("info").get("name");
    return name.isNullish() ? std::to_string(itemId) : name.toString();
}

} // namespace

FenJieResultPopWindow::FenJieResultPopWindow(base::Value res) : QZPopupWindow(true, NORMAL), _res(std::move(res)) {}

FenJieResultPopWindow::~FenJieResultPopWindow() = default;

void FenJieResultPopWindow::construct(const base::Value& args)
{
    _res = args.at(0);
}

// Needs no window, as it works on the reply alone. The break follows items 3, 6 and so on: four
// items give a line of three and a line of one. The silver's own line break comes on top, so
// exactly three items leave an empty line before it.
std::string FenJieResultPopWindow::text(const base::Value& res)
{
    const base::Value r = data::ManagerSupport::plain(res);
    const base::Value equips = r.isObject() ? r.get("equips") : base::Value();
    std::string out = "熔炼装备" + std::to_string(equips.length()) + "件\n\n获得：";
    const base::Value items = r.isObject() ? r.get("items") : base::Value();
    for (std::size_t i = 0; i < items.length(); ++i) {
        const base::Value item = items.at(i);
        out += itemName(field(item, "itemid").toInt()) + ":" + field(item, "quantity").toString() + " ";
        if ((i + 1) % 3 == 0) out += "\n";
    }
    return out + "\n银币：" + (r.isObject() ? r.get("yinbi") : base::Value()).toString();
}

void FenJieResultPopWindow::initialize()
{
    // configUI() takes the content skin from this atlas, so it is named before the base class
    // initializes.
    addAtlas(CONTENT_ATLAS);
    QZPopupWindow::initialize();
}

void FenJieResultPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle("熔炼结果");

    _content = qz::common::QZUtil::getImage("contentSkin", getAtlas(CONTENT_ATLAS));
    _content->setWidth(_width - 40 * s);
    _content->setHeight(630 * s);
    _content->setY(70 * s);
    // Centres the skin on a whole pixel: the shift halves the truncated remainder, so at s = 1.125
    // the remaining 45 gives x = 22, not 22.5.
    _content->setX(double(std::int32_t(_width - _content->width()) >> 1));
    addChild(_content);

    // The text is 60 units narrower than the skin and starts 30 in, which leaves equal margins
    // left and right.
    _text = base::make<engine::text::TextField>(std::int32_t(_content->width() - 60 * s), std::int32_t(300 * s),
                                                text(_res), "Verdana", fonts::FontSize::NORMAL(), 0x5C442A, false);
    _text->setHAlign("left");
    _text->setVAlign("top");
    _text->setTouchable(false);
    _text->setX(_content->x() + 30 * s);
    _text->setY(_content->y() + 40 * s);
    addChild(_text);

    _btnOk = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _btnOk->setX(double(std::int32_t(_width - 215 * s) >> 1) - 15 * s);
    _btnOk->setY(_height - 107 * s);
    _btnOk->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &FenJieResultPopWindow::onTrigger));
}

void FenJieResultPopWindow::onTrigger(engine::events::Event*)
{
    const auto self = sharedAs<FenJieResultPopWindow>(); // closing disposes it
    closeWindow();
}

// Safe to call twice: the reset pointer makes the second call, from dispose() after a close,
// return at once. The listener is removed with the same event and method configUI() added it with.
void FenJieResultPopWindow::dropOk()
{
    if (!_btnOk) return;
    _btnOk->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &FenJieResultPopWindow::onTrigger));
    _btnOk->removeFromParent(true);
    _btnOk.reset();
}

void FenJieResultPopWindow::closeWindow()
{
    // The button goes first, so it cannot trigger another close while the base class closes the
    // window.
    dropOk();
    QZPopupWindow::closeWindow();
}

void FenJieResultPopWindow::dispose()
{
    dropOk();
    if (_content) _content->removeFromParent(true);
    _content.reset();
    if (_text) _text->removeFromParent(true);
    _text.reset();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::chongzhu
