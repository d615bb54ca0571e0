# The launcher's cases of the class files that registers, office programs
# and colleagues make (tests/dati/classi), the same on both systems:
# sourced, after finestra.sh and disco.sh, by prova-avviatore and
# prova-avvia-sorteggio. Each draws among the first ten pupils of the class
# the file's FILE.atteso names, as its register numbers say.
# shellcheck shell=bash
# shellcheck disable=SC2154 # lavoro, presa and SORTEGGIO_DATI are the sourcing script's

# dalla_classe FILE PART: the first ten pupils of the class PART (a line
# "classe..." of FILE.atteso, the first if empty), as NUMBER:NAME.
dalla_classe() {
    awk -F '\t' -v parte="$2" '
        /^classe\t/ { dentro = (parte == "" && !visto) || $0 == parte; visto = 1; next }
        dentro && /^[0-9]+\t/ && n++ < 10 { print $1 ":" $2 }' "$SORTEGGIO_DATI/classi/$1.atteso"
}
# dieci_tra FILE PART: the class shown, the first ten chosen to take part,
# a draw among them; Esc closes.
dieci_tra() {
    local alunni
    mapfile -t alunni < <(dalla_classe "$1" "$2")
    rispondi "$ASSENTI" ""
    rispondi "Chi partecipa?" 1-10
    aspetta "$TASTI"
    estratti "${alunni[@]}"
    esc
}

# A sheet a class: the teacher chooses one.
classi_un_foglio_per_classe() {
    cp "$SORTEGGIO_DATI/classi/tre_classi.xlsx" "$lavoro/"
    avvia "$lavoro/tre_classi.xlsx"
    aspetta "Quale classe? Scrivete il numero e premete Invio:"
    mostra "  2  foglio «2A»: 24 alunni"
    tasti 2
    aspetta "Elenco: tre_classi.xlsx, foglio «2A»"
    dieci_tra tre_classi.xlsx $'classe\tfoglio\t2A'
}
# Lines copied from a register's PDF: its headers, addresses, headings,
# footers and signature are no pupils, and none of them is quoted.
classi_copiato_dal_pdf() {
    cp "$SORTEGGIO_DATI/classi/pdf_con_intestazioni.txt" "$lavoro/"
    avvia "$lavoro/pdf_con_intestazioni.txt"
    aspetta "$ASSENTI"
    mostra "Le righe 1-4, sopra gli alunni, sono titoli: restano fuori."
    mostra "La classe ha 24 alunni:"
    nasconde "Via Roma"
    nasconde "Bianchi"
    dieci_tra pdf_con_intestazioni.txt ""
}
