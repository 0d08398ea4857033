#pragma once
// A random source that gives the words it is handed, in order, and fails
// the test when asked for more.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>

#include "passwords/core/random_source.h"

class ScriptedSource : public passwords::RandomSource {
  public:
    explicit ScriptedSource(std::deque<std::uint32_t> words) : words_(std::move(words)) {}

    std::uint32_t next() override {
        if (words_.empty()) {
            ADD_FAILURE() << "the script has no word left";
            return 0;
        }
        const std::uint32_t word = words_.front();
        words_.pop_front();
        return word;
    }
    std::size_t left() const { return words_.size(); }

  private:
    std::deque<std::uint32_t> words_;
};
