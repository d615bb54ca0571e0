# The teachers' guide is written once, in the marked blocks of README.md; the
# build makes from it the documents that ship with the programs: a
# plain-text guide, the Windows one beside the launcher, and on Linux the
# manual pages of sorteggio and avvia-sorteggio. The plain-text guides need
# nothing but CMake; the manual pages need lowdown.
option(SORTEGGIO_REQUIRE_MAN_PAGE
       "Stop at configure time if lowdown, which writes the manual pages, is missing" OFF)

set(guida ${PROJECT_SOURCE_DIR}/cmake/guida.cmake)
set(readme ${PROJECT_SOURCE_DIR}/README.md)
set(leggimi ${PROJECT_BINARY_DIR}/LEGGIMI.txt)
set(documenti ${leggimi})

if(WIN32)
    # For Notepad: Windows' line ends, a byte order mark so that every
    # Notepad takes the file as UTF-8, and no Markdown marks.
    set(formato_windows -DCRLF=ON -DMARCA=ON -DSENZA_SEGNI=ON)
    set(parti comune,windows,avviatore,programma)
else()
    set(parti comune,linux,avviatore,programma,terminale)
endif()
add_custom_command(
    OUTPUT ${leggimi}
    COMMAND ${CMAKE_COMMAND} -DREADME=${readme} -DPARTI=${parti} -DFORMATO=testo
            -DVERSIONE=${PROJECT_VERSION} "-DTITOLO=sorteggio ${PROJECT_VERSION}"
            ${formato_windows} -DUSCITA=${leggimi} -P ${guida}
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
        # The date follows SOURCE_DATE_EPOCH where it is set, as in a release.
        string(TIMESTAMP data "%Y-%m-%d" UTC)
        # The manual page NOME.1: its own sections in doc/NOME.1.md, and the
        # guide's blocks PARTI where that says <!-- guida -->.
        function(manuale nome parti)
            set(fonte ${PROJECT_SOURCE_DIR}/doc/${nome}.1.md)
            set(fonte_completa ${PROJECT_BINARY_DIR}/${nome}.1.md)
            set(pagina ${PROJECT_BINARY_DIR}/${nome}.1)
            string(TOUPPER ${nome} titolo)
            add_custom_command(
                OUTPUT ${pagina}
                COMMAND ${CMAKE_COMMAND} -DREADME=${readme} -DPARTI=${parti} -DFORMATO=man
                        -DVERSIONE=${PROJECT_VERSION} -DTESTA=${fonte}
                        -DUSCITA=${fonte_completa} -P ${guida}
                # Without smart typography: groff in the C locale has no glyph
                # for the ellipsis and quotes that it would write.
                COMMAND ${SORTEGGIO_LOWDOWN} -s -tman --out-no-smarty -M title=${titolo}
                        -M section=1 -M date=${data} -M "source=sorteggio ${PROJECT_VERSION}"
                        -M "volume=Comandi utente" -o ${pagina} ${fonte_completa}
                COMMAND ${CMAKE_COMMAND} -DFORMATO=pagina -DUSCITA=${pagina} -P ${guida}
                DEPENDS ${guida} ${readme} ${fonte}
                COMMENT "Writing the manual page ${nome}.1" VERBATIM)
            set(documenti ${documenti} ${pagina} PARENT_SCOPE)
            install(FILES ${pagina} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
        endfunction()
        manuale(sorteggio comune,programma,terminale)
        manuale(avvia-sorteggio comune,linux,avviatore)
    else()
        message(STATUS "lowdown not found: the manual pages are skipped")
    endif()
endif()
add_custom_target(documenti ALL DEPENDS ${documenti})
