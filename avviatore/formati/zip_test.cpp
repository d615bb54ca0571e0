// The ZIP reader, against archives that lie about their sizes and offsets,
// and a part that inflates past its bound.
#include "nomi_dei_formati.h"
#include "zip.h"
#include "zip_di_prova.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

TEST(Zip, LeParti) {
    const std::string byte =
        zipDi({{"a.xml", "<a/>", true}, {"b/c.txt", "Rossi\n", false}, {"vuota", "", true}});
    const Risultato<ArchivioZip, ProblemaDelLibro> archivio = ArchivioZip::apri(byte);
    ASSERT_TRUE(archivio);
    EXPECT_EQ(archivio->nomi(), (std::vector<std::string>{"a.xml", "b/c.txt", "vuota"}));
    EXPECT_EQ(*archivio->leggi("a.xml", 100), "<a/>");
    EXPECT_EQ(*archivio->leggi("b/c.txt", 100), "Rossi\n");
    EXPECT_EQ(problemaDi(archivio->leggi("vuota", 100)), ProblemaDelLibro::nessuno);
    EXPECT_EQ(problemaDi(archivio->leggi("c.txt", 100)), ProblemaDelLibro::assente);
    // Past the bound, what it says it holds.
    EXPECT_EQ(problemaDi(archivio->leggi("a.xml", 3)), ProblemaDelLibro::troppoGrande);
}

// Each way an archive can lie about itself, refused.
TEST(Zip, CheMente) {
    const std::string buono = zipDi({{"a.xml", "<a>Rossi</a>", true}});
    const auto leggi = [](const std::string& byte) {
        const Risultato<ArchivioZip, ProblemaDelLibro> archivio = ArchivioZip::apri(byte);
        return archivio ? problemaDi(archivio->leggi("a.xml", 1000)) : ProblemaDelLibro::assente;
    };
    EXPECT_EQ(leggi(buono), ProblemaDelLibro::nessuno);
    // No end of the directory: cut short, or no ZIP.
    EXPECT_FALSE(ArchivioZip::apri(buono.substr(0, buono.size() - 10)));
    EXPECT_FALSE(ArchivioZip::apri("PK\x03\x04"s + std::string(30, '\0')));
    EXPECT_FALSE(ArchivioZip::apri(""));
    // The directory said to lie past its end.
    std::string oltre = buono;
    oltre[oltre.size() - 6] = '\x7F';
    EXPECT_FALSE(ArchivioZip::apri(oltre));
    // A byte of the data changed: the CRC tells.
    std::string cambiato = buono;
    cambiato[36] = static_cast<char>(cambiato[36] ^ 1);
    EXPECT_EQ(leggi(cambiato), ProblemaDelLibro::danneggiato);
    // Encrypted, as a workbook with a password.
    std::string cifrato = buono;
    const std::size_t voce = cifrato.find("PK\x01\x02");
    cifrato[voce + 8] = '\x01';
    EXPECT_EQ(leggi(cifrato), ProblemaDelLibro::cifrato);
    // The local header said to be where none is, or one that is no
    // local header's, though all else of it is.
    std::string spostato = buono;
    spostato[voce + 42] = '\x10';
    EXPECT_EQ(leggi(spostato), ProblemaDelLibro::danneggiato);
    std::string senzaFirma = buono;
    senzaFirma[3] = '\x05';
    EXPECT_EQ(leggi(senzaFirma), ProblemaDelLibro::danneggiato);
    // A name said to run past the directory.
    std::string nomeLungo = buono;
    nomeLungo.replace(voce + 28, 2, "\xFF\x00"s);
    EXPECT_FALSE(ArchivioZip::apri(nomeLungo));
}

// The end of the directory after a comment as long as it may be, and
// never what the comment holds that looks like one.
TEST(Zip, IlCommento) {
    const std::string buono = zipDi({{"a.xml", "<a>Rossi</a>", true}});
    for (const std::size_t lunghezza : {std::size_t{255}, std::size_t{300}, std::size_t{65535}}) {
        std::string commentato = buono;
        commentato.replace(
            commentato.size() - 2, 2,
            {static_cast<char>(lunghezza & 0xFF), static_cast<char>(lunghezza >> 8)});
        std::string commento(lunghezza, 'x');
        // A directory's end, with its fields as zeros, inside it.
        commento.replace(lunghezza / 2, 22, "PK\x05\x06"s + std::string(18, '\0'));
        commentato += commento;
        const Risultato<ArchivioZip, ProblemaDelLibro> archivio = ArchivioZip::apri(commentato);
        ASSERT_TRUE(archivio) << lunghezza;
        EXPECT_EQ(*archivio->leggi("a.xml", 100), "<a>Rossi</a>") << lunghezza;
    }
}

// A part of exactly the bound is read; one byte more is not.
TEST(Zip, FinoAlLimite) {
    const std::string parte(std::size_t{8} << 20, ' ');
    const std::string zip = zipDi({{"a.xml", parte, true}, {"b.xml", parte + " ", true}});
    const Risultato<ArchivioZip, ProblemaDelLibro> archivio = ArchivioZip::apri(zip);
    ASSERT_TRUE(archivio);
    EXPECT_EQ(problemaDi(archivio->leggi("a.xml", std::size_t{8} << 20)),
              ProblemaDelLibro::nessuno);
    EXPECT_EQ(problemaDi(archivio->leggi("b.xml", std::size_t{8} << 20)),
              ProblemaDelLibro::troppoGrande);
}

TEST(Zip, UnaBombaSiFermaSubito) {
    const std::string zip = zipDi({{"xl/worksheets/sheet1.xml", spaziDellaBomba(), true}});
    EXPECT_LT(zip.size(), std::size_t{1} << 18);
    // It says what it holds: refused before it is inflated.
    const Risultato<ArchivioZip, ProblemaDelLibro> archivio = ArchivioZip::apri(zip);
    ASSERT_TRUE(archivio);
    EXPECT_EQ(problemaDi(archivio->leggi("xl/worksheets/sheet1.xml", 8U << 20)),
              ProblemaDelLibro::troppoGrande);
    // It says it holds little: inflated only up to the bound.
    std::string bugiarda = zip;
    const std::size_t voce = bugiarda.find("PK\x01\x02");
    for (const std::size_t k : {std::size_t{22}, voce + 24}) {
        bugiarda.replace(k, 4, "\x10\0\0\0"s);
    }
    const Risultato<ArchivioZip, ProblemaDelLibro> mentita = ArchivioZip::apri(bugiarda);
    ASSERT_TRUE(mentita);
    EXPECT_EQ(problemaDi(mentita->leggi("xl/worksheets/sheet1.xml", 8U << 20)),
              ProblemaDelLibro::troppoGrande);
}

} // namespace
