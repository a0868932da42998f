# The GPU renderer comes in three forms: compiled by nvcc, absent, and for tests on the stand-in (tests/cuda_stand_in).
# nvcc is used when it is found; -DCMAKE_CUDA_COMPILER=NOTFOUND builds without it.

set(KORNAVALE_CUDA_ARCHITECTURES 75 80 89 90 100 120 CACHE STRING
    "GPU generations that get machine code, oldest first; later ones compile the PTX of the first when they load it")

# MinGW cannot drive nvcc, and the sanitizers cannot see into its code.
if(NOT MINGW AND NOT KORNAVALE_SANITIZERS)
    include(CheckLanguage)
    check_language(CUDA)
    if(CMAKE_CUDA_COMPILER)
        enable_language(CUDA)
        find_package(CUDAToolkit REQUIRED)
        set(KORNAVALE_HAS_CUDA ON)
    endif()
endif()

set(KORNAVALE_GPU_FOLDER ${PROJECT_SOURCE_DIR}/src/render/gpu)
# The dialect in which nvcc reads our headers; CMake 3.25 does not know that nvcc has C++20.
set(KORNAVALE_CUDA_DIALECT -std=c++20 --expt-relaxed-constexpr)
file(GLOB KORNAVALE_KERNEL_SOURCES CONFIGURE_DEPENDS ${KORNAVALE_GPU_FOLDER}/kernels/*.cu)

# The floor `gpu`: the shipped form, or the stand-in for a program that asks for it.
function(kornavale_add_gpu_floor)
    if(KORNAVALE_HAS_CUDA)
        kornavale_add_floor(gpu_shipped FOLDERS render/gpu render/gpu/with_cuda ${ARGN})
        kornavale_compile_kernels(kornavale_gpu_shipped)
        kornavale_check_kernel_headers_are_inline()
    else()
        kornavale_add_floor(gpu_shipped FOLDERS render/gpu/without_cuda ${ARGN})
    endif()
    add_library(kornavale_gpu INTERFACE)
    set(wants_stand_in $<BOOL:$<TARGET_PROPERTY:KORNAVALE_CUDA_STAND_IN>>)
    target_link_libraries(kornavale_gpu INTERFACE $<IF:${wants_stand_in},kornavale_gpu_stand_in,kornavale_gpu_shipped>)
endfunction()

# For a test program or a test build of a module.
function(kornavale_use_cuda_stand_in target)
    set_target_properties(${target} PROPERTIES KORNAVALE_CUDA_STAND_IN ON)
endfunction()

function(kornavale_compile_kernels target)
    # One PTX serves every generation, so the slow half of the compiler runs once.
    list(GET KORNAVALE_CUDA_ARCHITECTURES 0 oldest)
    list(JOIN KORNAVALE_CUDA_ARCHITECTURES ",sm_" generations)
    set(ptx_folder ${CMAKE_CURRENT_BINARY_DIR}/kernels)
    file(MAKE_DIRECTORY ${ptx_folder})
    set(options ${KORNAVALE_CUDA_DIALECT} --use_fast_math -Werror=all-warnings --keep --keep-dir=${ptx_folder}
                -arch=compute_${oldest} -code=compute_${oldest},sm_${generations})

    target_sources(${target} PRIVATE ${KORNAVALE_KERNEL_SOURCES})
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CUDA>:${options}>")
    target_link_libraries(${target} PRIVATE CUDA::cudart_static)
    # A compiler cache would leave no PTX to check.
    set_target_properties(${target} PROPERTIES CUDA_ARCHITECTURES OFF CUDA_VISIBILITY_PRESET hidden
                          CUDA_COMPILER_LAUNCHER "" CUDA_STANDARD 20 CUDA_STANDARD_REQUIRED OFF)
    add_custom_command(TARGET ${target} PRE_LINK VERBATIM
                       COMMAND ${CMAKE_COMMAND} -DFOLDER=${ptx_folder} "-DSOURCES=${KORNAVALE_KERNEL_SOURCES}"
                               -DHEADERS=${PROJECT_SOURCE_DIR}/src
                               -P ${PROJECT_SOURCE_DIR}/cmake/CheckPtx.cmake)
endfunction()

# Links two files that include every header the kernels include, which fails if a function defined in a header is not
# inline under nvcc: the first kernel file that includes it would build, and the second would not link.
function(kornavale_check_kernel_headers_are_inline)
    file(GLOB kernel_headers ${KORNAVALE_GPU_FOLDER}/kernels/*.h)
    set(includes "")
    foreach(file IN LISTS KORNAVALE_KERNEL_SOURCES kernel_headers)
        file(STRINGS ${file} lines REGEX "^#include \"")
        list(APPEND includes ${lines})
    endforeach()
    list(REMOVE_DUPLICATES includes)
    list(JOIN includes "\n" text)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/kernel_headers_check)
    file(CONFIGURE OUTPUT ${folder}/first.cu CONTENT "${text}\n")
    file(CONFIGURE OUTPUT ${folder}/second.cu CONTENT "${text}\n")
    add_library(kornavale_kernel_headers_check MODULE ${folder}/first.cu ${folder}/second.cu)
    target_include_directories(kornavale_kernel_headers_check PRIVATE
                               $<TARGET_PROPERTY:kornavale_gpu_shipped,INCLUDE_DIRECTORIES>)
    target_compile_options(kornavale_kernel_headers_check PRIVATE ${KORNAVALE_CUDA_DIALECT})
    set_target_properties(kornavale_kernel_headers_check PROPERTIES CUDA_ARCHITECTURES OFF CUDA_STANDARD 20
                          CUDA_STANDARD_REQUIRED OFF)
endfunction()
