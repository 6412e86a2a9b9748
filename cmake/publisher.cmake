# The names that a publisher fixes at build time. They reach the code through publisher.h.

set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
set(host "${label}(\\.${label})*")

function(publisher_setting name default meaning pattern form)
    set(${name} "${default}" CACHE STRING "${meaning}")
    if(NOT "${${name}}" MATCHES "^${pattern}$")
        message(FATAL_ERROR "${name} is \"${${name}}\", but must be ${form}.")
    endif()
endfunction()

function(content_host name meaning)
    publisher_setting(${name} ${STAND_IN_HOST} "${meaning}"
        "(${host}|\\[[0-9A-Fa-f:]+\\])(:[1-9][0-9]*)?"
        "a host with no scheme or path, such as audio.example or audio.example:8080")
    if(${name} MATCHES ":([0-9]+)$" AND CMAKE_MATCH_1 GREATER 65535)
        message(FATAL_ERROR "${name} is \"${${name}}\", but a port is at most 65535.")
    endif()
endfunction()

function(site_host name default meaning)
    publisher_setting(${name} ${default} "${meaning}" "${host}"
        "a host with no scheme, port or path, such as ${default}")
endfunction()

set(STAND_IN_HOST 127.0.0.1:8471 CACHE INTERNAL "Where scripts/run serves the stand-in library")

content_host(CONTENT_HOST_A "Host of most recordings")
content_host(CONTENT_HOST_B "Host of the recordings under /Audio")
site_host(OFFICIAL_SITE_HOST official.example "Host of the official site")
site_host(LIBRARY_SITE_HOST library.example "Host of the library site")
site_host(SEMINARY_SITE_HOST seminary.example "Host of the seminary site")
publisher_setting(CONTACT_ADDRESS info@contact.example "E-mail address in the About window"
    "[A-Za-z0-9._%+-]+@${host}" "an e-mail address, such as info@contact.example")

configure_file(${CMAKE_CURRENT_LIST_DIR}/publisher.h.in generated/publisher.h)
