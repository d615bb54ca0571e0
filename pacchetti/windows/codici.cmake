# The Windows Installer codes that follow the version: a release has its
# own, and a rebuild of it the same. Run in script mode:
#   cmake -DVERSIONE=1.1.0 -DAGGIORNAMENTO={UPGRADE-CODE} -P codici.cmake
# prints the product code, then the package code: name-based (SHA-1) UUIDs
# in the namespace of the package's UpgradeCode.
cmake_minimum_required(VERSION 3.25)
string(REGEX REPLACE "[{}]" "" spazio "${AGGIORNAMENTO}")
foreach(codice prodotto pacchetto)
    string(UUID uuid NAMESPACE ${spazio} NAME "sorteggio ${VERSIONE} ${codice}" TYPE SHA1 UPPER)
    message(NOTICE "{${uuid}}")
endforeach()
