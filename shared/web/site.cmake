# The static site in OPTICAL_WEB_SITE_DIR, written by the target web_site:
#   index.html                the calculators to choose from (programs.txt)
#                             (every page declares OPTICAL_WEB_POLICY, below)
#   <Program>.html            one page per program, from site/calculator.html.in
#   <Program>.form.json       its window, exported from the C++ description
#   optical_calculators.mjs/.wasm   the module all pages share
#   *.mjs, *.css, manifest.webmanifest   the pages' scripts and styles (site/)
#   faces.css                 the calculators' faces, from the C++ list
#   icon.svg, icon-192.png, icon-512.png
#   sw.js                     the service worker, listing all of the above
# Every path in the site is relative: the folder can be copied to any host.
set(site ${OPTICAL_WEB_SITE_DIR})
file(MAKE_DIRECTORY ${site})
set(source ${CMAKE_CURRENT_SOURCE_DIR}/site)
set(tools ${CMAKE_CURRENT_SOURCE_DIR}/site_tools)
set(site_files "")  # relative to the site, for the service worker
set(outputs "")

macro(optical_site_copy from name)
  add_custom_command(OUTPUT ${site}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${site}/${name}
    DEPENDS ${from} ${ARGN})
  list(APPEND site_files ${name})
  list(APPEND outputs ${site}/${name})
endmacro()

# The pages' scripts, styles and manifest: every *.mjs, *.css and
# *.webmanifest of site/, so that a new module is in the site, and in the
# service worker's list, by being in site/. Any other file there is a
# template the build knows (made into pages and the service worker below)
# or stops the configure, rather than being left out of the site unsaid.
#   site/page.mjs -> page.mjs;  site/notes.txt -> configure error
set(site_kinds *.mjs *.css *.webmanifest)
set(templates calculator.html.in index.html.in sw.js.in)
list(TRANSFORM site_kinds PREPEND ${source}/ OUTPUT_VARIABLE patterns)
file(GLOB site_sources LIST_DIRECTORIES false RELATIVE ${source} CONFIGURE_DEPENDS ${patterns})
file(GLOB everything LIST_DIRECTORIES false RELATIVE ${source} CONFIGURE_DEPENDS ${source}/*)
list(FILTER everything EXCLUDE REGEX "^\\.|~$")  # hidden and editors' backup files
foreach(file IN LISTS everything)
  if(NOT file IN_LIST site_sources AND NOT file IN_LIST templates)
    string(JOIN ", " kinds ${site_kinds})
    string(JOIN ", " made ${templates})
    message(FATAL_ERROR "shared/web/site/${file} is neither a page's file (${kinds}) nor a "
                        "template the site's build makes (${made}): see shared/web/site.cmake")
  endif()
endforeach()
foreach(file IN LISTS site_sources)
  optical_site_copy(${source}/${file} ${file})
endforeach()

# The module and its loader (the .wasm is written beside the loader by the
# same link).
set(module_files ${site}/optical_calculators.mjs ${site}/optical_calculators.wasm)
add_custom_command(OUTPUT ${module_files}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:optical_calculators>
          $<TARGET_FILE_DIR:optical_calculators>/optical_calculators.wasm ${site}
  DEPENDS optical_calculators)
list(APPEND site_files optical_calculators.mjs optical_calculators.wasm)
list(APPEND outputs ${module_files})

# The policy every page declares in its head (a static site sets no
# headers): its own files only, scripts as files (no script or style
# written into a page, no eval), the WebAssembly module compiled from
# them, no plugins, no <base>, no form sending anywhere. What a page cannot
# declare (frame-ancestors) the host adds: docs/packaging.md.
string(JOIN "; " OPTICAL_WEB_POLICY
  "default-src 'self'"
  "script-src 'self' 'wasm-unsafe-eval'"
  "style-src 'self'"
  "img-src 'self'"
  "connect-src 'self'"
  "manifest-src 'self'"
  "worker-src 'self'"
  "object-src 'none'"
  "base-uri 'none'"
  "form-action 'none'")

# One page and one description per program, and the index that leads to them.
set(pages ${CMAKE_CURRENT_BINARY_DIR}/pages)
set(OPTICAL_WEB_PROGRAM_LINKS "")
foreach(program IN LISTS OPTICAL_PROGRAMS)
  set(OPTICAL_WEB_PROGRAM)
  set(OPTICAL_WEB_PROGRAM ${program})
  configure_file(${source}/calculator.html.in ${pages}/${program}.html @ONLY)
  optical_site_copy(${pages}/${program}.html ${program}.html)
  string(APPEND OPTICAL_WEB_PROGRAM_LINKS
    "  <li><a href=\"${program}.html\"><img src=\"icon.svg\" alt=\"\">${program}</a></li>\n")
  add_custom_command(OUTPUT ${site}/${program}.form.json
    COMMAND ${OPTICAL_NODE} $<TARGET_FILE:site_export> form ${program} > ${site}/${program}.form.json
    DEPENDS site_export)
  list(APPEND site_files ${program}.form.json)
  list(APPEND outputs ${site}/${program}.form.json)
endforeach()
# The calculators' faces, which every page's stylesheet names (the one list
# in app/calculator_font.h).
add_custom_command(OUTPUT ${site}/faces.css
  COMMAND ${OPTICAL_NODE} $<TARGET_FILE:site_export> faces > ${site}/faces.css
  DEPENDS site_export)
list(APPEND site_files faces.css)
list(APPEND outputs ${site}/faces.css)
configure_file(${source}/index.html.in ${pages}/index.html @ONLY)
optical_site_copy(${pages}/index.html index.html)

# The icons, from the design the window icon has on every front end
# (icon_export, shared/icon, run by Node.js): the SVG in whole pixels
# however the page scales it.
optical_icon_file(${site}/icon.svg svg crisp)
set(icon_files icon.svg)
foreach(size 192 512)
  optical_icon_file(${site}/icon-${size}.png png ${size})
  list(APPEND icon_files icon-${size}.png)
endforeach()
list(TRANSFORM icon_files PREPEND ${site}/ OUTPUT_VARIABLE icon_outputs)
list(APPEND site_files ${icon_files})
list(APPEND outputs ${icon_outputs})

# The service worker last: it lists and versions everything above.
add_custom_command(OUTPUT ${site}/sw.js
  COMMAND ${OPTICAL_NODE} ${tools}/write_service_worker.mjs ${source}/sw.js.in ${site} ${site_files}
  DEPENDS ${outputs} ${source}/sw.js.in ${tools}/write_service_worker.mjs)

add_custom_target(web_site ALL DEPENDS ${outputs} ${site}/sw.js)
