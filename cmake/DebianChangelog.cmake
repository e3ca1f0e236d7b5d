# The Debian changelog made from CHANGELOG.md, so that the releases are
# written down once. CHANGELOG.md holds each release as a heading
# "## VERSION - YYYY-MM-DD" followed by points "- text", continued on lines
# indented by two spaces; anything else inside a release is an error here.
# Each release becomes an entry of the native package, its points "*" items
# wrapped to Debian's line length, signed by @VANTREL_PACKAGE_MAINTAINER@
# at midnight UTC of its date (configure_file fills in the name).

# CMake's lists are split at semicolons and held together by brackets:
# inside the text these travel as control characters no changelog holds.
string(ASCII 31 vantrelSemicolonStandIn)
string(ASCII 30 vantrelOpenBracketStandIn)
string(ASCII 29 vantrelCloseBracketStandIn)

# "Fri, 18 Dec 2026 00:00:00 +0000" for 2026-12-18.
function(vantrel_changelog_date year month day variable)
    string(REGEX REPLACE "^0" "" monthNumber ${month})
    string(REGEX REPLACE "^0" "" dayNumber ${day})
    # Sakamoto's weekday rule; 0 is Sunday.
    set(monthOffsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR monthIndex "${monthNumber} - 1")
    list(GET monthOffsets ${monthIndex} offset)
    set(y ${year})
    if(monthNumber LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${dayNumber}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekdayName)
    list(GET months ${monthIndex} monthName)
    set(${variable} "${weekdayName}, ${day} ${monthName} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# One point as a "*" item, wrapped at 78 columns.
function(vantrel_changelog_item text variable)
    string(REGEX REPLACE " +" " " text "${text}")
    string(REPLACE " " ";" words "${text}")
    set(item "")
    set(line "  *")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(length GREATER 78 AND NOT line STREQUAL "   ")
            string(APPEND item "${line}\n")
            set(line "   ")
        endif()
        string(APPEND line " ${word}")
    endforeach()
    set(${variable} "${item}${line}\n" PARENT_SCOPE)
endfunction()

# Writes OUTPUT, the changelog of PACKAGE, from MARKDOWN; configure_file's
# rules fill in @VANTREL_PACKAGE_MAINTAINER@, so the text holds no other
# "@NAME@".
function(vantrel_debian_changelog markdown package output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${markdown})
    file(READ ${markdown} text)
    string(REPLACE ";" "${vantrelSemicolonStandIn}" text "${text}")
    string(REPLACE "[" "${vantrelOpenBracketStandIn}" text "${text}")
    string(REPLACE "]" "${vantrelCloseBracketStandIn}" text "${text}")
    # Code spans are Markdown's, not the changelog's.
    string(REPLACE "`" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(changelog "")
    set(signature "")
    set(point "")
    set(lineNumber 0)
    # A sentinel heading completes the last release.
    foreach(line IN LISTS lines ITEMS "## end")
        math(EXPR lineNumber "${lineNumber} + 1")
        if(line MATCHES "^  +(.+)$" AND NOT point STREQUAL "")
            string(APPEND point " ${CMAKE_MATCH_1}")
            continue()
        endif()
        set(heading "")
        if(line MATCHES "^- (.+)$" AND NOT signature STREQUAL "")
            set(next "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
            set(heading ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
            set(next "")
        elseif(line STREQUAL "## end")
            set(next "")
        elseif(line STREQUAL "" OR signature STREQUAL "")
            continue()
        else()
            message(FATAL_ERROR "${markdown}:${lineNumber}: neither a release heading, a point nor its continuation")
        endif()
        # A point or a release begins: the point before it is complete.
        if(NOT point STREQUAL "")
            vantrel_changelog_item("${point}" item)
            string(APPEND changelog "${item}")
        endif()
        set(point "${next}")
        if(next STREQUAL "")
            string(APPEND changelog "${signature}")
            set(signature "")
        endif()
        if(heading)
            list(GET heading 0 version)
            list(SUBLIST heading 1 3 date)
            vantrel_changelog_date(${date} date)
            string(APPEND changelog "${package} (${version}) unstable; urgency=medium\n\n")
            set(signature "\n -- @VANTREL_PACKAGE_MAINTAINER@  ${date}\n\n")
        endif()
    endforeach()
    if(changelog STREQUAL "")
        message(FATAL_ERROR "${markdown}: no release")
    endif()
    string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
    string(REPLACE "${vantrelSemicolonStandIn}" ";" changelog "${changelog}")
    string(REPLACE "${vantrelOpenBracketStandIn}" "[" changelog "${changelog}")
    string(REPLACE "${vantrelCloseBracketStandIn}" "]" changelog "${changelog}")
    file(CONFIGURE OUTPUT ${output} CONTENT "${changelog}" @ONLY)
endfunction()
