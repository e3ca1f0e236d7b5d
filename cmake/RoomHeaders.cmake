# A room of the core is included by its folder's name ("search/Board.h").
# Each room exposes a folder of its own holding just a link named after it,
# so a target sees only the rooms it links: an include that runs back up a
# layer does not compile.
function(vantrel_room_headers target)
    get_filename_component(room ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(exposed ${CMAKE_BINARY_DIR}/rooms/${room})
    file(MAKE_DIRECTORY ${exposed})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${exposed}/${room} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${exposed})
    else()
        target_include_directories(${target} PUBLIC ${exposed})
    endif()
endfunction()
