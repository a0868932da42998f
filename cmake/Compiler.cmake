# Language, warnings and instrumentation for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
# A static library does not wait for those below it, least of all for the kernels.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

set(KORNAVALE_SANITIZERS "" CACHE STRING "The argument of -fsanitize=, or nothing")

if(MSVC)
    set(all_lane_widths 1)
    set(cxx_options /W4 /utf-8 /Zc:preprocessor)
    set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
else()
    set(all_lane_widths 1 4 8 16)
    # Vectors never cross between instruction sets (see base/lanes.h), which -Wpsabi cannot know.
    set(cxx_options -Wall -Wextra -Wshadow -Werror -Wno-psabi -Wno-missing-field-initializers -fno-math-errno)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 sees an overlap that is not there in "text" + std::string.
    list(APPEND cxx_options -Wno-restrict)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${cxx_options}>")

set(KORNAVALE_LANE_WIDTHS "${all_lane_widths}" CACHE STRING
    "Pixels at a time that the CPU passes are compiled for, narrowest first; fewer build faster")
list(JOIN KORNAVALE_LANE_WIDTHS "," lane_width_list)
configure_file(src/base/build_config.h.in generated/base/build_config.h)

if(KORNAVALE_SANITIZERS)
    add_compile_options(
        "$<$<COMPILE_LANGUAGE:CXX>:-fsanitize=${KORNAVALE_SANITIZERS};-fno-sanitize-recover=all;-fno-omit-frame-pointer>")
    add_link_options(-fsanitize=${KORNAVALE_SANITIZERS})
    add_compile_definitions(KORNAVALE_SANITIZED)
endif()

# Nothing that we build for Windows needs a library that Windows lacks.
if(MINGW)
    add_link_options(-static)
endif()

find_package(Threads REQUIRED)
