#ifndef AVVIATORE_FORMATI_PAGINA_H
#define AVVIATORE_FORMATI_PAGINA_H

#include "tabelle.h"

#include <string_view>

// The tables of a web page, as online registers give them for Excel,
// nested ones as tables of their own, in the order they begin: a cell
// spans the columns its colspan says, its entities decoded; scripts,
// styles and comments are no part of it.
LibroLetto tabelleDellaPagina(std::wstring_view pagina);

#endif
