#pragma once
// The titles page of a line-up's paged list: the team's 18 titles as a grid of badges (ChengHaoCell,
// five to a row) under a header with the team's total worth and total momentum. A tap on the badge
// of a held title opens its information window ("ChengHaoInfoWindow", modal); a title not held
// takes no tap.
//
//   auto page = Screens::make("ChengHaoCellRender", base::Value::array({infos, atlas, worth, momentum}));
//   list->addCell(page);                                   // built when the list shows it
//   calls->updateView(infos, momentum, worth);            // new team data: new badges
//
// `infos` is TeamDataManager::getChengHaoInfo's list (an array of ChengHaoInfo records); the worth
// and momentum are shown exactly as passed. A page made with a null list ignores updateView. A
// refill before the first build lays the badges out, and the first build lays them out again.
// Made without an atlas (opened alone), the page loads "ui2_chenghao" itself and builds once it
// is in. Dropped by the list (removeDisExceptData) the page hides; the next build shows it again as it was.
//
// Ownership: owns its header and badges; holds the window it opened last only while that window
// is open, so a window the player closed is never closed again.
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/data/KeptPopUp.h"
#include "qz/ui/data/ScreenCalls.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZIconLabel;
}

namespace qz::ui::displays::chenghao {

class ChengHaoCell;

class ChengHaoCellRender : public components::QzLayerPageListRender,
                           public data::MadeWithArguments,
                           public data::ChengHaoCellRenderCalls {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;
    using ImagePtr = std::shared_ptr<engine::display::Image>;
    using LabelPtr = std::shared_ptr<components::QZIconLabel>;

    explicit ChengHaoCellRender(base::Value items = nullptr, AtlasPtr atlas = nullptr, std::string shenjia = "",
                                std::string zongQiShi = "");
    ~ChengHaoCellRender() override;

    // (items, atlas, worth, momentum).
    void construct(const base::Value& args) override;
    void updateView(const base::Value& items, const std::string& zongQiShi, const std::string& shenjia) override;
    // Ignores both arguments; flattens the page.
    void setData(std::string_view key, const base::Value& data) override;
    void removeDisExceptData() override;
    void dispose() override;

    double width() const override;
    double height() const override;

    void createCell();
    void removeAll();
    void removeCell();

    // For inspection.
    const base::Value& items() const { return _data; }
    const std::string& shenjia() const { return _shenjia; }
    const std::string& zongQiShi() const { return _zongQiShi; }
    const std::vector<std::shared_ptr<ChengHaoCell>>& cells() const { return _tmpImgArr; }
    const LabelPtr& goldLabel() const { return _goldLabel; }
    const LabelPtr& shiqiLabel() const { return _shiqiLabel; }
    const ImagePtr& background() const { return _bg; }
    // The information window opened last, while it is open.
    std::shared_ptr<engine::display::DisplayObject> infoWindow() const { return _chenghaoView.open(); }

protected:
    void initialize() override;
    void initUI() override;
    void loadAtlasComplete() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    static std::string worthText(const std::string& shenjia);
    static std::string momentumLabelText(const std::string& zongQiShi);

    base::Value _data;
    // The host's atlas (or the page's own), held weakly: its textures go when its owner releases it.
    std::weak_ptr<engine::textures::TextureAtlas> _atlas;
    std::string _shenjia;
    std::string _zongQiShi;
    ImagePtr _bg;
    ImagePtr _bg1;
    ImagePtr _title;
    ImagePtr _title_left_img;
    ImagePtr _title_right_img;
    LabelPtr _goldLabel;
    LabelPtr _shiqiLabel;
    std::vector<std::shared_ptr<ChengHaoCell>> _tmpImgArr;
    data::KeptPopUp<engine::display::DisplayObject> _chenghaoView;
};

} // namespace qz::ui::displays::chenghao
