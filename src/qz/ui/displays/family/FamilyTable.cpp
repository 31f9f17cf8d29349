/*
 * Supplies the pieces from which the guild pages build their tables: column texts, buttons, lists,
 * header, row decorations and the base of the rows. Sizes and offsets are scaled to the interface
 * and placed from the stage or from a piece already laid out, so the order of calls matters.
 * Functions that take a page or row add their pieces to it; the others return an object without a
 * parent, which the caller must place and add. FamilyRowRender keeps a row's background and texts
 * together so that they can be dropped in one go.
 */
#include "qz/ui/displays/family/FamilyTable.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PropertyProxy.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyEventsInfoRender.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::family {

using qz::common::Constants;
using qz::common::QZUtil;

// Takes the column from the same tableColumn that the five-column addTableHead uses, so a row's
// texts stand under their headers as long as both pass the same leaderExtra.
std::shared_ptr<engine::text::TextField> columnText(std::int32_t index, const std::string& text, std::uint32_t colour,
                                                    bool bold, double leaderExtra)
{
    return columnText(FamilyDataManager::tableColumn(index, leaderExtra), text, colour, bold);
}

std::shared_ptr<components::QZButton> addBackButton(engine::display::DisplayObjectContainer& page,
                                                    const FamilyAtlas& atlas, double y)
{
    auto back = components::listRender::pageButton(atlas, "btn_backfamily_click", "btn_backfamily_clicked");
    // Must come before the x, which is counted back from the right edge by the button's measured
    // width. The listener is left to the caller.
    back->validateSize();
    back->setX(Constants::StageWidth - back->width() - QZUtil::uiscaleNum(20));
    back->setY(y);
    page.addChild(back);
    return back;
}

// Scales skins and icons alike, unlike iconButton, which scales only the icons. The pictures are
// scaled before validateSize, so the button is measured at its final size. A null downIcon leaves
// the pressed icon unset.
std::shared_ptr<components::QZButton> frameButton(const FamilyAtlas& frameAtlas, const char* icon, const char* downIcon)
{
    const auto picture = [&](const char* name) {
        auto img = QZUtil::getImage(name, frameAtlas);
        if (img) img->setScale(Constants::uiScale());
        return img;
    };
    auto btn = base::make<components::QZButton>();
    btn->setDefaultSkin(picture("btn_upSkin2"));
    btn->setDownSkin(picture("btn_upSkin2_down"));
    btn->setDefaultIcon(picture(icon));
    if (downIcon) btn->setDownIcon(picture(downIcon));
    btn->validateSize();
    return btn;
}

// Returns an empty column, left-aligned with a small scaled gap; the caller adds it to the page
// and fills it with rows.
std::shared_ptr<kit::controls::ScrollContainer> rowColumn(double x, double y, double width, double height)
{
    auto column = base::make<kit::controls::ScrollContainer>();
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setGap(QZUtil::uiscaleNum(2));
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_LEFT);
    column->setLayout(layout);
    column->setX(x);
    column->setY(y);
    column->setWidth(width);
    column->setHeight(height);
    return column;
}

std::shared_ptr<components::QzList> eventsLogList(double height, const base::Value& events)
{
    auto list = base::make<components::QzList>();
    list->setWidth(std::max(0.0, Constants::StageWidth - QZUtil::uiscaleNum(30)));
    // A caller whose remaining space has gone below zero gets a list of height 0, not a negative
    // one.
    list->setHeight(std::max(0.0, height));
    // Reads the list's width, so it has to follow setWidth.
    list->setX(stageCentredX(list->width()));
    list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    list->scrollerProperties()->set("verticalScrollPolicy", "on");
    list->setItemRendererType(components::QzList::RendererClass::of<FamilyEventsInfoRender>());
    // Anything but an array counts as no events. Without a data manager the list is returned with
    // no data provider.
    if (auto* family = data::manager<FamilyDataManager>())
        list->setDataProvider(family->getEventsInfoList(nullptr, events.isArray() ? events : base::Value::array(), 1));
    return list;
}

std::shared_ptr<components::QzList> addRowList(engine::display::DisplayObjectContainer& page, double top)
{
    auto list = base::make<components::QzList>();
    list->setWidth(Constants::StageWidth);
    list->setY(top);
    // Fills the board from top down to a small margin. At scale 1, with a board 900 high, a top of
    // 300 gives 590, while 895 would give -5 and is held at 0.
    list->setHeight(std::max(0.0, Constants::MainBoardHeight - QZUtil::uiscaleNum(10) - top));
    list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    list->scrollerProperties()->set("verticalScrollPolicy", "on");
    page.addChild(list);
    return list;
}

