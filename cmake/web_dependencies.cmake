# Libraries of the browser build. SDL2 is built beforehand by scripts/build-web
# from Debian's source package (into LILYHOP_WEB_SDL2, a prefix in the cache);
# zlib is compiled here from Debian's source package; nlohmann-json is Debian's
# header package, copied beside the build so the system's include folder (with
# the desktop's C library headers) never enters the browser's compile.
if(NOT LILYHOP_WEB_SDL2 OR NOT EXISTS ${LILYHOP_WEB_SDL2}/lib/libSDL2.a)
  message(FATAL_ERROR "LILYHOP_WEB_SDL2 must name SDL2 built for the browser (run make web)")
endif()
add_library(SDL2::SDL2 INTERFACE IMPORTED)
set_target_properties(SDL2::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${LILYHOP_WEB_SDL2}/include/SDL2
  INTERFACE_LINK_LIBRARIES ${LILYHOP_WEB_SDL2}/lib/libSDL2.a)

if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev")
endif()
file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/json-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_CURRENT_BINARY_DIR}/json-include)

include(${CMAKE_CURRENT_LIST_DIR}/debian_source.cmake)
lilyhop_debian_source(zlib_tree zlib)
set(zlib_sources)
foreach(f adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate
    inftrees trees uncompr zutil)
  list(APPEND zlib_sources ${zlib_tree}/${f}.c)
endforeach()
add_library(zlib_web STATIC ${zlib_sources})
target_include_directories(zlib_web SYSTEM PUBLIC ${zlib_tree})
target_compile_definitions(zlib_web PRIVATE HAVE_UNISTD_H)
add_library(ZLIB::ZLIB ALIAS zlib_web)

# No PNG library in the browser: pictures are not saved there (see
# web/png_writer_web.cpp), so the engine's writer is left out below.
add_library(PNG::PNG INTERFACE IMPORTED)

# Exceptions are caught in the game (a broken scene file is reported, not fatal).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
