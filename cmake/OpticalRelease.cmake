# The release this tree is: the version and date of the first entry of
# debian/changelog, the one place a release is written. Every file that
# names a version or a release date takes it from here: project(VERSION)
# and through it the Windows resources, the installers and the MSI, the
# AppStream release entries and the manual pages.
#   optical-calculators (1.0) unstable; urgency=medium
#    -- Name <address>  Fri, 11 Dec 2026 12:00:00 +0000
#   -> OPTICAL_RELEASE_VERSION 1.0, OPTICAL_RELEASE_DATE 2026-12-11
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} entry_lines REGEX "^(optical-calculators \\(| -- )")
list(GET entry_lines 0 heading)
list(GET entry_lines 1 trailer)
if(NOT heading MATCHES "^optical-calculators \\(([0-9]+(\\.[0-9]+)*)\\) ")
  message(FATAL_ERROR "debian/changelog: the first entry's version is not numbers and dots: ${heading}")
endif()
set(OPTICAL_RELEASE_VERSION ${CMAKE_MATCH_1})
if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog: no date in the first entry's trailer: ${trailer}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
foreach(part day month)
  if(${part} LESS 10)
    set(${part} 0${${part}})
  endif()
endforeach()
set(OPTICAL_RELEASE_DATE ${year}-${month}-${day})
unset(months)
unset(changelog)
unset(entry_lines)
unset(heading)
unset(trailer)
