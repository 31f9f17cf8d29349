#pragma once
// A list row until the real one is built, under the real row's class name: a labelled panel of the
// owner list's width and a fixed height, whose label names the class and what the record holds
// (rank, player), so that a list of these shows which rows it would draw and in what order.
//
//   class TopPaiHangListRender final : public PlaceholderRow {
//   public:
//       TopPaiHangListRender() : PlaceholderRow("TopPaiHangListRender", 0x5E3A3A) {}
//   protected:
//       std::string describe(const base::Value& row) const override;
//   };
//
// Ownership: owns its panel, made anew for each record.
#include "qz/ui/components/QzListRender.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qz::game::handlers {
class PlaceholderPanel;
}

namespace qz::ui::displays::qiyu {

class PlaceholderRow : public components::QzListRender {
public:
    // Design units.
    static constexpr double kHeight = 96;

    ~PlaceholderRow() override;

    std::string className() const override { return std::string(className_); }
    double width() const override;
    double height() const override;
    void dispose() override;

    // The panel's label: the class name and describe(); empty before a record.
    const std::string& label() const { return label_; }

protected:
    // `className` lives as long as the program (a literal).
    PlaceholderRow(std::string_view className, std::uint32_t tint);

    void applyData() override;
    // What the label says of the record after the class name.
    virtual std::string describe(const base::Value& row) const = 0;

private:
    std::string_view className_;
    std::uint32_t tint_;
    std::string label_;
    std::shared_ptr<game::handlers::PlaceholderPanel> panel_;
};

} // namespace qz::ui::displays::qiyu
