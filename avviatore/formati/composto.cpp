#include "composto.h"

#include "byte.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view FIRMA = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::size_t INTESTAZIONE = 512;
// What a table's entry says of a sector: the end of a chain, or a sector
// no chain has; anything at or past the first is no sector of data.
constexpr std::uint32_t FINE_CATENA = 0xFFFFFFFE;
constexpr std::uint32_t ULTIMO_SETTORE = 0xFFFFFFFA;
// The header's own list of the FAT's sectors.
constexpr std::size_t DIFAT_NELL_INTESTAZIONE = 109;
constexpr std::size_t VOCE = 128;
constexpr std::uint8_t FLUSSO = 2;
constexpr std::uint8_t RADICE = 5;

// Names compared as the compound file does: in capitals.
std::wstring inMaiuscolo(std::wstring_view nome) {
    std::wstring testo(nome);
    std::transform(testo.begin(), testo.end(), testo.begin(),
                   [](wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; });
    return testo;
}

} // namespace

Risultato<FileComposto, ProblemaDelLibro> FileComposto::apri(std::string_view byte) {
    constexpr ProblemaDelLibro rotto = ProblemaDelLibro::danneggiato;
    if (byte.size() < INTESTAZIONE || byte.substr(0, FIRMA.size()) != FIRMA ||
        due(byte, 28) != 0xFFFE) {
        return rotto;
    }
    FileComposto file(byte);
    const std::uint16_t esponente = due(byte, 30);
    if ((esponente != 9 && esponente != 12) || due(byte, 32) != 6) {
        return rotto;
    }
    file.settore_ = std::size_t{1} << esponente;
    file.soglia_ = quattro(byte, 56);
    const std::size_t settori = (byte.size() - 1) / file.settore_;
    const auto datiDel = [&file, byte](std::uint32_t settore) {
        return byte.substr((std::size_t{settore} + 1) * file.settore_, file.settore_);
    };
    const auto valido = [settori](std::uint32_t settore) { return settore < settori; };

    // The sectors of the FAT: those the header lists, then those of the
    // DIFAT's chain, each of which lists more and names the next.
    std::vector<std::uint32_t> settoriDellaFat;
    for (std::size_t k = 0; k < DIFAT_NELL_INTESTAZIONE; ++k) {
        const std::uint32_t settore = quattro(byte, 76 + 4 * k);
        if (settore < ULTIMO_SETTORE) {
            settoriDellaFat.push_back(settore);
        }
    }
    const std::size_t perSettore = file.settore_ / 4;
    std::uint32_t difat = quattro(byte, 68);
    for (std::size_t passi = 0; difat < ULTIMO_SETTORE; ++passi) {
        if (!valido(difat) || passi > settori) {
            return rotto;
        }
        const std::string_view dati = datiDel(difat);
        for (std::size_t k = 0; k + 1 < perSettore; ++k) {
            const std::uint32_t settore = quattro(dati, 4 * k);
            if (settore < ULTIMO_SETTORE) {
                settoriDellaFat.push_back(settore);
            }
        }
        difat = quattro(dati, 4 * (perSettore - 1));
    }
    if (settoriDellaFat.size() > settori) {
        return rotto;
    }
    for (const std::uint32_t settore : settoriDellaFat) {
        if (!valido(settore)) {
            return rotto;
        }
        const std::string_view dati = datiDel(settore);
        for (std::size_t k = 0; k < perSettore; ++k) {
            file.fat_.push_back(quattro(dati, 4 * k));
        }
    }

    // The directory, in its chain, a hundred and twenty-eight bytes an entry.
    const Risultato<std::string, ProblemaDelLibro> cartella =
        file.catena(quattro(byte, 48), std::nullopt, false);
    if (!cartella || cartella->size() < VOCE || cartella->at(66) != RADICE) {
        return rotto;
    }
    const std::string_view voci = *cartella;
    const auto voceDi = [&voci](std::uint32_t k) {
        return voci.substr(std::size_t{k} * VOCE, VOCE);
    };
    const std::uint32_t quante = static_cast<std::uint32_t>(voci.size() / VOCE);

    // The mini stream, which the root's entry holds, and its table.
    const std::string_view radice = voceDi(0);
    if (const std::uint64_t piccolo = numeroInByte(radice, 120, 8).value_or(0); piccolo > 0) {
        Risultato<std::string, ProblemaDelLibro> mini =
            file.catena(quattro(radice, 116), piccolo, false);
        if (!mini) {
            return mini.perche();
        }
        file.miniFlusso_ = std::move(*mini);
    }
    if (quattro(byte, 64) > 0) {
        const Risultato<std::string, ProblemaDelLibro> tabella =
            file.catena(quattro(byte, 60), std::uint64_t{quattro(byte, 64)} * file.settore_, false);
        if (!tabella) {
            return tabella.perche();
        }
        for (std::size_t k = 0; k + 4 <= tabella->size(); k += 4) {
            file.miniFat_.push_back(quattro(*tabella, k));
        }
    }

    // The root's own entries, a tree of siblings under its child, each
    // visited once.
    std::vector<bool> viste(quante, false);
    std::vector<std::uint32_t> daVedere = {quattro(radice, 76)};
    while (!daVedere.empty()) {
        const std::uint32_t k = daVedere.back();
        daVedere.pop_back();
        if (k >= quante || viste[k]) {
            continue;
        }
        viste[k] = true;
        const std::string_view voce = voceDi(k);
        daVedere.push_back(quattro(voce, 68));
        daVedere.push_back(quattro(voce, 72));
        const std::size_t lunghezza = std::min<std::size_t>(due(voce, 64), 64);
        if (static_cast<std::uint8_t>(voce[66]) != FLUSSO || lunghezza < 2) {
            continue;
        }
        Voce flusso;
        // Its length counts the NUL that ends it.
        for (std::size_t i = 0; i + 2 < lunghezza; i += 2) {
            flusso.nome += static_cast<wchar_t>(due(voce, i));
        }
        flusso.inizio = quattro(voce, 116);
        flusso.dimensione = numeroInByte(voce, 120, 8).value_or(0);
        file.voci_.push_back(std::move(flusso));
    }
    return file;
}

