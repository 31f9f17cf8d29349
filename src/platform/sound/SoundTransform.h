#pragma once
// How loud a channel plays and where: `volume` from 0 (silent) to 1 (full), `pan` from -1 (left
// only) through 0 (centre) to 1 (right only). A plain value: a channel keeps its own copy, so
// changing a transform after handing it over changes nothing until it is handed over again.
namespace platform {

struct SoundTransform {
    double volume = 1;
    double pan = 0;

    SoundTransform() = default;
    SoundTransform(double volume, double pan) : volume(volume), pan(pan) {}
};

} // namespace platform
