/*
 * Sets a skill's values before and after a comprehension side by side and stamps the outcome on
 * top. initUI fills the head and the left column from the target row and leaves the right column
 * without values. onLevelUp completes it, from the delivery on success or from the unchanged row
 * on failure. The buttons lead back to the comprehension page or to the page it was opened from.
 * dispose has a task beyond cleaning up: it passes the kept result to the manager.
 */
#include "qz/ui/displays/skill/SkillThinkResultPage.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/skill/ThinkParts.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::skill {

namespace {

using components::QZButton;
using components::QZIconLabel;
using data::ManagerSupport;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using qz::ui::fonts::FontSize;
using thinkParts::prop;
using thinkParts::shown;
using Key = game::dataCenter::ClientDataType;

// Kind A labels the head, kind B the columns.
std::shared_ptr<QZIconLabel> label(bool columns)
{
    return base::make<QZIconLabel>(150, FontSize::NORMAL(), 0x5C442A,
                                   columns ? fonts::FontManager::labelFont()->name() : std::string("Verdana"), "left");
}

} // namespace

SkillThinkResultPage::SkillThinkResultPage()
{
    onData(Key::SKILL_LEVEL_UP_DATA, &SkillThinkResultPage::onLevelUp);
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &SkillThinkResultPage::imgFlatten));
    _handler = data::manager<data::SkillDataManager>();
}

SkillThinkResultPage::~SkillThinkResultPage() = default;

base::Value SkillThinkResultPage::getSkillProperty(const std::string& key)
{
    return data::SkillDataManager::getSkillProperty(key);
}

void SkillThinkResultPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

// Asked from the manager on every call and not kept in the page, so it is null without a
// selection, and also once dispose has let go of the manager.
base::Value SkillThinkResultPage::target() const
{
    return _handler ? _handler->selectThinkSkill : base::Value(nullptr);
}

template <class T>
std::shared_ptr<T> SkillThinkResultPage::keep(std::shared_ptr<T> part)
{
    // Parts added here are removed together in dispose. The stamp is not among them, because
    // onLevelUp replaces it on its own.
    return _parts.add(*this, std::move(part));
}

