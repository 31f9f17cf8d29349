// Where the build keeps what the tests, fuzz targets, benchmarks and the stand-in read: the source
// tree, the content build's output, the fixtures and the built tools. Every file of a target that
// takes them (qz_build_paths() in cmake/BuildPaths.cmake) has this header included first by the
// compiler; the paths themselves are defined once, in the build's generated BuildPaths.cpp.
//
// The paths differ between two clones of the same commit, and the compiler cache keys what it
// compiles: were they written into each file's command line or text, no file of another clone
// could be taken from the cache. Named here by expressions, only BuildPaths.cpp differs.
#pragma once

namespace qz_build_paths {
extern const char* const sourceDir;
extern const char* const contentDir;
extern const char* const contentWorkDir;
extern const char* const standinFixtures;
extern const char* const client;
extern const char* const anchor;
extern const char* const toolUiatlas;
extern const char* const toolClipmaker;
extern const char* const toolBmfont;
extern const char* const toolDattool;
extern const char* const toolZipwriter;
extern const char* const toolPakwriter;
extern const char* const toolPng2ctf;
extern const char* const toolTone;
extern const char* const toolVersionfile;
extern const char* const toolSettings;
} // namespace qz_build_paths

// The top of the source tree.
#define QZ_SOURCE_DIR (::qz_build_paths::sourceDir)
// The content build's output (build/PRESET/content) and its work folder (build/PRESET/generated/content).
#define QZ_CONTENT_DIR (::qz_build_paths::contentDir)
#define QZ_CONTENT_WORK_DIR (::qz_build_paths::contentWorkDir)
// The stand-in's fixture world (tools/standin/fixtures).
#define QZ_STANDIN_FIXTURES (::qz_build_paths::standinFixtures)
// The program, and the bare GL ES program the start benchmark compares it with (empty when the
// build makes no benchmarks).
#define QZ_CLIENT (::qz_build_paths::client)
#define QZ_ANCHOR (::qz_build_paths::anchor)
// The content tools.
#define QZ_TOOL_UIATLAS (::qz_build_paths::toolUiatlas)
#define QZ_TOOL_CLIPMAKER (::qz_build_paths::toolClipmaker)
#define QZ_TOOL_BMFONT (::qz_build_paths::toolBmfont)
#define QZ_TOOL_DATTOOL (::qz_build_paths::toolDattool)
#define QZ_TOOL_ZIPWRITER (::qz_build_paths::toolZipwriter)
#define QZ_TOOL_PAKWRITER (::qz_build_paths::toolPakwriter)
#define QZ_TOOL_PNG2CTF (::qz_build_paths::toolPng2ctf)
#define QZ_TOOL_TONE (::qz_build_paths::toolTone)
#define QZ_TOOL_VERSIONFILE (::qz_build_paths::toolVersionfile)
// The settings tool (qzsettings).
#define QZ_SETTINGS_TOOL (::qz_build_paths::toolSettings)
