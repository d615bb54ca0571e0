#ifndef AVVIATORE_WIN32_WIN32_H
#define AVVIATORE_WIN32_WIN32_H

#include "piattaforma.h"

#include <windows.h>

// The launcher's platform on Windows: its console window, its files and
// folders, and sorteggio.exe started with pipes. Text goes in and out of the
// console as UTF-16, so that accents are right whatever the console's code
// page, which the launcher never changes.
class Win32 final : public Piattaforma {
  public:
    // In a window of its own, a click in it would start a selection and
    // hold every write until a key is pressed (QuickEdit): the launcher
    // turns that off for its window, which closes with it.
    Win32();

    // console.cpp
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
    Esito<Fatto> sostituisciFile(const std::wstring& percorso, std::string_view dati) override;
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
};

// Reads what `h` holds, to its end, up to `massimo` bytes: the bytes, or,
// past `massimo`, a Guasto of kind `troppoGrande`.
Esito<std::string> leggiTutto(HANDLE h, std::size_t massimo);

// A file saved in the ANSI code page `pagina`, as text.
std::wstring testoNellaPagina(std::string_view salvato, UINT pagina);

// Why a Win32 call failed, from GetLastError(): the kinds the launcher
// words itself, any other in the system's words with its code.
Guasto guastoDi(DWORD errore);

#endif
