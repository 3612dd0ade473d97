# add_layer(NAME [ON LOWER_LAYER] FOLDERS folder...)
#
# Builds folders of src/ as one library. Its include path holds links to just these folders and those of the layers
# below, so an include that runs the wrong way does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "ON" "FOLDERS")
    set(includes ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${includes})

    add_library(${name} STATIC)
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includes}/${folder} SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${name} PRIVATE ${sources})
    endforeach()

    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${LAYER_ON})
    target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADERS})
endfunction()
