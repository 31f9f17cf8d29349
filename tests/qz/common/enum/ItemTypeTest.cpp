/*
 * Checks what can be told from an item id: its kind, the ids related to it and its finer family.
 * The first two tests write no tables, since there the answer follows from the number itself. The
 * ItemFamilies tests first store small TeShu and TuoBen tables, because those answers are read
 * from the record behind the id. Ids without a kind, table, record or usable spec must give false,
 * zero or an empty result, not an error.
 */
#include "qz/common/enum/ItemType.h"

#include "support/CommonServicesFixture.h"
#include "tools/dattool/DatTableWriter.h"

#include <gtest/gtest.h>

#include <climits>

using qz::common::enums::ItemType;

namespace {

TEST(ItemType, KindsByMillions)
{
    // A null kind means no result is expected. The cases sit on both sides of the borders: 9999999
    // has no kind while 10000000 is a Role, and 11000123 has 11 millions, so it is a Soul. Of the
    // negative ids, -1 and -2 alone name a kind here.
    const std::pair<std::int32_t, const char*> cases[] = {
        {-2, "YinBi"},          {-1, "YuanBao"},   {0, nullptr},           {9999999, nullptr},
        {10000000, "Role"},     {10999999, "Role"}, {11000123, "Soul"},    {12010001, "CanJuan"},
        {13010005, "ZhuangBeiSuiPian"}, {14000001, "TaBenSuiPian"}, {15000000, nullptr}, {20999999, nullptr},
        {21010001, "Skill"},    {22010001, "ZhuangBei"}, {23030000, "LiBao"}, {24000001, "FuZhu"},
        {25080001, "TeShu"},    {26000001, "Spirit"}, {27000001, "Stone"},  {28000001, "TuoBen"},
        {29999999, "Fumo"},     {30000000, nullptr}, {-3, nullptr},        {-10000000, nullptr},
        {INT_MAX, nullptr},     {INT_MIN, nullptr},
    };
    for (const auto& [id, kind] : cases) {
        SCOPED_TRACE(id);
        const auto got = ItemType::getItemTypeByItemid(id);
        if (kind) {
            EXPECT_EQ(got, kind);
        } else {
            // The message reads the value only when the check fails, which is when there is one to
            // read.
            EXPECT_FALSE(got) << *got;
        }
        EXPECT_EQ(ItemType::getDatTypeByItemid(id), got);
    }
    EXPECT_EQ(ItemType::getItemTypeByItemid(28000001), ItemType::Taben());
}

TEST(ItemType, RangesAndConversions)
{
    // The upper end is exclusive: 23039999 still belongs, 23040000 does not.
    EXPECT_FALSE(ItemType::isDongTaiLiBao(23029999));
    EXPECT_TRUE(ItemType::isDongTaiLiBao(23030000));
    EXPECT_TRUE(ItemType::isDongTaiLiBao(23039999));
    EXPECT_FALSE(ItemType::isDongTaiLiBao(23040000));
    EXPECT_TRUE(ItemType::isItemASkill(21999999));
    EXPECT_FALSE(ItemType::isItemASkill(22000000));
    EXPECT_TRUE(ItemType::isItemAEquip(22010001));
    EXPECT_TRUE(ItemType::isItemAEquipSuiPian(13000000));
    EXPECT_FALSE(ItemType::isItemAEquipSuiPian(-13000000));

    // Adding 9000000 leads from a skill fragment to its skill, 12010001 to 21010001, and from an
    // equipment fragment to its equipment, 13010005 to 22010005. A soul lies 1000000 above its
    // hero.
    EXPECT_EQ(ItemType::getSkillIdFromCanjuanId(12010001), 21010001);
    EXPECT_EQ(ItemType::getSkillIdFromCanjuanId(12030050), 21030050);
    EXPECT_EQ(ItemType::getSkillIdFromCanjuanId(21010001), 0) << "not a fragment";
    EXPECT_EQ(ItemType::getEquipIdByFragment(13010005), 22010005);
    EXPECT_EQ(ItemType::getSouldByFragment(11000123), 10000123);
    // The two conversions must cancel out exactly, even for INT_MIN, where taking off 9000000
    // leaves the 32-bit range.
    for (std::int32_t x : {0, 1, -1, 22010005, 13010005, INT_MAX, INT_MIN, INT_MAX - 8999999}) {
        EXPECT_EQ(ItemType::getEquipIdByFragment(ItemType::getFragmentIdByEquip(x)), x) << x;
    }
}

class ItemFamilies : public CommonServicesTest {
protected:
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        // One record is compressed and the others are plain, so both forms are read from the same
        // table.
        putStorage("quillframe/dat/TeShu.dat", tools::dattool::DatTableWriter::buildFromJson(R"({
            "compress": ["25000002"],
            "entries": {
                "25000001": {"spec": {"type": "lingmu"}},
                "25000002": {"spec": {"type": "sijing"}},
                "25000003": {"spec": {"type": "jingtie"}},
                "25000004": {"spec": {"type": "yaoshi"}},
                "25000005": {"name": "no spec"},
                "25000006": {"spec": "not an object"},
                "25000007": {"spec": {"type": "gaiming"}}
            }})"));
        putStorage("quillframe/dat/TuoBen.dat", tools::dattool::DatTableWriter::buildFromJson(R"({
            "compress": "all",
            "entries": {"tuoBen": {"28000001": {"skillId": "21010003", "type": 2, "aptitude": 4}}}})"));
    }
};

TEST_F(ItemFamilies, FamiliesComeFromTheRecordsSpec)
{
    EXPECT_TRUE(ItemType::isItemALinMu(25000001));
    EXPECT_TRUE(ItemType::isItemASiJIN(25000002));
    EXPECT_TRUE(ItemType::isItemAJingTieShi(25000003));
    EXPECT_TRUE(ItemType::isItemAYaoShi(25000004));
    EXPECT_TRUE(ItemType::isItemARenameTeam(25000007));
    for (std::int32_t id : {25000001, 25000002, 25000003}) EXPECT_TRUE(ItemType::isItemAJingLian(id)) << id;
    // In order: another family, no spec, a spec that is not an object, and no record.
    for (std::int32_t id : {25000004, 25000005, 25000006, 25000099}) EXPECT_FALSE(ItemType::isItemAJingLian(id)) << id;
    EXPECT_FALSE(ItemType::isItemALinMu(25000002));
    // Kinds without a table, tables that do not exist, ids of no kind: false, never an error.
    for (std::int32_t id : {-1, -2, 0, 24000001, 14000001}) EXPECT_FALSE(ItemType::isItemABaoXiang(id)) << id;
}

TEST_F(ItemFamilies, RubbingsReadTheirSection)
{
    EXPECT_EQ(ItemType::getTaBenSkillIdById(28000001), 21010003);
    EXPECT_EQ(ItemType::getTaBenTypeById(28000001), "2");
    EXPECT_EQ(ItemType::getTaBenAptById(28000001), "4");
    // A rubbing fragment has no record of its own here: 14000001 is answered from 28000001, which
    // is twice its number.
    EXPECT_EQ(ItemType::getTaBenSuiPianSkillIdById(14000001), 21010003);
    EXPECT_EQ(ItemType::getTaBenSuiPianAptById(14000001), "4");
    EXPECT_EQ(ItemType::getTaBenSkillIdById(28000002), 0);
    EXPECT_FALSE(ItemType::getTaBenTypeById(28000002));
}

} // namespace
