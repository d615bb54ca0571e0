# The launcher's cases of the disk it keeps the record and the round on, the
# same on both systems: sourced, after finestra.sh, by prova-avviatore and
# prova-avvia-sorteggio, which define `avvia FILE`, `percorso PATH` (PATH as
# the launcher names it), `avvisato [STATUS]` (the launcher, which has said
# something that must be read, ends with STATUS, 0 if none) and `giri` (the
# folder where it keeps the rounds).
# Each case draws once or more from 3C.txt, whose record is
# Estrazioni/3C.csv beside it. TRE is three pupils, for the other cases too.
# shellcheck shell=bash
# shellcheck disable=SC2154 # lavoro, presa, giri and TASTI are the sourcing script's

TRE=("De Luca Giulia" "Forlì Nicolò" "Rossi Mario")

# righe_scritte FILE: how many rows of FILE are draws from 3C.txt.
righe_scritte() {
    grep -c ';3C.txt;[0-9a-f]*'$'\r''$' "$1" || true
}
# estrae [FILE]: the launcher on FILE (3C.txt) draws once.
estrae() {
    local alunni
    mapfile -t alunni < <(numerati "${TRE[@]}")
    avvia "${1:-$lavoro/3C.txt}"
    rispondi "$ASSENTI" ""
    aspetta "$TASTI"
    estratti "${alunni[@]}"
}
# una_estrazione [FILE]: draws once, and Esc closes the launcher, once what
# it says of the record is read.
una_estrazione() {
    estrae "$@"
    sleep 1.5
    tmux -S "$presa" send-keys Escape
    avvisato
}

