# A compile check of part of the tree (-DTOLVANE_BUILD_ONLY="a;b", the CI's clang build): the
# listed targets and everything they need are built and linked as usual; every other target under
# bench/ but the desktop's benchmark only has its sources compiled for the compiler's diagnostics
# (-fsyntax-only), each on its own with its own flags and precompiled headers: no code is generated
# for those, nothing of them is linked, and their post-build steps do not run (the sanitizer build
# leaves the benchmarks out, so this is their only compile with -Werror). The other targets under
# tests/, desktop/ and testprogs/ are left out of the build: the sanitizer build compiles them with
# -Werror and runs them, and a second compiler's view of them is not worth the sixth of this build
# it cost. The libraries and tools stay built whole: the build itself runs some of them. Not for a
# tree anyone runs the other programs of.
set(TOLVANE_BUILD_ONLY "" CACHE STRING
  "Build and link only these targets and what they need; compile the other bench targets for diagnostics only, leave the other test, desktop and testprogs targets out")

function(tolvane_controle_toepassen)
  if(NOT TOLVANE_BUILD_ONLY)
    return()
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang|GNU")
    message(FATAL_ERROR "TOLVANE_BUILD_ONLY needs a compiler with -fsyntax-only")
  endif()
  # What the listed targets need: what they link, transitively, and what they were made to
  # depend on.
  set(nodig "")
  set(werk ${TOLVANE_BUILD_ONLY})
  list(LENGTH werk over)
  while(over GREATER 0)
    list(POP_FRONT werk doel)
    list(LENGTH werk over)
    if(NOT TARGET ${doel})
      continue()
    endif()
    get_target_property(echt ${doel} ALIASED_TARGET)
    if(echt)
      set(doel ${echt})
    endif()
    get_target_property(geimporteerd ${doel} IMPORTED)
    if(geimporteerd OR doel IN_LIST nodig)
      continue()
    endif()
    list(APPEND nodig ${doel})
    foreach(eigenschap LINK_LIBRARIES INTERFACE_LINK_LIBRARIES MANUALLY_ADDED_DEPENDENCIES)
      get_target_property(andere ${doel} ${eigenschap})
      if(NOT andere)
        continue()
      endif()
      foreach(ander IN LISTS andere)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" ander "${ander}")
        list(APPEND werk ${ander})
      endforeach()
      list(LENGTH werk over)
    endforeach()
  endwhile()
  foreach(doel IN LISTS TOLVANE_BUILD_ONLY)
    if(NOT doel IN_LIST nodig)
      message(FATAL_ERROR "TOLVANE_BUILD_ONLY: no target ${doel}")
    endif()
  endforeach()

  set(gezien "")
  foreach(map tests desktop testprogs bench)
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${map})
      continue()
    endif()
    tolvane_pch_doelen(${PROJECT_SOURCE_DIR}/${map} doelen)
    foreach(doel IN LISTS doelen)
      get_target_property(soort ${doel} TYPE)
      if(NOT soort MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$" OR doel IN_LIST nodig)
        continue()
      endif()
      # A benchmark of the desktop goes with the desktop: built for its check, it would have the
      # desktop's library compiled whole.
      set(metBureaublad OFF)
      get_target_property(gelinkt ${doel} LINK_LIBRARIES)
      foreach(ander IN LISTS gelinkt)
        if(TARGET ${ander})
          get_target_property(anderMap ${ander} SOURCE_DIR)
          if(anderMap MATCHES "/(desktop|testprogs)$")
            set(metBureaublad ON)
          endif()
        endif()
      endforeach()
      if(NOT map STREQUAL "bench" OR metBureaublad)
        set_target_properties(${doel} PROPERTIES EXCLUDE_FROM_ALL ON)
        continue()
      endif()
      # No link (there is no object to link) and no post-build step.
      set_target_properties(${doel} PROPERTIES TOLVANE_ALLEEN_CONTROLE ON
        RULE_LAUNCH_LINK "sh ${PROJECT_SOURCE_DIR}/cmake/no_link.sh <TARGET>"
        RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E true")
      # On the sources rather than the target: the target's own options reach its precompiled
      # header's compile too, which then writes no header. A source another target builds whole
      # is compiled whole there.
      get_target_property(bronmap ${doel} SOURCE_DIR)
      get_target_property(bronnen ${doel} SOURCES)
      foreach(bron IN LISTS bronnen)
        if(NOT bron MATCHES "\\.(cpp|cxx|cc)$")
          continue()
        endif()
        if(NOT IS_ABSOLUTE ${bron})
          set(bron ${bronmap}/${bron})
        endif()
        if("${bronmap}|${bron}" IN_LIST gezien)
          continue()
        endif()
        list(APPEND gezien "${bronmap}|${bron}")
        set_property(SOURCE ${bron} DIRECTORY ${bronmap} APPEND PROPERTY COMPILE_OPTIONS
          "$<$<BOOL:$<TARGET_PROPERTY:TOLVANE_ALLEEN_CONTROLE>>:-fsyntax-only>")
      endforeach()
    endforeach()
  endforeach()
endfunction()
