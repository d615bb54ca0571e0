# Run by the build in CMake's script mode, at every build: a source of the
# program or of the launcher includes its own headers and those of the
# layers its library is built on by their names alone, which the layer's
# include folders resolve. A name with a folder in it ("../sistema/tipi.h")
# would reach a layer the library is not built on, and stops the build.
#   cmake -DSORGENTI=DIR... -P strati.cmake
set(trovati "")
foreach(cartella ${SORGENTI})
    file(GLOB_RECURSE file ${cartella}/*.h ${cartella}/*.cpp)
    foreach(sorgente ${file})
        file(STRINGS ${sorgente} righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/")
        foreach(riga ${righe})
            string(APPEND trovati "\n  ${sorgente}: ${riga}")
        endforeach()
    endforeach()
endforeach()
if(trovati)
    message(FATAL_ERROR "An include names a header by its folder, past the layers its library "
                        "is built on; name it alone, from a layer below:${trovati}")
endif()
