/*
 * Each call appends one command to the list in call order and draws nothing; fills and line styles
 * are separate entries that later readers must apply in sequence.
 */
#include "platform/bitmap/Graphics.h"

namespace platform {

void Graphics::beginFill(uint32_t color, double alpha)
{
    Command c{Command::Kind::BeginFill};
    // The top byte is dropped, so 0xFF336699 is stored as 0x336699; opacity travels in alpha
    // alone.
    c.color = color & 0xFFFFFF;
    c.alpha = alpha;
    commands_.push_back(c);
}

void Graphics::endFill()
{
    commands_.push_back(Command{Command::Kind::EndFill});
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha)
{
    Command c{Command::Kind::LineStyle};
    c.a = thickness;
    c.color = color & 0xFFFFFF;
    c.alpha = alpha;
    commands_.push_back(c);
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    Command c{Command::Kind::Rect};
    c.a = x;
    c.b = y;
    c.c = width;
    c.d = height;
    commands_.push_back(c);
}

void Graphics::drawCircle(double x, double y, double radius)
{
    Command c{Command::Kind::Circle};
    c.a = x;
    c.b = y;
    c.c = radius;
    commands_.push_back(c);
}

void Graphics::clear()
{
    commands_.clear();
}

} // namespace platform
