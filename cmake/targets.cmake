# How a folder becomes a target.

# One precompiled header serves every target. It holds no header of ours, so it is built once.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/precompiled.cpp" CONTENT "")
add_library(tessera_precompiled OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
target_link_libraries(tessera_precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(tessera_precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
  <numeric> <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant>
  <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>
  <glm/vec4.hpp>)

# Collects the sources below the folders, without those that match the EXCLUDE expression.
function(tessera_sources result)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "")
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${patterns})
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tessera_library(<name> FOLDERS <folder>... [EXCLUDE <regex>] [USES <lib>...] [HIDES <lib>...])
#
# Declares tessera_<name>. Its users also get what it USES, but not the headers of what it HIDES.
# It is an object library, because scripts register themselves and nothing else may name them: a
# linker would drop them from an archive.
function(tessera_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "FOLDERS;USES;HIDES")
  tessera_sources(sources ${arg_FOLDERS} EXCLUDE "${arg_EXCLUDE}")
  set(target tessera_${name})
  add_library(${target} OBJECT ${sources} "${PROJECT_BINARY_DIR}/precompiled.cpp")
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC fmt::fmt glm::glm ${arg_USES} PRIVATE ${arg_HIDES})
  target_sources(${target} INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${target}>>)
  target_precompile_headers(${target} REUSE_FROM tessera_precompiled)
endfunction()
