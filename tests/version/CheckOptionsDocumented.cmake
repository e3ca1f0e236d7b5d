# Every option a program's --help lists appears in its manual page and in
# its guide (the window's in docs/user-guide.md, the tool's in
# docs/cli-guide.md), as a word of its own ("--trace" in "--trace=open"
# counts; "--trace" in "--tracer" would not).
set(noDisplay ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)

function(read_text path variable)
    file(READ ${path} text)
    # A manual page writes its hyphens as "\-".
    string(REPLACE "\\-" "-" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

set(guide_of_vantrel user-guide.md)
set(guide_of_vantrel-cli cli-guide.md)
set(gaps "")
foreach(program IN LISTS PROGRAMS)
    get_filename_component(name ${program} NAME)
    read_text(${MAN_DIR}/${name}.1.in page)
    if(NOT DEFINED guide_of_${name})
        message(FATAL_ERROR "${name} has no guide in this check")
    endif()
    read_text(${DOCS_DIR}/${guide_of_${name}} guide)
    execute_process(COMMAND ${noDisplay} ${program} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${name} --help: status ${status}")
    endif()
    # Long and short options alike, as the help lists them. A '[' would
    # hold a CMake list together: it goes first.
    string(REPLACE "[" " " help "${help}")
    string(REGEX MATCHALL "(^|[\n |])--?[a-z][a-z-]*" found "${help}")
    set(options "")
    foreach(option IN LISTS found)
        string(REGEX REPLACE "^[\n |]" "" option "${option}")
        list(APPEND options ${option})
    endforeach()
    list(REMOVE_DUPLICATES options)
    foreach(option IN LISTS options)
        foreach(document IN ITEMS page guide)
            if(NOT "${${document}}" MATCHES "(^|[^a-z-])${option}([^a-z-]|$)")
                string(APPEND gaps "  ${option} of ${name} --help is not in the ${document}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(NOT gaps STREQUAL "")
    message(FATAL_ERROR "options missing from the documents:\n${gaps}")
endif()
