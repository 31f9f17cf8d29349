#pragma once
// What a wish brought ("许愿成真"): "恭喜队长，您获得" + count + "个”" + name + "“魂魄", the member's head
// with the soul mark and the count on a badge, its name + "魂魄" and description, and OK. Opened
// modal by the events manager when the wish animation ends, with the wish's result (XuyuanRes:
// `soulId`, `count`); by name with [result]. OK and the close button both close it and give its
// texture pool back.
//
// Ownership: owns its head cell and its texture pool until closed.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class RoleHeadCell;
}

namespace qz::ui::displays::qiyu {

class XuYuanResultWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    explicit XuYuanResultWindow(base::Value res = base::Value());
    ~XuYuanResultWindow() override;

    // Made by name: [result].
    void construct(const base::Value& args) override;

    // The summary line for a result.
    static std::string summary(const base::Value& res);

    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<components::RoleHeadCell>& targetHeader() const { return _targetHeader; }
    const std::shared_ptr<engine::text::TextField>& summaryField() const { return _summary; }
    const std::shared_ptr<engine::text::TextField>& countField() const { return _count; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _okBtn; }

    void imageLoafComplete();
    void touchOkBtnHandler(engine::events::Event* event);
    void closeWindow() override;
    void dispose() override;

protected:
    void configUI() override;

private:
    void releasePool();

    std::int32_t _poolid = -1;
    base::Value _data;
    std::shared_ptr<components::RoleHeadCell> _targetHeader;
    std::shared_ptr<engine::text::TextField> _summary;
    std::shared_ptr<engine::text::TextField> _count;
    std::shared_ptr<components::QZButton> _okBtn;
};

} // namespace qz::ui::displays::qiyu
