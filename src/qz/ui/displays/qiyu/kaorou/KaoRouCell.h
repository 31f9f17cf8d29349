#pragma once
// The feast's page of the events hub "04": one of three sub-pages at a time, chosen by the key of
// what the hub hands it (setData):
// - the entrance page (KaoRouFirstPage) while no member is chosen;
// - the ordering page (KaoRouDianCanPage) for the chosen member;
// - the coupon exchange page (KaoRouDuiHuanPage) once no feast is left today.
// A query reply ("kaorouDianCanRes") with no feast left reads as "kaorouDuiHuan", and with feasts
// left but no member chosen as "kaorouFirstPage". The cell keeps the last key and data, so a display
// rebuilt by the list shows the latest sub-page; keys arriving while the display is stripped are
// only stored. A record is handed on to the shown sub-page once, and never to a sub-page built
// after it came: building the shown cell again (the list does so whenever a neighbouring page is
// shown) keeps the sub-page as it is, so a feast or exchange result opens its pop-up once. Opened
// alone (not a page of a list), the cell builds when it reaches the stage. A sub-page replaced from
// inside its own call (the ordering page handing over to the exchange page through the hub) is
// taken off at once and disposed when that call has returned.
//
// Ownership: owns the sub-page shown, dropped with the display.
#include "base/Value.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <memory>
#include <string>
#include <string_view>

namespace qz::ui::components {
class QZKitControl;
}

namespace qz::ui::displays::qiyu::kaorou {

class KaoRouCell : public HubCell {
public:
    KaoRouCell();
    ~KaoRouCell() override;

    void setData(std::string_view key, const base::Value& data) override;
    // Replaces or updates the sub-page shown for the key held.
    void updateView();

    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;

    const std::string& type() const { return _type; }
    const base::Value& data() const { return _data; }
    const std::shared_ptr<components::QZKitControl>& currentPage() const { return _currentPage; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void show(std::shared_ptr<components::QZKitControl> page);
    void dropPage();
    // Runs `call` on the shown page; a page replaced meanwhile is disposed once it returns.
    template <class Call>
    void callPage(Call&& call);

    base::Value _data = nullptr;
    std::string _type = "kaorouFirstPage";
    // Whether `_data` was handed on to the shown sub-page already.
    bool handedOn_ = false;
    std::shared_ptr<components::QZKitControl> _currentPage;
    // The page whose call is running, and whether it was taken off meanwhile.
    components::QZKitControl* calling_ = nullptr;
    std::shared_ptr<components::QZKitControl> replaced_;
};

} // namespace qz::ui::displays::qiyu::kaorou
