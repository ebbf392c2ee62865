# Settings every target of the project shares: strict warnings, and the
# floating-point options the extended arithmetic depends on (no contraction
# of a product and a sum into one rounding; never -ffast-math).
#
# Each compiler has its own set, chosen by $<CXX_COMPILER_ID>. mingw-w64's
# g++ reports GNU and emscripten's em++ reports Clang, so they take these
# sets as they are; what one target platform adds goes beside them under
# $<PLATFORM_ID:...>. A compiler without a set is refused: the digits depend
# on the floating-point options.
option(OPTICAL_WERROR "Treat compiler warnings as errors (the presets the tests use turn it on)" OFF)

set(OPTICAL_WARNINGS_GNU -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
set(OPTICAL_WARNINGS_Clang ${OPTICAL_WARNINGS_GNU})
set(OPTICAL_FLOATING_POINT_GNU -ffp-contract=off -fno-fast-math)
set(OPTICAL_FLOATING_POINT_Clang ${OPTICAL_FLOATING_POINT_GNU})

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
  message(FATAL_ERROR "No warning and floating-point options for the ${CMAKE_CXX_COMPILER_ID} "
                      "compiler; add them in cmake/OpticalTargets.cmake")
endif()

# optical_floating_point holds the floating-point options alone, for code
# compiled in the project that is not ours (GoogleTest built from its
# sources); optical_build_settings adds the warnings.
add_library(optical_floating_point INTERFACE)
add_library(optical_build_settings INTERFACE)
target_link_libraries(optical_build_settings INTERFACE optical_floating_point)
foreach(compiler GNU Clang)
  set(is_it "$<CXX_COMPILER_ID:${compiler}>")
  target_compile_options(optical_floating_point INTERFACE
    "$<${is_it}:${OPTICAL_FLOATING_POINT_${compiler}}>")
  target_compile_options(optical_build_settings INTERFACE
    "$<${is_it}:${OPTICAL_WARNINGS_${compiler}}>"
    "$<$<AND:${is_it},$<BOOL:${OPTICAL_WERROR}>>:-Werror>")
endforeach()
# The Windows programs are the same bytes wherever and whenever they are
# built (reproducible packages, docs/packaging.md): no link time in the PE
# header, and the source and build folders written as "." and "build" in
# whatever the compiler keeps of a path (__FILE__, debug information). Set
# here, not in the toolchain's *_INIT flags, so that a build folder
# configured before them gets them too.
set(is_windows "$<PLATFORM_ID:Windows>")
target_compile_options(optical_build_settings INTERFACE
  "$<${is_windows}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.;-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")
target_link_options(optical_build_settings INTERFACE "$<${is_windows}:LINKER:--no-insert-timestamp>")

# optical_node_program: what a program of the WebAssembly build that runs
# under Node.js links (the tests, numtext_probe; not a page's module): the
# host's files and its standard streams byte for byte (NODERAWFS: no UTF-8
# decoding of stdin, no line buffering of stdout into console.log), the
# .wasm read and compiled synchronously (3.1.6's loader would fetch() a
# file path under Node 18 and later, and fail), and the exit status of
# main or exit() as the process's, after stdout is flushed. Nothing
# elsewhere.
add_library(optical_node_program INTERFACE)
if(EMSCRIPTEN)
  target_link_options(optical_node_program INTERFACE
    -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1)
endif()

# optical_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [LABELS <labels...>])
# One GoogleTest program, linked against the project's libraries (never
# recompiling their sources), with every test case registered in CTest.
function(optical_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main
                                        optical_build_settings optical_node_program)
  set(properties "")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  if(ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} PROPERTIES ${properties} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       ${OPTICAL_DISCOVERY_MODE})
endfunction()

# optical_add_smoke_test(<program target> <caption>)
# Starts the real program under Xvfb, checks that its window appears with the
# caption at the outer size its description designs (asked of calc_drive),
# and keeps a screenshot in build/artifacts.
function(optical_add_smoke_test program caption)
  add_test(NAME ${program}_starts_under_xvfb
    COMMAND bash ${PROJECT_SOURCE_DIR}/tools/screenshot/xvfb_smoke.sh
            $<TARGET_FILE:${program}> ${caption} $<TARGET_FILE:calc_drive>
            $<TARGET_FILE:screenshot> ${PROJECT_SOURCE_DIR}/build/artifacts)
  set_tests_properties(${program}_starts_under_xvfb PROPERTIES LABELS "gui;smoke" TIMEOUT 60
                       RESOURCE_LOCK xvfb_display)
endfunction()

# optical_add_calculator(<Program> <calc library>
#                        CALC_SOURCES <files...> CALC_TESTS <files...>
#                        WINDOW_TEST <file>)
# One calculator: its calculation and form as a Qt-free library with its own
# tests, and, with the GUI, the program, its offscreen window test and its
# smoke test under Xvfb.
function(optical_add_calculator program calc)
  cmake_parse_arguments(ARG "" "WINDOW_TEST" "CALC_SOURCES;CALC_TESTS;MPFR_TESTS" ${ARGN})
  add_library(${calc} STATIC ${ARG_CALC_SOURCES})
  target_include_directories(${calc} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${calc} PUBLIC optical_form PRIVATE optical_build_settings)
  # The calculation once more on the back end not chosen, for the benchmark
  # of both back ends.
  if(OPTICAL_BUILD_BENCHMARKS AND TARGET optical_form_other)
    add_library(${calc}_other STATIC ${ARG_CALC_SOURCES})
    target_include_directories(${calc}_other PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${calc}_other PUBLIC optical_form_other PRIVATE optical_build_settings)
  endif()

  if(OPTICAL_BUILD_GUI)
    qt_add_executable(${program} main.cpp)
    target_link_libraries(${program} PRIVATE ${calc} optical_qt optical_build_settings)
  endif()
  if(OPTICAL_BUILD_WIN32)
    add_executable(${program} WIN32 main.cpp)
    target_link_libraries(${program} PRIVATE ${calc} optical_win32 optical_build_settings)
    if(COMMAND optical_windows_resources)
      optical_windows_resources(${program})
    endif()
  endif()

  if(OPTICAL_BUILD_TESTS)
    set(tests ${ARG_CALC_TESTS})
    if(OPTICAL_HAVE_MPFR)
      list(APPEND tests ${ARG_MPFR_TESTS})
    endif()
    optical_add_test(${calc}_test SOURCES ${tests} LIBRARIES ${calc} optical_test_support)
    target_include_directories(${calc}_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    if(OPTICAL_HAVE_MPFR AND ARG_MPFR_TESTS)
      target_link_libraries(${calc}_test PRIVATE PkgConfig::MPFR)
    endif()
    if(OPTICAL_BUILD_GUI)
      string(TOLOWER ${program}_window_test window_test)
      add_executable(${window_test} ${ARG_WINDOW_TEST})
      target_link_libraries(${window_test} PRIVATE ${calc} optical_gui_test_main
                                                   optical_build_settings)
      target_include_directories(${window_test} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
      gtest_discover_tests(${window_test} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS gui)
      optical_add_smoke_test(${program} ${program})
    endif()
  endif()
endfunction()
