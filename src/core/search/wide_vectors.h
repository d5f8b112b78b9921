// Whether the search may use 256-bit vectors: TN_WIDE_VECTORS where the compiler can build
// code for them, and HasWideVectors() where the processor running it has them.
#pragma once

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TN_WIDE_VECTORS 1

namespace tn {

inline bool HasWideVectors() {
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}

} // namespace tn
#endif
