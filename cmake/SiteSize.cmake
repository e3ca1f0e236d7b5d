# Prints the sizes the README quotes: the site's five files together and
# the single page.
#   cmake -D SITE=build-web/site -P SiteSize.cmake

set(total 0)
foreach(name IN ITEMS index.html page.css page.js vantrel.js vantrel.wasm)
    file(SIZE ${SITE}/${name} size)
    math(EXPR total "${total} + ${size}")
endforeach()
file(SIZE ${SITE}/vantrel.html single)
message(STATUS "The site: ${total} bytes in five files; the single page vantrel.html: ${single} bytes")
