#ifndef SORTEGGIO_TESTS_FLUSSI_H
#define SORTEGGIO_TESTS_FLUSSI_H

#include <cstddef>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Output buffer that keeps every byte written and the output length at each
// flush, so a test can tell a line that was flushed from one that was not.
class UscitaRegistrata : public std::stringbuf {
  public:
    std::vector<std::size_t> svuotamenti;

  protected:
    int sync() override {
        svuotamenti.push_back(str().size());
        return 0;
    }
};

// Puts std::cin and std::cout on in-memory buffers for the length of a test.
class FlussiStandard : public ::testing::Test {
  protected:
    void SetUp() override {
        vecchioIngresso_ = std::cin.rdbuf(ingresso_.rdbuf());
        vecchiaUscita_ = std::cout.rdbuf(&uscita_);
    }

    void TearDown() override {
        std::cin.rdbuf(vecchioIngresso_);
        std::cout.rdbuf(vecchiaUscita_);
    }

    void immetti(const std::string& testo) {
        ingresso_.str(testo);
    }

    std::string scritto() const {
        return uscita_.str();
    }

    const std::vector<std::size_t>& svuotamenti() const {
        return uscita_.svuotamenti;
    }

    // What the code under test left in standard input.
    std::string nonLetto() {
        return {std::istreambuf_iterator<char>(ingresso_.rdbuf()), {}};
    }

  private:
    std::istringstream ingresso_;
    UscitaRegistrata uscita_;
    std::streambuf* vecchioIngresso_ = nullptr;
    std::streambuf* vecchiaUscita_ = nullptr;
};

#endif
