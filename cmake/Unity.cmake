# Unity batches: with QZ_UNITY_BATCH above 0, a library or test program compiles its files of one
# folder in batches of up to that many (one compiler run reads their common headers once). Files
# that cannot share a batch with their neighbours are named in cmake/UnityAlone.txt and compiled
# alone (cmake/README.md).

set(QZ_UNITY_BATCH 0 CACHE STRING "Files of one folder compiled together; 0 compiles each alone")

set(QZ_UNITY_ALONE_FILE ${CMAKE_SOURCE_DIR}/cmake/UnityAlone.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QZ_UNITY_ALONE_FILE})
file(STRINGS ${QZ_UNITY_ALONE_FILE} QZ_UNITY_ALONE REGEX "^[^# \t]")

# qz_unity(TARGET): groups the target's .cpp files by folder, in batches of QZ_UNITY_BATCH in the
# order of their names; the files of cmake/UnityAlone.txt stay out.
function(qz_unity target)
  if(NOT QZ_UNITY_BATCH OR QZ_UNITY_BATCH LESS 2)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  list(SORT srcs)
  foreach(s ${srcs})
    if(NOT s MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE abs)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${abs})
    if(rel IN_LIST QZ_UNITY_ALONE)
      continue()
    endif()
    get_filename_component(folder ${rel} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${QZ_UNITY_BATCH}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties(${abs} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${key}_${batch})
  endforeach()
endfunction()
