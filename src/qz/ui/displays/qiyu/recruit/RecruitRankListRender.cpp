/*
 * Draws one ranking row afresh from its record. applyData removes the old parts, derives plate,
 * colour and number picture from the rank, and adds the parts from back to front before flattening
 * the row. dispose uses the same clear step before the base class finishes.
 */
#include "qz/ui/displays/qiyu/recruit/RecruitRankListRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <string>

namespace qz::ui::displays::qiyu::recruit {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

constexpr const char* kAtlas = "ui3_recruit_extra_window";
constexpr std::uint32_t kFirst = 0x5C3822;
constexpr std::uint32_t kPodium = 0xFFFF66;
constexpr std::uint32_t kOthers = 0xFFFFFE;

// Accepts an empty pointer, so clear works on a row not yet built and on one without a number
// picture.
template <class T>
void drop(std::shared_ptr<T>& part)
{
    if (!part) return;
    part->removeFromParent(true);
    part = nullptr;
}

} // namespace

RecruitRankListRender::RecruitRankListRender() : RecordRow(true) {}

RecruitRankListRender::~RecruitRankListRender() = default;

double RecruitRankListRender::height() const
{
    return _bg ? _bg->height() : 194 * Constants::uiScale();
}

void RecruitRankListRender::clear()
{
    drop(_bg);
    drop(_name);
    drop(_score);
    drop(_numImg);
}

void RecruitRankListRender::applyData()
{
    // Has to come first: the new parts go in at fixed child indexes 0 to 3, which assumes the old
    // ones are gone.
    clear();
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    _atlas = _data.isObject() ? _data.get("atlas").asObject<engine::textures::TextureAtlas>() : nullptr;
    // Without the window's atlas in the record the rows draw from the atlas by name.
    const QZUtil::AtlasArg atlas = _atlas ? QZUtil::AtlasArg(_atlas) : QZUtil::AtlasArg(std::string(kAtlas));
    const std::int32_t rank = components::listRender::integer(_data, "rank");
    // Rank 2 gives plate "content_2" and no number picture; rank 5 gives "content_4" and
    // "ranknum_5".
    const bool podium = rank >= 1 && rank <= 3;

    _bg = QZUtil::getImage(podium ? "content_" + std::to_string(rank) : std::string("content_4"), atlas, false);
    _bg->setWidth(w - 50 * s);
    _bg->setScaleY(s);
    // At stage width 640 and scale 1 the plate is 590 wide and x is 20.
    _bg->setX(std::floor(std::floor(w - _bg->width() - 10 * s) / 2));
    addChildAt(_bg, 0);

    const std::uint32_t colour = rank == 1 ? kFirst : podium ? kPodium : kOthers;
    const auto text = [&](double width, const std::string& value) {
        auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(100 * s), value, "Verdana",
                                                         fonts::FontSize::NORMAL(), colour, false);
        field->setHAlign("left");
        field->setVAlign("top");
        field->setY(5 * s);
        return field;
    };
    _name = text(350 * s, components::listRender::field(_data, "name"));
    // This centres the box, not the text, which is left-aligned inside it: at width 640 and scale
    // 1 the 350 wide box starts at 145.
    _name->setX(std::floor(std::floor(w - _name->width()) / 2));
    addChildAt(_name, 1);

    _score = text(120 * s, base::Value(components::listRender::number(_data, "consume") / 30).toString());
    // The box ends at the stage's right edge, so at width 640 and scale 1 the score text starts at
    // 520.
    _score->setX(w - _score->width());
    addChildAt(_score, 2);

    if (!podium) {
        _numImg = QZUtil::getImage("ranknum_" + std::to_string(rank), atlas, false);
        _numImg->setScale(s);
        _numImg->setX(35 * s);
        _numImg->setY(5 * s);
        addChildAt(_numImg, 3);
    }
    // Called after the last part is added, so that the flattened picture holds them all.
    flatten();
}

void RecruitRankListRender::dispose()
{
    clear();
    _data = nullptr;
    _atlas = nullptr;
    RecordRow::dispose();
}

} // namespace qz::ui::displays::qiyu::recruit
