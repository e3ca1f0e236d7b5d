# Each program answers --version with one line naming the project's version
# and --help with its usage, status 0, with no display to be found.
set(noDisplay ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)

function(expect_answer program option pattern)
    execute_process(COMMAND ${noDisplay} ${program} ${option}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT status EQUAL 0 OR NOT output MATCHES "${pattern}" OR NOT errors STREQUAL "")
        message(FATAL_ERROR "${program} ${option}: status ${status}, printed:\n${output}\nand on stderr:\n${errors}")
    endif()
endfunction()

string(REPLACE "." "\\." versionPattern "${VERSION}")
foreach(program IN LISTS PROGRAMS)
    get_filename_component(name ${program} NAME)
    expect_answer(${program} --version "^vantrel ${versionPattern}\n$")
    expect_answer(${program} --help "^usage: ${name} ")
    # The first of --help and --version wins over whatever follows.
    expect_answer(${program} "--version;--help;--no-such-option" "^vantrel ${versionPattern}\n$")
endforeach()
