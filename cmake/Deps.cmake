# System libraries. Only platform/ (and the data parsers' own source files) use them.
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
# URL loading: the multi interface, driven by the platform loop.
find_package(CURL REQUIRED)

# The runtime's GPU, window, 2D drawing and picture codecs (platform/ only).
pkg_check_modules(QZ_EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(QZ_GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(QZ_SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(QZ_CAIRO REQUIRED IMPORTED_TARGET cairo)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
# The text engine: layout and drawing of device-font text over the client's own font configuration.
pkg_check_modules(QZ_PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo pangoft2)
pkg_check_modules(QZ_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# XML of texture atlases and bitmap fonts, parsed inside the engine's reader sources only.
find_package(pugixml REQUIRED)

# Sound: the SDL mixer's header (the library itself is loaded when an audio device opens).
pkg_check_modules(SDL2_MIXER REQUIRED SDL2_mixer)

