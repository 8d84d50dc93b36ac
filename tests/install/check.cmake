# Installs the build into a fresh prefix, as a user or a packager does, and checks what lands
# there: the program stripped of its debug data and answering --version and --help, the desktop
# entry and the AppStream metainfo as their validators take them, the MIME types, the man page,
# and the icon at every size of the hicolor theme.
#   cmake -DBUILD=<build dir> -DOUT=<scratch dir> -P check.cmake
set(prefix "${OUT}/prefix")
file(REMOVE_RECURSE "${prefix}")

function(aja)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE tulos OUTPUT_VARIABLE tuloste ERROR_VARIABLE virheet)
    if(NOT tulos EQUAL 0)
        message(FATAL_ERROR "${ARGN}\nfailed (${tulos}):\n${tuloste}\n${virheet}")
    endif()
    set(tuloste "${tuloste}" PARENT_SCOPE)
endfunction()

aja(${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}")

foreach(tiedosto
        bin/orvelia
        share/applications/fi.norrvik.Orvelia.desktop
        share/metainfo/fi.norrvik.Orvelia.metainfo.xml
        share/mime/packages/fi.norrvik.Orvelia.xml
        share/man/man1/orvelia.1
        share/orvelia/OrveliaOhjeet.pdf
        share/icons/hicolor/scalable/apps/fi.norrvik.Orvelia.svg)
    if(NOT EXISTS "${prefix}/${tiedosto}")
        message(FATAL_ERROR "not installed: ${tiedosto}")
    endif()
endforeach()
foreach(koko 16 22 24 32 48 64 128 256 512)
    set(kuva "${prefix}/share/icons/hicolor/${koko}x${koko}/apps/fi.norrvik.Orvelia.png")
    if(NOT EXISTS "${kuva}")
        message(FATAL_ERROR "no icon of ${koko} px")
    endif()
    # The PNG header's width, bytes 16 to 19.
    file(READ "${kuva}" leveys OFFSET 16 LIMIT 4 HEX)
    math(EXPR leveys "0x${leveys}")
    if(NOT leveys EQUAL koko)
        message(FATAL_ERROR "the icon of ${koko} px is ${leveys} px wide")
    endif()
endforeach()

# No debug sections left in the installed program.
aja(readelf -S -W "${prefix}/bin/orvelia")
if(tuloste MATCHES "\\.debug_info")
    message(FATAL_ERROR "bin/orvelia was installed with its debug data")
endif()

aja(desktop-file-validate "${prefix}/share/applications/fi.norrvik.Orvelia.desktop")
aja(appstreamcli validate --no-net "${prefix}/share/metainfo/fi.norrvik.Orvelia.metainfo.xml")

aja("${prefix}/bin/orvelia" --version)
if(NOT tuloste MATCHES "^Orvelia [0-9]+\\.[0-9]+\\.[0-9]+\n$")
    message(FATAL_ERROR "--version printed: ${tuloste}")
endif()
aja("${prefix}/bin/orvelia" --help)
if(NOT tuloste MATCHES "^Käyttö: orvelia")
    message(FATAL_ERROR "--help printed: ${tuloste}")
endif()
file(REMOVE_RECURSE "${prefix}")
