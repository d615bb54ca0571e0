#ifndef AVVIATORE_BASE_LIMITI_H
#define AVVIATORE_BASE_LIMITI_H

#include <chrono>
#include <cstddef>

// The bounds of everything the launcher reads, from a file, the keyboard,
// the program or its own state, each set once, here: what no class list
// and no teacher come near is something else, refused or cut short before
// it can take the launcher's memory or time.
namespace limiti {

// A class list's file, and each part of a workbook as it inflates: the
// largest register export is a few hundred KiB.
constexpr std::size_t FILE_MASSIMO = std::size_t{8} << 20;
// A class's pupils, and a pupil's name in characters.
constexpr std::size_t ALUNNI_MASSIMI = 100;
constexpr std::size_t CARATTERI_DEL_NOME = 100;
// A sheet or a page's table of a class list, in rows and in columns.
constexpr std::size_t RIGHE_DI_UN_FOGLIO = 500;
constexpr std::size_t COLONNE_DI_UN_FOGLIO = 256;
// The sheets of a workbook, or the tables of a page, that are read: a
// school's workbook has one a class, a few dozen at most.
constexpr std::size_t FOGLI_DI_UN_LIBRO = 64;
// The paragraphs of a document outside its tables that are read: a class's
// list is a few dozen.
constexpr std::size_t PARAGRAFI_DI_UN_DOCUMENTO = 5000;
// The pages of a PDF that are read: a class's list takes a few.
constexpr std::size_t PAGINE_DI_UN_PDF = 50;
// How deep a workbook's XML nests: theirs go a dozen deep.
constexpr std::size_t PROFONDITA_XML = 256;
// A register number, and the digits of a number typed in answer.
constexpr std::size_t NUMERO_DI_REGISTRO = 9999;
constexpr std::size_t CIFRE_DI_UN_NUMERO = 6;

// A line typed in answer to a question, in characters, and all that is
// typed in a run: past those, the input is no teacher's.
constexpr std::size_t RIGA_SCRITTA = 1000;
constexpr std::size_t INGRESSO_SCRITTO = std::size_t{1} << 20;
// A key pressed this soon after a question was shown was meant for what
// came before it, as some consoles keep keys typed ahead however they are
// asked.
constexpr std::chrono::milliseconds PAUSA_DOPO_LA_DOMANDA{1000};

// What the program writes: a draw writes a few hundred bytes.
constexpr std::size_t USCITA_DEL_PROGRAMMA = std::size_t{64} << 10;
// The file that keeps a class's round: a round of a hundred pupils is a
// few KiB.
constexpr std::size_t FILE_DEL_GIRO = std::size_t{1} << 20;
// A row of the record, as a round keeps it to be written: a draw's is a
// hundred bytes or so.
constexpr std::size_t RIGA_DELLO_STORICO = 4096;
// How long a draw waits for another window to let go of the round: a
// window holds it for a draw, a fraction of a second.
constexpr std::chrono::milliseconds ATTESA_DEL_GIRO{5000};

} // namespace limiti

#endif
