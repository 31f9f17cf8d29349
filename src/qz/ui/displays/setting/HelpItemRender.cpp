/*
 * Shows one entry of the game's help as a row, with its name above its explanation on a background
 * stretched to the stage's width. GetHelpItemDatas supplies the entries from a fixed table, and
 * the constructor builds the whole row from the one it is given, so a row keeps its entry for
 * life. The layout runs downwards: the measured height of the name decides where the explanation
 * starts, and the background's height where it ends.
 */
#include "qz/ui/displays/setting/HelpItemRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/fonts/FontSize.h"

#include <array>
#include <string_view>
#include <utility>

namespace qz::ui::displays::setting {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

// Views of string literals, which live as long as the program, so nothing is copied until
// GetHelpItemDatas makes its own strings.
struct Text {
    std::string_view name;
    std::string_view content;
};

// The number must be kept in step with the entries: one too many doesn't compile, one too few
// leaves a blank entry at the end. GetHelpItemDatas keeps this order.
constexpr std::array<Text, 25> kEntries = {{
    {"队伍等级", "队伍等级影响队员与装备等级上限，队员与装备等级上限不大于队伍等级的3倍。"},
    {"队伍威望", "积攒够队伍威望可提升队伍等级，通过历练和与其他队伍对战获得。"},
    {"银币", "游戏中的基础货币。主要用于招募低阶队员、强化装备和参悟忍术。"},
    {"元宝", "通过充值或某些活动获得，用于招募高阶队员与购买特殊道具，可以获得更好的游戏感受。"},
    {"体力", "历练时消耗，每半小时恢复1点。"},
    {"意志", "与其他队伍对战时消耗，每半小时恢复1点。"},
    {"VIP", "队长尊贵属性，分为12级，级别越高获得的特权越多，可通过充值提升等级，具体VIP特权可在商城-充值页面里查看。"},
    {"队员等级", "队员等级越高战斗力越强，品质越高升级后提升越多。"},
    {"队员经验", "积攒够队员经验可提升队员等级，通过历练和与其他队伍对战获得。"},
    {"队员品质", "分为S、A、B、C四个品质，S级最强，品质越高升级后基础属性加成越高。"},
    {"队员魂魄", "队员只能拥有一名，攒够魂魄可招募队员，越高品质招募需要魂魄数量越多。"},
    {"血", "队员生命值，基础属性之一，将为零则死亡。"},
    {"攻", "队员攻击力，基础属性之一，越高对敌人造成的伤害越高。"},
    {"防", "队员防御力，基础属性之一，越高受到的伤害越低。"},
    {"查", "队员查克拉，基础属性之一，越高释放忍术时伤害越高。"},
    {"羁绊", "队员与其他队员、装备和忍术的羁绊，与有羁绊队员同时出战或装备相应的装备与忍术可以提升基础属性。"},
    {"装备", "分为兵器、服装和饰品，分别等价队员的攻、防和血，每个队员可装备一件，装备也有S、A、B、C四个品质。"},
    {"忍术", "同样分为S、A、B、C四个品质，战斗中触发可增加伤害，SA忍术有超华丽特效，部分忍术会增加基础属性，"
             "每个忍者会有一个天赋忍术，可再学习两门忍术。"},
    {"回合单挑", "战斗中前两轮为回合单挑模式，每个队员单挑一名敌人，无对手时轮空，全部单挑分出胜负但某一方未被全灭"
                 "或5回合内不分胜负会自动进入下一轮，第二轮结束后还没有分出胜负进入查克拉比拼模式。"},
    {"查克拉比拼", "战斗进行到第三轮进入查克拉比拼模式，双方剩余队员的查克拉与血量相加互相抵消，先比拼查克拉，"
                   "查克拉耗尽后比拼血量，某一方血量归零则失败。"},
    {"商城", "在此处可以招募队员和购买特殊道具。"},
    {"历练", "带领队员经历历练，历练中有大大小小的事件，每一个事件下都需要对付很多波敌人，从他们身上能得到经验、"
             "银两甚至宝贵的道具，每个事件的难度不同科挑战次数也不同，次数消耗完可通过元宝来补充。"},
    {"竞技", "带领队员与其他队伍比试，竞技中排名越高获得的奖励越好。"},
    {"奇遇-夺残卷", "拥有某个忍术的残卷后即可触发奇遇夺残卷，点击残卷空白区域进入残卷详细信息，再次点击【抢残卷】"
                    "按钮进入拥有该残卷的玩家列表，点击【抢】按钮开始战斗，战斗需要消耗1点意志，战斗胜利有一定概率"
                    "获得残卷。"},
    {"好友", "可以在此处与其他队伍结为好友，同时敌对的队伍可会显示在此处便于复仇。"},
}};

} // namespace

