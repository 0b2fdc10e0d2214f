# Unity builds (-DCMAKE_UNITY_BUILD=ON, the CI's sanitizer build, with one batch per target:
# -DCMAKE_UNITY_BUILD_BATCH_SIZE=0): a target's sources compiled as one file, so the headers they
# share are read, and their inline code instrumented, once per target instead of once per source.
# That saves a third of the compile time of batches of 8, and the largest compile stays under
# 1.7 GB (at -Og). Sources whose file-local names clash with a neighbour's are listed in
# unity_apart.txt and compiled on their own.
if(NOT CMAKE_UNITY_BUILD)
  return()
endif()
# A test's fixture in an unnamed namespace is no longer in the main file of its compile.
add_compile_options($<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)

function(tolvane_unity_apart)
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/unity_apart.txt regels)
  # An edit of the list configures the tree anew.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/unity_apart.txt)
  foreach(bron IN LISTS regels)
    if(bron MATCHES "^#" OR bron STREQUAL "")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" map ${bron})
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${bron} DIRECTORY ${PROJECT_SOURCE_DIR}/${map}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
