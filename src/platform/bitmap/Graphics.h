#pragma once
// The vector drawing list of a Shape: fills and outlines of rectangles and circles, kept as
// commands and rasterised when the shape is drawn into a bitmap.
//
// As in the runtime, the shapes drawn between beginFill and endFill form one fill, filled with the
// even-odd rule (an overlap of two rectangles of one fill is a hole); each shape is outlined with the
// line style current when it was drawn. A NaN thickness means no outline; 0 a hairline.
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

class Graphics {
public:
    struct Command {
        enum class Kind : uint8_t { BeginFill, EndFill, LineStyle, Rect, Circle } kind;
        double a = 0, b = 0, c = 0, d = 0; // rect x y w h; circle x y r; line thickness; fill alpha
        uint32_t color = 0;
        double alpha = 1;
    };

    void beginFill(uint32_t color, double alpha = 1.0);
    void endFill();
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), uint32_t color = 0, double alpha = 1.0);
    void drawRect(double x, double y, double width, double height);
    void drawCircle(double x, double y, double radius);
    void clear();

    const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
};

} // namespace platform