# A link in the record's place, to a file of the teacher's: not followed,
# and the draw waits with the round. Linux's only: wine shows a Windows
# program no link (a Unix one is followed, and its mklink makes none).
disco_collegamento() {
    elenco "$lavoro/3C.txt" "${TRE[@]}"
    mkdir -p "$lavoro/Estrazioni" "$lavoro/casa"
    printf 'echo benvenuta\n' >"$lavoro/casa/.bashrc"
    ln -s "$lavoro/casa/.bashrc" "$lavoro/Estrazioni/3C.csv"
    una_estrazione
    dice "è un collegamento a un altro file, che qui non si segue. Le tengo da parte"
    dice "L'ultima estrazione non è scritta in $(percorso "$lavoro/Estrazioni/3C.csv"): la tengo da parte con il giro della classe"
    [[ $(cat "$lavoro/casa/.bashrc") == 'echo benvenuta' && -L $lavoro/Estrazioni/3C.csv ]] ||
        fallisci "what the link leads to was written to"
    grep -q '^da scrivere' "$giri"/*.giro || fallisci "the draw does not wait with the round"
}
# A record whose last line a write cut short: the next row begins on a
# line of its own, the cut one left as it was.
disco_riga_tagliata() {
    local storico=$lavoro/Estrazioni/3C.csv
    elenco "$lavoro/3C.txt" "${TRE[@]}"
    mkdir -p "$lavoro/Estrazioni"
    printf '\xEF\xBB\xBFData;Ora;N.;Primo estratto;N.;Secondo estratto;Elenco;Estrazione\r\n01/01/2027;08:00;1;De Lu' >"$storico"
    # Written, so nothing to read before the window closes.
    estrae
    esc
    (($(righe_scritte "$storico") == 1)) || fallisci "the new row is not on a line of its own: $(cat "$storico")"
    grep -q $'^01/01/2027;08:00;1;De Lu\r$' "$storico" || fallisci "the cut row was changed: $(cat "$storico")"
}
# A class file of exactly 8 MiB is read; one byte more is refused.
disco_limite() {
    { printf 'Rossi\n'; head -c $(((8 << 20) - 6)) /dev/zero | tr '\0' '\n'; } >"$lavoro/3B.txt"
    (($(stat -c %s "$lavoro/3B.txt") == 8 << 20)) || fallisci "the file is not 8 MiB"
    avvia "$lavoro/3B.txt"
    aspetta "La classe ha un alunno:"
    dal_file Rossi
    chiudi_terminale
    printf '\n' >>"$lavoro/3B.txt"
    avvia "$lavoro/3B.txt"
    aspetta "Il file «3B.txt» è troppo grande per essere l'elenco di una classe."
    avvisato 2
}
# A FIFO given as the class: refused, never waited on.
disco_fifo_della_classe() {
    mkfifo "$lavoro/3B.csv"
    avvia "$lavoro/3B.csv"
    dice "Il file «3B.csv» non si può aprire: non è un file, ma un dispositivo"
    avvisato 2
}
# A FIFO in the record's place: nothing waits on it.
disco_fifo() {
    elenco "$lavoro/3C.txt" "${TRE[@]}"
    mkdir -p "$lavoro/Estrazioni"
    mkfifo "$lavoro/Estrazioni/3C.csv"
    una_estrazione
    dice "non è un file, ma un dispositivo o il canale di un altro programma. Le tengo da parte"
}
# A full disk, the round's folder on it too: no row of the record cut short,
# and the draws, which could be kept nowhere, shown to be noted.
disco_pieno() {
    local storico=$lavoro/chiavetta/Estrazioni/3C.csv alunni
    chiavetta "$lavoro/chiavetta" 64k
    elenco "$lavoro/chiavetta/3C.txt" "${TRE[@]}"
    mkdir -p "$lavoro/chiavetta/Estrazioni"
    # A record whose last block a row would run past: 10 bytes are left in
    # it, and none after it once the disk is full.
    { printf 'Data;Ora\r\n'; head -c $((4096 - 10 - 12)) /dev/zero | tr '\0' 'x'; printf '\r\n'; } >"$storico"
    dd if=/dev/zero of="$lavoro/chiavetta/riempi" bs=4096 2>/dev/null || true
    mapfile -t alunni < <(numerati "${TRE[@]}")
    SORTEGGIO_STATO=$(percorso "$lavoro/chiavetta/stato")
    export SORTEGGIO_STATO
    avvia "$lavoro/chiavetta/3C.txt"
    rispondi "$ASSENTI" ""
    dice "Non riesco a scrivere le estrazioni in $(percorso "$storico"):"
    aspetta "$TASTI"
    estratti "${alunni[@]}"
    ancora N 2
    estratti "${alunni[@]}"
    sleep 1.5
    tmux -S "$presa" send-keys Escape
    avvisato
    dice "né a tenere da parte queste estrazioni, che chiudendo si perdono: annotatele."
    (($(schermo | grep -cE "^  [0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2} [0-9]+ .* 3C\.txt$") == 2)) ||
        fallisci "the two draws are not shown to be noted"
    (($(stat -c %s "$storico") == 4096 - 10)) || fallisci "a row cut short was left in the record"
    ! compgen -G "$lavoro/chiavetta/stato/*.nuovo-*" >/dev/null ||
        fallisci "a round that could not be written left its new file: $(ls "$lavoro/chiavetta/stato")"
}
# A read-only disk: the draw waits with the round, and is written at the
# next opening that can.
disco_sola_lettura() {
    local storico=$lavoro/chiavetta/Estrazioni/3C.csv
    chiavetta "$lavoro/chiavetta" 1m
    elenco "$lavoro/chiavetta/3C.txt" "${TRE[@]}"
    mount -o remount,ro "$lavoro/chiavetta"
    una_estrazione "$lavoro/chiavetta/3C.txt"
    dice "Non riesco a scrivere le estrazioni in $(percorso "$storico"):"
    dice "la tengo da parte con il giro della classe, e la scrivo la prossima volta che aprite questa classe"
    chiudi_terminale
    mount -o remount,rw "$lavoro/chiavetta"
    avvia "$lavoro/chiavetta/3C.txt"
    dice "Ho scritto in $(percorso "$storico") le"
    continua
    rispondi "$ASSENTI" ""
    aspetta "$TASTI"
    esc
    (($(righe_scritte "$storico") == 2)) || fallisci "the record does not hold both draws"
}
# Two windows on one class: no draw of either lost, the record's rows whole,
# every pupil drawn in the round.
disco_due_finestre() {
    local storico=$lavoro/Estrazioni/3C.csv prima_finestra=$presa nome
    elenco "$lavoro/3C.txt" Rossi Bianchi Verdi Neri Gialli Ferrari
    avvia "$lavoro/3C.txt"
    rispondi "$ASSENTI" ""
    aspetta "$TASTI"
    # The other window goes on with the round.
    presa=$lavoro/tmux-2
    avvia "$lavoro/3C.txt"
    continua
    rispondi "$ASSENTI" ""
    aspetta "$TASTI"
    presa=$prima_finestra
    ancora R 2
    esc
    presa=$lavoro/tmux-2
    esc
    presa=$prima_finestra
    (($(righe_scritte "$storico") == 3 && $(wc -l <"$storico") == 4)) ||
        fallisci "the record does not hold the three draws, a row each: $(cat "$storico")"
    for nome in $(tail -n +2 "$storico" | tr -d '\r' | tr ';' '\n' | grep -E '^[A-Z][a-z]+$' | sort -u); do
        grep -q $'^uscito\t[0-9]*\t'"$nome"'$' "$giri"/*.giro || fallisci "$nome, drawn, is not in the round"
    done
}
# At each draw the round is a new file, made beside the old one and renamed
# over it, never the old one written again: a link that held the old file
# holds it still.
disco_giro_sostituito() {
    local giro vecchio
    elenco "$lavoro/3C.txt" Rossi Bianchi Verdi Neri Gialli Ferrari
    avvia "$lavoro/3C.txt"
    rispondi "$ASSENTI" ""
    aspetta "$TASTI"
    giro=$(compgen -G "$giri/*.giro") || fallisci "no round after a draw"
    ln "$giro" "$lavoro/il-giro-di-prima"
    vecchio=$(cat "$giro")
    ancora R 2
    esc
    [[ $(cat "$lavoro/il-giro-di-prima") == "$vecchio" && $(cat "$giro") != "$vecchio" ]] ||
        fallisci "the round was written over, not replaced"
}
