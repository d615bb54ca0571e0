#ifndef AVVIATORE_ESTRAZIONE_H
#define AVVIATORE_ESTRAZIONE_H

#include <string>
#include <string_view>
#include <vector>

// The drawn surnames in what sorteggio.exe writes for a list read from a
// file: the prompts, which nobody answers there, come first, one after the
// other, and then each drawn surname on a line of its own.
std::vector<std::string> estratti(std::string_view uscita);

#endif
