# Links a file that hosts load. It exports the named symbols and nothing else, and carries its own C++ runtime, so that
# it can neither clash with the host's libraries nor depend on them.
#
#   kornavale_add_module(<target> FILE <path in the build folder> LINK <libraries>
#                        EXPORTS <functions> [DATA_EXPORTS <variables>] [SOURCES <files>])
function(kornavale_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "FILE" "LINK;EXPORTS;DATA_EXPORTS;SOURCES")
    cmake_path(GET module_FILE PARENT_PATH folder)
    cmake_path(GET module_FILE FILENAME name)

    # All the code comes from the libraries, but CMake wants a source of the module's own.
    set(anchor ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "")
    add_library(${target} MODULE ${anchor} ${module_SOURCES})
    target_link_libraries(${target} PRIVATE ${module_LINK})
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX "" OUTPUT_NAME ${name}
                          LIBRARY_OUTPUT_DIRECTORY $<1:${PROJECT_BINARY_DIR}/${folder}>)

    if(WIN32)
        kornavale_export_by_definition_file(${target} "${module_EXPORTS}" "${module_DATA_EXPORTS}")
    else()
        kornavale_export_by_version_script(${target} ${module_EXPORTS} ${module_DATA_EXPORTS})
    endif()
endfunction()

# For a program that loads a module: builds the module with it, and defines `macro` as the file's path.
function(kornavale_use_module program module macro)
    add_dependencies(${program} ${module})
    target_compile_definitions(${program} PRIVATE ${macro}="$<TARGET_FILE:${module}>")
endfunction()

# Writes the source of the resource by which After Effects finds an effect. Its help address is a length byte, here in
# octal, the text, and zeros up to a multiple of four bytes.
function(kornavale_configure_property_list template rc_file)
    string(LENGTH "${KORNAVALE_HELP_ADDRESS}" length)
    math(EXPR address_length "${length} / 64 * 100 + ${length} / 8 % 8 * 10 + ${length} % 8")
    math(EXPR address_bytes "${length} / 4 * 4 + 4")
    math(EXPR zeros "${address_bytes} - ${length} - 1")
    string(REPEAT "\\0" ${zeros} address_padding)
    configure_file(${template} ${rc_file} @ONLY)
endfunction()

function(kornavale_add_property_list target template)
    kornavale_configure_property_list(${template} ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()

function(kornavale_export_by_definition_file target functions variables)
    list(TRANSFORM variables APPEND " DATA")
    string(JOIN "\n    " lines EXPORTS ${functions} ${variables})
    set(definitions ${CMAKE_CURRENT_BINARY_DIR}/${target}.def)
    file(CONFIGURE OUTPUT ${definitions} CONTENT "${lines}\n")
    target_sources(${target} PRIVATE ${definitions})
endfunction()

function(kornavale_export_by_version_script target)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
    file(CONFIGURE OUTPUT ${script} CONTENT "{ global: ${ARGN}; local: *; };\n")
    list(TRANSFORM ARGN PREPEND LINKER:--undefined= OUTPUT_VARIABLE pull_from_libraries)
    target_link_options(${target} PRIVATE LINKER:--version-script=${script} ${pull_from_libraries})
    set_target_properties(${target} PROPERTIES LINK_DEPENDS ${script})
    # A sanitizer's runtime has to see the shared C++ runtime's allocations and throws.
    if(NOT KORNAVALE_SANITIZERS)
        target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc LINKER:--no-undefined,--gc-sections)
    endif()
endfunction()

if(WIN32)
    set(ofx_architecture Win64)
    set(ofx_host_folder "C:/Program Files/Common Files/OFX/Plugins")
else()
    set(ofx_architecture Linux-x86-64)
    set(ofx_host_folder /usr/OFX/Plugins)
endif()
set(KORNAVALE_OFX_BUNDLE_FOLDER Kornavale.ofx.bundle/Contents/${ofx_architecture})

# The prefix is the folder that OpenFX hosts search, unless one is given.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE "${ofx_host_folder}")
endif()
