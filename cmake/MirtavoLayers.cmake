# Layers the build enforces. Each layer is a target that links only what lies below it, and
# mirtavo_layer() checks before the target builds that its sources include nothing else of ours:
# an include of "x/y.h", or of <x/y.h> where that lies in the tree, must name a source of the
# target itself or of a target it may see. A layer marked QT_CORE_ONLY may include Qt's headers
# from Qt Core alone, so a widget in the rules fails the build.
#   mirtavo_layer(<target> [QT_CORE_ONLY] [SEES <target>...])
get_filename_component(MIRTAVO_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(MIRTAVO_LAYER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)

function(mirtavo_absolute_sources target out)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(result)
    foreach(source ${sources})
        if(source MATCHES "^\\$<")
            continue()
        endif()
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
        # Generated sources (resources, moc) include nothing of ours.
        string(FIND ${path} ${CMAKE_BINARY_DIR}/ generated)
        if(NOT generated EQUAL 0)
            list(APPEND result ${path})
        endif()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

function(mirtavo_layer target)
    cmake_parse_arguments(LAYER "QT_CORE_ONLY" "" "SEES" ${ARGN})
    mirtavo_absolute_sources(${target} own)
    set(visible ${own})
    foreach(seen ${LAYER_SEES})
        mirtavo_absolute_sources(${seen} seen_sources)
        list(APPEND visible ${seen_sources})
    endforeach()
    set(qt_core_dir "")
    if(LAYER_QT_CORE_ONLY)
        get_target_property(qt_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
        foreach(dir ${qt_dirs})
            if(dir MATCHES "/QtCore$")
                set(qt_core_dir ${dir})
            endif()
        endforeach()
    endif()
    set(description ${CMAKE_CURRENT_BINARY_DIR}/${target}.layer.cmake)
    file(WRITE ${description}
        "set(LAYER_TARGET ${target})\nset(LAYER_ROOT \"${MIRTAVO_SOURCE_ROOT}\")\n"
        "set(LAYER_SOURCES \"${own}\")\nset(LAYER_VISIBLE \"${visible}\")\n"
        "set(LAYER_QT_CORE_DIR \"${qt_core_dir}\")\n")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layer.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DDESCRIPTION=${description} -DSTAMP=${stamp}
                -P ${MIRTAVO_LAYER_SCRIPT}
        DEPENDS ${own} ${description} ${MIRTAVO_LAYER_SCRIPT}
        COMMENT "Checking the includes of ${target}"
        VERBATIM)
    add_custom_target(${target}_layer DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layer)
endfunction()