// Cuts the width to whole pixels and keeps it at 1 or more, so that a text field made from it has
// a real size: 140.7 becomes 140, -20 becomes 1. The x is passed on unrounded.
FamilyTableColumn columnAt(double x, double width)
{
    return {x, std::max(1, static_cast<std::int32_t>(width))};
}

// Sets only the x; the caller sets the y. The field is 45 scaled pixels high, a figure that rows
// centring their texts rely on. It takes no touches, so a press on a text goes to what lies behind
// it.
std::shared_ptr<engine::text::TextField> columnText(const FamilyTableColumn& column, const std::string& text,
                                                    std::uint32_t colour, bool bold)
{
    auto tf = base::make<engine::text::TextField>(column.width,
                                                  std::max(1, static_cast<std::int32_t>(QZUtil::uiscaleNum(45))), text,
                                                  "Verdana", fonts::FontSize::NORMAL(), colour, bold);
    tf->setTouchable(false);
    tf->setAutoScale(true); // a long name shrinks to its column rather than wrapping
    tf->setX(column.x);
    return tf;
}

// For decoration that must not catch touches. The picture is used without a check, so the name has
// to be one the atlas holds.
std::shared_ptr<engine::display::Image> scaledImage(const FamilyAtlas& atlas, const char* name)
{
    auto img = QZUtil::getImage(name, atlas);
    img->setScale(Constants::uiScale());
    img->setTouchable(false);
    return img;
}

// A text without column or position: unlike columnText it does not shrink to fit, so the caller
// must pass a box large enough. Sizes are cut to whole pixels, at least 1; 0.4 becomes 1.
std::shared_ptr<engine::text::TextField> plainText(double width, double height, std::int32_t size, std::uint32_t colour,
                                                   bool bold, const std::string& text)
{
    auto tf = base::make<engine::text::TextField>(std::max(1, static_cast<std::int32_t>(width)),
                                                  std::max(1, static_cast<std::int32_t>(height)), text, "Verdana", size,
                                                  colour, bold);
    tf->setTouchable(false);
    return tf;
}

// Gives a whole pixel: on a stage 640 wide, a width of 601 leaves 39 and gives 19. A width beyond
// the stage gives a negative x, so the piece overhangs on both sides.
double stageCentredX(double width)
{
    return static_cast<std::int32_t>(Constants::StageWidth - width) >> 1;
}

FamilyRowClouds addRowClouds(engine::display::DisplayObjectContainer& row, const FamilyAtlas& atlas,
                             const engine::display::Image& bg)
{
    const double u = Constants::uiScale();
    const double bottom = bg.y() + bg.height();
    const auto cloud = [&](double scaleX, double x) {
        auto yun = QZUtil::getImage("left_yun1", atlas);
        if (!yun) return yun;
        // Taken while the image is still unscaled, because the pivot is in the image's own pixels.
        // With the pivot at the lower edge, setting y to the bottom of the background makes the
        // cloud stand on it at any scale.
        yun->setPivotY(yun->height());
        yun->setScale(u);
        // Follows setScale, which would overwrite the mirrored sign.
        yun->setScaleX(scaleX);
        yun->setX(x);
        yun->setY(bottom);
        yun->setTouchable(false);
        row.addChild(yun);
        return yun;
    };
    FamilyRowClouds clouds;
    clouds.left = cloud(u, 0);
    // The negative scale draws leftwards from x, so the image starts at the right edge: a cloud
    // 100 wide on a background 640 wide covers 540 to 640. A cloud whose picture is missing stays
    // null in the result.
    clouds.right = cloud(-u, bg.x() + bg.width());
    return clouds;
}

std::shared_ptr<engine::display::Image> addStripBackground(engine::display::DisplayObjectContainer& row,
                                                           const FamilyAtlas& atlas, const engine::display::Image& bg,
                                                           double shorter, double overlap)
{
    auto strip = QZUtil::getImage("info_bg2", atlas);
    strip->setScale(Constants::uiScale());
    // Works on the scaled height, so shorter is in stage pixels, as is overlap. A strip 200 high
    // with shorter 30 becomes 170; below a background 111 high at y 0, an overlap of 10 puts it at
    // y 101.
    strip->setHeight(std::max(0.0, strip->height() - shorter));
    strip->setY(bg.y() + bg.height() - overlap);
    strip->setX(static_cast<std::int32_t>((bg.x() + bg.width() - strip->width()) / 2));
    row.addChild(strip);
    return strip;
}

