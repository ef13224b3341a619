# The page around the browser build: lilyhop.js/.wasm/.data beside index.html,
# the web app manifest, its icons and the service worker, all in the build
# folder, which is the whole site (copy it to any static host).
set(web ${CMAKE_CURRENT_SOURCE_DIR}/web)

# No PNG library in the browser: the engine's writer gives way to one that
# says pictures are not saved there.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/engine/gfx/png_writer.cpp
  TARGET_DIRECTORY engine_gfx PROPERTIES HEADER_FILE_ONLY ON)
target_sources(engine_gfx PRIVATE ${web}/png_writer_web.cpp)
target_sources(lilyhop PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/app/web_page.cpp)

set_target_properties(lilyhop PROPERTIES OUTPUT_NAME lilyhop SUFFIX .js)
target_link_options(lilyhop PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXPORTED_FUNCTIONS=_main,_lilyhop_state,_lilyhop_find,_lilyhop_back,_lilyhop_visibility
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  # What SDL2's browser code calls from the page's side (its audio resumes
  # on the first gesture through the first); a file, since make and the
  # shell would read the names' dollar signs.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/sdl2-page-functions.json
  --pre-js ${web}/pre.js
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/assets@/assets")
set_property(TARGET lilyhop APPEND PROPERTY LINK_DEPENDS ${web}/pre.js)

# The page's own files, and the icons drawn from the frog sprite.
foreach(file index.html manifest.webmanifest)
  configure_file(${web}/${file} ${CMAKE_CURRENT_BINARY_DIR}/${file} COPYONLY)
endforeach()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/icon-192.png ${CMAKE_CURRENT_BINARY_DIR}/icon-512.png
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-icons.py
    ${CMAKE_CURRENT_SOURCE_DIR}/assets/sprites/frog.json frog_idle0 ${CMAKE_CURRENT_BINARY_DIR}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-icons.py ${CMAKE_CURRENT_SOURCE_DIR}/assets/sprites/frog.json)
add_custom_target(web_icons ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/icon-192.png)

# The service worker's cache is named by a hash of everything it caches, so
# a new build replaces the old cache as soon as the page sees it.
add_custom_command(TARGET lilyhop POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSITE=${CMAKE_CURRENT_BINARY_DIR} -DWORKER=${web}/sw.js
    -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_stamp.cmake)
add_dependencies(lilyhop web_icons)
