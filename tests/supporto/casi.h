#ifndef SORTEGGIO_TESTS_CASI_H
#define SORTEGGIO_TESTS_CASI_H

#include <gtest/gtest.h>
#include <string>

// Names each case of a table after its `nome` field.
struct NomeDelCaso {
    template <class Caso> std::string operator()(const ::testing::TestParamInfo<Caso>& dati) const {
        return dati.param.nome;
    }
};

#endif
