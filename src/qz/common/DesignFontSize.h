#pragma once
// Font sizes given in design points, as pixels on the current screen: the one computation behind
// the shell's sizes (FontSize_Welcome), the interface's (qz::ui::fonts::FontSize) and the default
// InterfaceLink.
//
// A size in points is first turned into pixels at the design screen's 326 dots per inch,
// (points x 326) x Reverse72 in that order, then scaled by Constants::uiScale() (the smaller of
// stage width / 640 and stage height / 960) and cut to a whole number toward zero; a value that
// is not a number gives 0.
//
// The four named sizes (NamedSizes) are computed at their first read and then kept for the run,
// so a later change of the interface scale leaves them alone. A read while the screen is not yet
// measured (uiScale() not a finite number above 0) gives what the formula gives but keeps nothing,
// so an early read cannot fix every later text at size 0.
//
// A class of sizes is the computation and named sizes of its own, kept as a service (so a reset
// forgets them):
//
//   class FontSize : public common::DesignFontSize::Of<FontSize> {};   // FontSize::H1(), ...
#include "qz/common/Services.h"

#include <cstdint>

namespace qz::common {

class DesignFontSize {
public:
    DesignFontSize() = delete;

    // The number nearest to 1 / 72.
    static double Reverse72();
    // `points` at 326 dpi: (points x 326) x Reverse72().
    static double numberDesignDPITransPC(double points);
    // numberDesignDPITransPC(points) x uiScale(), truncated toward zero (0 for a value that is not
    // a number).
    static std::int32_t getFontSizeFromPC(double points);

    // The named sizes of one class of sizes, each kept once the screen is measured. A class keeps
    // one of these as a service of its own (qz/common/Services.h), so a reset forgets them.
    class NamedSizes {
    public:
        std::int32_t H1() { return kept(h1_, 10); }
        std::int32_t H2() { return kept(h2_, 8); }
        std::int32_t NORMAL() { return kept(h3_, 6); }
        std::int32_t LITTLE_SMALL() { return kept(littleSmall_, 5); }

    private:
        static std::int32_t kept(std::int32_t& cache, std::int32_t points);

        // -1: not yet computed.
        std::int32_t h1_ = -1;
        std::int32_t h2_ = -1;
        std::int32_t h3_ = -1;
        std::int32_t littleSmall_ = -1;
    };

    // The members of a class of sizes, `Owner`, with named sizes of its own.
    template <class Owner>
    class Of {
    public:
        // 5, 6, 8 and 10 points.
        static std::int32_t LITTLE_SMALL() { return kept().LITTLE_SMALL(); }
        static std::int32_t NORMAL() { return kept().NORMAL(); }
        static std::int32_t H2() { return kept().H2(); }
        static std::int32_t H1() { return kept().H1(); }

        static double Reverse72() { return DesignFontSize::Reverse72(); }
        static double numberDesignDPITransPC(double points) { return DesignFontSize::numberDesignDPITransPC(points); }
        static std::int32_t getFontSizeFromPC(std::int32_t points) { return DesignFontSize::getFontSizeFromPC(points); }

    private:
        struct Kept : NamedSizes {};
        static Kept& kept() { return Services::get<Kept>(); }
    };
};

} // namespace qz::common
