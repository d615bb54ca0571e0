# What ships is what is tested. The release is built twice, as two strangers
# would build it, compared byte for byte and unpacked; then each package is
# checked, and the end-to-end suite runs against the program in each.
find_program(SORTEGGIO_WINE wine REQUIRED)
set(rilascio ${CMAKE_BINARY_DIR}/rilascio)
set(cartella_windows ${rilascio}/zip)
set(programma_linux ${rilascio}/tar/sorteggio-${PROJECT_VERSION}-linux-x86_64/sorteggio)

add_test(NAME rilascio.costruzione
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/verifica-rilascio ${rilascio})
# Four builds of the program and the packaging, on two busy cores.
set_tests_properties(rilascio.costruzione PROPERTIES FIXTURES_SETUP rilascio TIMEOUT 1800)

foreach(controllo contenuto lintian manuale radice-vuota)
    add_test(NAME rilascio.${controllo}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/controlla-rilascio ${rilascio} ${PROJECT_VERSION}
                     ${controllo})
    set_tests_properties(rilascio.${controllo} PROPERTIES FIXTURES_REQUIRED rilascio)
endforeach()
add_test(NAME rilascio.exe_autonomo
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/controlla-exe ${CMAKE_OBJDUMP} ${PROJECT_VERSION}
                 ${cartella_windows}/programma/sorteggio.exe
                 "${cartella_windows}/Avvia sorteggio.exe")
set_tests_properties(rilascio.exe_autonomo PROPERTIES FIXTURES_REQUIRED rilascio)

sorteggio_gtest(e2e.deb e2e SHARDS 2 FIXTURES rilascio ARGS -- ${rilascio}/deb/usr/bin/sorteggio)
sorteggio_gtest(e2e.linux e2e SHARDS 2 FIXTURES rilascio ARGS -- ${programma_linux})

# The Linux launcher in a terminal, as the archive and the package ship it.
prova_terminale(terminale.linux ${rilascio}/tar/sorteggio-${PROJECT_VERSION}-linux-x86_64 rilascio)
prova_terminale(terminale.deb ${rilascio}/deb/usr/bin rilascio)

# The Windows program under wine. Once, under load, a run's seed fell one
# second outside the suite's bounds, so the bounds are widened by a second
# there. Two cases are left out: wine reserves the 32-bit address space as it
# starts, so a limit on it does not bound the heap; and a terminal is a
# console there, emulated by wine's conhost, which expects a terminal
# emulator at the other end (on Windows, closing a console window ends the
# program besides).
prepara_wine("" ${wine_prefix} win32)
prepara_wine(64 ${wine_prefix64} win64)
sorteggio_gtest(e2e.windows e2e SHARDS 2 FILTER "-MemoriaLimitata.*:Terminale.*"
                FIXTURES rilascio wine
                ARGS --crlf --msvcrt --orologio=1 --wine --
                     env WINEDEBUG=-all WINEPREFIX=${wine_prefix} WINEARCH=win32 ${SORTEGGIO_WINE}
                         ${cartella_windows}/programma/sorteggio.exe)

# The launcher in a console window, driven through tmux, from the zip: in a
# 32-bit prefix and in a 64-bit one; with the stand-in that keeps what the
# launcher gives the program, and the one that writes without end, built
# for Windows as the zip's programs are.
find_program(SORTEGGIO_MINGW_CXX i686-w64-mingw32-g++-posix REQUIRED)
set(controfigure ${CMAKE_BINARY_DIR}/controfigure)
set(eseguibili "")
foreach(comportamento registra senza_fine)
    string(TOUPPER ${comportamento} definizione)
    set(eseguibile ${controfigure}/controfigura_${comportamento}.exe)
    add_custom_command(
        OUTPUT ${eseguibile}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${controfigure}
        COMMAND ${SORTEGGIO_MINGW_CXX} -std=c++17 -O2 -D${definizione} -static -o ${eseguibile}
                ${CMAKE_CURRENT_SOURCE_DIR}/controfigura.cpp
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/controfigura.cpp VERBATIM)
    list(APPEND eseguibili ${eseguibile})
endforeach()
add_custom_target(controfigure ALL DEPENDS ${eseguibili})
prova_finestra(finestra ${cartella_windows} ${wine_prefix} "rilascio;wine" ${controfigure}
               ${casi_della_finestra} senza_fine)
prova_finestra(finestra64 ${cartella_windows} ${wine_prefix64} "rilascio;wine64" ${controfigure}
               ${casi_della_finestra} senza_fine)

# The installer under wine, each case in a new prefix of its own, 32-bit
# and 64-bit.
find_program(SORTEGGIO_LNKINFO lnkinfo REQUIRED)
foreach(architettura win32 win64)
    string(REPLACE win32 "" suffisso ${architettura})
    string(REPLACE win "" suffisso "${suffisso}")
    foreach(caso installa cartella_scelta aggiornamento nuova_cartella ritorno unita_mancante)
        add_test(NAME msi${suffisso}.${caso}
                 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/prova-msi ${rilascio}/dist ${cartella_windows}
                         ${PROJECT_VERSION} ${architettura} ${controfigure} ${caso})
        set_tests_properties(msi${suffisso}.${caso} PROPERTIES FIXTURES_REQUIRED rilascio)
    endforeach()
endforeach()

# The documents on other developers' machines: the README's first command with
# GNU awk and a UTF-8 locale, with and without lowdown; the Debian changelog
# under every awk.
add_test(NAME documenti.configurazione
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/controlla-documenti configurazione
                 ${CMAKE_BINARY_DIR}/documenti)
add_test(NAME documenti.changelog
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/controlla-documenti changelog ${PROJECT_VERSION})
add_test(NAME rilascio.rifiuta
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/controlla-documenti rilascio ${PROJECT_VERSION})
