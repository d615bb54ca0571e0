#ifndef AVVIATORE_FORMATI_PDF_TESTO_H
#define AVVIATORE_FORMATI_PDF_TESTO_H

#include "pdf_documento.h"

#include <string>
#include <vector>

// A glyph where a page shows it, in the page's space: its baseline's `y`,
// from `x0` to `x1`, in a font `altezza` high; its text.
struct GlifoSullaPagina {
    double x0 = 0;
    double x1 = 0;
    double y = 0;
    double altezza = 0;
    std::wstring testo;
};

// The glyphs a page's content shows, as its text operators place them: the
// text matrix and its lines, the graphics state's transformations, fonts,
// spacing and scaling, and the forms it draws; horizontal text only, and
// no more glyphs than a page of a class list holds.
std::vector<GlifoSullaPagina> glifiDellaPagina(DocumentoPdf& documento, const PaginaPdf& pagina);

#endif
