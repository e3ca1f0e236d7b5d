# Writes the page with its style sheet, the program's script (WebAssembly
# embedded) and the page's script inside it: one file that needs no server.
#   cmake -D PAGE=index.html -D STYLE=page.css -D SCRIPT=page.js
#         -D MODULE=vantrel-single.js -D OUTPUT=vantrel.html -P InlinePage.cmake

file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
file(READ ${MODULE} module)

foreach(part IN ITEMS style script module)
    string(FIND "${${part}}" "</script" closing)
    string(FIND "${${part}}" "</style" closingStyle)
    if(NOT closing EQUAL -1 OR NOT closingStyle EQUAL -1)
        message(FATAL_ERROR "${part} holds a closing tag and cannot be inlined")
    endif()
endforeach()

foreach(tag IN ITEMS [[<link rel="stylesheet" href="page.css">]] [[<script src="vantrel.js"></script>]]
        [[<script src="page.js"></script>]])
    string(FIND "${page}" "${tag}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the page lacks ${tag}")
    endif()
endforeach()

# Base64 of the bytes that the hex digits spell, as a policy's hash source writes them.
function(base64_from_hex hex result)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(LENGTH "${hex}" length)
    set(text "")
    set(at 0)
    while(at LESS length)
        # Three bytes give four characters; a last one or two give fewer and '=' after.
        string(SUBSTRING "${hex}" ${at} 6 group)
        string(LENGTH "${group}" digits)
        math(EXPR bytes "${digits} / 2")
        math(EXPR value "0x${group} << (8 * (3 - ${bytes}))")
        foreach(character RANGE 3)
            if(character LESS_EQUAL bytes)
                math(EXPR index "(${value} >> (18 - 6 * ${character})) & 63")
                string(SUBSTRING "${alphabet}" ${index} 1 letter)
                string(APPEND text "${letter}")
            else()
                string(APPEND text "=")
            endif()
        endforeach()
        math(EXPR at "${at} + 6")
    endwhile()
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The policy lets these inline scripts run, by their SHA-256 hashes.
set(scriptHashes "")
foreach(part IN ITEMS module script)
    string(SHA256 digest "\n${${part}}")
    base64_from_hex(${digest} encoded)
    string(APPEND scriptHashes " 'sha256-${encoded}'")
endforeach()
set(scriptPolicy "script-src 'self'")
string(FIND "${page}" "${scriptPolicy}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the page's policy lacks ${scriptPolicy}")
endif()

# The WebAssembly is inside: nothing to fetch ahead.
string(REGEX REPLACE "<link rel=\"preload\"[^>]*>\n" "" page "${page}")
string(REPLACE "${scriptPolicy}" "${scriptPolicy}${scriptHashes}" page "${page}")
string(REPLACE [[<link rel="stylesheet" href="page.css">]] "<style>\n${style}</style>" page "${page}")
string(REPLACE [[<script src="vantrel.js"></script>]] "<script>\n${module}</script>" page "${page}")
string(REPLACE [[<script src="page.js"></script>]] "<script>\n${script}</script>" page "${page}")
file(WRITE ${OUTPUT} "${page}")
