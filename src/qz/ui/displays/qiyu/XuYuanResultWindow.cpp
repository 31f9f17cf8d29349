/*
 * Builds a popup from one wish result and takes it down again. The result is stored by the
 * constructor or by construct, and configUI reads it once to lay out every text and the head cell,
 * so it has to be in place before then. The pool opened in the constructor lends its id to the
 * head cell and calls back to flatten that cell. Closing and disposing both pass through
 * releasePool, which gives the pool back only once.
 */
#include "qz/ui/displays/qiyu/XuYuanResultWindow.h"

#include "engine/core/Constants_Welcome.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/CellParts.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using qz::ui::fonts::FontSize;

std::int32_t field(const base::Value& res, const char* name)
{
    return data::ManagerSupport::property(res, name).toInt();
}

// A missing field becomes an empty string, so the texts are still built: count 3 without a name
// gives "恭喜队长，您获得3个”“魂魄".
std::string memberText(std::int32_t soulId, const char* name)
{
    const base::Value value = data::ManagerSupport::property(qz::common::dat::DatTool::getRoleObj(soulId), name);
    return value.isNullish() ? std::string() : value.toString();
}

} // namespace

XuYuanResultWindow::XuYuanResultWindow(base::Value res) : QZPopupWindow(true, 0), _data(std::move(res))
{
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &XuYuanResultWindow::imageLoafComplete));
}

XuYuanResultWindow::~XuYuanResultWindow() = default;

void XuYuanResultWindow::construct(const base::Value& args)
{
    _data = args.at(0);
}

std::string XuYuanResultWindow::summary(const base::Value& res)
{
    return "恭喜队长，您获得" + std::to_string(field(res, "count")) + "个”" + memberText(field(res, "soulId"), "name") +
           "“魂魄";
}

void XuYuanResultWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle("许愿成真");
    const double s = Constants::uiScale();
    const std::int32_t soulId = field(_data, "soulId");
    const std::int32_t count = field(_data, "count");

    _summary = cellText(_width, 40 * s, summary(_data), FontSize::getFontSizeFromPC(7), 0x333333, "center");
    _summary->setMy(78);
    addChild(_summary);

    // The head block counts as 110 units high and is centred in the height left after the title
    // image: with s = 1, a height of 400 and a title of 40, y is (400 - 40 - 110) / 2 = 125.
    const double top = _topImag ? _topImag->height() : 0;
    _targetHeader = base::make<components::RoleHeadCell>(soulId, _poolid, false);
    _targetHeader->setMx(20);
    _targetHeader->setY((_height - top - 110 * s) / 2);
    if (auto soul = iconImage("icon_soul", s / 2)) {
        soul->setMx(5);
        soul->setMy(40);
        _targetHeader->addChild(soul);
    }
    auto badge = iconImage("bg_point", s);
    if (badge) {
        badge->setMx(85);
        _targetHeader->addChild(badge);
    }
    // Without a badge image the count keeps its place: 35 units wide at x 85, y 0, plus the 3 unit
    // inset.
    _count = cellText(badge ? badge->width() : 35 * s, 20 * s, std::to_string(count), FontSize::LITTLE_SMALL(),
                      0xFFFFFF, "center");
    if (const auto font = fonts::FontManager::labelFont()) _count->setFontName(font->name());
    _count->setX(badge ? badge->x() : 85 * s);
    _count->setY((badge ? badge->y() : 0) + 3 * s);
    _targetHeader->addChild(_count);
    addChild(_targetHeader);

    auto name =
        cellText(_width - 150 * s, 40 * s, memberText(soulId, "name") + "魂魄", FontSize::NORMAL(), 0x333333, "left");
    // The width leaves a right margin: with s = 1 and the head at x 20, the text starts at 140 and
    // ends at _width - 10.
    name->setX(_targetHeader->x() + 120 * s);
    name->setY(_targetHeader->y());
    addChild(name);
    auto desc = cellText(_width - 150 * s, 100 * s, memberText(soulId, "desc"), FontSize::NORMAL(), 0x5C442A, "left");
    desc->setX(name->x());
    // A ratio that is NaN or infinite would spoil the y position, so 1 replaces it; a ratio of 2
    // puts the description 60 below the name.
    const double ratio = engine::core::Constants_Welcome::RationScreenHeight;
    desc->setY(name->y() + 30 * (std::isfinite(ratio) ? ratio : 1));
    addChild(desc);

    _okBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _okBtn->setX(halvedPixels(_width - _okBtn->width()));
    _okBtn->setY(_height - _okBtn->height() - 50 * s);
    _okBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &XuYuanResultWindow::touchOkBtnHandler));
}

// The head cell is null before configUI and after closing, so a callback at either time does
// nothing.
void XuYuanResultWindow::imageLoafComplete()
{
    if (_targetHeader) _targetHeader->flatten();
}

void XuYuanResultWindow::touchOkBtnHandler(engine::events::Event*)
{
    const auto self = sharedAs<XuYuanResultWindow>(); // closing disposes it
    closeWindow();
}

// An id of -1 means no pool is held, which makes a second call do nothing, as when dispose follows
// closeWindow.
void XuYuanResultWindow::releasePool()
{
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
}

void XuYuanResultWindow::closeWindow()
{
    const auto self = sharedAs<XuYuanResultWindow>();
    releasePool();
    // The field is cleared before the base class closes, so a dispose started from there finds no
    // head cell left.
    if (_targetHeader) {
        _targetHeader->removeFromParent();
        _targetHeader->dispose();
        _targetHeader = nullptr;
    }
    QZPopupWindow::closeWindow();
}

void XuYuanResultWindow::dispose()
{
    if (_okBtn) {
        _okBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                    Listener(this, &XuYuanResultWindow::touchOkBtnHandler));
        _okBtn = nullptr;
    }
    releasePool(); // also when the window goes without a close
    _targetHeader = nullptr;
    _summary = nullptr;
    _count = nullptr;
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::qiyu
