# System libraries. Only platform/ (and the data parsers' own source files) use them.
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
# Sound: the SDL mixer (and SDL itself) for the audio device.
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
