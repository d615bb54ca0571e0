# Makes the teachers' guide that ships with the program from the one place it
# is written, the marked blocks of README.md:
#
#   <!-- guida: comune -->  ...  <!-- /guida -->
#
# The blocks use a small part of Markdown: "###" headings, paragraphs, "- "
# lists continued by lines indented two spaces, ``` code blocks and `code`.
#
#   awk -f guida.awk -v formato=testo -v parti=comune,windows -v uscita=FILE
#       [-v a_capo=crlf] [-v marca=1] -v titolo=TITOLO README.md
#   awk -f guida.awk -v formato=man -v parti=comune,linux -v uscita=FILE
#       -v versione=V -v data=AAAA-MM-GG TESTA.1.in README.md
#
# "testo" is plain text for Notepad or a terminal (a_capo=crlf ends lines as
# Windows does; marca=1 begins the file with a UTF-8 byte order mark, so that
# every Notepad reads it as UTF-8). "man" is a manual page: the first file is
# its head, with @VERSIONE@ and @DATA@ filled in, and the blocks follow it.

BEGIN {
    fine = a_capo == "crlf" ? "\r\n" : "\n"
    n = split(parti, elenco, ",")
    for (i = 1; i <= n; ++i) {
        voluta[elenco[i]] = 1
    }
    if (formato == "testo") {
        if (marca) {
            printf "\357\273\277" > uscita
        }
        scrivi(titolo)
        scrivi(sottolinea(titolo, "="))
        scrivi("")
    }
}

formato == "man" && FNR == NR {
    gsub(/@VERSIONE@/, versione)
    gsub(/@DATA@/, data)
    scrivi($0)
    next
}

/^<!-- guida: [a-z]+ -->$/ {
    parte = $3
    next
}

/^<!-- \/guida -->$/ {
    parte = ""
    next
}

!(parte in voluta) {
    next
}

/^```/ {
    codice = !codice
    if (formato == "man") {
        scrivi(codice ? ".PP\n.RS 4\n.nf" : ".fi\n.RE")
    } else {
        staccato()
    }
    stato = ""
    next
}

codice {
    scrivi(formato == "man" ? inizioRiga(letterale($0)) : "    " $0)
    next
}

/^### / {
    testa = substr($0, 5)
    if (formato == "man") {
        scrivi(".SH " toupper(roff(testa)))
    } else {
        staccato()
        scrivi(testa)
        scrivi(sottolinea(testa, "-"))
        scrivi("")
    }
    stato = ""
    next
}

/^$/ {
    if (formato == "testo") {
        staccato()
    }
    stato = ""
    next
}

formato == "testo" {
    riga = $0
    gsub(/`/, "\"", riga)
    scrivi(riga)
    next
}

{
    if (substr($0, 1, 2) == "- ") {
        scrivi(".IP \\(bu 2")
        scrivi(inizioRiga(inLinea(substr($0, 3))))
        stato = "elenco"
    } else {
        riga = $0
        sub(/^  /, "", riga)
        if (stato != "elenco" && stato != "paragrafo") {
            scrivi(".PP")
            stato = "paragrafo"
        }
        scrivi(inizioRiga(inLinea(riga)))
    }
}

END {
    if (fallito) {
        exit 1
    }
    if (codice || parte != "") {
        errore("a block or a code block is left open")
    }
}

function scrivi(testo) {
    vuota = testo == ""
    gsub(/\n/, fine, testo)
    printf "%s%s", testo, fine > uscita
}

# One blank line between two pieces of text, however many the source has.
function staccato() {
    if (!vuota) {
        scrivi("")
    }
}

function errore(testo) {
    printf "guida.awk: %s:%d: %s\n", FILENAME, FNR, testo > "/dev/stderr"
    fallito = 1
    exit 1
}

# A line of `segno` as long as `testo` is in characters (not bytes: UTF-8
# continuation bytes do not count).
function sottolinea(testo, segno,    copia, linea) {
    copia = testo
    gsub(/[\200-\277]/, "", copia)
    linea = ""
    while (length(linea) < length(copia)) {
        linea = linea segno
    }
    return linea
}

# Text in roff: backslashes escaped, and the letters of Italian spelled the
# way groff knows them whatever the reader's locale.
function roff(testo) {
    gsub(/\\/, "\\e", testo)
    gsub(/à/, "\\(`a", testo); gsub(/À/, "\\(`A", testo)
    gsub(/è/, "\\(`e", testo); gsub(/È/, "\\(`E", testo)
    gsub(/é/, "\\('e", testo); gsub(/É/, "\\('E", testo)
    gsub(/ì/, "\\(`i", testo); gsub(/Ì/, "\\(`I", testo)
    gsub(/ò/, "\\(`o", testo); gsub(/Ò/, "\\(`O", testo)
    gsub(/ù/, "\\(`u", testo); gsub(/Ù/, "\\(`U", testo)
    gsub(/ª/, "\\(Of", testo); gsub(/º/, "\\(Om", testo)
    gsub(/«/, "\\(Fo", testo); gsub(/»/, "\\(Fc", testo)
    if (testo ~ /[\200-\377]/) {
        errore("a character the manual page cannot spell: " testo)
    }
    return testo
}

# Literal text, as typed at a prompt: a hyphen is a minus sign there.
function letterale(testo) {
    testo = roff(testo)
    gsub(/-/, "\\-", testo)
    return testo
}

# Running text with `code` in bold.
function inLinea(testo,    risultato, inizio) {
    risultato = ""
    while ((inizio = index(testo, "`")) > 0) {
        risultato = risultato roff(substr(testo, 1, inizio - 1))
        testo = substr(testo, inizio + 1)
        inizio = index(testo, "`")
        if (inizio == 0) {
            errore("a ` left open")
        }
        risultato = risultato "\\fB" letterale(substr(testo, 1, inizio - 1)) "\\fR"
        testo = substr(testo, inizio + 1)
    }
    return risultato roff(testo)
}

# A line that begins with a period or an apostrophe would be a request.
function inizioRiga(testo) {
    return testo ~ /^[.']/ ? "\\&" testo : testo
}
