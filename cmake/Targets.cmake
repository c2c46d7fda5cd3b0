# The distribution folder, and the target that fills it.
set(VESK_DIST ${PROJECT_BINARY_DIR}/dist)
add_custom_target(distribution ALL)

# vesk_library(<name> [FOLDERS <sub-folder>...] [USES <library>...])
# A library of every source in and below this folder, or the given sub-folders, that is not a *main.cpp.
function(vesk_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# vesk_program(<NAME> <main source> <library>): builds dist/<NAME>.EXE.
function(vesk_program name source library)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${library})
    set_target_properties(${name} PROPERTIES SUFFIX .EXE RUNTIME_OUTPUT_DIRECTORY ${VESK_DIST})
    add_dependencies(distribution ${name})
endfunction()
