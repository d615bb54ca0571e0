# The teachers' guide is written once, in the marked blocks of README.md; the
# build makes from it the documents that ship with the program: a plain-text
# guide on Linux and the manual page, the Windows guide beside the launcher.
# The plain-text guides need nothing but CMake; the manual page needs lowdown.
option(SORTEGGIO_REQUIRE_MAN_PAGE
       "Stop at configure time if lowdown, which writes the manual page, is missing" OFF)

set(guida ${PROJECT_SOURCE_DIR}/cmake/guida.cmake)
set(readme ${PROJECT_SOURCE_DIR}/README.md)
set(leggimi ${PROJECT_BINARY_DIR}/LEGGIMI.txt)
set(documenti ${leggimi})

if(WIN32)
    # For Notepad: Windows' line ends, a byte order mark so that every
    # Notepad takes the file as UTF-8, and no Markdown marks.
    set(formato_windows -DCRLF=ON -DMARCA=ON -DSENZA_SEGNI=ON)
    set(parti comune,windows,programma)
else()
    set(parti comune,linux,programma)
endif()
add_custom_command(
    OUTPUT ${leggimi}
    COMMAND ${CMAKE_COMMAND} -DREADME=${readme} -DPARTI=${parti} -DFORMATO=testo
            "-DTITOLO=sorteggio ${PROJECT_VERSION}" ${formato_windows} -DUSCITA=${leggimi}
            -P ${guida}
    DEPENDS ${guida} ${readme}
    COMMENT "Writing the guide" VERBATIM)

if(WIN32)
    configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${leggimi} ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
else()
    install(FILES ${leggimi} LICENSE CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
    if(SORTEGGIO_REQUIRE_MAN_PAGE)
        find_program(SORTEGGIO_LOWDOWN lowdown REQUIRED)
    else()
        find_program(SORTEGGIO_LOWDOWN lowdown)
    endif()
    if(SORTEGGIO_LOWDOWN)
        set(fonte ${PROJECT_SOURCE_DIR}/doc/sorteggio.1.md)
        set(fonte_completa ${PROJECT_BINARY_DIR}/sorteggio.1.md)
        set(manuale ${PROJECT_BINARY_DIR}/sorteggio.1)
        # The date follows SOURCE_DATE_EPOCH where it is set, as in a release.
        string(TIMESTAMP data "%Y-%m-%d" UTC)
        add_custom_command(
            OUTPUT ${manuale}
            COMMAND ${CMAKE_COMMAND} -DREADME=${readme} -DPARTI=${parti} -DFORMATO=man
                    -DTESTA=${fonte} -DUSCITA=${fonte_completa} -P ${guida}
            # Without smart typography: groff in the C locale has no glyph
            # for the ellipsis and quotes that it would write.
            COMMAND ${SORTEGGIO_LOWDOWN} -s -tman --out-no-smarty -M title=SORTEGGIO -M section=1 -M date=${data}
                    -M "source=sorteggio ${PROJECT_VERSION}" -M "volume=Comandi utente"
                    -o ${manuale} ${fonte_completa}
            COMMAND ${CMAKE_COMMAND} -DFORMATO=pagina -DUSCITA=${manuale} -P ${guida}
            DEPENDS ${guida} ${readme} ${fonte}
            COMMENT "Writing the manual page" VERBATIM)
        list(APPEND documenti ${manuale})
        install(FILES ${manuale} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    else()
        message(STATUS "lowdown not found: the manual page is skipped")
    endif()
endif()
add_custom_target(documenti ALL DEPENDS ${documenti})
