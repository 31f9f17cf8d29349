// The item icon factory: the parts an item id of each kind gets, where they go, and the whole
// icons drawn through the headless GL backend.
//
// tests/qz/common/image/golden/item_icons.png (480 x 360), on a dark grey ground (0x303030),
// must show twelve icons in four columns and three rows, each on a 120 x 120 cell:
// - row 1: silver currency on a white frame (head_5) and a grey plate with a small silver block;
//   equipment on a purple frame (head_3) with a blue-green equipment plate and an orange picture;
//   a skill fragment on a blue frame (head_2) with a red picture and a dark stripe (the fragment
//   mask) across its middle; a hero on a gold frame (head_4) with a pink head plate and a light
//   blue face picture;
// - row 2: a plain item on the white frame and grey plate with a green picture; a gift pack on
//   the same frame and plate with a yellow gift block; a hero soul, the same as the hero; an
//   equipment fragment on the purple frame, grey plate, orange picture and the dark stripe;
// - row 3: a ninja-way item, only its teal picture in the top left of its cell; a gem, its white
//   picture in the top left, covering its smaller violet plate; a rubbing on the blue frame with
//   the red picture, a pale band (the translucent rubbing mask) and a small orange badge at the
//   top right; a rubbing fragment on a green frame (head_1) with the red picture, the band, a
//   green badge and the dark stripe.
// Pictures not loaded yet would be missing: the icons are drawn after their pool completed.
//
// Comparison: a pixel counts as different when red, green or blue differ by more than 24; at most
// 0.5 % of the pixels may differ. To make the golden file again, run with QZ_UPDATE_GOLDEN=1 and
// look at the result.
#include "PictureFixture.h"

#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/SubTexture.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/NinjaWayCell.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/Services.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/common/image/ResTextureImageBase.h"
#include "qz/common/image/ResTexturePool.h"

#include <cmath>

using namespace qz::common;
using namespace qz::common::image;
using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::Sprite;

namespace {

class Icons : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        putTables();
    }

    void putTables()
    {
        putTable("ZhuangBei", R"({"entries": {"22010001": {"aptitude": 3, "smallIcon": {"texture": "eq"}},
                                               "22010002": {"aptitude": 3, "smallIcon": {"texture": "eq"}}}})");
        putTable("Skill", R"({"compress": "all", "entries": {"21010003": {"aptitude": 2, "smallIcon": {"texture": "sk"}}}})");
        putTable("Face", R"({"entries": {"23": {"icon": {"texture": "face"}}}})");
        putTable("FuZhu", R"({"entries": {"24000001": {"smallIcon": {"texture": "fz"}}}})");
        putTable("Spirit", R"({"entries": {"items": {"26000001": {"icon": {"texture": "sp"}}}}})");
        putTable("Stone", R"({"entries": {"items": {"27000001": {"attrType": "ATK", "icon": {"texture": "st"}}}}})");
        putTable("TuoBen", R"({"entries": {"tuoBen": {
            "28000001": {"skillId": 21010003, "type": "ATK", "aptitude": "B"},
            "28000002": {"skillId": 21010003, "type": "HP", "aptitude": "A"},
            "28000003": {"skillId": 21010003, "type": "WEIRD", "aptitude": "E"}}}})");
        base::Value roles = RoleDataLink::current().roleDats();
        roles.set("10000005", base::Value::object({{"apt", 4}, {"face", 23}, {"gender", 21}}));
        roles.set("10000006", base::Value::object({{"apt", 1}, {"face", 23}, {"gender", 11}}));
    }

    // The per-id picture files: one 100 x 100 picture each.
    void putPictures()
    {
        const std::pair<const char*, std::pair<const char*, std::uint32_t>> files[] = {
            {"ZhuangBei/smallIcon_0", {"eq", 0xFFE08020}}, {"Skill/smallIcon_1", {"sk", 0xFFD03030}},
            {"Face/icon/icon_3", {"face", 0xFF80C0F0}},    {"FuZhu/smallIcon_1", {"fz", 0xFF40C040}},
            {"Spirit/Spirit_26000001", {"sp", 0xFF20A0A0}}, {"Stone/Stone_27000001", {"st", 0xFFF0F0F0}}};
        for (const auto& [path, region] : files) putPicture(path, {{region.first, 0, 0, 100, 100, region.second}}, 128);
    }

    // The interface shell's atlases.
    void putAtlases()
    {
        std::vector<Region> icons;
        const std::uint32_t frames[] = {0xFF40B040, 0xFF3060E0, 0xFF9040C0, 0xFFE0B020, 0xFFF0F0F0};
        for (int i = 0; i < 5; ++i) icons.push_back({"head_" + std::to_string(i + 1), i * 112, 0, 112, 112, frames[i]});
        icons.push_back({"icon_item", 0, 112, 104, 104, 0xFF707070});
        icons.push_back({"yuanbao", 104, 112, 40, 30, 0xFFF0D000});
        icons.push_back({"yinbi", 144, 112, 40, 30, 0xFFC0C0C0});
        icons.push_back({"icon_libao", 184, 112, 60, 60, 0xFFF0F040});
        icons.push_back({"mask_suipian", 244, 112, 100, 24, 0xFF202020});
        icons.push_back({"keying_mask", 344, 112, 100, 40, 0x80FFFFFF});
        icons.push_back({"keying_attack_icon", 444, 112, 24, 24, 0xFFFF4000});
        icons.push_back({"keying_hp_icon", 468, 112, 24, 24, 0xFF00FF40});
        icons.push_back({"stone_zise", 0, 216, 90, 90, 0xFF8000C0});
        icons.push_back({"stone_heise", 90, 216, 90, 90, 0xFF101010});
        GameUIAtlases& atlases = GameUIAtlases::inst();
        atlases.atlas_icon = memoryAtlas(icons, 512);
        atlases.atlas_head = memoryAtlas({{"role_head_1", 0, 0, 104, 104, 0xFF8080F0},
                                          {"role_head_2", 0, 104, 104, 104, 0xFFF080C0}},
                                         256);
        atlases.atlas_equip = memoryAtlas({{"equip_3_1", 0, 0, 104, 104, 0xFF208080},
                                           {"equip_3_2", 0, 104, 104, 104, 0xFF30A0A0}},
                                          256);
    }

    // The name of the atlas region an image shows.
    static std::string regionName(const Image& image)
    {
        const auto* sub = dynamic_cast<const engine::textures::SubTexture*>(image.texture().get());
        if (!sub) return "?";
        const GameUIAtlases& atlases = GameUIAtlases::inst();
        for (const auto& atlas : {atlases.atlas_icon, atlases.atlas_head, atlases.atlas_equip}) {
            for (const auto& name : atlas->getNames()) {
                const auto probe = atlas->getTexture(name);
                const auto* other = dynamic_cast<const engine::textures::SubTexture*>(probe.get());
                if (other && other->root() == sub->root() && other->rootClipping() == sub->rootClipping()) return name;
            }
        }
        return "?";
    }

    static std::string describe(const DisplayObject& part)
    {
        if (const auto* image = dynamic_cast<const Image*>(&part)) return regionName(*image);
        if (auto* picture = dynamic_cast<ResTextureImageBase*>(const_cast<DisplayObject*>(&part)))
            return "picture:" + picture->filePath().value_or("none");
        if (dynamic_cast<const NinjaWayCell*>(&part)) return "cell";
        if (const auto* group = dynamic_cast<const Sprite*>(&part)) {
            std::string text = "group[";
            for (std::int32_t i = 0; i < group->numChildren(); ++i) text += (i ? "," : "") + describe(*group->getChildAt(i));
            return text + "]";
        }
        return "?";
    }

    static std::vector<std::string> parts(const Sprite& icon)
    {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < icon.numChildren(); ++i) names.push_back(describe(*icon.getChildAt(i)));
        return names;
    }
};

