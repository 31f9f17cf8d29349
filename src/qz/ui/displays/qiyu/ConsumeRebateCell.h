#pragma once
// The spending rebate's page of the events hub (atlas "ui2_consume_debate"): the remaining-time
// line, one GiftsCell a tier of the record (none once `remain` is 0: over and past its claim time)
// made with the player's spent total, and the total line "活动期间累计消费：" with its gold icon.
// Keys "consumeRebateQuery" and "consumeRebateGain" (the claimed tier by its amount).
#include "qz/ui/displays/qiyu/TimedRewardCell.h"

namespace qz::net::data::huodong {
class ConsumeHuodongQueryRes;
}

namespace qz::ui::displays::qiyu {

class ConsumeRebateCell : public TimedRewardCell {
public:
    static constexpr const char* ATLAS = "ui2_consume_debate";

    explicit ConsumeRebateCell(bool touchable = false);
    ~ConsumeRebateCell() override;

    void updateView() override;
    const std::shared_ptr<net::data::huodong::ConsumeHuodongQueryRes>& record() const { return _data; }
    const std::shared_ptr<engine::display::Image>& goldIcon() const { return _goldIcon; }

protected:
    void build() override;
    bool hasRecord() const override { return _data != nullptr; }
    void requestQuery() override;
    bool takeRecord(const base::Value& data) override;
    void dropRecord() override { _data = nullptr; }
    void dropDisplay() override { _goldIcon = nullptr; }

private:
    std::shared_ptr<net::data::huodong::ConsumeHuodongQueryRes> _data;
    std::shared_ptr<engine::display::Image> _goldIcon;
};

} // namespace qz::ui::displays::qiyu
