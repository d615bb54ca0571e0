#ifndef SORTEGGIO_TESTS_FINTA_H
#define SORTEGGIO_TESTS_FINTA_H

#include "piattaforma.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A system made up by a test, for the launcher's core: its files and
// folders, the lines and keys typed, its random numbers and what each run
// of the program does are the test's; the screen, the files written, the
// program's input, when each run started and the program's path are what
// the core made of them. Paths are kept in the form the system's calls
// take, which the core must give: on Windows, \\?\C:\....
// The line the made-up screen shows where the window was cleared: all it
// showed before is gone.
inline const std::wstring SCHERMO_PULITO = L"~~~~~~~~ (la finestra si pulisce) ~~~~~~~~\n";

class Finta final : public Piattaforma {
  public:
    // The launcher in `cartella` (C:\Scuola\sorteggio, /home/maria/sorteggio),
    // with the program beside it as the zip or the archive has it.
    Finta(Sistema sistema, std::wstring cartella);

    // What the test gives.
    // A file, by its plain path; or one whose reading the system refuses
    // with `guasto`.
    void aggiungiFile(const std::wstring& percorso, std::string byte);
    void aggiungiFile(const std::wstring& percorso, Guasto guasto);
    void aggiungiCartella(const std::wstring& percorso);
    void togliFile(const std::wstring& percorso);
    // A file's bytes, as the core wrote them; nothing where there is none.
    std::optional<std::string> scritto(const std::wstring& percorso) const;
    // How many times a file was written whole, made new in its place.
    std::size_t sostituito(const std::wstring& percorso) const;
    // A file that cannot be written, and why: the first `volte` times it is
    // written to, or always. Nothing of what was to be written stays.
    void nonScrivibile(const std::wstring& percorso, Guasto guasto,
                       std::size_t volte = std::numeric_limits<std::size_t>::max());
    // A link at `percorso` to the file `a`, which a file's reading follows
    // and the launcher's own files do not.
    void collegamento(const std::wstring& percorso, const std::wstring& a);
    // A FIFO, or a device, at `percorso`: no file.
    void dispositivo(const std::wstring& percorso);
    // What runs each time a lock is taken, as another window would act
    // just before: a test's hand on the files.
    std::function<void(Finta&)> primaDelBlocco;
    // How many locks are held now, and have been in all; how many times
    // more a lock is found held by another window, as one that does not
    // let go.
    std::size_t bloccati = 0;
    std::size_t blocchi = 0;
    std::size_t bloccoAltrui = 0;
    // The files a folder lists, in the order the system's file manager
    // shows them; a folder not listed lists the files added to it.
    void elenca(const std::wstring& cartella, std::vector<std::wstring> nomi);
    std::optional<std::wstring> cartellaDocumenti;
    Guasto guastoDocumenti;
    // The current folder, which a relative name is completed with; none
    // leaves it as it is.
    std::wstring cartellaCorrente;
    // The Documents folder's name in the file manager: Italian Windows's.
    std::wstring nomeDocumenti;
    // A folder that cannot be made, and why.
    void impossibile(const std::wstring& cartella, Guasto guasto);
    // Lines typed, each echoed on the screen as a console echoes it; nothing
    // stands for the end of input (Ctrl+Z, Ctrl+D).
    std::deque<std::optional<std::wstring>> righe;
    // Lines typed ahead, echoed as they are taken.
    std::deque<std::wstring> inAttesa;
    // Standard input, where it is a file or a pipe rather than the keyboard.
    std::optional<std::string> rediretto;
    // The system's random numbers, in turn; once they run out, none.
    std::deque<std::uint64_t> casuali;
    // The state folder, which the system makes; nothing, and why, where
    // there is none.
    std::optional<std::wstring> cartellaStato;
    Guasto guastoStato;
    // Keys pressed, each after `dopo` from the question that reads it.
    struct Pressione {
        Tasto tasto;
        std::chrono::milliseconds dopo{1500};
    };
    std::deque<Pressione> tasti;
    bool propria = true;
    // As wide and as high as a new window: a console on Windows 10 and 11,
    // a terminal on Linux.
    std::size_t larghezza;
    std::size_t altezza;
    // What each run of the program does, in turn: draws `posti`, 1 to the
    // number of words it is given, printed as the program prints them; then
    // `poi` may make it end otherwise. Once they run out, a run cannot start.
    struct Programma {
        std::vector<std::size_t> posti;
        std::function<void(Esecuzione&)> poi;
    };
    std::deque<Programma> programmi;
    void estrae(std::vector<std::size_t> posti, std::function<void(Esecuzione&)> poi = {});
    // How long each run takes.
    std::chrono::milliseconds durata{300};

