# Writes CHANGELOG.md (Keep a Changelog) as a Debian changelog, one entry per
# released version, newest first:
#   awk -f changelog.awk -v pacchetto=NAME -v manutentore="NAME <ADDRESS>" CHANGELOG.md
# Dates become RFC 2822 dates through date(1). An entry that begins
# "Windows:" changed only what Windows gets, and is left out with its
# lines: the Debian package holds none of it.

/^## \[[0-9]/ {
    chiudi()
    versione = $2
    gsub(/[][]/, "", versione)
    giorno = $4
    if (voci++ > 0) {
        print ""
    }
    printf "%s (%s) unstable; urgency=medium\n\n", pacchetto, versione
    next
}

/^## / || /^### / || /^$/ || versione == "" {
    next
}

/^- / {
    windows = /^- Windows: /
}

windows {
    next
}

{
    riga = $0
    gsub(/`/, "", riga)
    if (sub(/^- /, "  * ", riga) == 0) {
        sub(/^ */, "    ", riga)
    }
    print riga
}

END {
    chiudi()
}

function chiudi(    comando, data) {
    if (versione == "") {
        return
    }
    comando = "date -u -R -d " giorno
    comando | getline data
    close(comando)
    printf "\n -- %s  %s\n", manutentore, data
    versione = ""
}
