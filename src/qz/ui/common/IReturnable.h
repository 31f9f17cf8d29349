#pragma once
// A panel the back key can close (see ReturnPanelHandler). The panel is a shared object (a control)
// that implements this as well.
namespace qz::ui::common {

class IReturnable {
public:
    virtual ~IReturnable() = default;

    // Goes back from this panel: closes it the way its own close button does.
    virtual void returnToLastPnl() = 0;
};

} // namespace qz::ui::common
