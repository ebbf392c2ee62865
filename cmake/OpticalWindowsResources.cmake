# optical_windows_resources(<program target>)
# The resources every Windows program carries, compiled by windres from
# templates in packaging/windows/resources: icon 1, the calculators' icon at
# 16 to 256 pixels (calculator.ico, which the build writes from the window
# icon's design: packaging/windows/CMakeLists.txt); the manifest (common controls 6,
# per-monitor DPI awareness, Windows 7 to 11, asInvoker); and the version
# information: product "Optical Calculators", the project's version, and as
# file description the program's name with the GenericName of its launcher
# entry (packaging/desktop/<program>.desktop.in).
#   Vandrel -> FileDescription "Vandrel: Glass Index Estimator", OriginalFilename "Vandrel.exe"
# optical_add_calculator calls it for each program when it is defined
# (WIN32 builds include this module).
set(OPTICAL_WINDOWS_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging/windows)

function(optical_windows_resources program)
  string(TOLOWER ${program} name)
  set(entry ${PROJECT_SOURCE_DIR}/packaging/desktop/${name}.desktop.in)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${entry})
  file(STRINGS ${entry} generic REGEX "^GenericName=" LIMIT_COUNT 1 ENCODING UTF-8)
  if(NOT generic)
    message(FATAL_ERROR "${entry} has no GenericName= for ${program}'s file description")
  endif()
  string(REGEX REPLACE "^GenericName=" "" generic "${generic}")

  set(version ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH}
              ${PROJECT_VERSION_TWEAK})
  list(TRANSFORM version REPLACE "^$" "0")  # 1.0 -> 1,0,0,0
  list(LENGTH version n)
  while(n LESS 4)
    list(APPEND version 0)
    math(EXPR n "${n} + 1")
  endwhile()

  set(OPTICAL_RC_PROGRAM ${program})
  string(REPLACE "\"" "\"\"" OPTICAL_RC_DESCRIPTION "${program}: ${generic}")
  string(TOLOWER ${OPTICAL_DESKTOP_ID_PREFIX}.${program} OPTICAL_RC_ASSEMBLY)
  string(JOIN "," OPTICAL_RC_VERSION_COMMAS ${version})
  string(JOIN "." OPTICAL_RC_VERSION_DOTS ${version})
  set(OPTICAL_RC_ICON ${PROJECT_BINARY_DIR}/packaging/windows/calculator.ico)
  set(OPTICAL_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${program}.manifest)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
  configure_file(${OPTICAL_WINDOWS_PACKAGING_DIR}/resources/program.manifest.in
                 ${OPTICAL_RC_MANIFEST} @ONLY)
  configure_file(${OPTICAL_WINDOWS_PACKAGING_DIR}/resources/program.rc.in ${rc} @ONLY)
  target_sources(${program} PRIVATE ${rc})
  # windres reports no dependencies: name the files the script pulls in.
  set_source_files_properties(${rc} PROPERTIES
    OBJECT_DEPENDS "${OPTICAL_RC_ICON};${OPTICAL_RC_MANIFEST}")
  add_dependencies(${program} optical_windows_icon)  # the icon is written first

  if(OPTICAL_BUILD_TESTS)
    add_test(NAME ${program}_resources
      COMMAND bash ${OPTICAL_WINDOWS_PACKAGING_DIR}/check_resources.sh $<TARGET_FILE:${program}>
              ${program} ${PROJECT_VERSION} ${OPTICAL_RC_ICON})
    set_tests_properties(${program}_resources PROPERTIES LABELS resources)
  endif()
endfunction()
