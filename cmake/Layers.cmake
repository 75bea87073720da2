set(SORRIK_LAYERS engine platform game server app drive)
set(SORRIK_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# One layer of the architecture: every source below its folder. Including a layer that USES does not name fails
# the build. Layers are object libraries because components register themselves, and an archive would drop them.
function(sorrik_layer name folder)
  cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  set(sources ${files})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  set(forbidden ${SORRIK_LAYERS})
  list(REMOVE_ITEM forbidden ${name} ${ARG_USES})
  list(JOIN forbidden "|" forbidden)
  add_custom_command(OUTPUT ${name}.includes-checked
                     COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/check-includes.sh ${folder} "${forbidden}"
                     COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/${name}.includes-checked
                     WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DEPENDS ${files} VERBATIM)

  add_library(${name} OBJECT ${sources} ${name}.includes-checked)
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(${name} PUBLIC PkgConfig::Common PRIVATE ${ARG_LIBRARIES})
  target_precompile_headers(${name} PRIVATE ${SORRIK_COMMON_HEADERS})
  if(name STREQUAL engine)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Dev,Sanitize,Tsan>:-O1>)
  else()
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/EngineHeaders.h)
  endif()
endfunction()

function(sorrik_program name)
  cmake_parse_arguments(ARG "" "" "LAYERS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LAYERS})
endfunction()

# Programs look for their assets beside the executable.
file(RELATIVE_PATH source_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
file(CREATE_LINK ${source_from_build}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
file(CREATE_LINK ${source_from_build}/tests ${PROJECT_BINARY_DIR}/test-data SYMBOLIC)
