#pragma once
// The arena page's battle-report tab (tab 3): the header "可观看跨服竞技前10名的战斗情况" over the list
// of the cross-server arena's top fights (ZhanBaoListRender rows from the report list,
// "kuaFuPkZhanBao"). It asks for the list (13/22) when it first reaches the stage, before its atlas
// has loaded, and again on every later addition; a list is kept whenever it comes and shown only
// while "ui_pk" is loaded and the view is on the stage. The list is not scrolled.
//
// Ownership: owns its header and list; holds the texture pool it opened for the rows' heads.
#include "qz/ui/displays/pk/PkTabView.h"

#include <cstdint>
#include <memory>

namespace engine::text {
class TextField;
}
namespace qz::net::data::arena {
class ReportList;
}
namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::kuafu {

class ZhanBaoView : public pk::PkTabView {
public:
    static constexpr const char* ATLAS = "ui_pk";
    static constexpr const char* HEADER = "可观看跨服竞技前10名的战斗情况";

    ZhanBaoView();
    ~ZhanBaoView() override;

    // "kuaFuPkZhanBao" with a report list (the record or its plain object); anything else is ignored.
    void setData(std::string_view key, const base::Value& data) override;
    // The pool's pictures have loaded: the rows are flattened.
    void imgLoaded();

    const std::shared_ptr<net::data::arena::ReportList>& reports() const { return _data; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }

    void reAddToStage() override;
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::int32_t _poolid = 0;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<net::data::arena::ReportList> _data;
    std::shared_ptr<engine::text::TextField> _stateTxt;
};

} // namespace qz::ui::displays::kuafu
