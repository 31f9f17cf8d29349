#pragma once
// The five views of the gate-climbing war until each is built, under their real class names
// (XueZhanIndexCell, XueZhanSelectedPropCell_IOS, XueZhanTeamCell_IOS,
// XueZhanSelectedPropCell2_IOS, XueZhanPrizeCell_IOS): made by name with [atlas, record] by the
// war's cell (XueZhanCell), each a labelled panel of the cell's frame that writes
// "NAME.new RECORD" into the ordered log. It builds when it reaches the stage (it loads no atlas).
//
// Ownership: owns its panel.
#include "base/Class.h"
#include "base/Value.h"
#include "engine/display/DisplayObject.h"
#include "qz/game/handlers/ScreenName.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/ScreenCalls.h"

#include <memory>
#include <string>
#include <string_view>

namespace qz::game::handlers {
class ScreenDirectory;
}

namespace qz::ui::displays::qiyu {

class XueZhanViewPlaceholderControl : public components::QZKitControl, public data::MadeWithArguments {
public:
    // The cell's frame height, design units.
    static constexpr double kHeight = 700;

    std::string className() const override { return std::string(screenName_); }
    void construct(const base::Value& args) override;
    // The record it was made with (undefined when none).
    const base::Value& record() const { return record_; }

    // The five views, standing in until each is built.
    static void addTo(game::handlers::ScreenDirectory& directory);

protected:
    // `screenName` lives as long as the program (the template argument).
    explicit XueZhanViewPlaceholderControl(std::string_view screenName) : screenName_(screenName) {}

    void initialize() override;

private:
    std::string_view screenName_;
    base::Value record_;
};

template <game::handlers::ScreenName Name>
class XueZhanViewPlaceholder final : public XueZhanViewPlaceholderControl {
public:
    using ScreenClass = base::Class<engine::display::DisplayObject>;

    XueZhanViewPlaceholder() : XueZhanViewPlaceholderControl(Name.view()) {}

    static const ScreenClass& screenClass()
    {
        static const ScreenClass type = ScreenClass::madeBy<XueZhanViewPlaceholder>(std::string(Name.view()), [] {
            return std::shared_ptr<engine::display::DisplayObject>(base::make<XueZhanViewPlaceholder>());
        });
        return type;
    }
};

} // namespace qz::ui::displays::qiyu
