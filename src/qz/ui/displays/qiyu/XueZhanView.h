#pragma once
// What the gate-climbing war's five views share (XueZhanIndexCell, XueZhanTeamCell_IOS,
// XueZhanSelectedPropCell_IOS, XueZhanSelectedPropCell2_IOS, XueZhanPrizeCell_IOS). The war's cell
// (XueZhanCell) makes one by name with [host atlas, record] for the key of the record it holds and
// replaces it with the next record's view; a view loads its own atlas, builds once from the record
// it was made with and takes nothing through setData.
//
// - The record: a record of the view's kind, or its fields as an object; anything else shows as an
//   empty record (all numbers 0), traced. Made by name it writes "NAME.new RECORD" into the ordered
//   log, as its stand-in did.
// - The host atlas ("ui_xuezhan"): the one the cell hands over. A view made without one (opened
//   alone, by name) declares "ui_xuezhan" itself beside its own atlas, and draws from that.
// - The page: the stage's width and the hub's page height (the board's until the hub has set it),
//   which is also the view's size; a background covers it (the larger of the two ratios) and is centred, taking the integer half of
//   the integer part of the free space.
// - Requests: every button that sends shows the busy indicator first.
//
// Ownership: holds both atlases while it lives (the loader frees its own at dispose).
#include "base/Value.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
class Image;
} // namespace engine::display
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::client::handlers {
class BattleProcessor;
}

namespace qz::ui::displays::qiyu {

using XueZhanAtlas = std::shared_ptr<engine::textures::TextureAtlas>;

class XueZhanView : public components::QZKitControl, public data::MadeWithArguments {
public:
    static constexpr const char* HOST_ATLAS = "ui_xuezhan";

    ~XueZhanView() override;

    std::string className() const override { return className_; }
    // Made by name: [host atlas, record].
    void construct(const base::Value& args) override;
    // Takes nothing: the war's cell replaces the whole view when a new record comes.
    void setData(std::string_view, const base::Value&) override {}
    // The page's size, whatever the view holds: the stage's width and pageHeight().
    double width() const override;
    double height() const override;

    // The host atlas: the one given, else (once built) the view's own "ui_xuezhan"; null before.
    const XueZhanAtlas& parentAtlas() const { return _parentAtlas; }
    const XueZhanAtlas& ownAtlas() const { return ownAtlas_; }

    // The page's height: the hub's (QiYuDataManager::pageHeight) once set, else the board's.
    static double pageHeight();
    // The integer part of `x`, halved and rounded down.
    static double half(double x);
    // The busy indicator, then the war's module to send on; null (traced) without a game client.
    static net::client::handlers::BattleProcessor* busyBattle(std::string_view request);
    // Asks for the war's front page (24/1) under the busy indicator.
    static void requestOpenUnderIndicator();
    // An untouchable text field.
    static std::shared_ptr<engine::text::TextField> text(double width, double height, const std::string& value,
                                                         double fontSize, std::uint32_t colour, bool bold,
                                                         const char* hAlign = "left", const char* vAlign = "top",
                                                         std::string_view font = "Verdana");

protected:
    XueZhanView(std::string className, std::string ownAtlasName, XueZhanAtlas parentAtlas);

    // The base's, then the own atlas (and "ui_xuezhan" when none was given), then loading.
    void initialize() override;
    // Resolves the atlases, then build().
    void initUI() override;
    // Keeps the record it was made with (construct), read as the view's kind.
    virtual void takeRecord(const base::Value& record) = 0;
    // Builds the view once both atlases are in.
    virtual void build() = 0;

    // The record of kind T a value holds or gives; an empty T (traced) for anything else.
    template <class T>
    std::shared_ptr<T> recordOrEmpty(const base::Value& value) const
    {
        if (auto record = components::listRender::recordOf<T>(value)) return record;
        traceNoRecord();
        return base::make<T>();
    }

    // Images of the host atlas, the own atlas and the shared icon atlas (GameUI::atlas_icon), untouchable;
    // an icon is null (traced) while the icon atlas is not loaded.
    std::shared_ptr<engine::display::Image> hostImage(std::string_view name) const;
    std::shared_ptr<engine::display::Image> ownImage(std::string_view name) const;
    std::shared_ptr<engine::display::Image> iconImage(std::string_view name) const;
    // The picture `image` covering the page and centred on it, added.
    void addCover(const std::shared_ptr<engine::display::Image>& image);
    // The banner: the panel "text_bg" and over it the title "text_renjiedazhan" (both of the host
    // atlas, scaled to the screen and centred; the title at design y `titleMy`), added in that order.
    // The panel's y is the caller's; `titleBottom` is the title's bottom.
    struct Banner {
        std::shared_ptr<engine::display::Image> panel;
        double titleBottom = 0;
    };
    Banner addBanner(double titleMy);
    // x so that `object` is centred on the stage's width.
    static void centreX(engine::display::DisplayObject& object);
    // One bonus of the bonus line: the icon of `kind` (1 "icon_hp+", 2 "icon_attack+", 3
    // "icon_define", 4 "icon_mp+") at design x `mx` and pixel y `y`, scaled to the screen, then
    // value + "%" at its right end; both added.
    void createPropIcon(std::int32_t kind, std::int32_t value, double mx, double y);

    XueZhanAtlas _parentAtlas;
    XueZhanAtlas ownAtlas_;

private:
    void traceNoRecord() const;

    std::string className_;
    std::string ownAtlasName_;
    bool declaresHost_ = false;
};

} // namespace qz::ui::displays::qiyu