std::vector<std::wstring> FileComposto::nomi() const {
    std::vector<std::wstring> nomi(voci_.size());
    std::transform(voci_.begin(), voci_.end(), nomi.begin(),
                   [](const Voce& voce) { return voce.nome; });
    return nomi;
}

Risultato<std::string, ProblemaDelLibro> FileComposto::leggi(std::wstring_view nome,
                                                             std::size_t massimo) const {
    const std::wstring cercato = inMaiuscolo(nome);
    const auto voce = std::find_if(voci_.begin(), voci_.end(),
                                   [&](const Voce& v) { return inMaiuscolo(v.nome) == cercato; });
    if (voce == voci_.end()) {
        return ProblemaDelLibro::assente;
    }
    if (voce->dimensione > massimo) {
        return ProblemaDelLibro::troppoGrande;
    }
    return catena(voce->inizio, voce->dimensione, voce->dimensione < soglia_);
}

Risultato<std::string, ProblemaDelLibro>
FileComposto::catena(std::uint32_t inizio, std::optional<std::uint64_t> dimensione,
                     bool piccola) const {
    const std::vector<std::uint32_t>& tabella = piccola ? miniFat_ : fat_;
    const std::string_view dove = piccola ? std::string_view(miniFlusso_) : byte_;
    const std::size_t lato = piccola ? 64 : settore_;
    // A sector's data: in the file, after its header; in the mini stream,
    // from its start.
    const std::size_t primo = piccola ? 0 : 1;
    std::string dati;
    std::uint32_t settore = inizio;
    // A chain that comes back to a sector it has passed loops.
    std::vector<bool> passati(tabella.size(), false);
    const std::uint64_t fino = dimensione.value_or(UINT64_MAX);
    while (settore != FINE_CATENA && dati.size() < fino) {
        const std::size_t posto = (std::size_t{settore} + primo) * lato;
        if (settore >= tabella.size() || passati[settore] || posto >= dove.size()) {
            return ProblemaDelLibro::danneggiato;
        }
        passati[settore] = true;
        dati.append(dove.substr(posto, lato));
        settore = tabella[settore];
    }
    if (dati.size() < fino && dimensione) {
        return ProblemaDelLibro::danneggiato;
    }
    dati.resize(static_cast<std::size_t>(std::min<std::uint64_t>(dati.size(), fino)));
    return dati;
}
