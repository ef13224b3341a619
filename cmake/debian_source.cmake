# lilyhop_debian_source(OUT PACKAGE [PATCH...]): the path of Debian's source
# package PACKAGE, fetched, checked against packaging/debian-source/checksums,
# cached and unpacked by scripts/debian-source, with the named patches from
# packaging/debian-source/ applied. A failure stops the configure with the
# script's one line.
include_guard(GLOBAL)
function(lilyhop_debian_source out package)
  set(command ${PROJECT_SOURCE_DIR}/scripts/debian-source)
  foreach(patch ${ARGN})
    list(APPEND command --patch ${PROJECT_SOURCE_DIR}/packaging/debian-source/${patch})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/packaging/debian-source/${patch})
  endforeach()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/packaging/debian-source/checksums)
  execute_process(COMMAND ${command} ${package} OUTPUT_VARIABLE tree ERROR_VARIABLE error
    RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  if(failed)
    message(FATAL_ERROR "${error}")
  endif()
  set(${out} ${tree} PARENT_SCOPE)
endfunction()
