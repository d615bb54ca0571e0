# The launcher's case of the pupils drawn shown in block letters, the same
# on both systems: sourced, after finestra.sh, by prova-avviatore and
# prova-avvia-sorteggio, which define `avvia FILE`, `giri` (the folder of
# the rounds) and the window's `larghezza` and `altezza`.
# shellcheck shell=bash
# shellcheck disable=SC2154 # lavoro, presa, giri, ASSENTI and TASTI are the sourcing script's

# A class of two, one of them a name of 30 characters.
GRANDI=("Mastrandrea Dell'Acqua Gianpio" "De Luca Giulia")

# righe_a_blocchi: how many lines of the last draw on screen, after its
# "Estratti", are block letters, and whether any of them come after its
# plain lines.
righe_a_blocchi() {
    schermo | awk '/^Estratt/ { n = 0; dopo = 0; next }
                   /█|▀|▄/ { ++n; if (piani) dopo = 1; next }
                   /^ +[0-9]+  / { piani = 1; next }
                   { piani = 0 }
                   END { print n, dopo }'
}
# una_grande: the launcher on 3D.txt draws, in block letters or not, as
# the teacher last chose; sets `blocchi` to how many lines of them it shows.
una_grande() {
    local alunni dopo
    mapfile -t alunni < <(numerati "${GRANDI[@]}")
    avvia "$lavoro/3D.txt"
    rispondi "$ASSENTI" ""
    aspetta "$TASTI"
    estratti "${alunni[@]}"
    read -r blocchi dopo < <(righe_a_blocchi)
    ((dopo == 0)) || fallisci "block letters below the plain lines"
}
# In a window of 120 by 30, the two names stand in block letters, the long
# one on two lines of them, with the plain lines below; G shows them
# small, and they stay small at the next opening.
grandi_nomi() {
    local visti
    # shellcheck disable=SC2034 # the sourcing script opens the window so
    larghezza=120 altezza=30
    elenco "$lavoro/3D.txt" "${GRANDI[@]}"
    una_grande
    # Five rows a line of letters, or more: the two names need two lines
    # of them at least.
    ((blocchi >= 10)) || fallisci "$blocchi lines of block letters, not 10 or more"
    sleep 1.5
    tmux -S "$presa" send-keys g
    aspetta "$TASTI" 2
    read -r visti _ < <(righe_a_blocchi)
    ((visti == 0)) || fallisci "$visti lines of block letters after G"
    esc
    chiudi_terminale
    # The round forgotten, so that the next opening asks nothing of it.
    rm "$giri"/*.giro
    una_grande
    ((blocchi == 0)) || fallisci "$blocchi lines of block letters at the next opening"
    esc
}
