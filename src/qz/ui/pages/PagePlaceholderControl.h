#pragma once
// A page, top bar or window that is not built yet, as it stands in the screen directory under the
// real class's name: a screen control that goes the whole way a screen goes. It declares the atlas
// "ui_title" (which the interface root keeps loaded), so it is built by the atlas loader and tells
// the interface root the end of its page switch as a screen does; once built it shows a tinted
// panel labelled with its class and page code:
//
// - a top bar (TitleInfoUI, TitleInfoUI2, TitleInfoPk, TitleInfoUI3): a strip across the top of
//   the stage, kTopBarHeight design units high;
// - a page registered full-screen: the whole stage;
// - any other: the page area, from the strip's bottom down to Constants::MainBoardHeight (the
//   stage's bottom while that is not set).
//
// Every data delivery and every return to the page board is written in the placeholders' journal
// (qz/game/handlers/PlaceholderJournal) with the page code.
//
// Each placeholder is a class of its own (PagePlaceholder<"MailPage">); this is their common part.
// Ownership: owns its panel.
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qz::ui::pages {

class PagePlaceholderControl : public components::QZKitControl {
public:
    static constexpr std::string_view kAtlas = "ui_title";
    static constexpr double kTopBarHeight = 150;

    // Where the panel lies.
    enum class Area { TopBar, FullScreen, Page };
    static Area areaOf(std::string_view screenName);

    ~PagePlaceholderControl() override;

    // The name of the class it stands for.
    std::string_view screenName() const { return screenName_; }
    std::string className() const override { return std::string(screenName_); }

    void setData(std::string_view key, const base::Value& data) override;
    void reAddToStage() override;

protected:
    // `screenName` lives as long as the program (PagePlaceholder's template argument).
    explicit PagePlaceholderControl(std::string_view screenName);

    void initialize() override;
    void initUI() override;

    // Writes a call other than a delivery in the journal.
    void record(std::string_view call, base::Value data = base::Value()) const;

private:
    std::string_view screenName_;
};

} // namespace qz::ui::pages
