#pragma once
// The arena ring's top ranking (a RingListWindow): the title picture "title_bd", the server's line
// 82 units down and one TopPaiHangListRender a ranked player, read from the ring manager's latest
// top-ranking reply while the window builds; the rows stay those of the reply that opened it (a
// newer reply opens another window over it). It sends nothing; its close also closes the
// recharge-rebate pop-up when one is shown.
#include "qz/ui/displays/qiyu/leitai/RingListWindow.h"

namespace qz::ui::displays::qiyu::leitai {

class LeitaiTopPaiHangWindow : public RingListWindow {
public:
    LeitaiTopPaiHangWindow();
    ~LeitaiTopPaiHangWindow() override;

protected:
    std::string infoText() const override;
    std::shared_ptr<kit::data::ListCollection> rows(const AtlasPtr& page, const AtlasPtr& numbers) const override;
    components::QzList::RendererClass rowClass() const override;
};

} // namespace qz::ui::displays::qiyu::leitai
