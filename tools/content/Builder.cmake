# The content builder and the build step that runs it: every asset the game reads is made into
# <build>/app/assets/ before the application and the content tests are built.

file(GLOB builder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/builder/*.cpp)
add_library(gloomwick_content_builder STATIC ${builder_sources})
target_include_directories(gloomwick_content_builder PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(gloomwick_content_builder PUBLIC gloomwick_content_atlas)

file(GLOB art_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/art/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/art/families/*.cpp ${CMAKE_CURRENT_LIST_DIR}/art/retro/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/art/train/*.cpp ${CMAKE_CURRENT_LIST_DIR}/art/holidays/*.cpp)
if(art_sources)
    add_library(gloomwick_content_art STATIC ${art_sources})
    target_include_directories(gloomwick_content_art PUBLIC ${CMAKE_SOURCE_DIR}/tools)
    target_link_libraries(gloomwick_content_art PUBLIC gloomwick_game gloomwick_content_atlas)
    if(TARGET gloomwick_content_sound)
        target_link_libraries(gloomwick_content_art PUBLIC gloomwick_content_sound)
    endif()
else()
    add_library(gloomwick_content_art INTERFACE)
endif()

# The building compiler and the art of the buildings, drawn from their layouts.
file(GLOB building_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/buildings/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/buildings/themes/*.cpp)
add_library(gloomwick_content_buildings STATIC ${building_sources})
target_include_directories(gloomwick_content_buildings PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(gloomwick_content_buildings PUBLIC gloomwick_game gloomwick_content_art nlohmann_json::nlohmann_json)
if(TARGET gloomwick_content_sound)
    target_link_libraries(gloomwick_content_buildings PUBLIC gloomwick_content_sound)
endif()
add_library(test_game_town_buildings_deps INTERFACE)
target_link_libraries(test_game_town_buildings_deps INTERFACE gloomwick_content_buildings)
add_library(test_tools_content_buildings_deps INTERFACE)
target_link_libraries(test_tools_content_buildings_deps INTERFACE gloomwick_content_buildings)

add_executable(gloomwick-content ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${CMAKE_CURRENT_LIST_DIR}/ContentJobs.cpp)
target_link_libraries(gloomwick-content PRIVATE gloomwick_content_builder gloomwick_content_art
                      gloomwick_content_buildings)
if(TARGET gloomwick_content_sound)
    target_link_libraries(gloomwick-content PRIVATE gloomwick_content_sound)
endif()

set(GLOOMWICK_ASSETS_DIR ${CMAKE_BINARY_DIR}/app/assets CACHE INTERNAL "")
# The content is made once, by an optimised tool; an instrumented build (sanitizers) takes that build's
# assets instead of running its own slow tool, whose speech children do not survive the sanitizer's fork.
set(GLOOMWICK_CONTENT_FROM "" CACHE PATH "Assets folder of another build to use instead of making the content")
if(GLOOMWICK_CONTENT_FROM)
    add_custom_target(gloomwick_content_assets ALL
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${GLOOMWICK_CONTENT_FROM} ${GLOOMWICK_ASSETS_DIR}
        COMMENT "Content from ${GLOOMWICK_CONTENT_FROM}"
        VERBATIM)
else()
    # Run again only when the tool was rebuilt (its code is what the jobs run) or a content source changed;
    # each job then decides from the hash of what it reads. Without --threads the tool takes the build's -j.
    file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
    set(content_stamp ${CMAKE_BINARY_DIR}/content-cache/content-step.stamp)
    add_custom_command(OUTPUT ${content_stamp}
        COMMAND gloomwick-content --source ${CMAKE_SOURCE_DIR} --out ${GLOOMWICK_ASSETS_DIR}
                --cache ${CMAKE_BINARY_DIR}/content-cache
        COMMAND ${CMAKE_COMMAND} -E touch ${content_stamp}
        DEPENDS gloomwick-content ${content_sources}
        COMMENT "Content"
        VERBATIM)
    add_custom_target(gloomwick_content_assets ALL DEPENDS ${content_stamp})
endif()

add_library(test_tools_content_builder_deps INTERFACE)
target_link_libraries(test_tools_content_builder_deps INTERFACE gloomwick_content_builder)

# The applications and the programs of the content tests read the assets: once every folder is known, they
# wait for the content step.
function(gloomwick_content_dependents)
    get_property(subdirs DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
    foreach(dir ${subdirs})
        if(NOT dir STREQUAL "${CMAKE_SOURCE_DIR}/app" AND NOT dir STREQUAL "${CMAKE_SOURCE_DIR}/tests")
            continue()
        endif()
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(t ${targets})
            get_target_property(type ${t} TYPE)
            if(type STREQUAL "EXECUTABLE" AND (dir STREQUAL "${CMAKE_SOURCE_DIR}/app" OR t MATCHES "_content$"))
                add_dependencies(${t} gloomwick_content_assets)
            endif()
        endforeach()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL gloomwick_content_dependents)

add_library(test_content_deps INTERFACE)
target_link_libraries(test_content_deps INTERFACE gloomwick_content_art gloomwick_content_buildings)
if(TARGET gloomwick_content_sound)
    target_link_libraries(test_content_deps INTERFACE gloomwick_content_sound)
endif()

# The converter's picture test packs its clip with the atlas packer.
add_library(test_framework_kavu_export_render_deps INTERFACE)
target_link_libraries(test_framework_kavu_export_render_deps INTERFACE gloomwick_content_atlas)
