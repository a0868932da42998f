# Provides GTest::gtest_main. Debian has no GoogleTest library for Windows, but it ships the sources.
if(NOT CMAKE_CROSSCOMPILING)
    find_package(GTest REQUIRED)
    return()
endif()

set(KORNAVALE_GOOGLETEST_SOURCES /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources, for a cross build")
add_library(googletest STATIC
            ${KORNAVALE_GOOGLETEST_SOURCES}/src/gtest-all.cc ${KORNAVALE_GOOGLETEST_SOURCES}/src/gtest_main.cc)
target_include_directories(googletest PRIVATE ${KORNAVALE_GOOGLETEST_SOURCES})
target_include_directories(googletest SYSTEM PUBLIC ${KORNAVALE_GOOGLETEST_SOURCES}/include)
target_compile_options(googletest PRIVATE -w -O1)
add_library(GTest::gtest_main ALIAS googletest)