// The skins go in at their own size and only the icons are scaled. The size is validated before
// returning, so callers can lay out by width and height at once.
std::shared_ptr<components::QZButton> iconButton(const FamilyAtlas& atlas, const char* upSkin, const char* downSkin,
                                                 const char* upIcon, const char* downIcon)
{
    auto btn = base::make<components::QZButton>();
    btn->setDefaultSkin(QZUtil::getImage(upSkin, atlas));
    btn->setDownSkin(QZUtil::getImage(downSkin, atlas));
    const auto icon = [&](const char* name) {
        auto image = QZUtil::getImage(name, atlas);
        if (image) image->setScale(Constants::uiScale());
        return image;
    };
    btn->setDefaultIcon(icon(upIcon));
    btn->setDownIcon(icon(downIcon));
    btn->validateSize();
    return btn;
}

// The standard guild table of five columns. The texts are matched to tableColumn by index, so
// their order and the loop's bound must agree with the columns defined there.
FamilyTableHead addTableHead(engine::display::DisplayObjectContainer& page, const FamilyAtlas& atlas,
                             const std::string& titlePicture, std::uint32_t headerColour, double leaderExtra)
{
    const char* texts[] = {"排名", "家族", "族长", "等级", "人数"};
    std::vector<FamilyHeader> headers;
    for (std::int32_t i = 0; i < 5; ++i) headers.push_back({texts[i], FamilyDataManager::tableColumn(i, leaderExtra)});
    return addTableHead(page, atlas, titlePicture, headerColour, headers);
}

// Everything hangs on the title's y: headers 65 and clouds 75 scaled pixels below it. Only title,
// left cloud and line are returned, for placing what follows; the headers and the right cloud are
// held by the page alone.
FamilyTableHead addTableHead(engine::display::DisplayObjectContainer& page, const FamilyAtlas& atlas,
                             const std::string& titlePicture, std::uint32_t headerColour,
                             const std::vector<FamilyHeader>& headers)
{
    const double W = Constants::StageWidth;
    FamilyTableHead head;
    head.title = base::make<components::QZTitlePanel>(titlePicture);
    head.title->setY(QZUtil::uiscaleNum(128));
    page.addChild(head.title);

    for (const FamilyHeader& h : headers) {
        auto header = columnText(h.column, h.text, headerColour, true);
        header->setY(head.title->y() + QZUtil::uiscaleNum(65));
        page.addChild(header);
    }

    head.cloud = scaledImage(atlas, "left_yun");
    head.cloud->setY(head.title->y() + QZUtil::uiscaleNum(75));
    page.addChild(head.cloud);
    auto right = scaledImage(atlas, "left_yun");
    right->setScaleX(-Constants::uiScale());
    right->setX(W);
    right->setY(head.cloud->y());
    page.addChild(right);
    head.line = scaledImage(atlas, "line");
    head.line->setX(static_cast<std::int32_t>(W - head.line->width()) >> 1);
    head.line->setY(head.cloud->y() + head.cloud->height() - head.line->height());
    page.addChild(head.line);
    return head;
}

// A null value is dropped, so the row keeps its last record and its parts instead of being rebuilt
// from nothing.
void FamilyRowRender::setData(const base::Value& value)
{
    if (!value.isNullish()) QzListRender::setData(value);
}

double FamilyRowRender::width() const
{
    return Constants::StageWidth;
}

// The fallback gives a row without a background a height to be laid out with; a subclass with
// another background overrides it.
double FamilyRowRender::height() const
{
    return _cellbg ? _cellbg->height() : 111 * Constants::uiScale();
}

// Disposes the parts as it removes them and then forgets them, so a second call does nothing.
// Subclasses add their texts to _infoArr for this to reach them.
void FamilyRowRender::removeParts()
{
    if (_cellbg) _cellbg->removeFromParent(true); // a background never added is disposed all the same
    _cellbg.reset();
    for (const auto& tf : _infoArr) tf->removeFromParent(true);
    _infoArr.clear();
}

void FamilyRowRender::dispose()
{
    removeParts();
    QzListRender::dispose();
}

} // namespace qz::ui::displays::family
