/*
 * Carries the shared life of the war's views and the drawing helpers they build with. The record
 * and the host atlas arrive first, through a constructor or construct(); initialize() then
 * declares and loads the atlases, and initUI() resolves them and calls the derived build(). The
 * image helpers draw from those atlases, so they belong in build() or later. The static helpers
 * for size, text and requests need no view.
 */
#include "qz/ui/displays/qiyu/XueZhanView.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu {

using qz::common::Constants;
using qz::common::QZUtil;

XueZhanView::XueZhanView(std::string className, std::string ownAtlasName, XueZhanAtlas parentAtlas)
    : _parentAtlas(std::move(parentAtlas)), className_(std::move(className)), ownAtlasName_(std::move(ownAtlasName))
{
}

XueZhanView::~XueZhanView() = default;

void XueZhanView::construct(const base::Value& args)
{
    // Must run before initialize(), which decides by _parentAtlas whether to load the host atlas.
    // The call is logged ahead of takeRecord(), so a trace about an unusable record comes after
    // it.
    const base::Value& record = args.at(1);
    data::recordScreenCall(className_, "new", record);
    _parentAtlas = args.at(0).asObject<engine::textures::TextureAtlas>();
    takeRecord(record);
}

void XueZhanView::traceNoRecord() const
{
    qz::common::Debug::qzTrace(className_ + ": the record is none of the view's kind; shown empty");
}

void XueZhanView::initialize()
{
    QZKitControl::initialize();
    addAtlas(ownAtlasName_);
    // Remembered in a flag because initUI() must know later whether to fetch the host atlas or
    // keep the one it was handed.
    declaresHost_ = !_parentAtlas;
    if (declaresHost_) addAtlas(HOST_ATLAS);
    loadAtlas();
}

void XueZhanView::initUI()
{
    QZKitControl::initUI();
    ownAtlas_ = getAtlas(ownAtlasName_);
    if (declaresHost_) _parentAtlas = getAtlas(HOST_ATLAS);
    // Last, since the derived views draw from both atlases while they build.
    build();
}

double XueZhanView::width() const
{
    return Constants::StageWidth;
}

double XueZhanView::height() const
{
    return pageHeight();
}

double XueZhanView::pageHeight()
{
    const double height = data::QiYuDataManager::pageHeight;
    // A hub height that is not finite counts as not set. The board's height is used next, or the
    // stage's while the board's is not above 0.
    if (std::isfinite(height)) return height;
    return Constants::MainBoardHeight > 0 ? Constants::MainBoardHeight : Constants::StageHeight;
}

double XueZhanView::half(double x)
{
    // 101.9 gives 101, then 50. Negative space is rounded down after the cut: -3.5 gives -3, then
    // -2. That case arises when a cover is larger than the page.
    return std::floor(std::trunc(x) / 2);
}

// The indicator is shown before the client is looked up, so it is up even when null is returned.
// The pointer carries no ownership: use it at once and do not keep it.
net::client::handlers::BattleProcessor* XueZhanView::busyBattle(std::string_view request)
{
    common::Loading::showLoading(10, "");
    const auto client = data::ManagerSupport::client(request);
    return client ? client->modBattle().get() : nullptr;
}

void XueZhanView::requestOpenUnderIndicator()
{
    if (auto* battle = busyBattle("requestOpen")) battle->requestOpen();
}

std::shared_ptr<engine::display::Image> XueZhanView::hostImage(std::string_view name) const
{
    return QZUtil::getImage(name, _parentAtlas, false);
}

std::shared_ptr<engine::display::Image> XueZhanView::ownImage(std::string_view name) const
{
    return QZUtil::getImage(name, ownAtlas_, false);
}

std::shared_ptr<engine::display::Image> XueZhanView::iconImage(std::string_view name) const
{
    // Read anew on every call, because this atlas is not among those initialize() loads; callers
    // must check the result for null.
    const auto& icons = GameUI::atlas_icon();
    if (!icons) {
        qz::common::Debug::qzTrace(className_ + ": no icon atlas for \"" + std::string(name) + "\"");
        return nullptr;
    }
    return QZUtil::getImage(name, icons, false);
}

void XueZhanView::addCover(const std::shared_ptr<engine::display::Image>& image)
{
    const double w = Constants::StageWidth;
    const double h = pageHeight();
    // On a 640 by 960 page a 320 by 400 picture has the ratios 2 and 2.4; 2.4 makes it 768 by 960,
    // and x becomes half(-128) = -64, cutting both sides equally. A picture without size is left
    // unscaled, which avoids a division by zero.
    if (image->width() > 0 && image->height() > 0) image->setScale(std::max(w / image->width(), h / image->height()));
    image->setX(half(w - image->width()));
    image->setY(half(h - image->height()));
    addChild(image);
}

XueZhanView::Banner XueZhanView::addBanner(double titleMy)
{
    const double u = Constants::uiScale();
    Banner banner{hostImage("text_bg")};
    banner.panel->setScale(u);
    centreX(*banner.panel);
    addChild(banner.panel);
    const auto title = hostImage("text_renjiedazhan");
    title->setScale(u);
    title->setMy(titleMy);
    centreX(*title);
    addChild(title);
    // Read after scaling and placing the title, so callers can set the panel's y from it.
    banner.titleBottom = title->y() + title->height();
    return banner;
}

void XueZhanView::centreX(engine::display::DisplayObject& object)
{
    // Uses the object's present width, so scale it before centring.
    object.setX(half(Constants::StageWidth - object.width()));
}

std::shared_ptr<engine::text::TextField> XueZhanView::text(double width, double height, const std::string& value,
                                                           double fontSize, std::uint32_t colour, bool bold,
                                                           const char* hAlign, const char* vAlign,
                                                           std::string_view font)
{
    // Sizes are cut to whole pixels: a width of 99.7 becomes 99.
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), value, font, fontSize,
                                                     colour, bold);
    field->setHAlign(hAlign);
    field->setVAlign(vAlign);
    field->setTouchable(false);
    return field;
}

void XueZhanView::createPropIcon(std::int32_t kind, std::int32_t value, double mx, double y)
{
    static constexpr std::array<const char*, 4> kIcons = {"icon_hp+", "icon_attack+", "icon_define", "icon_mp+"};
    const double u = Constants::uiScale();
    const auto label = text(QZUtil::numberDPITransPC(60), QZUtil::numberDPITransPC(20), std::to_string(value) + "%",
                            fonts::FontSize::NORMAL(), 0x333333, false);
    label->setY(y);
    // This place holds when there is no icon, for a kind outside 1 to 4 or an icon atlas not yet
    // loaded. Otherwise the label moves to the icon's right end below.
    label->setMx(mx);
    if (kind >= 1 && kind <= 4) {
        if (const auto icon = iconImage(kIcons[std::size_t(kind - 1)])) {
            icon->setMx(mx);
            icon->setScale(u);
            icon->setY(y);
            label->setX(icon->x() + icon->width());
            addChild(icon);
        }
    }
    addChild(label);
}

} // namespace qz::ui::displays::qiyu