TEST(ItemIconFamilies, ByItemKind)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {22010001, 0}, {21010003, 1}, {12010003, 1}, {10000005, 2}, {24000001, 4}, {25000001, 4},
        {23000001, 5}, {11000005, 10}, {13010001, 11}, {26000001, 12}, {27000001, 13}, {28000001, 14},
        {14000002, 15}, {29000001, 4}, {-1, 4}, {-2, 4}, {0, 4}, {99000000, 4}};
    for (const auto& [id, family] : cases) EXPECT_EQ(ResAllItemBase::getIconType(id), family) << id;
}

TEST(ItemIconFamilies, GemColourPlates)
{
    const std::pair<const char*, const char*> cases[] = {
        {"HP", "stone_hongse"},    {"BSK", "stone_hongse"},   {"ATK", "stone_zise"},  {"UNTI_BSK", "stone_zise"},
        {"DEF", "stone_huangse"},  {"REDUCE", "stone_huangse"}, {"MP", "stone_lanse"}, {"AVD", "stone_lanse"},
        {"HIT", "stone_lvse"},     {"REFLECT", "stone_lvse"}, {"hp", "stone_heise"},  {"", "stone_heise"}};
    for (const auto& [attr, plate] : cases) EXPECT_EQ(ResAllItemBase::getAttrType(attr), plate) << attr;
}

