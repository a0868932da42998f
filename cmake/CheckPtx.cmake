# Fails on kernels that nvcc accepts in silence and that would be broken or slow on a GPU. A script: FOLDER holds the
# PTX of SOURCES.

# Far less than the parameter record, so a kernel that copies it fails.
set(most_local_bytes 1024)

foreach(source IN LISTS SOURCES)
    cmake_path(GET source STEM name)
    file(READ ${FOLDER}/${name}.ptx ptx)
    if(ptx MATCHES "[ \t]trap;")
        message(SEND_ERROR "${name}.cu traps: a constexpr function may be reading a table that is not a KORNAVALE_TABLE")
    endif()
    if(ptx MATCHES "\\.f64" AND NOT name STREQUAL "reductions")
        message(SEND_ERROR "${name}.cu computes in double precision")
    endif()
    string(REGEX MATCHALL "__local_depot[0-9]+\\[[0-9]+" stacks "${ptx}")
    string(REGEX REPLACE "__local_depot[0-9]+\\[" "" stack_sizes "${stacks}")
    foreach(bytes IN LISTS stack_sizes)
        if(bytes GREATER most_local_bytes)
            message(SEND_ERROR "${name}.cu has a kernel with ${bytes} bytes of local memory")
        endif()
    endforeach()
endforeach()
