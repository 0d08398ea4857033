#pragma once
// A property a target checks on every input: when it does not hold, the run
// stops as a crash would, so the fuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fuzzFailure(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

inline void require(bool holds, const char* what) {
    if (!holds) {
        fuzzFailure(what);
    }
}
