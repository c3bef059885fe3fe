set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

# The parsers are split into small functions across files, and rely on their being inlined.
include(CheckIPOSupported)
check_ipo_supported(RESULT CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE)

add_compile_options(
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast
    -Wimplicit-fallthrough
    # Call traces name files relative to the repository.
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

option(LISTING_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if(LISTING_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
