# Layer libraries, tests, fuzzers and benchmarks, all found by globbing so that
# adding a file never means editing a list.

set(QZ_SRC ${CMAKE_SOURCE_DIR}/src)

# qz_record_layer(NAME DEPS layer...): notes a layer and the layers it uses (global properties
# QZ_LAYERS, lowest first, and QZ_LAYER_DEPS_NAME), which the tests' support libraries follow.
function(qz_record_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY QZ_LAYERS ${name})
  set_property(GLOBAL PROPERTY QZ_LAYER_DEPS_${name} ${L_DEPS})
endfunction()

# qz_add_layer(NAME DIRS dir... DEPS layer...)
# Makes the library qz_NAME (static, or shared with QZ_SHARED_LAYERS) from every .cpp below src/DIR.
function(qz_add_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  qz_record_layer(${name} DEPS ${L_DEPS})
  set(srcs)
  foreach(d ${L_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${QZ_SRC}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  foreach(x ${L_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${QZ_SRC}/${x}/")
  endforeach()
  if(srcs)
    add_library(qz_${name} ${QZ_LIBRARY_KIND} ${srcs})
    qz_unity(qz_${name})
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

# qz_link_private(TARGET VIS lib...): links the libraries privately (their headers stay inside the
# target's sources). A shared layer also hands them on to what links it, link only: as with a static
# layer, a test may call a system library itself without taking its headers through the layer.
function(qz_link_private target vis)
  if(vis STREQUAL "INTERFACE")
    target_link_libraries(${target} INTERFACE ${ARGN})
    return()
  endif()
  target_link_libraries(${target} PRIVATE ${ARGN})
  if(QZ_SHARED_LAYERS)
    foreach(l ${ARGN})
      target_link_libraries(${target} INTERFACE "$<LINK_ONLY:${l}>")
    endforeach()
  endif()
endfunction()

function(qz_layer_base_extra target vis)
  target_link_libraries(${target} ${vis} ZLIB::ZLIB)
endfunction()

# System libraries of the runtime: linked privately so that their headers stay inside platform/.
function(qz_layer_platform_extra target vis)
  qz_link_private(${target} ${vis}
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
  qz_link_private(${target} ${vis} ${CMAKE_DL_LIBS})
endfunction()

# Data libraries of the display engine (the XML readers): linked privately so that their headers
# stay inside the engine's source files.
function(qz_layer_engine_extra target vis)
  qz_link_private(${target} ${vis} pugixml::pugixml)
endfunction()

# The control kit parses XML list data; pugixml stays inside its source files.
function(qz_layer_kit_extra target vis)
  qz_link_private(${target} ${vis} pugixml::pugixml)
endfunction()

# The movie-clip converter reads and writes clip data XML; pugixml stays inside its source files.
function(qz_layer_game_extra target vis)
  qz_link_private(${target} ${vis} pugixml::pugixml)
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

# How many test cases one ctest entry runs at most: a program with more is split into shards
# (gtest's own sharding, GTEST_TOTAL_SHARDS) that ctest runs side by side.
set(QZ_TEST_SHARD_CASES 40 CACHE STRING "Test cases per ctest entry; larger programs are sharded")

# The seconds each entry took in a quiet run of the whole suite (tests/costs.txt, renewed by
# scripts/test-costs): ctest starts the costliest entries first, so a long one does not start last
# and hold the run open on its own. An entry not listed costs a fifth of a second per test case.
file(STRINGS ${CMAKE_SOURCE_DIR}/tests/costs.txt qz_test_cost_lines REGEX "^[^#]")
foreach(line ${qz_test_cost_lines})
  if(line MATCHES "^([^ ]+) +([0-9.]+)$")
    set(QZ_TEST_COST_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/costs.txt)

# qz_test_cost(NAME CASES OUT): the cost of the entry NAME running CASES test cases.
function(qz_test_cost name cases out)
  if(DEFINED QZ_TEST_COST_${name})
    set(${out} ${QZ_TEST_COST_${name}} PARENT_SCOPE)
  else()
    math(EXPR tenths "${cases} * 2")
    if(tenths LESS 10)
      set(${out} "0.${tenths}" PARENT_SCOPE)
    else()
      math(EXPR whole "${tenths} / 10")
      math(EXPR rest "${tenths} % 10")
      set(${out} "${whole}.${rest}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Every ctest entry runs its command through scripts/test-env: a home folder of its own, checked
# afterwards, the libraries' caches in folders of the run's own, and the account's own caches kept
# from it. So `ctest` started by hand runs the tests as ./test does (which runs ctest itself
# through it too).
set(QZ_TEST_ENV ${CMAKE_SOURCE_DIR}/scripts/test-env)

# qz_test_timeout(COST OUT): the seconds an entry of that cost may run before ctest ends it, so that a
# test that hangs fails its entry instead of holding the run. The costs are a quiet 8-core machine's
# optimised build; the sanitizers on a 2-core CI machine take a few times as long (up to ten times
# over a loaded shared machine's whole run), so an entry gets thirty times its cost, and never less
# than five minutes.
set(QZ_TEST_TIMEOUT_FACTOR 30 CACHE STRING "An entry's timeout, in multiples of its cost")
set(QZ_TEST_TIMEOUT_LEAST 300 CACHE STRING "The least timeout of an entry, in seconds")
function(qz_test_timeout cost out)
  if(cost MATCHES "^([0-9]+)\\.([0-9])")
    math(EXPR tenths "${CMAKE_MATCH_1} * 10 + ${CMAKE_MATCH_2}")
  elseif(cost MATCHES "^([0-9]+)$")
    math(EXPR tenths "${CMAKE_MATCH_1} * 10")
  else()
    set(tenths 0)
  endif()
  math(EXPR seconds "(${tenths} * ${QZ_TEST_TIMEOUT_FACTOR} + 9) / 10")
  if(seconds LESS ${QZ_TEST_TIMEOUT_LEAST})
    set(seconds ${QZ_TEST_TIMEOUT_LEAST})
  endif()
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# qz_register_test_program(EXE PREFIX SOURCES LABELS): the ctest entries of one test program.
# A process runs many cases, so the suite costs a start per entry, not per case. Entries are
# named after the folder with dots: PREFIX "all" (kit.core.all), or PREFIX "shardIofN" when the
# program is split; `ctest -R '^kit\.'` selects a layer, `-R '^kit\.core\.'` a folder. A failing
# case is named in the entry's output (gtest's "[  FAILED  ]" lines; a crash follows its "[ RUN ]").
# Suites named "...OnDisplay" open windows: they run in an entry of their own, PREFIX "OnDisplay",
# one at a time under the resource lock "display" (windows on one display take the focus from
# each other, and a window that loses it deactivates the application).
function(qz_register_test_program exe prefix srcs labels)
  set(cases 0)
  set(shown_all 0)
  set(on_display OFF)
  foreach(s ${srcs})
    file(STRINGS ${s} hits REGEX "^[ \t]*(TEST|TEST_F|TEST_P)[ \t]*\\(")
    list(LENGTH hits n)
    file(STRINGS ${s} hits REGEX "^[ \t]*(TEST|TEST_F|TEST_P)[ \t]*\\([ \t]*[A-Za-z0-9_]*OnDisplay[ \t]*,")
    list(LENGTH hits shown)
    math(EXPR cases "${cases} + ${n} - ${shown}")
    math(EXPR shown_all "${shown_all} + ${shown}")
    file(STRINGS ${s} hits REGEX "[A-Za-z0-9_]OnDisplay[,)]")
    if(hits)
      set(on_display ON)
    endif()
  endforeach()
  set(env "QZ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  # The test presets draw with the software rasterizer's work on the drawing thread
  # (LP_NUM_THREADS=0): most cases draw a frame or two, and eight programs side by side each
  # starting a thread per core cost more than the drawing. The programs of tests/app run the whole
  # client for hundreds of frames at full size: they keep four drawing threads.
  if(prefix MATCHES "^app\\.")
    list(APPEND env LP_NUM_THREADS=4)
  endif()
  set(filter "")
  if(on_display)
    set(filter "--gtest_filter=-*OnDisplay.*")
    add_test(NAME ${prefix}OnDisplay COMMAND ${QZ_TEST_ENV} $<TARGET_FILE:${exe}> "--gtest_filter=*OnDisplay.*"
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    qz_test_cost(${prefix}OnDisplay ${shown_all} cost)
    qz_test_timeout(${cost} timeout)
    set_tests_properties(${prefix}OnDisplay PROPERTIES ENVIRONMENT "${env}" RESOURCE_LOCK display COST ${cost}
      TIMEOUT ${timeout})
    if(labels)
      set_tests_properties(${prefix}OnDisplay PROPERTIES LABELS "${labels}")
    endif()
  endif()
  math(EXPR shards "(${cases} + ${QZ_TEST_SHARD_CASES} - 1) / ${QZ_TEST_SHARD_CASES}")
  if(shards LESS 2)
    set(names ${prefix}all)
  else()
    set(names)
    math(EXPR last "${shards} - 1")
    foreach(i RANGE ${last})
      math(EXPR k "${i} + 1")
      list(APPEND names ${prefix}shard${k}of${shards})
    endforeach()
  endif()
  set(i 0)
  foreach(name ${names})
    add_test(NAME ${name} COMMAND ${QZ_TEST_ENV} $<TARGET_FILE:${exe}> ${filter} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set(e ${env})
    if(shards GREATER 1)
      list(APPEND e GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${i})
    endif()
    # The cost orders a first run (ctest keeps the measured times for later ones).
    math(EXPR per "(${cases} + ${shards} - 1) / ${shards}")
    qz_test_cost(${name} ${per} cost)
    qz_test_timeout(${cost} timeout)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${e}" COST ${cost} TIMEOUT ${timeout})
    if(labels)
      set_tests_properties(${name} PROPERTIES LABELS "${labels}")
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
endfunction()

# The layer a header of src/ belongs to, by its path ("engine/display/Sprite.h" -> engine).
function(qz_layer_of_header path out)
  if(path MATCHES "^qz/common/")
    set(${out} common PARENT_SCOPE)
  elseif(path MATCHES "^qz/net/client/packet/")
    set(${out} packet PARENT_SCOPE)
  else()
    qz_layer_of_dir(${path} lib)
    string(REGEX REPLACE "^qz_" "" layer ${lib})
    set(${out} ${layer} PARENT_SCOPE)
  endif()
endfunction()

# The layer NAME and every layer below it that it uses.
function(qz_layer_closure name out)
  set(all ${name})
  get_property(deps GLOBAL PROPERTY QZ_LAYER_DEPS_${name})
  foreach(d ${deps})
    qz_layer_closure(${d} sub)
    list(APPEND all ${sub})
  endforeach()
  list(REMOVE_DUPLICATES all)
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# The layers a library links, itself if it is one (a content tool's library: those it stands on).
function(qz_layers_of_target target out)
  get_property(layers GLOBAL PROPERTY QZ_LAYERS)
  string(REGEX REPLACE "^qz_" "" name ${target})
  if(name IN_LIST layers)
    set(${out} ${name} PARENT_SCOPE)
    return()
  endif()
  set(found)
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(l ${libs})
    if(l MATCHES "^qz_" AND TARGET ${l})
      qz_layers_of_target(${l} sub)
      list(APPEND found ${sub})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# What test files include, following the headers of tests/ they include (support/, fixtures of
# other folders): LAYERS_OUT, the layers
# (those the content tools' libraries stand on too), and TOOLS_OUT, the content tools' libraries
# (tools/NAME: qz_NAME; tools/common: qz_toolfiles).
function(qz_test_includes files layers_out tools_out)
  set(todo ${files})
  set(seen)
  set(needed)
  set(tools)
  while(todo)
    list(POP_FRONT todo f)
    if(f IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${f})
    file(STRINGS ${f} incs REGEX "^#include \"[a-z]+/")
    foreach(i ${incs})
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" path "${i}")
      if(EXISTS ${CMAKE_SOURCE_DIR}/tests/${path})
        list(APPEND todo ${CMAKE_SOURCE_DIR}/tests/${path})
      elseif(path MATCHES "^tools/([a-z0-9]+)/")
        set(tool qz_${CMAKE_MATCH_1})
        if(CMAKE_MATCH_1 STREQUAL "common")
          set(tool qz_toolfiles)
        endif()
        # The stand-in's small HTTP client is a library of its own.
        if(path MATCHES "^tools/standin/testing/")
          set(tool qz_standin_fetch)
        endif()
        if(NOT TARGET ${tool})
          message(FATAL_ERROR "${f} includes ${path}, but there is no library ${tool}")
        endif()
        list(APPEND tools ${tool})
        qz_layers_of_target(${tool} under)
        list(APPEND needed ${under})
      elseif(EXISTS ${QZ_SRC}/${path})
        qz_layer_of_header(${path} layer)
        list(APPEND needed ${layer})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES needed)
  list(REMOVE_DUPLICATES tools)
  set(${layers_out} ${needed} PARENT_SCOPE)
  set(${tools_out} ${tools} PARENT_SCOPE)
endfunction()

# What a file of tests/support needs (with its own header): LAYER_OUT, the lowest layer that has
# every layer it includes below it, and TOOLS_OUT, the content tools' libraries it includes.
function(qz_test_support_needs file layer_out tools_out)
  set(files ${file})
  string(REGEX REPLACE "\\.cpp$" ".h" own ${file})
  if(EXISTS ${own})
    list(APPEND files ${own})
  endif()
  qz_test_includes("${files}" needed tools)
  get_property(layers GLOBAL PROPERTY QZ_LAYERS)
  list(GET layers 0 chosen)
  if(needed)
    set(chosen "")
    foreach(l ${layers})
      qz_layer_closure(${l} below)
      set(covers ON)
      foreach(n ${needed})
        if(NOT n IN_LIST below)
          set(covers OFF)
        endif()
      endforeach()
      if(covers)
        set(chosen ${l})
        break()
      endif()
    endforeach()
    if(NOT chosen)
      message(FATAL_ERROR "${file} includes layers that no one layer stands on: ${needed}")
    endif()
  endif()
  set(${layer_out} ${chosen} PARENT_SCOPE)
  set(${tools_out} ${tools} PARENT_SCOPE)
endfunction()

# The tests' support (tests/support), one library per layer: qz_test_support_NAME holds the
# support files whose includes reach no higher than layer NAME, and links that layer, the support
# libraries of the layers it uses, and the content tools' libraries its files include. A test
# program links its own layer's, so a layer's tests link that layer and those below only, and a
# change in a higher layer relinks none of them.
function(qz_add_test_support)
  get_property(layers GLOBAL PROPERTY QZ_LAYERS)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp ${CMAKE_SOURCE_DIR}/tests/support/*.h)
  foreach(l ${layers})
    set(srcs_${l})
    set(tools_${l})
  endforeach()
  foreach(f ${files})
    string(REGEX REPLACE "\\.h$" ".cpp" source ${f})
    if(f MATCHES "\\.h$" AND EXISTS ${source})
      continue() # a header with its source is read with it
    endif()
    qz_test_support_needs(${f} layer tools)
    if(f MATCHES "\\.cpp$")
      list(APPEND srcs_${layer} ${f})
    endif()
    list(APPEND tools_${layer} ${tools})
  endforeach()
  foreach(l ${layers})
    set(t qz_test_support_${l})
    if(srcs_${l})
      add_library(${t} STATIC ${srcs_${l}})
      qz_unity(${t})
      qz_build_paths(${t})
      set(vis PUBLIC)
    else()
      add_library(${t} INTERFACE)
      set(vis INTERFACE)
    endif()
    target_include_directories(${t} ${vis} ${CMAKE_SOURCE_DIR}/tests ${QZ_SRC})
    target_link_libraries(${t} ${vis} qz_${l} GTest::gtest ${tools_${l}})
    get_property(deps GLOBAL PROPERTY QZ_LAYER_DEPS_${l})
    foreach(d ${deps})
      target_link_libraries(${t} ${vis} qz_test_support_${d})
    endforeach()
  endforeach()
endfunction()

# The options of a test program's or test support library's own files: QZ_TEST_COMPILE_OPTIONS,
# and no fuzzer coverage (the client's libraries have it; the test code itself is never fuzzed).
function(qz_test_compile_options target)
  if(QZ_TEST_COMPILE_OPTIONS)
    separate_arguments(opts UNIX_COMMAND "${QZ_TEST_COMPILE_OPTIONS}")
    target_compile_options(${target} PRIVATE ${opts})
  endif()
  if(QZ_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link -Wno-unused-command-line-argument)
  endif()
endfunction()

# One test program per folder of tests/, registered with ctest as above.
function(qz_add_tests)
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
  qz_add_test_support()
  foreach(d ${dirs})
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${d}/*.cpp)
    string(REPLACE "/" "_" exe "test_${d}")
    string(REPLACE "/" "." prefix "${d}.")
    qz_layer_of_dir(${d} lib)
    add_executable(${exe} ${srcs})
    qz_unity(${exe})
    qz_test_compile_options(${exe})
    target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    # The tools' tests link the whole client; they take the game layer's support.
    string(REGEX REPLACE "^qz_" "" layer ${lib})
    if(layer STREQUAL "tools_all")
      set(layer game)
    endif()
    target_link_libraries(${exe} PRIVATE ${lib} qz_test_support_${layer} GTest::gtest_main GTest::gmock)
    # The content tools' libraries that the folder's files include (the stand-in, the tone maker).
    file(GLOB own_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${d}/*.h)
    qz_test_includes("${srcs};${own_headers}" unused tools)
    if(tools)
      target_link_libraries(${exe} PRIVATE ${tools})
    endif()
    # QZ_SOURCE_DIR, QZ_CONTENT_DIR, QZ_CONTENT_WORK_DIR and the other paths of cmake/BuildPaths.h.
    qz_build_paths(${exe})
    # Tests of the game layer, the program and the tools may read the content build's output.
    if(TARGET qz_content AND lib MATCHES "^qz_(game|app|tools_all)$")
      add_dependencies(${exe} qz_content)
    endif()
    set(labels "")
    if(d MATCHES "(^|/)e2e$")
      # A folder e2e holds the end-to-end runs of the whole client (label "e2e"); each writes its
      # pictures under the build folder's e2e/.
      set(labels e2e)
    endif()
    qz_register_test_program(${exe} ${prefix} "${srcs}" "${labels}")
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
    # The source folder (QZ_SOURCE_DIR), for targets that read the content sources (fuzz/screen_data).
    qz_build_paths(fuzz_${n})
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
    qz_build_paths(bench_${n}) # QZ_SOURCE_DIR, QZ_CONTENT_DIR, ... (cmake/BuildPaths.h)
  endforeach()
endfunction()
