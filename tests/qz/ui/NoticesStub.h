#pragma once
// The notice data manager as its readers see it: today's announcements (`list`, null until set)
// and whether the announcement list was handled (`show`); nothing is loaded or scheduled.
#include "base/Object.h"
#include "base/Value.h"
#include "qz/game/dataCenter/managers/INoticeDataManager.h"

#include <utility>

namespace ui_test {

class NoticesStub final : public base::Object, public qz::game::dataCenter::managers::INoticeDataManager {
public:
    NoticesStub() = default;
    explicit NoticesStub(base::Value announcements) : list(std::move(announcements)) {}

    void loadNotice() override {}
    void loadGongGao() override {}
    base::Value gonggao() override { return list; }
    bool getShowGongGao() override { return show; }
    void checkAutoMsgByTime() override {}
    base::Callback<void()> autoMsgSchedule() override { return {this, &NoticesStub::checkAutoMsgByTime}; }

    base::Value list = nullptr;
    bool show = false;
};

} // namespace ui_test
