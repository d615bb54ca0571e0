#ifndef AVVIATORE_CONTENUTO_H
#define AVVIATORE_CONTENUTO_H

#include <cstddef>
#include <string>
#include <string_view>

// True when a file's first bytes are a UTF-16 byte order mark (FF FE or
// FE FF), as Notepad's "Unicode" and PowerShell 5's ">" write them.
bool marcaUtf16(std::string_view inizio);

// Counts the surnames of a class list file as sorteggio.exe reads them:
// words split by white space, up to the word STOP; a UTF-8 byte order mark
// that begins the file is no part of the first word, and Windows' text mode
// ends the input at the byte 0x1A. The file comes in pieces of any size.
class ContaCognomi {
  public:
    void aggiungi(std::string_view pezzo);
    // True once the reading has ended (at STOP, or at 0x1A): the rest of the
    // file changes nothing.
    bool finito() const {
        return finito_;
    }
    // How many surnames the whole file holds, once every piece is in.
    std::size_t totale();

  private:
    void leggi(std::string_view byte);
    void chiudiParola();

    std::string inizio_; // the first bytes, until it is known whether they are a mark
    bool inizioLetto_ = false;
    bool finito_ = false; // STOP, or the end of input in text mode
    std::string parola_;  // the word being read, as far as telling STOP needs
    bool inParola_ = false;
    std::size_t cognomi_ = 0;
};

#endif
