# kiv_add_test(<name> SOURCES ... [LABELS ...] [LIBS ...])
# One QtTest executable registered with ctest. Each run gets a fresh HOME and
# XDG folders (settings never leak between tests) and the offscreen platform;
# the label x11 runs it under xvfb-run on the xcb platform instead.
function(kiv_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LABELS;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE KivWidgets Kiv::PlatformHeaders KivTestSupport Qt5::Test ${ARG_LIBS})
  kiv_target_warnings(${name})
  set(platform offscreen)
  if("x11" IN_LIST ARG_LABELS)
    set(platform xcb)
  endif()
  add_test(NAME ${name}
    COMMAND ${KIV_TEST_RUNNER} ${platform} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

set(KIV_TEST_RUNNER ${PROJECT_SOURCE_DIR}/tests/support/run-test.sh)

# kiv_add_test_run(<name> <test target> [LABELS ...] [ENVIRONMENT ...])
# One more ctest run of a test executable, e.g. against an X server with
# other extensions (KIV_XVFB_ARGS) or screen (KIV_XVFB_SCREEN).
function(kiv_add_test_run name target)
  cmake_parse_arguments(ARG "" "" "LABELS;ENVIRONMENT" ${ARGN})
  set(platform offscreen)
  if("x11" IN_LIST ARG_LABELS)
    set(platform xcb)
  endif()
  add_test(NAME ${name} COMMAND ${KIV_TEST_RUNNER} ${platform} $<TARGET_FILE:${target}>)
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()

# kiv_test_fast_malloc_unwind(<name>...)
# Tests that open encrypted databases: the key derivation allocates on every
# round, and the full unwinding of each allocation slows an open to seconds.
function(kiv_test_fast_malloc_unwind)
  foreach(name ${ARGN})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=1")
  endforeach()
endfunction()