HelpItemRender::HelpItemRender(HelpEntry entry, std::shared_ptr<engine::textures::TextureAtlas> atlas)
    : _atlas(std::move(atlas)), _itemobj(std::move(entry))
{
    // Runs last because it reads both the atlas and the entry.
    createUI();
}

HelpItemRender::~HelpItemRender() = default;

std::vector<HelpEntry> HelpItemRender::GetHelpItemDatas()
{
    std::vector<HelpEntry> entries;
    entries.reserve(kEntries.size());
    for (const Text& t : kEntries) entries.push_back({std::string(t.name), std::string(t.content)});
    return entries;
}

std::vector<std::string> HelpItemRender::makeLayerNames() const
{
    return {LAYER_BG, LAYER_TEXT};
}

void HelpItemRender::createUI()
{
    const double rw = Constants::RationScreenWidth;
    const double rh = Constants::RationScreenHeight;
    _bg = QZUtil::getImage("item_bg", _atlas);
    _renderWidth = Constants::StageWidth;
    // Taken from the texture, not the image, so it is the picture's own height times the vertical
    // ratio: 200 at a ratio of 0.5 gives 100.
    _renderHeight = _bg->texture()->height() * rh;
    _bg->setWidth(_renderWidth);
    _bg->setHeight(_renderHeight);
    addChildToLayer(_bg, LAYER_BG);

    _tfName = base::make<engine::text::TextField>(std::int32_t(_renderWidth), std::int32_t(_renderHeight),
                                                  _itemobj.name, "Verdana", fonts::FontSize::H2(), 0x392A08, false);
    _tfName->setTouchable(false);
    _tfName->setVAlign("top");
    _tfName->setHAlign("left");
    _tfName->setMx(23);
    _tfName->setMy(18);
    // Measured while the field still has the full row height, so that the text has room; the field
    // is then cut down to what the name really needs.
    const double nameHeight = _tfName->textBounds().height;
    _tfName->setHeight(nameHeight);
    addChildToLayer(_tfName, LAYER_TEXT);

    _tfContent =
        base::make<engine::text::TextField>(std::int32_t(_renderWidth - 43 * rw), std::int32_t(_renderHeight),
                                            _itemobj.content, "Verdana", fonts::FontSize::NORMAL(), 0x4F3B26, false);
    _tfContent->setTouchable(false);
    _tfContent->setMx(23);
    _tfContent->setY(_tfName->y() + nameHeight + QZUtil::numberDPITransPC(3));
    // Uses the y set just above, so the order matters. The field gets what is left of the row, 60
    // for a row of 100 and a y of 40; a longer text doesn't make the row grow.
    _tfContent->setHeight(_renderHeight - _tfContent->y());
    _tfContent->setVAlign("top");
    _tfContent->setHAlign("left");
    addChildToLayer(_tfContent, LAYER_TEXT);
}

void HelpItemRender::dispose()
{
    components::cellPictures::release(_tfName);
    components::cellPictures::release(_tfContent);
    components::cellPictures::release(_bg);
    // Gives up only this row's share of the atlas, which was handed in from outside.
    _atlas.reset();
    LayerElementBase::dispose();
}

} // namespace qz::ui::displays::setting