void SkillThinkResultPage::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double H = Constants::StageHeight;
    const double B = Constants::MainBoardHeight;
    // Common base line for the ornaments and the arrow: with H = 960 and s = 1 it lies at 420, the
    // ornaments end there and the arrow starts at 460.
    const double Y0 = H / 2 - 60 * s;
    const auto atlas = getAtlas(ATLAS);
    const base::Value t = target();
    // Taken from the row and used for the number of effect lines; onLevelUp decides the same
    // question again from the table record.
    const bool dual = !prop(t, "skillDualType").isNullish();
    const auto image = [&](std::string_view name) {
        auto made = QZUtil::getImage(name, atlas);
        made->setScale(s);
        return keep(made);
    };

    _bg = _parts.addTitle(*this);

    const auto button = [&](const char* up, const char* down, const char* icon) {
        auto made = base::make<QZButton>();
        // Pairs each image name with the setter it is meant for, so both skins go through the same
        // loading and scaling.
        for (auto [name, set] : {std::pair{up, &QZButton::setDefaultSkin}, std::pair{down, &QZButton::setDownSkin}}) {
            auto skin = QZUtil::getImage(name, atlas);
            skin->setScale(s);
            ((*made).*set)(skin);
        }
        made->setIcon(QZUtil::getImage(icon, atlas));
        made->addEventListener(engine::events::TouchEvent::TOUCH,
                               Listener(this, &SkillThinkResultPage::touchEventHandle));
        return keep(made);
    };
    // Made first because the close button uses its width and y. With equal widths the two stand 80
    // * s apart around the middle.
    _thinkBtn = button("btn_upSkin2", "btn_upSkin2_down", "txt_goon");
    _thinkBtn->setX(W / 2 + 40 * s);
    _thinkBtn->setY(B - _thinkBtn->height() - 30 * s);
    _closeBtn = button("btn_upSkin1", "btn_upSkin1_down", "txt_close");
    _closeBtn->setX(W / 2 - _thinkBtn->width() - 40 * s);
    _closeBtn->setY(_thinkBtn->y());

    // The side ornaments lie under the target's lines, which reach over them.
    const auto left = image("img_left");
    left->setMx(40);
    left->setY(Y0 - left->height());
    const auto right = image("img_left");
    right->setX(W - left->x());
    right->setY(left->y());
    // Mirrored around its x, which is why x is the outer edge on the right and not the edge minus
    // the width.
    right->setScaleX(-right->scaleX());
    _cell = keep(base::make<components::SkillIcon>(std::int32_t(prop(t, "skill_id").toInt()), _poolid, 1));
    _cell->setX(W / 2 - 160 * s);
    _cell->setMy(200);
    _nameTxt = keep(base::make<engine::text::TextField>(
        std::int32_t(250 * s), std::int32_t(40 * s), shown(prop(t, "name")), "Verdana", FontSize::NORMAL(), 0x5C442A));
    _nameTxt->setHAlign("left");
    _nameTxt->setTouchable(false);
    _nameTxt->setX(W / 2 - 20 * s);
    _nameTxt->setY(_cell->y());
    _levelLabel = keep(label(false));
    _levelLabel->setIcon("apt_" + shown(prop(t, "apt")));
    _levelLabel->setText(shown(prop(t, "level")) + "级");
    _levelLabel->setX(_nameTxt->x());
    _levelLabel->setY(_cell->y() + 60 * s);
    _attrLabel = keep(label(false));
    _attrLabel->setIcon(shown(prop(t, "skillType")));
    // Only the head marks a buff with a percent sign; the columns append skillTypeName, and a
    // success writes the head in that form as well.
    const bool buff = _handler && _handler->isBuffSkill(std::int32_t(prop(t, "skill_id").toInt()));
    _attrLabel->setText(shown(prop(t, "attr")) + (buff ? "%" : ""));
    _attrLabel->setX(_levelLabel->x() + 100 * s);
    _attrLabel->setY(_levelLabel->y());
    if (dual) {
        _attrLabel2 = keep(label(false));
        _attrLabel2->setIcon(shown(prop(t, "skillDualType")));
        _attrLabel2->setText(shown(prop(t, "dualAttr")) + shown(prop(t, "skillDualTypeName")));
        _attrLabel2->setX(_attrLabel->x() + 100 * s);
        _attrLabel2->setY(_attrLabel->y());
    }

    const auto arrow = image("img_point");
    // Halved as an integer, so the arrow lands on a whole coordinate: 401 left over gives 200, not
    // 200.5.
    arrow->setX(double(std::int32_t(W - arrow->width()) >> 1));
    arrow->setY(Y0 + 40 * s);

    const auto column = [&](const std::string& text, double x) {
        auto made = keep(base::make<engine::text::TextField>(std::int32_t(130 * s), std::int32_t(50 * s), text,
                                                             "Verdana", QZUtil::getFontDPI(9), 0xEDE4D1, true));
        made->setTouchable(false);
        made->setX(x);
        made->setY(arrow->y());
        return made;
    };
    // Held only in a local, as are the left effect labels: onLevelUp has no handle on them, so the
    // old values stay for comparison.
    const auto before = column(shown(prop(t, "level")) + "级", W / 2 - 230 * s);
    // Shows the bare unit until onLevelUp puts the number in front.
    txt_level_right = column("级", W / 2 + 150 * s);
    const auto effect = [&](const std::string& icon, const std::string& text, double x) {
        auto made = keep(label(true));
        made->setIcon(icon);
        // The right column passes an empty text and shows only its icon until the delivery.
        if (!text.empty()) made->setText(text);
        made->setX(x);
        made->setY(before->y() + 60 * s);
        return made;
    };
    const auto main =
        effect(shown(prop(t, "skillType")), shown(prop(t, "attr")) + shown(prop(t, "skillTypeName")), before->x());
    if (dual)
        effect(shown(prop(t, "skillDualType")), shown(prop(t, "dualAttr")) + shown(prop(t, "skillDualTypeName")),
               main->x() + 100 * s);
    // Two effects need room: with a second one they start at W / 2 + 100 * s and W / 2 + 200 * s,
    // a single one stays under the level at W / 2 + 150 * s.
    attr_right = effect(shown(prop(t, "skillType")), "", txt_level_right->x() - (dual ? 50 * s : 0));
    if (dual) attr_right2 = effect(shown(prop(t, "skillDualType")), "", attr_right->x() + 100 * s);
}

