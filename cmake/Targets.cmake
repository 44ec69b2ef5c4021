# Where the build leaves everything that the game loads: baked pictures and sound, and a copy of content/.
set(TAMBERLO_ASSETS "${PROJECT_BINARY_DIR}/assets")

# Whatever writes into TAMBERLO_ASSETS is a dependency of this target.
add_custom_target(assets ALL)

# asset_step(<name> <comment> FROM <glob>... RUN <custom command arguments>...): a part of the target `assets`,
# run only when one of its files is changed, added or removed.
function(asset_step name comment)
  cmake_parse_arguments(PARSE_ARGV 2 step "" "" "FROM;RUN")
  list(TRANSFORM step_FROM PREPEND "${PROJECT_SOURCE_DIR}/")
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${step_FROM})
  set(listing "${CMAKE_CURRENT_BINARY_DIR}/${name}.inputs")
  file(CONFIGURE OUTPUT "${listing}" CONTENT "${inputs}" @ONLY)
  # The stamp lies among the assets, so that deleting them has them made again.
  set(stamp "${TAMBERLO_ASSETS}/.${name}.stamp")
  add_custom_command(OUTPUT "${stamp}" ${step_RUN} COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
                     DEPENDS ${inputs} "${listing}" COMMENT "${comment}" VERBATIM)
  add_custom_target(${name} DEPENDS "${stamp}")
  add_dependencies(assets ${name})
endfunction()

function(tamberlo_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tamberlo_layer(<name> <folder> [PUBLIC ...] [PRIVATE ...]): a library of all sources below a folder.
function(tamberlo_layer name folder)
  tamberlo_sources(sources "${folder}")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} ${ARGN})
  target_precompile_headers(${name} REUSE_FROM standard-headers)
endfunction()

# tamberlo_tests(<name> <folder> <library>...): a test program of all sources below a folder.
function(tamberlo_tests name folder)
  tamberlo_sources(sources "${folder}")
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock_main)
  target_precompile_headers(${name} REUSE_FROM test-headers)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       WORKING_DIRECTORY "${PROJECT_BINARY_DIR}")
endfunction()
