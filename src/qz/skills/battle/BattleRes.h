#pragma once
// The resources of one battle (or of one set of interface effects): one item per distinct path,
// loaded one after another in the order they were added, then the completion function. The
// animations fetch what they need by path afterwards; a path that failed, or that the set does
// not hold, answers null.
//
//   res = ::base::make<BattleRes>();
//   for (const auto& need : skill->resNeedVec()) res->addRes(need.type, need.resUrl);
//   res->setOkFunc(BattleRes::OkFunction(this, &Battle::resReady));
//   res->startLoad();              // every item tried before the completion function runs
//   ...
//   res->clear();                  // frees everything; a load under way never reports
//
// Ownership: holds its items and the atlases made by getAtlasByPNGXML; atlases handed out stay
// the set's.
#include "base/Callback.h"
#include "base/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class ByteArray;
}
namespace engine::textures {
class Texture;
class TextureAtlas;
} // namespace engine::textures
namespace tarvix {
class XmlElement;
}

namespace qz::skills::battle {

class BattleResItem;

class BattleRes : public ::base::Object {
public:
    using OkFunction = ::base::Callback<void()>;

    BattleRes();
    ~BattleRes() override;

    // Appends an item of that kind and path unless the path is held already (the first kind given
    // for a path wins).
    void addRes(std::int32_t type, const std::string& url);
    bool resurlExist(std::string_view url) const;
    std::shared_ptr<BattleResItem> getResItem(std::string_view url) const;

    std::shared_ptr<engine::textures::TextureAtlas> getAtlas(std::string_view url) const;
    std::shared_ptr<tarvix::XmlElement> getXML(std::string_view url) const;
    std::shared_ptr<::base::ByteArray> getBitmapOrCtfdata(std::string_view url) const;
    // The atlas of an image and a description loaded as a bitmap and an XML item, made once per
    // pair and shared. Null when either half did not load or they make no atlas (nothing is kept).
    std::shared_ptr<engine::textures::TextureAtlas> getAtlasByPNGXML(const std::string& pngUrl,
                                                                     const std::string& xmlUrl);
    // The picture "totaldamage" of the total-damage caption atlas, or null.
    std::shared_ptr<engine::textures::Texture> getOneTextureTotalDamage();

    static std::string resUrlXuanyunXml();
    static std::string resUrlXuanyunPng();
    static std::string resUrlTotalDamageXml();
    static std::string resUrlTotalDamagePng();
    void addXuanyunResNeed();
    void addTotalDamageTextResNeed();

    void setOkFunc(OkFunction function) { _okFunc = std::move(function); }
    // Loads the next item, or calls the completion function after the last (at once for an
    // empty set).
    void startLoad();
    // One item has finished: the next one loads.
    void itemOkFunc();
    // Forgets the completion function, clears and drops every item and atlas; the set is empty
    // and can be filled and loaded again.
    void clear();

    const std::vector<std::shared_ptr<BattleResItem>>& items() const { return _vecResItem; }

    std::int32_t nowloadingIndex = -1;

private:
    std::vector<std::shared_ptr<BattleResItem>> _vecResItem;
    std::optional<std::map<std::string, std::shared_ptr<engine::textures::TextureAtlas>, std::less<>>>
        _dicPngXMLToAtlas;
    OkFunction _okFunc;
    // startLoad is running: an item that finishes within it is taken up by its loop, not by a
    // nested call, so a run of missing files does not deepen the stack.
    bool loading_ = false;
    bool again_ = false;
};

} // namespace qz::skills::battle
