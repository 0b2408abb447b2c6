# Short fuzz runs in the normal test suite: a CTest fixture configures and
# builds the fuzz targets with clang in their own build tree (the gcc build
# is left as it is), then each target runs a few seconds from its seed corpus
# in fuzz/corpus/<target>/. A finding fails the test and leaves the input in
# the run's folder (printed).
option(SKY_FUZZ_TESTS "Add short libFuzzer runs (built with clang) to the test suite" ON)
set(SKY_FUZZ_BUILD_DIR "${CMAKE_BINARY_DIR}-fuzz" CACHE PATH "Build tree of the fuzz targets used by the test suite")
set(SKY_FUZZ_TEST_SECONDS 5 CACHE STRING "Seconds each fuzz target runs in the test suite")
find_program(SKY_CLANGXX clang++)

if(SKY_FUZZ_TESTS AND NOT SKY_SANITIZE)
  if(NOT SKY_CLANGXX)
    message(WARNING "clang++ not found: the short fuzz runs are left out of the tests (scripts/install-deps installs it)")
  else()
    add_test(NAME fuzz.build COMMAND bash ${CMAKE_SOURCE_DIR}/fuzz/build.sh ${SKY_FUZZ_BUILD_DIR})
    set_tests_properties(fuzz.build PROPERTIES FIXTURES_SETUP fuzz_targets TIMEOUT 1800)
    foreach(target console prefs level color)
      add_test(NAME fuzz.${target}
               COMMAND bash ${CMAKE_SOURCE_DIR}/fuzz/run.sh ${SKY_FUZZ_BUILD_DIR} ${target} ${SKY_FUZZ_TEST_SECONDS})
      set_tests_properties(fuzz.${target} PROPERTIES FIXTURES_REQUIRED fuzz_targets TIMEOUT 300)
    endforeach()
  endif()
endif()