    // What the core made.
    std::wstring schermo;
    // Where the screen shows a character that drives a terminal or shows
    // nothing; npos where it shows none.
    std::size_t primoInvisibile() const;
    std::vector<std::string> ingressi; // the standard input of each run
    std::vector<std::time_t> avvii;    // the second each run started in
    std::wstring programmaAvviato;
    std::size_t massimaUscita = 0;

    void scrivi(const std::wstring& testo) override;
    // In a window, a line that marks where it was cleared.
    void pulisci() override;
    std::size_t colonne() override;
    std::size_t righeVisibili() override;
    std::optional<RigaScritta> leggiRiga(std::size_t massimo) override;
    std::vector<std::wstring> righeInAttesa() override;
    Tasto leggiTasto() override;
    bool finestraPropria() override;
    std::optional<Esito<std::string>> ingressoRediretto(std::size_t massimo) override;
    std::time_t secondo() override;
    DataEOra dataEOra(std::time_t secondo) override;
    std::chrono::milliseconds ora() override;
    void attendi(std::chrono::milliseconds quanto) override;
    std::optional<std::uint64_t> casuale() override;
    std::wstring completo(const std::wstring& percorso) override;
    Voce voce(const std::wstring& percorso) override;
    Esito<std::string> leggiFile(const std::wstring& percorso, std::size_t massimo) override;
    Esito<std::string> leggiProprio(const std::wstring& percorso, std::size_t massimo) override;
    Esito<Fatto> sostituisciFile(const std::wstring& percorso, std::string_view byte) override;
    Esito<Fatto> aggiungiRighe(const std::wstring& percorso, std::string_view inizio,
                               std::string_view nuove) override;
    Esito<std::unique_ptr<Blocco>> blocca(const std::wstring& percorso) override;
    Esito<Fatto> rinomina(const std::wstring& percorso, const std::wstring& nuovo) override;
    Esito<Fatto> elimina(const std::wstring& percorso) override;
    std::vector<std::wstring> file(const std::wstring& cartella) override;
    Esito<std::wstring> documenti() override;
    std::wstring nomeDeiDocumenti() override;
    Esito<std::wstring> cartellaDelloStato() override;
    Esito<Creazione> creaCartella(const std::wstring& percorso) override;
    std::wstring testoAnsi(std::string_view salvato) override;
    std::wstring cartellaDellAvviatore() override;
    Esecuzione esegui(const std::wstring& programma, const std::string& ingresso,
                      std::size_t massimo) override;

  private:
    // The form the system's calls take.
    std::wstring delSistema(const std::wstring& percorso) const;

    Sistema sistema_;
    std::wstring cartella_;
    // A file's bytes, or why reading it fails.
    struct FileFinto {
        std::string byte;
        std::optional<Guasto> guasto;
    };
    std::map<std::wstring, FileFinto> file_;
    std::map<std::wstring, std::size_t> sostituzioni_;
    std::map<std::wstring, std::wstring> collegamenti_;
    std::set<std::wstring> dispositivi_;
    std::set<std::wstring> cartelle_;
    std::map<std::wstring, std::vector<std::wstring>> elenchi_;
    std::map<std::wstring, Guasto> impossibili_;
    struct NonScrivibile {
        Guasto guasto;
        std::size_t volte = 0;
    };
    std::map<std::wstring, NonScrivibile> nonScrivibili_;
    // Whether a write to `percorso` fails now: its reason.
    std::optional<Guasto> fallisce(const std::wstring& percorso);
    // Why a file of the launcher's at `percorso` is none: a link, a device.
    std::optional<Guasto> nonProprio(const std::wstring& percorso) const;
    // The clock: a calendar second, then the time since it, which only the
    // core's waits and the program's runs move on.
    std::time_t inizio_ = 1798000000;
    std::chrono::milliseconds trascorso_{400};
    // The first line typed has been read in part, and echoed already.
    bool ripresa_ = false;
};

#endif
