# The window of a console program, shown in a tmux pane and typed into
# with tmux's keys, for the launcher's console cases: sourced by
# prova-avviatore (Windows, under wine) and prova-avvia-sorteggio (Linux).
# The script that sources it sets `presa` (tmux's socket), `lavoro` (the
# case's work folder), `caso`, `attesa` (seconds to wait for the screen),
# `ingresso` (the file where the stand-in in the program's place keeps what
# the launcher gave the program at its last run), ASSENTI, TASTI and CHIUDI
# (what the launcher writes), and defines `estrazioni SEED N`, the draws of
# its C library's rand(), and `apri`, which starts the program in the pane.
# shellcheck shell=bash
# shellcheck disable=SC2154 # presa, lavoro, caso and attesa are the sourcing script's

# What the console shows, less trailing blanks and empty lines; wrapped
# lines joined.
schermo() {
    tmux -S "$presa" capture-pane -p -J -S - | sed -e 's/[[:space:]]*$//' -e '/^$/d'
}
# chiudi_terminale: ends the terminal and what runs in it, and takes its
# socket away: a new terminal would otherwise reach the old server on its
# way out, and fail with it.
chiudi_terminale() {
    tmux -S "$presa" kill-server 2>/dev/null || true
    rm -f "$presa"
}
# chiavetta DIR SIZE: a small disk of the case's own at DIR, as a stick is,
# taken away with the case; without one (not root), the case is skipped.
chiavetta() {
    mkdir -p "$1"
    if ((EUID != 0)) || ! mount -t tmpfs -o "size=$2" tmpfs "$1" 2>/dev/null; then
        echo "$(basename "$0"): $caso: skipped, as it needs a tmpfs of its own (root)"
        exit 77
    fi
    chiavette+=("$1")
}
chiavette=()
# pulisci: at the case's end, its windows (`presa`, and a second one at
# `presa`-2) and its disks go, and the work folder with them.
pulisci() {
    local m
    tmux -S "$presa" kill-server 2>/dev/null || true
    tmux -S "$lavoro/tmux-2" kill-server 2>/dev/null || true
    for m in ${chiavette[@]+"${chiavette[@]}"}; do umount "$m" 2>/dev/null || true; done
    rm -rf "$lavoro"
}
fallisci() {
    echo "$(basename "$0"): $caso: $*; the console shows:" >&2
    schermo >&2
    exit 1
}
# aspetta TEXT [COUNT]: waits until the console shows TEXT, on COUNT lines (1).
aspetta() {
    local fine=$((SECONDS + attesa))
    until (($(schermo | grep -cF -- "$1") >= ${2:-1})); do
        ((SECONDS < fine)) || fallisci "no \"$1\" after $attesa s"
        sleep 0.2
    done
}
# dice TEXT: waits until the console says TEXT, however the launcher's
# lines wrap it to the window's width.
dice() {
    local fine=$((SECONDS + attesa))
    until schermo | tr '\n' ' ' | tr -s ' ' | grep -qF -- "$1"; do
        ((SECONDS < fine)) || fallisci "no \"$1\" after $attesa s"
        sleep 0.2
    done
}
# aspetta_riga REGEX: waits until a line of the console matches REGEX.
aspetta_riga() {
    local fine=$((SECONDS + attesa))
    until (($(grep -cE -- "$1" <<<"$(schermo)") > 0)); do
        ((SECONDS < fine)) || fallisci "no line like \"$1\" after $attesa s"
        sleep 0.2
    done
}
# mostra TEXT: the console shows TEXT now. The console is read as it is:
# what is shown after the text last waited for may not be there yet, so a
# check of the class comes once its question is shown.
mostra() {
    grep -qF -- "$1" <<<"$(schermo)" || fallisci "no \"$1\""
}
nasconde() { # nasconde TEXT: the console does not show TEXT
    ! grep -qF -- "$1" <<<"$(schermo)" || fallisci "\"$1\" is shown"
}
tasti() { # tasti LINE: types LINE and Enter
    [[ -z $1 ]] || tmux -S "$presa" send-keys -l "$1"
    tmux -S "$presa" send-keys Enter
}
# rispondi QUESTION ANSWER: waits for QUESTION, then types ANSWER and Enter;
# for a question about to be drawn after, notes the second before the draw.
rispondi() {
    aspetta "$1"
    prima=$(date +%s)
    tasti "$2"
}
# continua: at the question whether the round goes on, Enter, a key alone,
# after the question's first second, when keys are meant for before it.
continua() {
    aspetta "Invio continua il giro"
    sleep 1.5
    tmux -S "$presa" send-keys Enter
}
# ancora KEY COUNT: after the draw's first second, KEY draws again, and the
# screen shows its COUNT-th draw; notes the second before it.
ancora() {
    sleep 1.5
    prima=$(date +%s)
    tmux -S "$presa" send-keys "$1"
    aspetta "$TASTI" "$2"
}
# finisce STATUS: the launcher ends with STATUS.
finisce() {
    aspetta "fine, stato"
    mostra "fine, stato $1"
}
# chiude STATUS: the window waits for a key, which it takes a second after
# asking, and then ends with STATUS. The key comes half a second later than
# that: the launcher's second starts once its question is written, which
# may be after the screen shows it.
chiude() {
    aspetta "$CHIUDI"
    sleep 1.5
    nasconde "fine, stato"
    tmux -S "$presa" send-keys x
    finisce "$1"
}
# esc: Esc, after the draw's first second, in which keys are ignored, ends
# the launcher at once.
esc() {
    sleep 1.5
    tmux -S "$presa" send-keys Escape
    finisce 0
    nasconde "$CHIUDI"
}

