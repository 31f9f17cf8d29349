/*
 * Holds the files a battle needs, loads them one at a time and builds texture atlases from them on
 * demand. addRes() fills a list without duplicate urls, startLoad() walks it with nowloadingIndex,
 * and each finished item comes back through itemOkFunc() to move on to the next. When the list is
 * used up the completion function is called. Atlases are cached per image and XML pair and belong
 * to the set, so they must not be used after clear().
 */
#include "qz/skills/battle/BattleRes.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/skills/battle/BattleResItem.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "tarvix/XmlElement.h"

namespace qz::skills::battle {

using qz::common::Constants;

BattleRes::BattleRes() = default;

BattleRes::~BattleRes() = default;

void BattleRes::addRes(std::int32_t type, const std::string& url)
{
    // The url alone is the key, so the type given first stays. Rounds that ask for the same file
    // cause a single load.
    if (resurlExist(url)) return;
    _vecResItem.push_back(::base::make<BattleResItem>(type, url));
}

bool BattleRes::resurlExist(std::string_view url) const
{
    return getResItem(url) != nullptr;
}

std::shared_ptr<BattleResItem> BattleRes::getResItem(std::string_view url) const
{
    for (const auto& item : _vecResItem) {
        if (item->resUrl == url) return item;
    }
    return nullptr;
}

std::shared_ptr<engine::textures::TextureAtlas> BattleRes::getAtlas(std::string_view url) const
{
    const auto item = getResItem(url);
    return item ? item->atlas : nullptr;
}

std::shared_ptr<tarvix::XmlElement> BattleRes::getXML(std::string_view url) const
{
    const auto item = getResItem(url);
    return item ? item->xml : nullptr;
}

std::shared_ptr<::base::ByteArray> BattleRes::getBitmapOrCtfdata(std::string_view url) const
{
    const auto item = getResItem(url);
    return item ? item->ctfData : nullptr;
}

// Gives null while either half is missing or cannot be read. Failures are not cached, so a later
// call tries again.
std::shared_ptr<engine::textures::TextureAtlas> BattleRes::getAtlasByPNGXML(const std::string& pngUrl,
                                                                            const std::string& xmlUrl)
{
    const std::string key = pngUrl + xmlUrl;
    if (!_dicPngXMLToAtlas) _dicPngXMLToAtlas.emplace();
    if (const auto at = _dicPngXMLToAtlas->find(key); at != _dicPngXMLToAtlas->end()) return at->second;
    const auto bytes = getBitmapOrCtfdata(pngUrl);
    const auto xml = getXML(xmlUrl);
    if (!bytes || !xml) return nullptr;
    std::shared_ptr<engine::textures::Texture> texture;
    try {
        texture = engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr);
        auto atlas = ::base::make<engine::textures::TextureAtlas>(texture, xml->toXmlString());
        _dicPngXMLToAtlas->emplace(key, atlas);
        return atlas;
    } catch (const ::base::Error& e) {
        // The texture was created but no atlas took it over, so it is released here; it is null if
        // creating the texture itself failed.
        if (texture) texture->dispose();
        qz::common::Debug::qzTrace("BattleRes: no atlas of " + pngUrl + " and " + xmlUrl + ": " + e.message());
        return nullptr;
    }
}

std::shared_ptr<engine::textures::Texture> BattleRes::getOneTextureTotalDamage()
{
    const auto atlas = getAtlasByPNGXML(resUrlTotalDamagePng(), resUrlTotalDamageXml());
    return atlas ? atlas->getTexture("totaldamage") : nullptr;
}

// Lookups compare whole urls, so the same functions must serve for requesting a file and for
// fetching it.
std::string BattleRes::resUrlXuanyunXml()
{
    return std::string("resources/skills/buffskills/") + "xuanyun" + "-clipData.xml";
}
std::string BattleRes::resUrlXuanyunPng()
{
    return std::string("resources/skills/buffskills/") + "xuanyun" + "." + Constants::imageExtension();
}
std::string BattleRes::resUrlTotalDamageXml()
{
    return "resources/skills/textTotalDamage/textTotalDamage.xml";
}
std::string BattleRes::resUrlTotalDamagePng()
{
    return "resources/skills/textTotalDamage/textTotalDamage." + Constants::imageExtension();
}

void BattleRes::addXuanyunResNeed()
{
    addRes(BattleResNeed::TYPE_XML, resUrlXuanyunXml());
    addRes(BattleResNeed::TYPE_BITMAP, resUrlXuanyunPng());
}

void BattleRes::addTotalDamageTextResNeed()
{
    addRes(BattleResNeed::TYPE_XML, resUrlTotalDamageXml());
    addRes(BattleResNeed::TYPE_BITMAP, resUrlTotalDamagePng());
}

// An item may finish inside load() or later. If it finishes inside, the nested call only sets
// again_ and the loop goes on, so a long list does not deepen the stack. If later, the loop has
// ended and itemOkFunc() enters afresh.
void BattleRes::startLoad()
{
    if (loading_) {
        again_ = true;
        return;
    }
    const auto self = sharedAs<BattleRes>(); // the completion function may drop the set
    loading_ = true;
    do {
        again_ = false;
        // The list size is read at each step, so items added meanwhile are included. After three
        // items the index rests at 2, and a fourth added later is loaded alone by the next
        // startLoad().
        if (nowloadingIndex + 1 < std::int32_t(_vecResItem.size())) {
            ++nowloadingIndex;
            const auto item = _vecResItem[std::size_t(nowloadingIndex)];
            item->setOkFunc(BattleResItem::OkFunction(this, &BattleRes::itemOkFunc));
            item->load();
        } else {
            // Reset before the call so that the completion function can start another load; the
            // return then leaves whatever state it set untouched.
            loading_ = false;
            if (_okFunc) {
                // Copied because the completion function may call clear(), which empties the
                // member while it runs.
                const OkFunction done = _okFunc;
                done();
            }
            return;
        }
    } while (again_);
    loading_ = false;
}

void BattleRes::itemOkFunc()
{
    startLoad();
}

void BattleRes::clear()
{
    // Dropped first, so that nothing below can still report completion.
    _okFunc = {};
    // The list is emptied before the items are cleared, so a call back into the set finds no
    // items.
    const auto items = std::move(_vecResItem);
    _vecResItem.clear();
    for (const auto& item : items) item->clear();
    if (_dicPngXMLToAtlas) {
        for (const auto& [key, atlas] : *_dicPngXMLToAtlas) atlas->dispose();
        _dicPngXMLToAtlas.reset();
    }
    // The next startLoad() adds one first and so begins at item 0. Resetting again_ also ends a
    // loop that is still running further up the stack.
    nowloadingIndex = -1;
    loading_ = again_ = false;
}

} // namespace qz::skills::battle
