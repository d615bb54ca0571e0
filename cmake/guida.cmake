# Takes the teachers' guide out of the one place it is written, the marked
# blocks of README.md:
#
#   <!-- guida: comune -->  ...  <!-- /guida -->
#
# and writes it for one of the documents that ship. Run in script mode:
#
#   cmake -DREADME=README.md -DPARTI=comune,linux -DFORMATO=testo
#         -DVERSIONE=1.0.0 -DTITOLO="sorteggio 1.0.0" [-DCRLF=ON] [-DMARCA=ON]
#         [-DSENZA_SEGNI=ON] -DUSCITA=FILE -P guida.cmake
#   cmake -DREADME=README.md -DPARTI=comune,linux -DFORMATO=man
#         -DVERSIONE=1.0.0 -DTESTA=doc/sorteggio.1.md -DUSCITA=FILE -P guida.cmake
#   cmake -DFORMATO=pagina -DUSCITA=FILE -P guida.cmake
#
# In the documents that ship, "<versione>" is the version they ship with, so
# that the names in their commands are those of the files beside them.
#
# "testo" is plain text for Notepad or a terminal: still Markdown, with the
# headings underlined and the code indented, so that it reads as plain text
# (CRLF ends lines as Windows does; MARCA begins the file with a UTF-8 byte
# order mark, so that every Notepad reads it as UTF-8; SENZA_SEGNI leaves out
# the backticks of inline code, which Notepad would show as noise). "man"
# is the Markdown
# source of the manual page: the guide's headings become sections, in the
# head TESTA where it says <!-- guida -->, for lowdown to convert. "pagina"
# finishes the page that lowdown wrote: groff knows no Italian hyphenation,
# so words are not broken at all (the man macros turn hyphenation back on at
# each paragraph, as HY says); the example screens are indented less than
# the text; and the block letters of the example screens,
# which a terminal in the C locale has no glyph for, are drawn there with
# the ASCII characters nearest their shape.
cmake_minimum_required(VERSION 3.25)

function(fallisci testo)
    message(FATAL_ERROR "guida.cmake: ${README}: ${testo}")
endfunction()

# The blocks of the parts asked for, in the order they come.
function(blocchi readme parti risultato)
    # A marker is a line of its own, not one named in running text.
    set(resto "\n${readme}")
    set(scelti "")
    while(TRUE)
        string(FIND "${resto}" "\n<!-- guida: " inizio)
        if(inizio EQUAL -1)
            break()
        endif()
        math(EXPR inizio "${inizio} + 1")
        string(SUBSTRING "${resto}" ${inizio} -1 resto)
        string(REGEX MATCH "^<!-- guida: ([a-z]+) -->\n" testa "${resto}")
        if(NOT testa)
            fallisci("a malformed <!-- guida: ... --> line")
        endif()
        set(parte "${CMAKE_MATCH_1}")
        string(LENGTH "${testa}" lunghezza)
        string(SUBSTRING "${resto}" ${lunghezza} -1 resto)
        string(FIND "${resto}" "\n<!-- /guida -->" fine)
        if(fine EQUAL -1)
            fallisci("the block \"${parte}\" is left open")
        endif()
        string(SUBSTRING "${resto}" 0 ${fine} blocco)
        string(SUBSTRING "${resto}" ${fine} -1 resto)
        string(REGEX REPLACE "^\n<!-- /guida -->\n?" "\n" resto "${resto}")
        if(parte IN_LIST parti)
            string(APPEND scelti "\n${blocco}\n\n")
        endif()
    endwhile()
    if(scelti STREQUAL "")
        fallisci("no block of the parts ${parti}")
    endif()
    string(REGEX REPLACE "\n\n\n+" "\n\n" scelti "${scelti}")
    set(${risultato} "${scelti}" PARENT_SCOPE)
endfunction()

# How many characters a UTF-8 text holds: its bytes less the continuation
# bytes, which begin with the hex digits 8 to b.
function(caratteri testo risultato)
    string(HEX "${testo}" esadecimale)
    string(REGEX MATCHALL ".." byte "${esadecimale}")
    list(FILTER byte EXCLUDE REGEX "^[89ab]")
    list(LENGTH byte n)
    set(${risultato} ${n} PARENT_SCOPE)
endfunction()

