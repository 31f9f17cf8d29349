#pragma once
// Traces switched off: every line is dropped from `dropTraces()` on, until a sink is set again
// (base/Trace.h). `tracing()` is false meanwhile, so a caller may skip the work of making a line:
// a run that explores inputs by the million wants none.
namespace base {

void dropTraces();
bool tracing();

} // namespace base
