# The teachers' guide is written once, in the marked blocks of README.md; the
# build makes from it the documents that ship with the program: the manual
# page and a plain-text guide on Linux, the Windows guide beside the launcher.
find_program(SORTEGGIO_AWK NAMES awk gawk mawk)
if(NOT SORTEGGIO_AWK)
    message(STATUS "No awk: the guide and the manual page are not built")
    return()
endif()

set(guida ${PROJECT_SOURCE_DIR}/scripts/guida.awk)
set(leggimi ${PROJECT_BINARY_DIR}/LEGGIMI.txt)
set(titolo "sorteggio ${PROJECT_VERSION}")
set(documenti ${leggimi})

if(WIN32)
    # For Notepad: Windows' line ends, and a byte order mark so that every
    # Notepad takes the file as UTF-8.
    add_custom_command(
        OUTPUT ${leggimi}
        COMMAND ${SORTEGGIO_AWK} -f ${guida} -v formato=testo -v parti=comune,windows
                -v a_capo=crlf -v marca=1 -v "titolo=${titolo}" -v uscita=${leggimi}
                ${PROJECT_SOURCE_DIR}/README.md
        DEPENDS ${guida} ${PROJECT_SOURCE_DIR}/README.md
        COMMENT "Writing the Windows guide" VERBATIM)
    configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
    configure_file(pacchetti/windows/avvia-sorteggio.cmd "Avvia sorteggio.cmd" @ONLY
                   NEWLINE_STYLE CRLF)
    install(FILES ${leggimi} ${PROJECT_BINARY_DIR}/LICENSE.txt
                  "${PROJECT_BINARY_DIR}/Avvia sorteggio.cmd"
            DESTINATION .)
else()
    # The date follows SOURCE_DATE_EPOCH where it is set, as in a release.
    string(TIMESTAMP data "%Y-%m-%d" UTC)
    set(manuale ${PROJECT_BINARY_DIR}/sorteggio.1)
    add_custom_command(
        OUTPUT ${leggimi}
        COMMAND ${SORTEGGIO_AWK} -f ${guida} -v formato=testo -v parti=comune,linux
                -v "titolo=${titolo}" -v uscita=${leggimi} ${PROJECT_SOURCE_DIR}/README.md
        DEPENDS ${guida} ${PROJECT_SOURCE_DIR}/README.md
        COMMENT "Writing the guide" VERBATIM)
    add_custom_command(
        OUTPUT ${manuale}
        COMMAND ${SORTEGGIO_AWK} -f ${guida} -v formato=man -v parti=comune,linux
                -v versione=${PROJECT_VERSION} -v data=${data} -v uscita=${manuale}
                ${PROJECT_SOURCE_DIR}/doc/sorteggio.1.in ${PROJECT_SOURCE_DIR}/README.md
        DEPENDS ${guida} ${PROJECT_SOURCE_DIR}/doc/sorteggio.1.in ${PROJECT_SOURCE_DIR}/README.md
        COMMENT "Writing the manual page" VERBATIM)
    list(APPEND documenti ${manuale})
    install(FILES ${manuale} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${leggimi} LICENSE CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
add_custom_target(documenti ALL DEPENDS ${documenti})
