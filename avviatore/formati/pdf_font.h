#ifndef AVVIATORE_FORMATI_PDF_FONT_H
#define AVVIATORE_FORMATI_PDF_FONT_H

#include "pdf_documento.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A glyph that a string shows: its text, and how far it moves the text
// that follows, in the font's size; whether it is the space of a simple
// font, which word spacing widens.
struct GlifoPdf {
    std::wstring testo;
    double larghezza = 0;
    bool spazio = false;
};

// A font of a page, as its content shows text in it: a simple font (Type 1,
// TrueType, Type 3), a code a byte, its text by its ToUnicode map, else by
// its encoding and the differences from it, its widths by its /Widths or,
// for a standard font that gives none, Helvetica's, Times's or Courier's;
// or a composite font (Type 0), its codes as its CMap's codespace says,
// two bytes where it says none, its text by its ToUnicode map, its widths
// by its descendant's /W.
class FontPdf {
  public:
    FontPdf(DocumentoPdf& documento, const OggettoPdf& dizionario);

    std::vector<GlifoPdf> glifi(std::string_view byte) const;

  private:
    void codificaSemplice(DocumentoPdf& documento, const OggettoPdf& font, const std::string& base);
    void larghezzeSemplici(DocumentoPdf& documento, const OggettoPdf& font,
                           const std::string& base);
    void larghezzeDelCid(DocumentoPdf& documento, const OggettoPdf& w);
    void leggiCMap(const std::string& cmap, bool unicode);

    // A range of codes of one length, as a CMap's codespace gives it.
    struct Spazio {
        std::size_t lunghezza = 1;
        std::uint32_t basso = 0;
        std::uint32_t alto = 0;
    };
    bool composto_ = false;
    std::vector<Spazio> spazi_;
    std::map<std::uint32_t, std::wstring> unicode_;
    std::array<std::wstring, 256> caratteri_;
    std::array<std::string, 256> nomi_;
    std::array<double, 256> larghezze_{};
    std::map<std::uint32_t, double> larghezzeCid_;
    double larghezzaPredefinita_ = 1;
};

#endif
