#ifndef AVVIATORE_SCHERMO_TESTI_H
#define AVVIATORE_SCHERMO_TESTI_H

#include "elenco.h"
#include "lettura.h"
#include "risposte.h"
#include "tipi.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Every sentence the launcher shows, each written once. They name the
// program and the launcher as the teacher's system does ("sorteggio.exe",
// "Avvia sorteggio" on Windows; "sorteggio", "avvia-sorteggio" on Linux).
// Sentences end with their line end; questions with a blank.
namespace testi {

std::wstring programma(Sistema sistema);

// A name as the texts quote it: «3B.txt».
std::wstring tra(const std::wstring& nome);

// Why the system refused a file or the program.
std::wstring motivo(const Guasto& guasto);

// The question that keeps a window that closes with the launcher open to be
// read.
std::wstring chiudi();

// What the command line asks for: the usage, with the folder of the
// classes where it is known, and the version; a name with blanks given
// without quotes, an option unknown. `accanto` is the launcher's folder as
// the shell takes it where its manual page is beside it (run from the
// portable archive), empty where it is installed.
std::wstring aiuto(Sistema sistema, const std::wstring& classi, const std::wstring& accanto);
std::wstring versione(Sistema sistema);
std::wstring traVirgolette(const std::wstring& nome, std::size_t parole, Sistema sistema);
std::wstring opzioneIgnota(const std::wstring& opzione, Sistema sistema);

// The input ended at a question, or a line typed is longer than any answer.
std::wstring ingressoFinito();
std::wstring rigaTroppoLunga();

// Before anything: the program is missing, or (on Windows) too deep to be
// started.
std::wstring mancaIlProgramma(Sistema sistema);
std::wstring troppoInProfondita();

// What was given on the command line, or dropped.
std::wstring troppiFile(std::size_t quanti, Sistema sistema);
std::wstring unaCartella(const std::wstring& nome, Sistema sistema);

// A file that is no class list: one that the system would not give, or
// one whose bytes hold no class. The file with no name is standard input.
std::wstring fileNonLetto(const std::wstring& nome, const Guasto& guasto);
std::wstring letturaFallita(const std::wstring& nome, const ProblemaDiLettura& problema,
                            Sistema sistema);

// A class list read: the part of its file it is in ("foglio «2A»"), as
// the screen and the record name it after the file's name; the list's
// name so, as the screen shows it; and what was left out of it, each
// record by its line and why, quoted only where it belongs to no pupil.
std::wstring parte(const Parte& parte);
std::wstring nomeDellElenco(const std::wstring& nome, const Parte& parte);
std::wstring elenco(const std::wstring& nome, const Parte& parte);
std::wstring lasciatoFuori(const Elenco& elenco);
// A file of more than one class: which they are, each with its pupils,
// for the teacher to choose; or, on standard input, that nobody can.
std::wstring classiNelFile(const std::wstring& nome, const std::vector<Candidata>& classi);
std::wstring classiSenzaDomande(std::size_t classi, Sistema sistema);
// A class given on standard input, larger than the program takes, where
// nobody can be asked who takes part.
std::wstring troppiSenzaDomande(std::size_t alunni, Sistema sistema);

// The class folder and its menu.
std::wstring cartellaCreata(const std::wstring& cartella);
std::wstring senzaDocumenti(const Guasto& guasto);
std::wstring cartellaImpossibile(const std::wstring& cartella, const Guasto& guasto);
// The files of the folder that are no lists, and what to do with each.
std::wstring altriFile(const std::vector<std::wstring>& nomi);
std::wstring nessunElenco(const std::wstring& cartella);
std::wstring menu(const std::vector<std::wstring>& classi, const std::wstring& cartella);
std::wstring domandaClasse();
// A number typed that is none from `prima` to `ultima`.
std::wstring sceltaSbagliata(std::size_t prima, std::size_t ultima);

// A list typed at the keyboard.
std::wstring comeScrivere();
std::wstring nomeLungo(std::size_t caratteri);
std::wstring elencoPieno();
// The names typed on past a full list, which are not in it.
std::wstring nonEntrati(const std::vector<std::wstring>& nomi);

// Who takes part.
std::wstring nessunAlunno();
// The class, numbered, in columns that fit `colonne`.
std::wstring classe(const std::vector<Alunno>& alunni, std::size_t colonne);
// The questions, asked first with what they ask for, then again in brief.
std::wstring domandaAssenti();
std::wstring ancoraAssenti();
std::wstring assenti(const std::vector<std::size_t>& numeri);
std::wstring tuttiAssenti();
std::wstring domandaChiPartecipa(std::size_t presenti);
std::wstring ancoraChiPartecipa();
std::wstring partecipano(const std::vector<std::size_t>& numeri);
// What is wrong with an answer, or nothing.
std::optional<std::wstring> rispostaSbagliata(const Risposta& risposta);
std::wstring troppiScelti(std::size_t scelti);
// Those who take part, chosen at random; or that there is no randomness
// to choose them with.
std::wstring partecipanoACaso(const std::vector<std::size_t>& numeri);
std::wstring nessunCaso();
std::wstring nessunoScelto();

// The round as it was left: the numbers of those already drawn, of a class
// of `alunni`, and whether the class's file has changed since; whether to
// go on with it.
std::wstring giroInCorso(const std::vector<std::size_t>& usciti, std::size_t alunni, bool cambiato);
std::wstring domandaGiro();
std::wstring ancoraGiro();
std::wstring giroNuovo();
// The round's file that could not be read whole: moved aside, as
// `messoDaParte`, where it could be, and `usciti` of those drawn in it
// read.
std::wstring giroRovinato(const std::optional<std::wstring>& messoDaParte, std::size_t usciti);
// The round kept by a newer version of the launcher, which this one leaves
// as it is.
std::wstring giroPiuNuovo(Sistema sistema);
std::wstring giroNonSalvato(const Guasto& guasto);
// Another window holds the round: waited for, then, past the wait, the
// draw goes on without it.
std::wstring attesaDelGiro();
std::wstring giroOccupato();
// The record of the draws, which could not be written at `file`, and then
// could, with the draws kept meanwhile.
std::wstring storicoNonScritto(const std::wstring& file, const Guasto& guasto);
std::wstring storicoDiNuovoScritto(const std::wstring& file);
// The draws that waited from the last time, now written in `file`.
std::wstring storicoRipreso(const std::wstring& file);
// As the window closes, the `righe` draws not written in `file`, which wait
// with the round; or `righe`, which could be kept nowhere, and are lost.
std::wstring storicoInAttesa(const std::wstring& file, std::size_t righe);
std::wstring storicoPerso(const std::wstring& file, const std::vector<std::string>& righe);

// The draw's title: among everyone, or among the `rimasti` not yet drawn,
// or the one left.
std::wstring estrazione();
std::wstring giro(std::size_t rimasti);
std::wstring restaSolo();
// Everyone present drawn: the round starts again, and the absent not yet
// drawn, `assenti`, stay in it.
std::wstring giroDaCapo(const std::vector<std::size_t>& assenti);
// More left in the round than the program takes: who they are, and which
// of them take part.
std::wstring nonAncoraUsciti(const std::vector<Alunno>& alunni, std::size_t colonne);
std::wstring domandaChiPartecipaAlGiro(std::size_t rimasti);
// The drawn pupils, a line each, their numbers `larghezza` digits wide.
std::wstring estratti(const std::vector<Alunno>& estratti, std::size_t larghezza);
std::wstring dueVolte();
std::wstring tasti();
// The pupils drawn in block letters, each with its number, in `colonne`
// columns; nothing where they need more than `righe` rows. Where the
// window is too small for them; where the teacher's choice of them could
// not be kept for the next time.
std::optional<std::wstring> estrattiInGrande(const std::vector<Alunno>& estratti,
                                             std::size_t colonne, std::size_t righe);
std::wstring ingrandite();
std::wstring vistaNonTenuta(const Guasto& guasto);

// Each way the program can end but with a draw, or its own explained failure.
std::wstring nonParte(const Guasto& guasto, Sistema sistema);
std::wstring nonRisponde(const Guasto& guasto, Sistema sistema);
std::wstring interrotto(Sistema sistema);
// `codice`: the exception on Windows, the signal on Linux.
std::wstring crollato(std::uint32_t codice, Sistema sistema);
std::wstring statoInatteso(std::uint32_t stato, Sistema sistema);
std::wstring uscitaInattesa(Sistema sistema);

} // namespace testi

#endif
