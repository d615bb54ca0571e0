#ifndef AVVIATORE_ESTRAZIONE_VISTA_H
#define AVVIATORE_ESTRAZIONE_VISTA_H

#include "piattaforma.h"

#include <optional>
#include <string>

// Whether the drawn pupils are shown in block letters, as the teacher last
// chose: kept in the state folder, in a file of its own, so that the
// choice lasts from one opening to the next. In block letters, where
// nothing was chosen, or what was kept cannot be read.
class Vista {
  public:
    Vista(Disco& disco, Sistema sistema);

    bool grande() const {
        return grande_;
    }
    // The teacher's choice, kept; why it could not be, where it could not.
    std::optional<Guasto> scegli(bool grande);

  private:
    Disco& disco_;
    Esito<std::wstring> file_;
    bool grande_ = true;
};

#endif
