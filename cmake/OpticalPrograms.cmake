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

# optical_add_monkeys(NAME FIRST_SEED COMMAND word... [PROPERTIES prop...]):
# a random-input test for each program, named NAME with <program> put in, that
# runs COMMAND (with <program> put in) and then --events N and --seed S. A
# fixed seed per program in the default run (FIRST_SEED for the first of the
# list, one more for each next), so that a failure replays, and 2,000 events;
# the long run (OPTICAL_LONG_TESTS) draws new seeds and five times the events.
#   optical_add_monkeys(<program>_page_survives_a_monkey 20261214
#                       COMMAND node monkey.mjs <program>)
#   -> Vandrel_page_survives_a_monkey: node monkey.mjs Vandrel --events 2000 --seed 20261214
function(optical_add_monkeys name first_seed)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "COMMAND;PROPERTIES")
  set(events 2000)
  if(OPTICAL_LONG_TESTS)
    set(events 10000)
  endif()
  set(seed ${first_seed})
  foreach(program IN LISTS OPTICAL_PROGRAMS)
    set(seed_arguments --seed ${seed})
    math(EXPR seed "${seed} + 1")
    if(OPTICAL_LONG_TESTS)
      set(seed_arguments "")
    endif()
    string(REPLACE "<program>" "${program}" test "${name}")
    list(TRANSFORM arg_COMMAND REPLACE "<program>" "${program}" OUTPUT_VARIABLE command)
    add_test(NAME ${test} COMMAND ${command} --events ${events} ${seed_arguments})
    if(arg_PROPERTIES)
      set_tests_properties(${test} PROPERTIES ${arg_PROPERTIES})
    endif()
  endforeach()
endfunction()
