#pragma once
// The arithmetic of a released finger: where a friction throw comes to rest and how long it
// takes, and which page edge a page-snapping throw goes to.
//
// A throw loses a factor FRICTION of its speed each millisecond until it is slower than
// MINIMUM_VELOCITY. A throw that would end past an edge is followed one millisecond at a time:
// with elastic edges it slows by EXTRA_FRICTION more while past the edge (the scroller springs
// it back afterwards); without them it stops at the edge. A positive velocity (a finger moving
// right or down) lowers the position.
namespace kit::controls::supportClasses {

class ScrollerThrow {
public:
    ScrollerThrow() = delete;

    static constexpr double MINIMUM_VELOCITY = 0.02;
    static constexpr double FRICTION = 0.998;
    static constexpr double EXTRA_FRICTION = 0.95;
    // Inches per second above which a page-snapping throw goes on to the next page edge.
    static constexpr double MINIMUM_PAGE_VELOCITY = 5;

    struct Result {
        double target;     // NaN when the velocity is not a finite number: no throw
        double durationMs; // whole milliseconds when simulated
    };

    // The throw of a velocity faster than MINIMUM_VELOCITY from `position`, within 0 to `maximum`.
    static Result free(double position, double pixelsPerMS, double maximum, bool elasticEdges);
    // The page edge a page-snapping throw goes to, held within 0 to `maximum`: the edge in the
    // finger's direction when faster than MINIMUM_PAGE_VELOCITY, else the nearest one (also for
    // a velocity that is not a number).
    static double page(double position, double pixelsPerMS, double pageLength, double maximum, double pixelsPerInch);
};

} // namespace kit::controls::supportClasses
