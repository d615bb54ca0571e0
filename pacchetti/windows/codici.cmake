# The Windows Installer codes that follow the version: a release has its
# own, and a rebuild of it the same. Run in script mode:
#   cmake -DVERSIONE=1.1.0 -P codici.cmake
# prints the product code, then the package code: name-based (SHA-1) UUIDs
# in the namespace of the UpgradeCode that sorteggio.wxs, beside this file,
# gives for ever.
cmake_minimum_required(VERSION 3.25)
file(READ ${CMAKE_CURRENT_LIST_DIR}/sorteggio.wxs sorgente)
if(NOT sorgente MATCHES "UpgradeCode=\"{([0-9A-Fa-f-]+)}\"")
    message(FATAL_ERROR "codici.cmake: sorteggio.wxs gives no UpgradeCode")
endif()
set(spazio ${CMAKE_MATCH_1})
foreach(codice prodotto pacchetto)
    string(UUID uuid NAMESPACE ${spazio} NAME "sorteggio ${VERSIONE} ${codice}" TYPE SHA1 UPPER)
    message(NOTICE "{${uuid}}")
endforeach()
