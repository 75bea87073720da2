set(SORRIK_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# One layer of the architecture: every source below its folders. A file may include its own layer and the layers
# that USES names (see sorrik_check_includes). Layers are object libraries because components register themselves,
# and an archive would drop them.
function(sorrik_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
  set(files)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(sources ${files})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name} OBJECT ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX SORRIK_FOLDERS "${ARG_FOLDERS}"
                                           SORRIK_USES "${ARG_USES}" SORRIK_FILES "${files}")
  set_property(GLOBAL APPEND PROPERTY SORRIK_LAYERS ${name})
  target_link_libraries(${name} PUBLIC PkgConfig::Common PRIVATE ${ARG_LIBRARIES})
  target_precompile_headers(${name} PRIVATE ${SORRIK_COMMON_HEADERS})
  if(engine IN_LIST ARG_USES)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/EngineHeaders.h)
  endif()
  if("${ARG_FOLDERS}" MATCHES "^src/engine/")
    target_compile_options(${name} PRIVATE $<$<CONFIG:Dev,Sanitize,Tsan>:-O1>)
  endif()
endfunction()

# Once every layer is there: a file that includes a folder of a layer that its own neither is nor uses fails the
# build. A folder is included by its path below src/ or tools/, as "engine/scene/World.h" or "drive/Driver.h".
function(sorrik_check_includes)
  get_property(layers GLOBAL PROPERTY SORRIK_LAYERS)
  file(GLOB_RECURSE unclaimed CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  foreach(layer ${layers})
    get_target_property(uses ${layer} SORRIK_USES)
    set(forbidden)
    foreach(other ${layers})
      if(NOT other STREQUAL layer AND NOT other IN_LIST uses)
        get_target_property(folders ${other} SORRIK_FOLDERS)
        list(APPEND forbidden ${folders})
      endif()
    endforeach()
    list(TRANSFORM forbidden REPLACE "^(src|tools)/" "")
    list(JOIN forbidden "|" forbidden)

    get_target_property(folders ${layer} SORRIK_FOLDERS)
    get_target_property(files ${layer} SORRIK_FILES)
    list(REMOVE_ITEM unclaimed ${files})
    add_custom_command(OUTPUT ${layer}.includes-checked
                       COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/check-includes.sh "${forbidden}" ${folders}
                       COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/${layer}.includes-checked
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DEPENDS ${files} VERBATIM)
    target_sources(${layer} PRIVATE ${PROJECT_BINARY_DIR}/${layer}.includes-checked)
  endforeach()
  if(unclaimed)
    list(JOIN unclaimed "\n  " unclaimed)
    message(FATAL_ERROR "These files belong to no layer:\n  ${unclaimed}")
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
