#pragma once
// The feast's coupon exchange page, shown once no feast is left today: the coupons owned, the rule
// line, the two offers (5 coupons for 10 training scrolls, 50 for 100) and the coupons gained
// today. An offer with too few coupons owned shows its notice and sends nothing; otherwise it sends
// the exchange (33/4 {type}). Each exchange reply (setData) shows the new counts and opens the
// exchange result pop-up for the exchange last asked from here.
//
// Made with an object carrying `teaBagCountToday` and `teaBagCount` (a feast reply, or the
// ordering page's hand-over).
//
// Ownership: holds a texture pool of its own, released when disposed.
#include "base/Value.h"
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::qiyu::kaorou {

class KaoRouDuiHuanPage : public components::QZKitControl {
public:
    static constexpr std::int32_t kScrollItem = 25070001;

    explicit KaoRouDuiHuanPage(const base::Value& data = base::Value());
    ~KaoRouDuiHuanPage() override;

    // The exchange reply, whatever the key.
    void setData(std::string_view key, const base::Value& data) override;
    void onbtnListener(engine::events::Event* event);
    // One offer's row; its button is named `name`.
    std::shared_ptr<engine::display::Sprite> createCell(std::int32_t coupons, std::int32_t scrolls,
                                                        const std::string& name);

    std::int32_t todayQuan() const { return _todayQuan; }
    std::int32_t totalQuan() const { return _totalQuan; }
    std::int32_t prizeId() const { return _prizeid; }
    const std::shared_ptr<engine::text::TextField>& ownCountText() const { return _ownQuanCount; }
    const std::shared_ptr<engine::text::TextField>& todayText() const { return _todaQuanCountTf; }
    // The rows (offer 0, offer 1) while built.
    const std::shared_ptr<engine::display::Sprite>& row(std::size_t n) const { return rows_[n]; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void okfun() {}

    std::int32_t _poolid = -1;
    std::int32_t _todayQuan = 0;
    std::int32_t _totalQuan = 0;
    std::shared_ptr<engine::display::Image> _imgbg;
    std::shared_ptr<engine::display::Image> _ownQuan;
    std::shared_ptr<engine::text::TextField> _ownQuanCount;
    std::shared_ptr<engine::text::TextField> _desctf;
    std::shared_ptr<engine::display::Image> _descImgTf;
    std::shared_ptr<engine::text::TextField> _todaQuanCountTf;
    std::shared_ptr<engine::display::Sprite> rows_[2];
    const std::int32_t YOUHUIQUAN_NUM_5 = 5;
    const std::int32_t JUANZHOU_NUM_10 = 10;
    const std::int32_t YOUHUIQUAN_NUM_50 = 50;
    const std::int32_t JUANZHOU_NUM_100 = 100;
    std::int32_t _prizeid = 0;
};

} // namespace qz::ui::displays::qiyu::kaorou
