# add_module(NAME SOURCES file... USES target...)
#
# Makes a library of the folder src/NAME. Its headers are included as "NAME/header.h" through a
# link that only the module and its users have on their include path, so a dependency that is not
# declared does not compile.
function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "" "SOURCES;USES")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC)

    list(TRANSFORM module_SOURCES PREPEND ${folder}/)
    add_library(${name} STATIC ${module_SOURCES})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${module_USES})
endfunction()
