# The programs of programs.txt: OPTICAL_PROGRAMS holds their names in the
# list's order, OPTICAL_PROGRAM_DIR_<name> the folder of each.
set(OPTICAL_PROGRAM_LIST ${PROJECT_SOURCE_DIR}/programs.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${OPTICAL_PROGRAM_LIST})
file(STRINGS ${OPTICAL_PROGRAM_LIST} lines REGEX "^[A-Za-z]")
set(OPTICAL_PROGRAMS "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([A-Z][A-Za-z0-9]*)[ \t]+([a-z0-9_]+)[ \t]*$")
    message(FATAL_ERROR "programs.txt: \"${line}\" is not a program name and its folder")
  endif()
  list(APPEND OPTICAL_PROGRAMS ${CMAKE_MATCH_1})
  set(OPTICAL_PROGRAM_DIR_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()
if(NOT OPTICAL_PROGRAMS)
  message(FATAL_ERROR "programs.txt lists no program")
endif()

# optical_add_program_list(<target> [SUFFIX <suffix>])
# The library behind form/program_list.h: Programs() and FindProgram() over
# every program of the list, linked against each one's <name>_calc<suffix>
# (SUFFIX _other: the calculations on the back end not chosen, for the
# benchmark of both). Its source is generated from
# shared/form/src/program_list.cpp.in.
function(optical_add_program_list target)
  cmake_parse_arguments(ARG "" "SUFFIX" "" ${ARGN})
  set(includes "")
  set(entries "")
  set(calcs "")
  foreach(program IN LISTS OPTICAL_PROGRAMS)
    string(TOLOWER ${program} name)
    string(APPEND includes "#include \"${name}_form.h\"\n")
    string(APPEND entries "      {\"${program}\", ::optics::${name}::Make${program}Form},\n")
    list(APPEND calcs ${name}_calc${ARG_SUFFIX})
  endforeach()
  set(OPTICAL_PROGRAM_INCLUDES "${includes}")
  set(OPTICAL_PROGRAM_ENTRIES "${entries}")
  set(source ${PROJECT_BINARY_DIR}/generated/program_list.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/shared/form/src/program_list.cpp.in ${source} @ONLY)
  add_library(${target} STATIC ${source})
  target_link_libraries(${target} PUBLIC ${calcs} PRIVATE optical_build_settings)
endfunction()
