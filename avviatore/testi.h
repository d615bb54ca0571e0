#ifndef AVVIATORE_TESTI_H
#define AVVIATORE_TESTI_H

#include "codifica.h"
#include "piattaforma.h"

#include <cstddef>
#include <string>
#include <vector>

// Every sentence the launcher shows, each written once. They name the
// program and the launcher as the teacher's system does ("sorteggio.exe",
// "Avvia sorteggio" on Windows; "sorteggio", "avvia-sorteggio" on Linux).
namespace testi {

std::wstring programma(Sistema sistema);

// A name as the texts quote it: «3B.txt».
std::wstring tra(const std::wstring& nome);

// Why the system refused a file or the program.
std::wstring motivo(const Guasto& guasto);

// The question that keeps the window open to be read.
std::wstring chiudi();

// Before anything: the program is missing, or (on Windows) too deep to be
// started.
std::wstring mancaIlProgramma(Sistema sistema);
std::wstring troppoInProfondita();

// What was given on the command line, or dropped.
std::wstring troppiFile(std::size_t quanti, Sistema sistema);
std::wstring unaCartella(const std::wstring& nome, Sistema sistema);

// A file that is no class list.
std::wstring nonSiApre(const std::wstring& nome, const Guasto& guasto);
std::wstring troppoGrande(const std::wstring& nome);
std::wstring nonEUnElenco(const std::wstring& nome, Formato formato, Sistema sistema);

// A class list read.
std::wstring elenco(const std::wstring& nome);
std::wstring intestazione(const std::wstring& riga);
// How many pupils the list holds, with a warning when the program reads
// fewer of them.
std::wstring quanti(std::size_t alunni);

// The class folder and its menu.
std::wstring cartellaCreata(const std::wstring& cartella);
std::wstring senzaDocumenti(const Guasto& guasto);
std::wstring cartellaImpossibile(const std::wstring& cartella, const Guasto& guasto);
std::wstring cartellaVuota(const std::wstring& cartella);
std::wstring menu(const std::vector<std::wstring>& classi, const std::wstring& cartella);
std::wstring sceltaSbagliata(std::size_t classi);

// A list typed at the keyboard.
std::wstring comeScrivere();
std::wstring elencoPieno();

// The draw.
std::wstring nessunAlunno();
std::wstring estratti(const std::vector<std::wstring>& alunni,
                      const std::vector<std::size_t>& numeri);
std::wstring ancora();

// What became of the program.
std::wstring nonParte(const Guasto& guasto, Sistema sistema);
std::wstring anomalo(const Esecuzione& esecuzione, Sistema sistema);

} // namespace testi

#endif
