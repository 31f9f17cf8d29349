/*
 * Turns an effect key into a resource name, a class name or a new effect object by indexing three
 * parallel tables with the key itself. The three public lookups pass the same range check first,
 * so slot 0 and numbers outside the tables are never read. Creation uses the table of maker
 * functions and does not look at either string table, which means that the strings describe an
 * effect but do not decide which class is built. The tables are constant after start-up, and the
 * lookups keep no state between calls.
 */
#include "qz/skills/effects/EffectFactory.h"

#include "qz/skills/effects/uieffects/ContentEffects.h"
#include "qz/skills/effects/uieffects/KeyedEffect.h"

namespace qz::skills::effects {

using namespace uieffects;

// The position is the key: slot 0 is a null filler, so key 1 reads "fightstart" and key 37 reads
// "shougong" without subtracting one. The names cannot be derived from the key constants or from
// the class names: key 17 is "yuanbaodrop" but is played by EffectZhaoCai, and key 28 is "xiulian"
// but is played by EffectQuanQuan. Spelling and case are part of the file names, so
// "ChouZhuEffect" for key 29 has to stay as its files are written. Inserting a name in the middle
// would shift the keys after it.
const std::array<const char*, EffectFactory::KEY_COUNT + 1> EffectFactory::EffectNameAry{nullptr,
                                                                                         "fightstart",
                                                                                         "roundstart",
                                                                                         "canwu",
                                                                                         "chuangong",
                                                                                         "qianghua",
                                                                                         "zhaomu",
                                                                                         "canjuan",
                                                                                         "canjuan6",
                                                                                         "canjuan4",
                                                                                         "canjuan3",
                                                                                         "xuyuan",
                                                                                         "gamestart1",
                                                                                         "gamestart2",
                                                                                         "gamestart3",
                                                                                         "getjuanzhou",
                                                                                         "loading",
                                                                                         "yuanbaodrop",
                                                                                         "cha",
                                                                                         "lamian",
                                                                                         "equiphecheng",
                                                                                         "caiquan",
                                                                                         "tolvanxiao",
                                                                                         "shaizi",
                                                                                         "guanghuan",
                                                                                         "gaodengji",
                                                                                         "rendao2",
                                                                                         "hengxian",
                                                                                         "xiulian",
                                                                                         "ChouZhuEffect",
                                                                                         "ChouZhuEffect1",
                                                                                         "jinbidiaoluo",
                                                                                         "ballEffect",
                                                                                         "jueXingShanEffect",
                                                                                         "jueXingBallMoveEffect",
                                                                                         "jueXingBoxEffect",
                                                                                         "liangong",
                                                                                         "shougong"};

// Runs parallel to EffectNameAry and must list the same classes in the same order as kMakers
// below. The compiler does not compare the strings with the types, so a swapped pair would still
// build and getEffectClass would then name a different class from the one createEffect makes. For
// key 33 the three tables agree on "jueXingShanEffect", "EffectJueXingBallShan" and
// makeEffect<EffectJueXingBallShan>. When a class is renamed, its string here has to be changed by
// hand.
const std::array<const char*, EffectFactory::KEY_COUNT + 1> EffectFactory::EffectClassAry{nullptr,
                                                                                          "EffectFightStart",
                                                                                          "EffectRoundStart",
                                                                                          "EffectCanWu",
                                                                                          "EffectChuanGong",
                                                                                          "EffectQiangHua",
                                                                                          "EffectZhaoMu",
                                                                                          "EffectCanJuan",
                                                                                          "EffectCanJuan6",
                                                                                          "EffectCanJuan4",
                                                                                          "EffectCanJuan3",
                                                                                          "EffectXuYuan",
                                                                                          "EffectGameStart1",
                                                                                          "EffectGameStart2",
                                                                                          "EffectGameStart3",
                                                                                          "EffectGetJuanZhou",
                                                                                          "EffectLoading",
                                                                                          "EffectZhaoCai",
                                                                                          "EffectCha",
                                                                                          "EffectLaMian",
                                                                                          "EffectEquipHeCheng",
                                                                                          "EffectCaiQuan",
                                                                                          "EffectTolVanXiao",
                                                                                          "EffectShaiZi",
                                                                                          "EffectGuangHuan",
                                                                                          "EffectGaoDengJi",
                                                                                          "EffectRenDao2",
                                                                                          "EffectHengXian",
                                                                                          "EffectQuanQuan",
                                                                                          "EffectChouzhu",
                                                                                          "EffectChouzhu1",
                                                                                          "EffectJinbidiaoluo",
                                                                                          "EffectJueXingBall",
                                                                                          "EffectJueXingBallShan",
                                                                                          "EffectJueXingBallMove",
                                                                                          "EffectJueXingBoxShake",
                                                                                          "EffectLiangong",
                                                                                          "EffectShougong"};

namespace {

using Maker = std::shared_ptr<EffectBase> (*)(const ::base::Value&, const std::shared_ptr<battle::BattleRes>&);

// Gives each effect class a plain function with one common signature, so that constructors of
// unrelated parameter types need not be told apart and the functions fit in one array of Maker
// pointers. E has to be constructible through base::make from the data and the resource set, and
// its shared pointer has to convert to one of EffectBase; a class that fails either is rejected at
// compile time, when its entry in kMakers instantiates the template.
template <class E>
std::shared_ptr<EffectBase> makeEffect(const ::base::Value& data, const std::shared_ptr<battle::BattleRes>& res)
{
    return ::base::make<E>(data, res);
}

// The array has KEY_COUNT + 1 slots, 38 for 37 keys. Too many entries do not compile, but too few
// do: the slots left over at the end are filled with null. Raising KEY_COUNT to 38 without adding
// a maker would therefore leave slot 38 null while inCatalogue accepts key 38, and createEffect
// would call through a null pointer. The string tables have the same rule, since a std::string
// must not be built from a null pointer. A new key thus needs KEY_COUNT and an entry at the end of
// each of the three tables changed together.
const std::array<Maker, EffectFactory::KEY_COUNT + 1> kMakers{nullptr,
                                                              &makeEffect<EffectFightStart>,
                                                              &makeEffect<EffectRoundStart>,
                                                              &makeEffect<EffectCanWu>,
                                                              &makeEffect<EffectChuanGong>,
                                                              &makeEffect<EffectQiangHua>,
                                                              &makeEffect<EffectZhaoMu>,
                                                              &makeEffect<EffectCanJuan>,
                                                              &makeEffect<EffectCanJuan6>,
                                                              &makeEffect<EffectCanJuan4>,
                                                              &makeEffect<EffectCanJuan3>,
                                                              &makeEffect<EffectXuYuan>,
                                                              &makeEffect<EffectGameStart1>,
                                                              &makeEffect<EffectGameStart2>,
                                                              &makeEffect<EffectGameStart3>,
                                                              &makeEffect<EffectGetJuanZhou>,
                                                              &makeEffect<EffectLoading>,
                                                              &makeEffect<EffectZhaoCai>,
                                                              &makeEffect<EffectCha>,
                                                              &makeEffect<EffectLaMian>,
                                                              &makeEffect<EffectEquipHeCheng>,
                                                              &makeEffect<EffectCaiQuan>,
                                                              &makeEffect<EffectTolVanXiao>,
                                                              &makeEffect<EffectShaiZi>,
                                                              &makeEffect<EffectGuangHuan>,
                                                              &makeEffect<EffectGaoDengJi>,
                                                              &makeEffect<EffectRenDao2>,
                                                              &makeEffect<EffectHengXian>,
                                                              &makeEffect<EffectQuanQuan>,
                                                              &makeEffect<EffectChouzhu>,
                                                              &makeEffect<EffectChouzhu1>,
                                                              &makeEffect<EffectJinbidiaoluo>,
                                                              &makeEffect<EffectJueXingBall>,
                                                              &makeEffect<EffectJueXingBallShan>,
                                                              &makeEffect<EffectJueXingBallMove>,
                                                              &makeEffect<EffectJueXingBoxShake>,
                                                              &makeEffect<EffectLiangong>,
                                                              &makeEffect<EffectShougong>};

// The one guard in front of the three tables. Its lower bound is 1 and not 0 because slot 0 holds
// null, and it also rejects negative keys before the cast to std::size_t, where -1 would become a
// huge index.
bool inCatalogue(std::int32_t key)
{
    return key >= 1 && key <= EffectFactory::KEY_COUNT;
}

} // namespace

// The data is handed to the maker unchanged, so a wrong shape of data is not noticed here but is
// left to the effect class. The resource set is passed on as a shared pointer, which lets the
// effects of one set work with the same BattleRes. Key 20 calls makeEffect<EffectEquipHeCheng>;
// key 0 or 38 gives null, which the caller has to check before using the result.
std::shared_ptr<EffectBase> EffectFactory::createEffect(std::int32_t key, const ::base::Value& data,
                                                        const std::shared_ptr<battle::BattleRes>& battleRes)
{
    return inCatalogue(key) ? kMakers[std::size_t(key)](data, battleRes) : nullptr;
}

// The result is a new string, so the caller may keep or change it without touching the table. Key
// 12 gives "EffectGameStart1", while key 38 gives an empty string instead of an error.
std::string EffectFactory::getEffectClass(std::int32_t key)
{
    return inCatalogue(key) ? EffectClassAry[std::size_t(key)] : "";
}

// Uses the same check and fallback as getEffectClass, so for a given key the two are either both
// filled or both empty; key 16 gives "loading".
std::string EffectFactory::getEffectName(std::int32_t key)
{
    return inCatalogue(key) ? EffectNameAry[std::size_t(key)] : "";
}

} // namespace qz::skills::effects
