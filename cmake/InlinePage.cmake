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

# The WebAssembly is inside: nothing to fetch ahead.
string(REGEX REPLACE "<link rel=\"preload\"[^>]*>\n" "" page "${page}")
string(REPLACE [[<link rel="stylesheet" href="page.css">]] "<style>\n${style}</style>" page "${page}")
string(REPLACE [[<script src="vantrel.js"></script>]] "<script>\n${module}</script>" page "${page}")
string(REPLACE [[<script src="page.js"></script>]] "<script>\n${script}</script>" page "${page}")
file(WRITE ${OUTPUT} "${page}")
