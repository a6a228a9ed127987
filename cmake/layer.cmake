# add_layer(<target> <folder> [USES <layers>...] [LIBRARIES <third-party>...])
#
# A static library of every source below <folder>. Layers it uses are passed on to its own users;
# third-party libraries stay private to it.
function(add_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "USES;LIBRARIES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
endfunction()
