// Paths as each system takes them.
#include "percorsi.h"

#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

namespace {

TEST(Percorsi, FormaEstesa) {
    EXPECT_EQ(percorsoEsteso(L"C:\\Users\\Maria\\Documents\\3B.txt"),
              L"\\\\?\\C:\\Users\\Maria\\Documents\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"c:/scuola/3B.txt"), L"\\\\?\\c:\\scuola\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\server\\classi\\3B.txt"), L"\\\\?\\UNC\\server\\classi\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\?\\C:\\3B.txt"), L"\\\\?\\C:\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\?\\UNC\\server\\3B.txt"), L"\\\\?\\UNC\\server\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\.\\CON"), L"\\\\.\\CON");
    EXPECT_EQ(percorsoEsteso(L"classi\\3B.txt"), L"classi\\3B.txt");
    const std::wstring profondo = L"C:\\" + std::wstring(300, L'a') + L"\\3B.txt";
    EXPECT_EQ(percorsoEsteso(profondo), L"\\\\?\\" + profondo);
}

// What Windows counts against MAX_PATH, where no form helps.
TEST(Percorsi, FormaSemplice) {
    for (const std::wstring& semplice :
         {L"C:\\Scuola\\programma\\sorteggio.exe"s, L"\\\\server\\classi\\3B.txt"s,
          L"C:\\" + std::wstring(300, L'a')}) {
        EXPECT_EQ(percorsoSemplice(percorsoEsteso(semplice)), semplice);
    }
    EXPECT_EQ(percorsoSemplice(L"classi\\3B.txt"), L"classi\\3B.txt");
}

TEST(Percorsi, NomeECartella) {
    EXPECT_EQ(nomeDelFile(L"C:\\Scuola\\classe 3B.txt", Sistema::windows), L"classe 3B.txt");
    EXPECT_EQ(cartellaDi(L"C:\\Scuola\\classe 3B.txt", Sistema::windows), L"C:\\Scuola");
    EXPECT_EQ(nomeDelFile(L"Z:/tmp/x&md,PWNED.txt", Sistema::windows), L"x&md,PWNED.txt");
    EXPECT_EQ(nomeDelFile(L"3B.txt", Sistema::windows), L"3B.txt");
    EXPECT_EQ(cartellaDi(L"3B.txt", Sistema::windows), L"");
    // On Linux a backslash is a character of the name.
    EXPECT_EQ(nomeDelFile(L"/home/maria/3B\\vecchio.txt", Sistema::posix), L"3B\\vecchio.txt");
    EXPECT_EQ(cartellaDi(L"/home/maria/3B.txt", Sistema::posix), L"/home/maria");
    EXPECT_EQ(cartellaDi(L"/avvia-sorteggio", Sistema::posix), L"/");
    EXPECT_EQ(unisci(L"/", L"sorteggio", Sistema::posix), L"/sorteggio");
    EXPECT_EQ(unisci(L"/home/maria", L"Classi", Sistema::posix), L"/home/maria/Classi");
    EXPECT_EQ(unisci(L"C:\\", L"Classi", Sistema::windows), L"C:\\Classi");
}

} // namespace
