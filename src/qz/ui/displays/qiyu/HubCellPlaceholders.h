#pragma once
// The event hubs' page cells until each is built: a page of the paged list under the cell's class
// name, standing over the interface's page placeholder of that name (which is no cell). It follows
// the hub cell contract (a HubCell): a labelled panel of the page's size while built,
// nothing while stripped, and it writes every call it takes into the ordered log
// ("ZhaoCaiCell.setData [KEY, DATA]", "LaMianCell.showEffect true", "ZhiDianCell.new [DATA]").
//
// A tutoring page answers zhiDianIndex() with the `index` of the record it was made or last given
// ("ZhiDianData"); -1 for every other cell.
//
// Opened alone (not a page of a list), a cell builds when it reaches the stage.
//
// Ownership: owns its panel, dropped when the list strips the cell.
#include "base/Class.h"
#include "base/Object.h"
#include "engine/display/DisplayObject.h"
#include "qz/game/handlers/ScreenName.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qz::game::handlers {
class ScreenDirectory;
class PlaceholderPanel;
} // namespace qz::game::handlers

namespace qz::ui::displays::qiyu {

class HubCellPlaceholderControl : public HubCell,
                                  public data::FireCellCalls,
                                  public data::CellEffectCalls,
                                  public data::CellPlayerCalls,
                                  public data::CellItemCountCalls,
                                  public data::ZhiDianCellCalls,
                                  public data::MadeWithArguments {
public:
    ~HubCellPlaceholderControl() override;

    std::string_view screenName() const { return screenName_; }
    std::string className() const override { return std::string(screenName_); }
    // The record it was made or last updated with (undefined when none).
    const base::Value& entry() const { return entry_; }
    // The panel while built; null while stripped.
    const std::shared_ptr<game::handlers::PlaceholderPanel>& panel() const { return panel_; }

    void construct(const base::Value& args) override;
    void setData(std::string_view key, const base::Value& data) override;
    void requestOpen() override;
    void updateData(const base::Value& entry) override;
    void setShowEffect(bool value) override;
    void onPlayerDataChanged() override;
    void updateItemCount() override;
    std::int32_t zhiDianIndex() const override;
    void addToCache() override;
    void resetCacheView() override;
    void removeDisExceptData() override;
    void dispose() override;

    // The events hub's cells that no package builds yet, standing over the page placeholders of
    // their names.
    static void addTo(game::handlers::ScreenDirectory& directory);

protected:
    // `screenName` lives as long as the program (the template argument).
    explicit HubCellPlaceholderControl(std::string_view screenName, std::uint32_t tint);

    void initialize() override;
    void initUI() override;
    // What a cell shows over its panel, built with it (the page's width) and dropped with it.
    virtual void buildExtras(double /*width*/) {}
    virtual void dropExtras() {}
    void record(std::string_view call, const base::Value& args = base::Value()) const;
    // One design unit in pixels (1 while the scale is unset).
    static double unit();

private:
    void dropDisplay();

    std::string_view screenName_;
    std::uint32_t tint_;
    base::Value entry_;
    std::shared_ptr<game::handlers::PlaceholderPanel> panel_;
};

template <game::handlers::ScreenName Name>
class HubCellPlaceholder final : public HubCellPlaceholderControl {
public:
    using ScreenClass = base::Class<engine::display::DisplayObject>;

    HubCellPlaceholder() : HubCellPlaceholderControl(Name.view(), kTint) {}

    static const ScreenClass& screenClass()
    {
        static const ScreenClass type = ScreenClass::madeBy<HubCellPlaceholder>(std::string(Name.view()), [] {
            return std::shared_ptr<engine::display::DisplayObject>(base::make<HubCellPlaceholder>());
        });
        return type;
    }

private:
    static constexpr std::uint32_t kTint = 0x3A4E6A; // dusk blue
};

} // namespace qz::ui::displays::qiyu
