# Reading the standard library is half the work of compiling a source, so it is read once for all of them. The
# project's own headers gain nothing from it. Tools that cannot read GCC's format, such as clang-tidy, need a build
# configured with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON.

set(TAMBERLO_STANDARD_HEADERS
  <algorithm> <any> <array> <chrono> <cmath> <deque> <filesystem> <fstream> <functional> <map> <memory> <numeric>
  <optional> <random> <ranges> <set> <span> <sstream> <string> <unordered_map> <utility> <variant> <vector>)

# precompiled_headers(<name> <header>...): the standard library and those headers, for targets to REUSE_FROM.
function(precompiled_headers name)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "")
  add_library(${name} OBJECT "${source}")
  target_precompile_headers(${name} PRIVATE ${TAMBERLO_STANDARD_HEADERS} ${ARGN})
endfunction()

# A precompiled header serves only sources that see the C library as it did. SDL needs none of its switches.
add_compile_options(-pthread)
set_property(TARGET PkgConfig::sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")

precompiled_headers(standard-headers)