void SkillThinkResultPage::onLevelUp(const base::Value& data)
{
    _data = data;
    const base::Value t = target();
    // txt_level_right stands for a finished initUI; the labels written below without a test exist
    // only after it.
    if (!inStage() || !atlasLoadComplete() || t.isNullish() || !txt_level_right) return;
    const double s = Constants::uiScale();
    // A repeated delivery would otherwise pile a second stamp on the first.
    if (img_result) {
        img_result->removeFromParent(false);
        img_result.reset();
    }
    // A null delivery is not skipped, it is the failed outcome.
    const bool done = !_data.isNullish();
    if (done) {
        const base::Value rec = qz::common::dat::DatTool::getDatObj("Skill", prop(_data, "itemid"));
        const std::int64_t level = prop(_data, "level").toInt();
        const std::string levelText = std::to_string(level) + "级";
        // The delivery brings the level but the effect is worked out from the table: base 100, add
        // 15 and level 4 give 100 + 3 * 15 = 145.
        const double value = prop(rec, "base").toNumber() + double(level - 1) * prop(rec, "add").toNumber();
        const base::Value p = getSkillProperty(shown(prop(rec, "type")));
        const std::string mainText = base::Value(value).toString() + shown(p.get("skillTypeName"));
        _levelLabel->setText(levelText);
        _attrLabel->setText(mainText);
        // This flag comes from the table, while the second labels were made from the row's
        // skillDualType, so flag and label are both tested before writing.
        const bool dual = !prop(rec, "dualType").isNullish();
        std::string dualText;
        if (dual) {
            const double second =
                prop(rec, "dualBase").toNumber() + double(level - 1) * prop(rec, "dualAdd").toNumber();
            dualText = base::Value(second).toString() +
                       shown(getSkillProperty(shown(prop(rec, "dualType"))).get("skillTypeName"));
            if (_attrLabel2) _attrLabel2->setText(dualText);
        }
        txt_level_right->setText(levelText);
        attr_right->setText(mainText);
        if (attr_right2 && dual) attr_right2->setText(dualText);
        t.set("level", base::Value(double(level)));
        t.set("exp", prop(_data, "exp"));
        // The bare number, without the suffix the labels carry, because initUI appends
        // skillTypeName itself when it reads attr.
        t.set("attr", value);
    } else {
        // On failure the right column repeats the row's current values, so both sides read the
        // same.
        txt_level_right->setText(shown(prop(t, "level")) + "级");
        attr_right->setText(shown(prop(t, "attr")) + shown(prop(t, "skillTypeName")));
        if (attr_right2) attr_right2->setText(shown(prop(t, "dualAttr")) + shown(prop(t, "skillDualTypeName")));
    }
    // The stamp: only ever one.
    img_result = QZUtil::getImage(done ? "result_success" : "result_fail", getAtlas(ATLAS));
    // Scaled before it is placed, since centring needs the width as shown.
    img_result->setScale(s);
    addChild(img_result);
    img_result->setX(double(std::int32_t(Constants::StageWidth - img_result->width()) >> 1));
    img_result->setY(Constants::StageHeight / 2 - QZUtil::numberDPITrans(60) - 50 * s);
}

void SkillThinkResultPage::touchEventHandle(engine::events::Event* event)
{
    if (!thinkParts::endedSingleTouch(event, stage())) return;
    event->stopPropagation();
    const auto* target = event->currentTarget();
    if (_thinkBtn && target == _thinkBtn.get()) {
        // The target stays selected in the manager, and the comprehension page takes it from there
        // again in its initialize.
        ManagerSupport::swapPage("02010301");
    } else if (_closeBtn && target == _closeBtn.get()) {
        ManagerSupport::swapPage(_handler ? _handler->thinkFromPage : "0103");
    }
}

void SkillThinkResultPage::imgFlatten()
{
    // Called back by the texture pool, possibly before initUI has made the icon.
    if (_cell) _cell->flatten();
}

void SkillThinkResultPage::dispose()
{
    // Each part goes once, before the base releases the rest of the children.
    _parts.removeAll();
    // The stamp was added with addChild, outside _parts, so removeAll does not reach it.
    if (img_result) img_result->removeFromParent(true);
    img_result.reset();
    _bg.reset();
    _thinkBtn.reset();
    _closeBtn.reset();
    _cell.reset();
    _nameTxt.reset();
    _levelLabel.reset();
    _attrLabel.reset();
    _attrLabel2.reset();
    txt_level_right.reset();
    attr_right.reset();
    attr_right2.reset();
    _data = nullptr;
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    // The kept result is applied only now, when the page goes. It must be passed on before it is
    // cleared, and dropping _handler keeps a second dispose from passing on the cleared value.
    if (_handler) {
        _handler->updateLevelUpSkill(_handler->thinkResultSkill);
        _handler->thinkResultSkill = nullptr;
        _handler = nullptr;
    }
    UIWindow::dispose();
}

} // namespace qz::ui::displays::skill
