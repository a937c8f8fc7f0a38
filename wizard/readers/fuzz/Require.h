// What a fuzz target asserts: a broken invariant names itself and aborts, so that libFuzzer keeps
// the input.
#pragma once
#include <cstdio>
#include <cstdlib>

inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}
