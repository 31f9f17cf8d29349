#pragma once
// The font sizes of the welcome and update screens, in pixels: a size given in desktop points is
// scaled to the 326 dpi design screen and then by the screen's uiScale.
//
// Each named size is computed at its first read once the screen has been measured and then kept
// for the run. A read before the first measurement (uiScale not yet known) gives 0 and is not
// kept, so a screen built early does not fix every later text at size 0. The kept sizes are a
// service (qz/common/Services.h).
#include <cstdint>

namespace qz::welcome {

class FontSize_Welcome {
public:
    FontSize_Welcome() = delete;

    // Sizes for 10, 8, 6 and 5 design points.
    static std::int32_t H1();
    static std::int32_t H2();
    static std::int32_t NORMAL();
    static std::int32_t LITTLE_SMALL();

    // 1 / 72.
    static double Reverse72();
    // `value` points at 326 dpi: value x 326 / 72.
    static double numberDesignDPITransPC(double value);
    // numberDesignDPITransPC(points) x uiScale, whole pixels (truncated; 0 before the screen is
    // measured).
    static std::int32_t getFontSizeFromPC(std::int32_t points);

private:
    // The size for `points`, kept in `cache` once the screen is measured.
    static std::int32_t cached(std::int32_t& cache, std::int32_t points);
};

} // namespace qz::welcome
