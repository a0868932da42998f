# Fails on kernels that nvcc accepts in silence and that would be broken or slow on a GPU. A script: FOLDER holds the
# PTX of SOURCES, whose headers are under HEADERS.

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

# A function marked KORNAVALE_PICKS_INTEGER is a function of its own in the PTX, and must divide as IEEE rounds.
file(GLOB_RECURSE headers ${HEADERS}/*.h)
foreach(header IN LISTS headers)
    file(STRINGS ${header} marked_lines REGEX "^KORNAVALE_PICKS_INTEGER ")
    foreach(line IN LISTS marked_lines)
        string(REGEX REPLACE "^KORNAVALE_PICKS_INTEGER .* ([A-Za-z0-9_]+)\\(.*" "\\1" function "${line}")
        string(LENGTH ${function} length)
        set(bodies)
        foreach(source IN LISTS SOURCES)
            cmake_path(GET source STEM name)
            file(READ ${FOLDER}/${name}.ptx ptx)
            # A body ends at the first line that starts with a brace; the braces inside it are indented.
            string(REGEX MATCHALL "\\.func[^\n]*[^0-9]${length}${function}[^\n]*\n[^{;]*{\n([^}\n][^\n]*\n|\n)*}"
                   found "${ptx}")
            list(APPEND bodies ${found})
        endforeach()
        if(NOT bodies)
            message(SEND_ERROR "${function} is no function of its own in any kernel's PTX")
        elseif(bodies MATCHES "(div\\.approx|div\\.full|rcp\\.approx)")
            message(SEND_ERROR "${function} divides with the device's fast division")
        endif()
    endforeach()
endforeach()
