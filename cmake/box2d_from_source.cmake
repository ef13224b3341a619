# Box2D built from Debian's source package of the version the desktop's
# libbox2d-dev has, with its step timers compiled out by a recorded patch
# (packaging/debian-source/). The game, the benchmarks and the browser build
# all link this one library, target box2d::box2d.
include(${CMAKE_CURRENT_LIST_DIR}/debian_source.cmake)

lilyhop_debian_source(box2d_tree box2d box2d-no-step-timers.patch)
file(GLOB box2d_sources ${box2d_tree}/src/*/*.cpp)
add_library(box2d STATIC ${box2d_sources})
target_include_directories(box2d SYSTEM PUBLIC ${box2d_tree}/include)
target_include_directories(box2d PRIVATE ${box2d_tree}/src)
set_target_properties(box2d PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
# The sanitizer builds check our code: Box2D stays as uninstrumented as the
# binary package was (clang's conversion checks would stop in its own code).
if(LILYHOP_SANITIZE)
  target_compile_options(box2d PRIVATE -fno-sanitize=all)
endif()
add_library(box2d::box2d ALIAS box2d)
