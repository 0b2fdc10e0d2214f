# Run after a test program is built: lists its GoogleTest suites into a file that CTest reads
# (see tolvane_gtest_suites in CMakeLists.txt).
#   cmake -DPROGRAMMA=<test program> -DUIT=<list file> -P gtest_suites.cmake
# A suite is a line of --gtest_list_tests that does not start with a blank: "Suite." or
# "Prefix/Suite." for a parameterised one, "Suite/0.  # TypeParam = ..." for a typed one.
execute_process(COMMAND "${PROGRAMMA}" --gtest_list_tests
  OUTPUT_VARIABLE lijst RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAMMA} --gtest_list_tests: ${rc}\n${lijst}")
endif()
string(REPLACE ";" "\\;" lijst "${lijst}")
string(REPLACE "\n" ";" lijst "${lijst}")
set(suites "")
foreach(regel IN LISTS lijst)
  if(regel MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    # Suites whose name starts with DISABLED_ are not run, as GoogleTest leaves them out itself.
    if(NOT suite MATCHES "(^|/)DISABLED_")
      list(APPEND suites "${suite}")
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES suites)
list(JOIN suites "\n  " tekst)
file(WRITE "${UIT}.nieuw" "set(tolvane_suites\n  ${tekst})\n")
# Unchanged when the suites are: CTest then reads nothing new.
file(COPY_FILE "${UIT}.nieuw" "${UIT}" ONLY_IF_DIFFERENT)
file(REMOVE "${UIT}.nieuw")
