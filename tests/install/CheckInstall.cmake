file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed with ${status}")
endif()

set(expected bin/vantrel-cli
    share/applications/io.github.vantrel.Pathfinding.desktop
    share/icons/hicolor/scalable/apps/io.github.vantrel.Pathfinding.svg
    share/metainfo/io.github.vantrel.Pathfinding.metainfo.xml
    share/man/man1/vantrel.1.gz
    share/man/man1/vantrel-cli.1.gz
    share/doc/vantrel/copyright
    share/doc/vantrel/changelog.gz
    share/vantrel/lessons/astar-dijkstra.de.lesson
    share/vantrel/lessons/astar-dijkstra.en.lesson
    share/vantrel/lessons/estimate.de.lesson
    share/vantrel/lessons/estimate.en.lesson
    share/vantrel/lessons/ties.de.lesson
    share/vantrel/lessons/ties.en.lesson)
if(WITH_APP)
    list(APPEND expected bin/vantrel share/vantrel/translations/vantrel_en.qm)
endif()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

execute_process(COMMAND "${PREFIX}/bin/vantrel-cli" --default
    RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "installed vantrel-cli --default exited with ${status}")
endif()
if(NOT output MATCHES "found=1 cost=538 expanded=599 open=144 marked=44\n$")
    message(FATAL_ERROR "installed vantrel-cli --default printed:\n${output}")
endif()
