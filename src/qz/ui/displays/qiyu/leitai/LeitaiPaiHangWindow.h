#pragma once
// The arena ring's fight reports (a RingListWindow), opened by the ring's manager on each report
// reply: the title picture "title_sczk", the server's line 82 units down and one PaiHangListRender a
// fight, read from the manager's latest report reply while the window builds. A row's watch button
// closes it; its close also closes the recharge-rebate pop-up when one is shown.
#include "qz/ui/displays/qiyu/leitai/RingListWindow.h"

namespace qz::ui::displays::qiyu::leitai {

class LeitaiPaiHangWindow : public RingListWindow {
public:
    LeitaiPaiHangWindow();
    ~LeitaiPaiHangWindow() override;

protected:
    std::string infoText() const override;
    std::shared_ptr<kit::data::ListCollection> rows(const AtlasPtr& page, const AtlasPtr& numbers) const override;
    components::QzList::RendererClass rowClass() const override;
};

} // namespace qz::ui::displays::qiyu::leitai
