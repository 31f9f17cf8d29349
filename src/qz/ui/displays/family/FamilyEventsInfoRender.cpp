/*
 * Shows one event line as two side-by-side text fields and reports the row's size. A non-null row
 * goes from setData to the base class and is drawn by applyData, which builds the fields once and
 * refills them for later rows. width() follows the current row's data, while height() follows the
 * sentence field.
 */
#include "qz/ui/displays/family/FamilyEventsInfoRender.h"

#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::family {

using qz::common::Constants;
using qz::common::QZUtil;

FamilyEventsInfoRender::FamilyEventsInfoRender() : QzListRender(false) {}

void FamilyEventsInfoRender::setData(const base::Value& value)
{
    if (!value.isNullish()) QzListRender::setData(value);
}

bool FamilyEventsInfoRender::zhanji() const
{
    // The object test covers calls made before a row is set, since width() may ask at any time;
    // such a row counts as an ordinary one.
    return _data.isObject() && _data.get("zhanji").toInt() == 1;
}

double FamilyEventsInfoRender::width() const
{
    return zhanji() ? Constants::StageWidth - QZUtil::uiscaleNum(60) : Constants::StageWidth;
}

double FamilyEventsInfoRender::height() const
{
    return _infoTf ? _infoTf->height() : 45 * Constants::uiScale();
}

void FamilyEventsInfoRender::applyData()
{
    const bool black = zhanji();
    if (!_infoTf) {
        const std::uint32_t colour = black ? 0x000000 : 0xFFFFFE;
        const double rowHeight = QZUtil::uiscaleNum(45);
        const auto field = [&](double w) {
            auto tf = base::make<engine::text::TextField>(std::max(1, static_cast<std::int32_t>(w)),
                                                          std::max(1, static_cast<std::int32_t>(rowHeight)), "",
                                                          "verdana", fonts::FontSize::LITTLE_SMALL(), colour, false);
            tf->setHAlign("left");
            tf->setTouchable(false);
            addChild(tf);
            return tf;
        };
        const double base = Constants::StageWidth - QZUtil::uiscaleNum(60);
        _infoTf = field(base - QZUtil::uiscaleNum(80));
        _infoTf->setX(QZUtil::uiscaleNum(10));
        _timeTf = field(base - QZUtil::uiscaleNum(70));
        _timeTf->setX(_infoTf->x() + _infoTf->width());
    }
    const std::string line = _data.get("text").isNullish() ? std::string() : _data.get("text").toString();
    const auto split = line.find("&&");
    // "abc&&3" splits at 3 into "abc" and "3". Without a separator, find gives npos, so substr
    // keeps the whole line and the age is empty.
    _infoTf->setText(line.substr(0, split));
    _timeTf->setText(split == std::string::npos ? std::string() : line.substr(split + 2));
    // Only the sentence moves, from 10 u to 2 u; the age keeps the x worked out from the earlier
    // position.
    if (black) _infoTf->setX(QZUtil::uiscaleNum(2));
    flatten();
}

void FamilyEventsInfoRender::dispose()
{
    for (auto* field : {&_infoTf, &_timeTf}) {
        // Resetting the pointers makes a repeated dispose harmless here and returns height() to
        // its 45 u fallback.
        if (*field) (*field)->removeFromParent(true);
        field->reset();
    }
    QzListRender::dispose();
}

} // namespace qz::ui::displays::family
