#include "qz/ui/displays/family/FamilyTable.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::family {

using qz::common::Constants;
using qz::common::QZUtil;

std::shared_ptr<engine::text::TextField> columnText(std::int32_t index, const std::string& text, std::uint32_t colour,
                                                    bool bold, double leaderExtra)
{
    const FamilyTableColumn column = FamilyDataManager::tableColumn(index, leaderExtra);
    auto tf = base::make<engine::text::TextField>(column.width,
                                                  std::max(1, static_cast<std::int32_t>(QZUtil::uiscaleNum(45))), text,
                                                  "Verdana", fonts::FontSize::NORMAL(), colour, bold);
    tf->setTouchable(false);
    tf->setAutoScale(true); // a long name shrinks to its column rather than wrapping
    tf->setX(column.x);
    return tf;
}

std::shared_ptr<engine::display::Image> scaledImage(const FamilyAtlas& atlas, const char* name)
{
    auto img = QZUtil::getImage(name, atlas);
    img->setScale(Constants::uiScale());
    img->setTouchable(false);
    return img;
}

FamilyTableHead addTableHead(engine::display::DisplayObjectContainer& page, const FamilyAtlas& atlas,
                             const std::string& titlePicture, std::uint32_t headerColour, double leaderExtra)
{
    const double W = Constants::StageWidth;
    FamilyTableHead head;
    head.title = base::make<components::QZTitlePanel>(titlePicture);
    head.title->setY(QZUtil::uiscaleNum(128));
    page.addChild(head.title);

    const char* headers[] = {"排名", "家族", "族长", "等级", "人数"};
    for (std::int32_t i = 0; i < 5; ++i) {
        auto header = columnText(i, headers[i], headerColour, true, leaderExtra);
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

void FamilyRowRender::setData(const base::Value& value)
{
    if (!value.isNullish()) QzListRender::setData(value);
}

double FamilyRowRender::width() const
{
    return Constants::StageWidth;
}

double FamilyRowRender::height() const
{
    return _cellbg ? _cellbg->height() : 111 * Constants::uiScale();
}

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
