# Precompiled headers (-DTOLVANE_PCH=ON, the CI's clang build): most of a source's compile time
# there is reading the standard library's and GoogleTest's headers, the same in every file. Each
# target of more than one C++ source compiles them once; a test program takes GoogleTest as well.
# The project's own headers stay out, so a source that misses an include of them still fails.
# Off by default: ccache caches no compile that uses a precompiled header, and g++ gains little
# (loading its large header image costs about what it saves).
option(TOLVANE_PCH "Precompile the standard and GoogleTest headers per target" OFF)

set(TOLVANE_PCH_STD <algorithm> <array> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <fstream> <functional> <limits> <map> <memory> <optional> <set> <span> <sstream>
  <string> <string_view> <utility> <vector>)

function(tolvane_pch_doelen map uit)
  get_property(doelen DIRECTORY ${map} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(onder DIRECTORY ${map} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS onder)
    tolvane_pch_doelen(${sub} meer)
    list(APPEND doelen ${meer})
  endforeach()
  set(${uit} ${doelen} PARENT_SCOPE)
endfunction()

# Every library and program of the tree with more than one C++ source.
function(tolvane_pch_toepassen)
  if(NOT TOLVANE_PCH)
    return()
  endif()
  tolvane_pch_doelen(${PROJECT_SOURCE_DIR} doelen)
  foreach(doel IN LISTS doelen)
    get_target_property(soort ${doel} TYPE)
    if(NOT soort MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(bronnen ${doel} SOURCES)
    list(FILTER bronnen INCLUDE REGEX "\\.cpp$")
    list(LENGTH bronnen aantal)
    if(aantal LESS 2)
      continue()
    endif()
    get_target_property(libs ${doel} LINK_LIBRARIES)
    if(libs AND "GTest::gtest" IN_LIST libs)
      target_precompile_headers(${doel} PRIVATE ${TOLVANE_PCH_STD} <gtest/gtest.h>)
    else()
      target_precompile_headers(${doel} PRIVATE ${TOLVANE_PCH_STD})
    endif()
  endforeach()
endfunction()
