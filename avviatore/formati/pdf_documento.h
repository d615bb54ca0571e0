#ifndef AVVIATORE_FORMATI_PDF_DOCUMENTO_H
#define AVVIATORE_FORMATI_PDF_DOCUMENTO_H

#include "pdf_oggetti.h"
#include "risultato.h"
#include "tabelle.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A PDF's body: its objects, found by its cross-reference tables or
// streams, chained by /Prev, or, where those do not read, by the objects
// its bytes hold; objects in object streams; streams decoded by their
// filters (Flate with its predictors, ASCIIHex, ASCII85, RunLength); strings
// and streams decrypted where the document is encrypted with an empty
// password; its pages, each with what it inherits. Every object is read
// once, no reference followed round a loop, and no stream decoded past a
// class list's bound.

// A page: its content's streams, decoded and joined, and its resources.
struct PaginaPdf {
    std::string contenuto;
    OggettoPdf risorse;
};

class DocumentoPdf {
  public:
    // The document of `byte`, which must outlive it; cifrato where it asks
    // for a password, danneggiato where no object of it reads.
    static Risultato<std::unique_ptr<DocumentoPdf>, ProblemaDelLibro> apri(std::string_view byte);

    // The object a reference names, or the object itself; null where there
    // is none.
    const OggettoPdf& risolto(const OggettoPdf& oggetto);
    // The value of a dictionary's key, its reference followed.
    const OggettoPdf& valore(const OggettoPdf& dizionario, std::string_view chiave);
    // The decoded data of the stream that the reference `riferimento`
    // names; nothing where it names none, or it does not decode.
    std::optional<std::string> flusso(const OggettoPdf& riferimento);
    // Its pages, in order, as far as a class list's are read.
    std::vector<PaginaPdf> pagine();

  private:
    explicit DocumentoPdf(std::string_view byte) : byte_(byte) {}

    // Where an object is: at an offset of the file, or in an object stream.
    struct Posto {
        std::size_t offset = 0;
        std::uint32_t inFlusso = 0;
        std::uint32_t indice = 0;
        bool compresso = false;
    };
    // A stream of the file: where its data begins, and its generation.
    struct Flusso {
        std::size_t inizio = 0;
        std::uint32_t generazione = 0;
    };

    bool leggiRiferimenti();
    bool sezioneDi(std::size_t offset);
    bool tabellaClassica(LettorePdf& lettore);
    bool flussoDeiRiferimenti(std::uint32_t numero, const OggettoPdf& dizionario,
                              std::size_t inizio);
    void cercaOggetti();
    Risultato<bool, ProblemaDelLibro> cifratura();
    std::optional<OggettoPdf> leggiOggetto(std::uint32_t numero);
    std::optional<OggettoPdf> oggettoAlPosto(std::size_t offset, std::uint32_t numero);
    std::optional<OggettoPdf> dalFlussoDiOggetti(std::uint32_t flusso, std::uint32_t indice,
                                                 std::uint32_t numero);
    std::optional<std::string> datiGrezzi(const OggettoPdf& dizionario, std::size_t inizio);
    // The stream of dictionary `dizionario`, object `numero`, decrypted
    // where `cifrato` and decoded.
    std::optional<std::string> decodificato(const OggettoPdf& dizionario, std::size_t inizio,
                                            std::uint32_t numero, std::uint32_t generazione,
                                            bool cifrato);
    std::string decifrato(std::string dati, std::uint32_t numero, std::uint32_t generazione,
                          bool stringa) const;
    void decifraStringhe(OggettoPdf& oggetto, std::uint32_t numero,
                         std::uint32_t generazione) const;
    void raccogliPagine(const OggettoPdf& nodo, OggettoPdf risorse, std::size_t profondita,
                        std::vector<PaginaPdf>& pagine);

    std::string_view byte_;
    std::map<std::uint32_t, Posto> posti_;
    OggettoPdf coda_;
    std::map<std::uint32_t, std::unique_ptr<OggettoPdf>> letti_;
    std::set<std::uint32_t> inLettura_;
    std::map<std::uint32_t, Flusso> flussi_;
    std::map<std::uint32_t, std::vector<std::pair<std::uint32_t, std::size_t>>> indiciDeiFlussi_;
    std::map<std::uint32_t, std::string> datiDeiFlussi_;
    std::set<std::size_t> sezioniLette_;
    std::set<std::uint32_t> nodiVisti_;
    // The decoded bytes so far: past a bound, no stream is decoded more.
    std::size_t decodificati_ = 0;
    // The encryption: its key, and whether it is AES, of 256 bits or not.
    std::optional<std::string> chiave_;
    bool aes_ = false;
    bool aes256_ = false;
    // Whether strings, and streams, are encrypted with the key.
    bool stringheCifrate_ = true;
    bool flussiCifrati_ = true;
    OggettoPdf nullo_;
};

#endif
