# Layer libraries, tests, fuzzers and benchmarks, all found by globbing so that
# adding a file never means editing a list.

set(QZ_SRC ${CMAKE_SOURCE_DIR}/src)

# qz_add_layer(NAME DIRS dir... DEPS layer...)
# Makes the static library qz_NAME from every .cpp below src/DIR.
function(qz_add_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(srcs)
  foreach(d ${L_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${QZ_SRC}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  foreach(x ${L_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${QZ_SRC}/${x}/")
  endforeach()
  if(srcs)
    add_library(qz_${name} STATIC ${srcs})
    target_include_directories(qz_${name} PUBLIC ${QZ_SRC})
    set(vis PUBLIC)
  else()
    add_library(qz_${name} INTERFACE)
    target_include_directories(qz_${name} INTERFACE ${QZ_SRC})
    set(vis INTERFACE)
  endif()
  foreach(dep ${L_DEPS})
    target_link_libraries(qz_${name} ${vis} qz_${dep})
  endforeach()
  if(COMMAND qz_layer_${name}_extra)
    cmake_language(CALL qz_layer_${name}_extra qz_${name} ${vis})
  endif()
endfunction()

function(qz_layer_base_extra target vis)
  target_link_libraries(${target} ${vis} ZLIB::ZLIB)
endfunction()

# System libraries of the runtime: linked privately so that their headers stay inside platform/.
function(qz_layer_platform_extra target vis)
  if(vis STREQUAL "INTERFACE")
    set(vis INTERFACE)
  else()
    set(vis PRIVATE)
  endif()
  target_link_libraries(${target} ${vis}
    PkgConfig::QZ_EGL PkgConfig::QZ_GLES PkgConfig::QZ_SDL2 PkgConfig::QZ_CAIRO PNG::PNG JPEG::JPEG
    CURL::libcurl Threads::Threads PkgConfig::QZ_PANGOCAIRO PkgConfig::QZ_FONTCONFIG)
  # The text engine's font configuration, compiled in as a string (re-read when the file changes).
  if(NOT vis STREQUAL "INTERFACE")
    file(READ ${CMAKE_SOURCE_DIR}/content/fonts/fonts.conf QZ_FONTS_CONF)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/content/fonts/fonts.conf)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/FontsConf.inc.in
      ${CMAKE_BINARY_DIR}/generated/platform/text/FontsConf.inc @ONLY)
    target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated)
  endif()
  # Sound: the audio device (platform/sound) loads the SDL mixer when it opens; only its header
  # is needed to build.
  target_include_directories(${target} SYSTEM PRIVATE ${SDL2_MIXER_INCLUDE_DIRS})
  target_link_libraries(${target} ${vis} ${CMAKE_DL_LIBS})
endfunction()

# Data libraries of the display engine (the XML readers): linked privately so that their headers
# stay inside the engine's source files.
function(qz_layer_engine_extra target vis)
  if(vis STREQUAL "INTERFACE")
    set(vis INTERFACE)
  else()
    set(vis PRIVATE)
  endif()
  target_link_libraries(${target} ${vis} pugixml::pugixml)
endfunction()

# The control kit parses XML list data; pugixml stays inside its source files.
function(qz_layer_kit_extra target vis)
  if(vis STREQUAL "INTERFACE")
    set(vis INTERFACE)
  else()
    set(vis PRIVATE)
  endif()
  target_link_libraries(${target} ${vis} pugixml::pugixml)
endfunction()

# The movie-clip converter reads and writes clip data XML; pugixml stays inside its source files.
function(qz_layer_game_extra target vis)
  if(vis STREQUAL "INTERFACE")
    set(vis INTERFACE)
  else()
    set(vis PRIVATE)
  endif()
  target_link_libraries(${target} ${vis} pugixml::pugixml)
endfunction()

# The library a test folder links: the layer of its first path component.
function(qz_layer_of_dir dir out)
  string(REGEX MATCH "^[^/]+" top "${dir}")
  if(top STREQUAL "ziparchive" OR top STREQUAL "crypto")
    set(${out} qz_helpers PARENT_SCOPE)
  elseif(top STREQUAL "qz" OR top STREQUAL "tarvix")
    set(${out} qz_game PARENT_SCOPE)
  elseif(top STREQUAL "tools")
    set(${out} qz_tools_all PARENT_SCOPE)
  else()
    set(${out} qz_${top} PARENT_SCOPE)
  endif()
endfunction()

# One test program per folder of tests/; ctest names are the folder path with
# dots, then the suite and case: base.Value.CopiesShareObjects.
function(qz_add_tests)
  include(GoogleTest)
  find_package(GTest REQUIRED)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
  set(dirs)
  foreach(f ${all})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${f})
    get_filename_component(d ${rel} DIRECTORY)
    if(NOT d MATCHES "^support")
      list(APPEND dirs ${d})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  if(support)
    add_library(qz_test_support STATIC ${support})
    target_include_directories(qz_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests ${QZ_SRC})
    target_link_libraries(qz_test_support PUBLIC qz_everything GTest::gtest)
    target_compile_definitions(qz_test_support PRIVATE QZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      QZ_CONTENT_DIR="${CMAKE_BINARY_DIR}/content" QZ_CONTENT_WORK_DIR="${CMAKE_BINARY_DIR}/generated/content")
    # The end-to-end driver runs the program's run in-process.
    if(TARGET qz_app)
      target_link_libraries(qz_test_support PUBLIC qz_app)
    endif()
    # Tests of the client talk to the stand-in server.
    if(TARGET qz_standin)
      target_link_libraries(qz_test_support PUBLIC qz_standin)
    endif()
    # Tests of sound make their MP3 files with the tone tool.
    if(TARGET qz_tone)
      target_link_libraries(qz_test_support PUBLIC qz_tone)
    endif()
  endif()
  foreach(d ${dirs})
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${d}/*.cpp)
    string(REPLACE "/" "_" exe "test_${d}")
    string(REPLACE "/" "." prefix "${d}.")
    qz_layer_of_dir(${d} lib)
    add_executable(${exe} ${srcs})
    target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${exe} PRIVATE ${lib} GTest::gtest_main GTest::gmock)
    if(TARGET qz_test_support)
      target_link_libraries(${exe} PRIVATE qz_test_support)
    endif()
    target_compile_definitions(${exe} PRIVATE QZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      QZ_CONTENT_DIR="${CMAKE_BINARY_DIR}/content" QZ_CONTENT_WORK_DIR="${CMAKE_BINARY_DIR}/generated/content")
    # Tests of the game layer, the program and the tools may read the content build's output.
    if(TARGET qz_content AND lib MATCHES "^qz_(game|app|tools_all)$")
      add_dependencies(${exe} qz_content)
    endif()
    # Suites named "...OnDisplay" open windows. They run one at a time: windows on one display
    # take the focus from each other, and a window that loses it deactivates the application.
    set(on_display OFF)
    foreach(s ${srcs})
      file(STRINGS ${s} hits REGEX "[A-Za-z0-9_]OnDisplay[,)]")
      if(hits)
        set(on_display ON)
      endif()
    endforeach()
    if(on_display)
      gtest_discover_tests(${exe} TEST_PREFIX ${prefix} DISCOVERY_MODE PRE_TEST TEST_FILTER "-*OnDisplay.*"
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES ENVIRONMENT "QZ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
      gtest_discover_tests(${exe} TEST_PREFIX ${prefix} DISCOVERY_MODE PRE_TEST TEST_FILTER "*OnDisplay.*"
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES ENVIRONMENT "QZ_SOURCE_DIR=${CMAKE_SOURCE_DIR}" RESOURCE_LOCK display)
    elseif(d MATCHES "(^|/)e2e$")
      # A folder e2e holds the end-to-end runs of the whole client (label "e2e"); each writes its
      # pictures under the build folder's e2e/.
      gtest_discover_tests(${exe} TEST_PREFIX ${prefix} DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES ENVIRONMENT "QZ_SOURCE_DIR=${CMAKE_SOURCE_DIR}" LABELS e2e)
    else()
      gtest_discover_tests(${exe} TEST_PREFIX ${prefix} DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES ENVIRONMENT "QZ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    endif()
  endforeach()
endfunction()

# fuzz/NAME.cpp -> fuzz_NAME, a libFuzzer program.
function(qz_add_fuzzers)
  file(GLOB fz CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  foreach(f ${fz})
    get_filename_component(n ${f} NAME_WE)
    add_executable(fuzz_${n} ${f})
    # Link only the layers the target includes, so the fuzz build compiles no more than it needs.
    file(STRINGS ${f} incs REGEX "^#include \"[a-z]+/")
    set(libs)
    foreach(i ${incs})
      string(REGEX REPLACE "^#include \"([a-z]+/[A-Za-z0-9_]*).*" "\\1" top "${i}")
      if(top MATCHES "^qz/common")
        list(APPEND libs qz_common)
      elseif(i MATCHES "\"qz/net/client/packet/")
        list(APPEND libs qz_packet)
      elseif(NOT top MATCHES "^tools/")
        qz_layer_of_dir(${top} lib)
        list(APPEND libs ${lib})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES libs)
    target_link_libraries(fuzz_${n} PRIVATE ${libs})
    target_include_directories(fuzz_${n} PRIVATE ${QZ_SRC})
    target_link_options(fuzz_${n} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()

# bench/NAME.cpp -> bench_NAME, a benchmark program.
function(qz_add_benches)
  find_package(benchmark REQUIRED)
  file(GLOB bs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  foreach(f ${bs})
    get_filename_component(n ${f} NAME_WE)
    add_executable(bench_${n} ${f})
    target_link_libraries(bench_${n} PRIVATE qz_everything benchmark::benchmark)
    target_compile_definitions(bench_${n} PRIVATE QZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endforeach()
endfunction()