# estratti NUMBER:NAME...: the last draw on screen (after "Estratti:", or
# after the round's "Estratti tra chi ..."), made by a run seeded between
# `prima` and `dopo`, a second either way, among these pupils, each given
# by the register number the screen shows beside it. The launcher gives the
# program their numbers in an order of its own, which the stand-in in the
# program's place has kept: the draws are of places in that order. Sets
# `usciti` to the numbers it shows.
estratti() {
    local alunni=("$@") dati=() ordine righe riga seme scelti numero alunno
    dopo=$(date +%s)
    mapfile -t ordine < <(sed -e 's/\r$//' -e '/^STOP$/,$d' "$ingresso")
    for numero in "${ordine[@]}"; do
        for alunno in "${alunni[@]}"; do
            [[ ${alunno%%:*} == "$numero" ]] && dati+=("$alunno")
        done
    done
    ((${#dati[@]} == ${#alunni[@]} && ${#ordine[@]} == ${#alunni[@]})) ||
        fallisci "the program was given ${ordine[*]}, not the numbers of ${alunni[*]}"
    mapfile -t righe < <(schermo | awk '/^Estratt/ { n = 0; delete r; next }
                                      /^ +[0-9]+  / { r[++n] = $0 }
                                      END { for (k = 1; k <= n; ++k) print r[k] }')
    ((${#righe[@]} == 2)) || fallisci "no two drawn pupils after \"Estratti\""
    usciti=()
    for riga in "${righe[@]}"; do
        [[ $riga =~ ^\ +([0-9]+)\ \ (.*)$ ]] || fallisci "\"$riga\" is no drawn pupil"
        usciti+=("${BASH_REMATCH[1]}:${BASH_REMATCH[2]}")
    done
    for ((seme = prima - 1; seme <= dopo + 1; ++seme)); do
        mapfile -t scelti < <(estrazioni "$seme" "${#dati[@]}")
        [[ ${dati[scelti[0]]} == "${usciti[0]}" && ${dati[scelti[1]]} == "${usciti[1]}" ]] &&
            return 0
    done
    fallisci "${usciti[*]} is no draw of any seed from $((prima - 1)) to $((dopo + 1)) among ${dati[*]}"
}
# numerati NAME...: the pupils as NUMBER:NAME, numbered from 1.
numerati() {
    local k=0 nome
    for nome in "$@"; do
        echo "$((++k)):$nome"
    done
}
# elenco FILE LINE...: writes a list file of LINE..., as Notepad saves it
# with "UTF-8 con BOM".
elenco() {
    local file=$1
    shift
    mkdir -p "$(dirname "$file")"
    { printf '\xef\xbb\xbf'; printf '%s\r\n' "$@"; } >"$file"
}
# dal_file NAME...: the window shows a class of NAME..., nobody absent,
# and a draw among them; Esc closes it.
dal_file() {
    local alunni
    rispondi "$ASSENTI" ""
    aspetta "$TASTI"
    mapfile -t alunni < <(numerati "$@")
    estratti "${alunni[@]}"
    esc
}