# Rewrites every stretch of `testo` that runs from `apertura` up to the next
# `chiusura`, the opening included: the function named by `come` gets the
# text between the two in `dentro` and sets `dentro` to what replaces the
# stretch. The closing stays in the text unless `togliChiusura` is set.
function(riscrivi testo apertura chiusura togliChiusura come risultato)
    string(LENGTH "${apertura}" lunghezzaApertura)
    string(LENGTH "${chiusura}" lunghezzaChiusura)
    if(NOT togliChiusura)
        set(lunghezzaChiusura 0)
    endif()
    set(fatto "")
    set(resto "${testo}")
    while(TRUE)
        string(FIND "${resto}" "${apertura}" inizio)
        if(inizio EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${resto}" 0 ${inizio} prima)
        math(EXPR inizio "${inizio} + ${lunghezzaApertura}")
        string(SUBSTRING "${resto}" ${inizio} -1 resto)
        string(FIND "${resto}" "${chiusura}" fine)
        if(fine EQUAL -1)
            fallisci("a stretch that opens with \"${apertura}\" is left open")
        endif()
        string(SUBSTRING "${resto}" 0 ${fine} dentro)
        math(EXPR fine "${fine} + ${lunghezzaChiusura}")
        string(SUBSTRING "${resto}" ${fine} -1 resto)
        cmake_language(CALL ${come})
        string(APPEND fatto "${prima}${dentro}")
    endwhile()
    set(${risultato} "${fatto}${resto}" PARENT_SCOPE)
endfunction()

# A heading of the plain text: underlined.
function(sottolineato)
    caratteri("${dentro}" n)
    string(REPEAT "-" ${n} linea)
    set(dentro "\n${dentro}\n${linea}" PARENT_SCOPE)
endfunction()

# A heading of the manual page: a section.
function(sezione)
    string(TOUPPER "${dentro}" titolo)
    set(dentro "\n# ${titolo}" PARENT_SCOPE)
endfunction()

# A code block of the plain text: indented by four blanks, with no fences.
function(rientrato)
    string(REGEX REPLACE "\n([^\n])" "\n    \\1" dentro "${dentro}")
    set(dentro "${dentro}" PARENT_SCOPE)
endfunction()

if(FORMATO STREQUAL "pagina")
    file(READ "${USCITA}" pagina)
    string(REGEX REPLACE "(\n\\.TH [^\n]*\n)"
                         "\\1.nr HY 0\n.nh\n.fchar \\\\[u2588] #\n.fchar \\\\[u2580] \\\\(dq\n.fchar \\\\[u2584] _\n"
                         pagina "${pagina}")
    # The example screens, as wide as an 80-column terminal, two columns in
    # rather than the text's seven, so that they fit one.
    string(REPLACE "\n.EX\n" "\n.EX\n.in -5n\n" pagina "${pagina}")
    string(REPLACE "\n.EE\n" "\n.in +5n\n.EE\n" pagina "${pagina}")
    file(WRITE "${USCITA}" "${pagina}")
    return()
endif()

foreach(variabile README PARTI FORMATO VERSIONE USCITA)
    if(NOT DEFINED ${variabile})
        message(FATAL_ERROR "guida.cmake: set -D${variabile}=...")
    endif()
endforeach()
file(READ "${README}" readme)
string(REPLACE "," ";" parti "${PARTI}")
blocchi("${readme}" "${parti}" guida)
string(REPLACE "<versione>" "${VERSIONE}" guida "${guida}")

if(FORMATO STREQUAL "testo")
    # Headings and code blocks begin a line, as the text does.
    riscrivi("${guida}" "\n### " "\n" OFF sottolineato guida)
    riscrivi("${guida}" "\n```" "\n```" ON rientrato guida)
    if(SENZA_SEGNI)
        # The code blocks are indented by now and hold no backtick.
        string(REPLACE "`" "" guida "${guida}")
    endif()
    string(REGEX REPLACE "^\n+" "" guida "${guida}")
    caratteri("${TITOLO}" n)
    string(REPEAT "=" ${n} linea)
    set(documento "${TITOLO}\n${linea}\n\n${guida}")
    if(CRLF)
        string(REPLACE "\n" "\r\n" documento "${documento}")
    endif()
    if(MARCA)
        string(ASCII 239 187 191 marca)
        set(documento "${marca}${documento}")
    endif()
elseif(FORMATO STREQUAL "man")
    riscrivi("${guida}" "\n### " "\n" OFF sezione guida)
    file(READ "${TESTA}" testa)
    string(FIND "${testa}" "<!-- guida -->\n" posto)
    if(posto EQUAL -1)
        message(FATAL_ERROR "guida.cmake: ${TESTA} has no <!-- guida --> line")
    endif()
    string(REPLACE "<!-- guida -->\n" "${guida}" documento "${testa}")
else()
    message(FATAL_ERROR "guida.cmake: no format named ${FORMATO}")
endif()
file(WRITE "${USCITA}" "${documento}")