TEST_F(Icons, PartsOfEachKind)
{
    putAtlases();
    const std::int32_t pool = ResTexturePool::getInstance().addOnePool();
    struct Case {
        std::int32_t id, family;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {-1, 4, {"head_5", "icon_item", "yuanbao"}},
        {-1, 0, {"head_5", "icon_item", "yuanbao"}},
        {-2, 13, {"head_5", "icon_item", "yinbi"}},
        {22010001, 0, {"head_3", "equip_3_2", "picture:ZhuangBei/smallIcon_0"}},
        {22010002, 0, {"head_3", "equip_3_1", "picture:ZhuangBei/smallIcon_1"}},
        {22019999, 0, {}}, // no record
        {21010003, 1, {"head_2", "picture:Skill/smallIcon_1"}},
        {12010003, 1, {"head_2", "picture:Skill/smallIcon_1", "mask_suipian"}},
        {10000005, 2, {"head_4", "role_head_2", "picture:Face/icon/icon_3"}},
        {10000006, 2, {"head_1", "role_head_1", "picture:Face/icon/icon_3"}},
        {10000007, 2, {}}, // not among the player's heroes
        {11000005, 10, {"head_4", "role_head_2", "picture:Face/icon/icon_3"}},
        {23, 3, {"picture:Face/icon/icon_3"}},
        {24000001, 4, {"head_5", "icon_item", "picture:FuZhu/smallIcon_1"}},
        {23000001, 5, {"head_5", "icon_item", "icon_libao"}},
        {13010001, 11, {"head_3", "icon_item", "picture:ZhuangBei/smallIcon_0", "mask_suipian"}},
        {13099999, 11, {}},
        {26000001, 12, {"cell"}},
        {27000001, 13, {"group[stone_zise,picture:Stone/Stone_27000001]"}},
        {27000099, 13, {}},
        {28000001, 14, {"head_2", "picture:Skill/smallIcon_1", "keying_mask", "keying_attack_icon"}},
        {14000002, 15, {"head_1", "picture:Skill/smallIcon_1", "keying_mask", "keying_hp_icon", "mask_suipian"}},
        {28000003, 14, {"picture:Skill/smallIcon_1", "keying_mask"}}, // letter E: no frame; unknown badge
        {22010001, 7, {}},
        {22010001, 99, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " as " + std::to_string(c.family));
        const auto icon = ResAllItemBase::addItemIcon(c.id, pool, c.family);
        EXPECT_EQ(parts(*icon), c.parts);
    }
}

TEST_F(Icons, PlacementAndTouchability)
{
    putAtlases();
    const auto equip = ResAllItemBase::addItemIcon(22010001, -1, 0);
    ASSERT_EQ(equip->numChildren(), 3);
    const auto frame = equip->getChildAt(0), plate = equip->getChildAt(1), picture = equip->getChildAt(2);
    EXPECT_EQ(frame->x(), 4);
    EXPECT_EQ(frame->y(), 4);
    // The plate centres on the frame at (4, 4): the icon measured 112 + 4 wide once it was added.
    EXPECT_EQ(plate->x(), (116 - 104) / 2.0);
    EXPECT_EQ(picture->x(), (116 - 100) / 2.0) << "the picture's predicted width";
    EXPECT_TRUE(frame->touchable() && plate->touchable());

    const auto rubbing = ResAllItemBase::addItemIcon(28000001, -1, 14);
    ASSERT_EQ(rubbing->numChildren(), 4);
    const auto badge = rubbing->getChildAt(3);
    EXPECT_EQ(badge->x(), 116 - 24) << "top right";
    EXPECT_EQ(badge->y(), 4);
    EXPECT_FALSE(rubbing->getChildAt(0)->touchable()) << "a rubbing's frame";
    EXPECT_TRUE(rubbing->getChildAt(2)->touchable()) << "a rubbing's mask";
    const auto fragment = ResAllItemBase::addItemIcon(14000002, -1, 15);
    EXPECT_FALSE(fragment->getChildAt(2)->touchable()) << "a rubbing fragment's mask";
}

TEST_F(Icons, WithoutTheInterfaceAtlasesOnlyPicturesRemain)
{
    const auto icon = ResAllItemBase::addItemIcon(24000001, -1, 4);
    EXPECT_EQ(icon->numChildren(), 1);
}

TEST_F(Icons, GoldenIcons)
{
    std::string why;
    qz::common::Services::remove<ResTexturePool>();
    gpu = testing_render::GpuSession::headless(why, 480, 360);
    QZ_NEED_HEADLESS(gpu, why);
    putAtlases();
    putPictures();
    int completions = 0;
    const std::int32_t pool = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc([&] { ++completions; }));
    const std::pair<std::int32_t, std::int32_t> items[] = {
        {-2, 4},        {22010001, 0},  {12010003, 1},  {10000005, 2},  {24000001, 4},  {23000001, 5},
        {11000005, 10}, {13010001, 11}, {26000001, 12}, {27000001, 13}, {28000001, 14}, {14000002, 15}};
    auto scene = base::make<Sprite>();
    for (std::size_t i = 0; i < std::size(items); ++i) {
        auto icon = ResAllItemBase::addItemIcon(items[i].first, pool, items[i].second);
        icon->setX(double(i % 4) * 120);
        icon->setY(double(i / 4) * 120);
        scene->addChild(icon);
    }
    settle();
    ASSERT_EQ(completions, 1);

    engine::core::RenderSupport support;
    support.nextFrame();
    engine::core::RenderSupport::clearTarget(0x303030, 1.0);
    support.setOrthographicProjection(0, 0, gpu->width, gpu->height);
    scene->render(support, 1.0);
    support.finishQuadBatch();

    const platform::BitmapData shot = gpu->readBack();
    testing_render::expectMatchesGolden(shot, "tests/qz/common/image/golden/item_icons.png", 24,
                                        long(gpu->width) * gpu->height / 200);
}

} // namespace
