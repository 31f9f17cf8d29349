#pragma once
// The invitation prizes' page of the events hub (atlas "ui2_invprize_page"): the code line
// "邀请码：" + the player's code, and one GiftsCell2 a tier of the record. No remaining time: the
// time line stays empty. Keys "InvitationCodeQuery" and "InvitationCodeGain" (the claimed tier by
// its `complete` count: the first tier of that count is marked).
#include "qz/ui/displays/qiyu/TimedRewardCell.h"

namespace qz::net::data::huodong {
class InvPrizeQueryRes;
}

namespace qz::ui::displays::qiyu {

class InvPrizeCell : public TimedRewardCell {
public:
    static constexpr const char* ATLAS = "ui2_invprize_page";

    explicit InvPrizeCell(bool touchable = false);
    ~InvPrizeCell() override;

    void updateView() override;
    const std::shared_ptr<net::data::huodong::InvPrizeQueryRes>& record() const { return _data; }

protected:
    void build() override;
    bool hasRecord() const override { return _data != nullptr; }
    void requestQuery() override;
    bool takeRecord(const base::Value& data) override;
    void dropRecord() override { _data = nullptr; }

private:
    std::shared_ptr<net::data::huodong::InvPrizeQueryRes> _data;
};

} // namespace qz::ui::displays::qiyu
