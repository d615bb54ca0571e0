#ifndef AVVIATORE_POSIX_POSIX_H
#define AVVIATORE_POSIX_POSIX_H

#include "piattaforma.h"

#include <string>
#include <string_view>

// The launcher's platform on Linux: the terminal it runs in, its files and
// folders, and sorteggio run with pipes. Text reaches the terminal as
// UTF-8, and names of files reach the system byte for byte as they came.
class Posix final : public Piattaforma {
  public:
    // `argv0`, the launcher's name as it was started, for when the system
    // cannot tell where the launcher is. Sets the signals as the launcher
    // needs them, whatever it was started with.
    explicit Posix(std::string argv0);

    // terminale.cpp
    void scrivi(const std::wstring& testo) override;
    void pulisci() override;
    std::size_t colonne() override;
    std::size_t righeVisibili() override;
    std::optional<RigaScritta> leggiRiga(std::size_t massimo) override;
    std::vector<std::wstring> righeInAttesa() override;
    Tasto leggiTasto() override;
    bool finestraPropria() override;
    std::optional<Esito<std::string>> ingressoRediretto(std::size_t massimo) override;

    // file.cpp
    std::optional<std::uint64_t> casuale() override;
    std::wstring completo(const std::wstring& percorso) override;
    Voce voce(const std::wstring& percorso) override;
    Esito<std::string> leggiFile(const std::wstring& percorso, std::size_t massimo) override;
    Esito<std::string> leggiProprio(const std::wstring& percorso, std::size_t massimo) override;
    Esito<Fatto> sostituisciFile(const std::wstring& percorso, std::string_view byte) override;
    Esito<Fatto> aggiungiRighe(const std::wstring& percorso, std::string_view inizio,
                               std::string_view righe) override;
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

    // processo.cpp
    Esecuzione esegui(const std::wstring& programma, const std::string& ingresso,
                      std::size_t massimo) override;

  private:
    std::string argv0_;
};

// Writes all of `byte` to `fd`, as far as it takes it; false where a write
// failed, as one to a program that has ended does.
bool scriviTutto(int fd, std::string_view byte);

// Reads what `fd` holds, to its end, up to `massimo` bytes: the bytes, or,
// past `massimo`, a Guasto of kind `troppoGrande`.
Esito<std::string> leggiTutto(int fd, std::size_t massimo);

// Why a system call failed, from errno: the kinds the launcher words
// itself, any other in the C library's words, in the teacher's language,
// with its number.
Guasto guastoDi(int errore);

#endif
