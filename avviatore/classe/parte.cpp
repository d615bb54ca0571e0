/*
 * A sheet is keyed by its name, a table or block by word and place ("tabella 2"), a whole file by
 * nothing.
 */
#include "parte.h"

std::wstring chiaveDellaParte(const Parte& parte) {
    switch (parte.tipo) {
    case Parte::Tipo::foglio:
        return parte.nome;
    case Parte::Tipo::tabella:
        return L"tabella " + std::to_wstring(parte.ordine);
    case Parte::Tipo::blocco:
        return L"blocco " + std::to_wstring(parte.ordine);
    case Parte::Tipo::tutto:
        break;
    }
    return L"";
}
