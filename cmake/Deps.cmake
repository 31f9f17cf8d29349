# System libraries. Only platform/ (and the data parsers' own source files) use them.
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
# URL loading: the multi interface, driven by the platform loop.
find_package(CURL REQUIRED)
