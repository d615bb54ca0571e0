#include "giro.h"

#include "limiti.h"
#include "percorsi.h"
#include "testo.h"
#include "unicode.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

namespace {

constexpr std::string_view INTESTAZIONE = "sorteggio: il giro di una classe\n";

// FNV-1a, of 64 bits, in hexadecimal: a mark that a change of the text
// changes, not a secret.
std::string segno(std::string_view testo) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : testo) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    char esadecimale[17];
    std::snprintf(esadecimale, sizeof esadecimale, "%016llx", static_cast<unsigned long long>(h));
    return esadecimale;
}

} // namespace

std::string improntaDi(const std::vector<Alunno>& alunni) {
    std::string testo;
    for (const Alunno& alunno : alunni) {
        testo += std::to_string(alunno.numero) + "\t" + inUtf8Esatto(alunno.nome) + "\n";
    }
    return segno(testo);
}

std::wstring fileDelGiro(const std::wstring& file, Sistema sistema) {
    std::wstring chiave = file;
    // Windows' names are the same in any case.
    if (sistema == Sistema::windows) {
        std::transform(chiave.begin(), chiave.end(), chiave.begin(), minuscolaLatina);
    }
    const std::string mark = segno(inUtf8Esatto(chiave)).substr(0, 8);
    return nomeDelFile(file, sistema) + L"." + std::wstring(mark.begin(), mark.end()) + L".giro";
}

std::string testoDelGiro(const std::wstring& file, const Giro& giro) {
    std::string testo =
        std::string(INTESTAZIONE) + inUtf8Esatto(file) + "\n" + giro.impronta + "\n";
    for (const Alunno& alunno : giro.usciti) {
        testo += std::to_string(alunno.numero) + "\t" + inUtf8Esatto(alunno.nome) + "\n";
    }
    return testo;
}

std::optional<Giro> giroDelTesto(std::string_view testo, const std::wstring& file) {
    std::vector<std::string_view> righe;
    while (!testo.empty()) {
        const std::size_t fine = testo.find('\n');
        if (fine == std::string_view::npos) {
            // A round is written whole, each line ended.
            return std::nullopt;
        }
        righe.push_back(testo.substr(0, fine));
        testo.remove_prefix(fine + 1);
    }
    if (righe.size() < 3 || std::string(righe[0]) + "\n" != INTESTAZIONE ||
        righe[1] != inUtf8Esatto(file)) {
        return std::nullopt;
    }
    Giro giro;
    giro.impronta = righe[2];
    for (auto riga = righe.begin() + 3; riga != righe.end(); ++riga) {
        const std::size_t tab = riga->find('\t');
        const std::string_view numero = riga->substr(0, tab);
        if (tab == std::string_view::npos || numero.empty() || numero.size() > 6 ||
            !std::all_of(numero.begin(), numero.end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        giro.usciti.push_back(
            {daUtf8Esatto(riga->substr(tab + 1)), std::stoul(std::string(numero)), 0});
    }
    return giro;
}

std::vector<Alunno> ancoraNellaClasse(const Giro& giro, const std::vector<Alunno>& alunni) {
    std::vector<Alunno> restano;
    std::copy_if(giro.usciti.begin(), giro.usciti.end(), std::back_inserter(restano),
                 [&](const Alunno& uscito) {
                     return std::any_of(alunni.begin(), alunni.end(), [&](const Alunno& alunno) {
                         return alunno.numero == uscito.numero &&
                                stessoNome(alunno.nome, uscito.nome);
                     });
                 });
    return restano;
}

GiroDellaClasse::GiroDellaClasse(Disco& disco, Sistema sistema, std::wstring file,
                                 std::vector<Alunno> alunni)
    : disco_(disco), sistema_(sistema), file_(std::move(file)), alunni_(std::move(alunni)),
      impronta_(improntaDi(alunni_)) {}

GiroAperto GiroDellaClasse::apri() {
    GiroAperto aperto;
    const Esito<std::wstring> stato = disco_.cartellaDelloStato();
    if (!stato) {
        aperto.come = GiroAperto::Come::nonTenuto;
        aperto.guasto = stato.guasto();
        return aperto;
    }
    dove_ = percorsoDelSistema(unisci(*stato, fileDelGiro(file_, sistema_), sistema_), sistema_);
    const Esito<std::string> salvato = disco_.leggiFile(*dove_, limiti::FILE_DEL_GIRO);
    if (!salvato && salvato.guasto().tipo == Guasto::Tipo::nonEsiste) {
        return aperto;
    }
    const std::optional<Giro> letto = salvato ? giroDelTesto(*salvato, file_) : std::nullopt;
    if (!letto) {
        aperto.come = GiroAperto::Come::illeggibile;
        return aperto;
    }
    aperto.usciti = ancoraNellaClasse(*letto, alunni_);
    if (!aperto.usciti.empty()) {
        aperto.come = GiroAperto::Come::inCorso;
        aperto.cambiato = letto->impronta != impronta_;
    }
    return aperto;
}

GiroTenuto GiroDellaClasse::tieni(const std::vector<Alunno>& usciti) {
    if (!dove_ || lasciato_) {
        return {GiroTenuto::Come::lasciato, {}};
    }
    const Esito<Fatto> scritto =
        disco_.sostituisciFile(*dove_, testoDelGiro(file_, {usciti, impronta_}));
    if (!scritto) {
        lasciato_ = true;
        return {GiroTenuto::Come::nonTenuto, scritto.guasto()};
    }
    return {};
}
