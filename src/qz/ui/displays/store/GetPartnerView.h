#pragma once
// The store's recruit tab: the three offers (GetPartnerCell) of kinds 3, 2 and 1 from top to
// bottom, spread evenly over the board below the view's holder, each centred. Made, it asks for
// the offers' state (17/4); the store page hands the reply on under "RecruitInfoRes", and each
// card gets its own kind's record (t3, t2, t1). The top card hosts guide step 4.
//
// Going into the page cache stops the cards' countdowns; the store page asks for the state again
// when the tab is shown after the cache.
//
// Ownership: owns its cards (children).
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::cashshop {
class RecruitInfoRes;
}
namespace qz::ui::data {
class CashShopDataManager;
}

namespace qz::ui::displays::store {

class GetPartnerCell;

class GetPartnerView : public components::QZKitControl {
public:
    static constexpr const char* KEY = "RecruitInfoRes";

    explicit GetPartnerView(std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~GetPartnerView() override;

    // "RecruitInfoRes" (the record or its plain object); any other key or a null: nothing.
    void setData(std::string_view key, const base::Value& data) override;
    // Stops every card's countdown; the base hook is not run (the view is no page).
    void addToCache() override;

    const std::vector<std::shared_ptr<GetPartnerCell>>& cells() const { return _cells; }
    const std::shared_ptr<net::data::cashshop::RecruitInfoRes>& record() const { return _data; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::vector<std::shared_ptr<GetPartnerCell>> _cells;
    data::CashShopDataManager* _handle = nullptr;
    std::shared_ptr<net::data::cashshop::RecruitInfoRes> _data;
};

} // namespace qz::ui::displays::store
