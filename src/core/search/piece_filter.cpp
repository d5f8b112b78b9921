// The required literal of a compiled pattern, and a scan for it by its first and last bytes,
// sixteen positions at a time.
#include "core/search/piece_filter.h"

#include "core/search/regex_code.h"
#include "core/search/wide_vectors.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tn {
namespace {

using namespace regex;
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// The other case of an ASCII capital when folding, else the byte itself.
unsigned char OtherCase(unsigned char c, bool folding) {
    return folding && c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

bool LiteralAt(const char* at, std::string_view literal, const std::uint8_t* fold) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(at);
    if (fold == kIdentityTable.data())
        return std::memcmp(at, literal.data(), literal.size()) == 0;
    for (std::size_t i = 0; i < literal.size(); ++i)
        if (fold[bytes[i]] != static_cast<std::uint8_t>(literal[i]))
            return false;
    return true;
}

#if defined(TN_WIDE_VECTORS)
// The scan of CPieceFilter::FindLiteral sixty-four positions at a time, in two blocks of
// thirty-two, from `at` while a whole pair of blocks fits before `starts`; `at` is left where
// it stopped. Returns the first position holding the literal, or `starts` when the blocks hold
// none. Without folding each end is one byte, compared once.
template <bool Folding>
__attribute__((target("avx2"))) std::size_t FindLiteralWide(
    const char* data, std::size_t starts, std::size_t& at, std::string_view literal,
    const std::uint8_t* fold, const unsigned char first[2], const unsigned char last[2]) {
    const std::size_t span = literal.size() - 1;
    const __m256i firstA = _mm256_set1_epi8(static_cast<char>(first[0]));
    const __m256i firstB = _mm256_set1_epi8(static_cast<char>(first[1]));
    const __m256i lastA = _mm256_set1_epi8(static_cast<char>(last[0]));
    const __m256i lastB = _mm256_set1_epi8(static_cast<char>(last[1]));
    for (; at + 64 <= starts; at += 64) {
        __m256i fits[2];
        for (int half = 0; half < 2; ++half) {
            const char* block = data + at + 32 * static_cast<std::size_t>(half);
            __m256i head = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block));
            __m256i tail = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + span));
            __m256i heads = _mm256_cmpeq_epi8(head, firstA);
            __m256i tails = _mm256_cmpeq_epi8(tail, lastA);
            if constexpr (Folding) {
                heads = _mm256_or_si256(heads, _mm256_cmpeq_epi8(head, firstB));
                tails = _mm256_or_si256(tails, _mm256_cmpeq_epi8(tail, lastB));
            }
            fits[half] = _mm256_and_si256(heads, tails);
        }
        if (_mm256_testz_si256(_mm256_or_si256(fits[0], fits[1]),
                               _mm256_or_si256(fits[0], fits[1])))
            continue;
        for (int half = 0; half < 2; ++half) {
            std::size_t from = at + 32 * static_cast<std::size_t>(half);
            for (auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(fits[half]));
                 mask != 0; mask &= mask - 1) {
                std::size_t hit = from + static_cast<std::size_t>(std::countr_zero(mask));
                if (LiteralAt(data + hit, literal, fold))
                    return hit;
            }
        }
    }
    return starts;
}
#endif

} // namespace

std::string FindRequiredLiteral(const CompiledRegex& re) {
    int at = -1;
    return FindRequiredLiteral(re, at);
}

std::string FindRequiredLiteral(const CompiledRegex& re, int& at) {
    const std::uint8_t* code = re.code.data();
    std::string best;
    std::string run; // literal runs that follow one another without consuming between them
    int runAt = -1;
    at = -1;
    for (int ip = 0; ip >= 0 && ip < re.used;) {
        std::uint8_t op = code[ip];
        if (op == kLiteral) {
            if (run.empty())
                runAt = ip;
            run.append(reinterpret_cast<const char*>(code + ip + 2), code[ip + 1]);
            if (run.size() > best.size()) {
                best = run;
                at = runAt;
            }
            ip += 2 + code[ip + 1];
            continue;
        }
        if (op == kGroupStart || op == kGroupEnd) {
            ip += 2;
            continue;
        }
        run.clear();
        switch (op) {
        case kLineStart:
        case kLineEnd:
        case kWordStart:
        case kWordEnd:
        case kAnyChar:
            ip += 1;
            break;
        case kInSet:
        case kNotInSet:
            ip += 2 + code[ip + 1];
            break;
        case kBackRef:
            ip += 2;
            break;
        case kPushAlternative: // an optional or repeated part: not on every path
            ip = JumpTarget(code, ip);
            break;
        case kMarkAndJump: // one or more: the part after its PushAlternative
            ip = JumpTarget(code, ip + 3);
            break;
        case 0:
        case 15:
        case 16:
        case 17:
            ip += 1;
            break;
        default: // a jump on the main path: nothing beyond it is certain
            return best;
        }
    }
    return best;
}

CPieceFilter::CPieceFilter(const CompiledRegex& re)
    : re_(re), fold_(re.foldTable ? re.foldTable : kIdentityTable.data()) {
    int literalAt = -1;
    literal_ = FindRequiredLiteral(re, literalAt);
    if (literal_.size() < 2) {
        literal_.clear();
        return;
    }
    FindLeadingBytes(literalAt);
    bool folding = re.foldTable != nullptr;
    auto first = static_cast<unsigned char>(literal_.front());
    auto last = static_cast<unsigned char>(literal_.back());
    first_[0] = first;
    first_[1] = OtherCase(first, folding);
    last_[0] = last;
    last_[1] = OtherCase(last, folding);
}

// Every path of the code reaches the literal's instruction first through the code before it
// (a jump from there past it would make the literal optional): the bytes a match takes before
// its first occurrence of the literal are bytes that code takes. A jump that leaves that code
// all the same, or a back-reference, leaves them unknown.
void CPieceFilter::FindLeadingBytes(int literalAt) {
    const std::uint8_t* code = re_.code.data();
    for (int ip = 0; ip < literalAt; ip += InstructionLength(code, ip)) {
        const std::uint8_t* instr = code + ip;
        switch (instr[0]) {
        case kLiteral:
            for (int c = 0; c < 256; ++c)
                for (int i = 0; i < instr[1]; ++i)
                    leading_[c] = leading_[c] || fold_[c] == instr[2 + i];
            break;
        case kAnyChar:
            for (int c = 0; c < 256; ++c)
                leading_[c] = leading_[c] || (c != kCR && c != kLF);
            break;
        case kInSet:
        case kNotInSet:
            for (int c = 0; c < 256; ++c)
                leading_[c] = leading_[c] || (SetHas(instr, fold_[c]) == (instr[0] == kInSet));
            break;
        case kBackRef:
            return;
        case kJump:
        case kPushAlternative:
        case kDropAndJump:
        case kLoopJump:
        case kMarkAndJump:
            if (JumpTarget(code, ip) > literalAt)
                return;
            break;
        default: // anchors and group marks take no byte
            break;
        }
    }
    leadingKnown_ = true;
}

std::size_t CPieceFilter::EarliestStart(std::string_view line, std::size_t candidate) const {
    if (!leadingKnown_ || candidate > line.size())
        return 0;
    while (candidate > 0 && leading_[static_cast<unsigned char>(line[candidate - 1])])
        --candidate;
    return candidate;
}

std::size_t CPieceFilter::FindCandidate(std::string_view text) const {
    if (!literal_.empty())
        return FindLiteral(text);
    auto size = static_cast<std::int64_t>(text.size());
    return static_cast<std::size_t>(FindMatchCandidate(re_, text.data(), size));
}

bool CPieceFilter::LiteralAt(const char* at) const {
    return tn::LiteralAt(at, literal_, fold_);
}

// Sixteen positions at a time: those whose first and last bytes fit are compared in full.
std::size_t CPieceFilter::FindLiteral(std::string_view text) const {
    const std::size_t span = literal_.size() - 1;
    if (text.size() <= span)
        return text.size();
    const std::size_t starts = text.size() - span; // positions where the literal fits
    const char* data = text.data();
    std::size_t at = 0;
#if defined(TN_WIDE_VECTORS)
    if (HasWideVectors()) {
        const bool folding = first_[0] != first_[1] || last_[0] != last_[1];
        std::size_t hit =
            folding ? FindLiteralWide<true>(data, starts, at, literal_, fold_, first_, last_)
                    : FindLiteralWide<false>(data, starts, at, literal_, fold_, first_, last_);
        if (hit < starts)
            return hit;
    }
#endif
#if defined(__SSE2__)
    // The same with the bytes' mask in one register, which lets a run of positions without a
    // fit cost a compare each.
    const __m128i firstA = _mm_set1_epi8(static_cast<char>(first_[0]));
    const __m128i firstB = _mm_set1_epi8(static_cast<char>(first_[1]));
    const __m128i lastA = _mm_set1_epi8(static_cast<char>(last_[0]));
    const __m128i lastB = _mm_set1_epi8(static_cast<char>(last_[1]));
    for (; at + 16 <= starts; at += 16) {
        __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + span));
        __m128i fits =
            _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(head, firstA), _mm_cmpeq_epi8(head, firstB)),
                          _mm_or_si128(_mm_cmpeq_epi8(tail, lastA), _mm_cmpeq_epi8(tail, lastB)));
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(fits)); mask != 0;
             mask &= mask - 1) {
            std::size_t hit = at + static_cast<std::size_t>(std::countr_zero(mask));
            if (LiteralAt(data + hit))
                return hit;
        }
    }
#endif
    for (; at + sizeof(Bytes16) <= starts; at += sizeof(Bytes16)) {
        Bytes16 head, tail;
        std::memcpy(&head, data + at, sizeof head);
        std::memcpy(&tail, data + at + span, sizeof tail);
        auto hits = reinterpret_cast<Bytes16>(((head == first_[0]) | (head == first_[1])) &
                                              ((tail == last_[0]) | (tail == last_[1])));
        std::uint64_t halves[2];
        std::memcpy(halves, &hits, sizeof halves);
        if ((halves[0] | halves[1]) == 0)
            continue;
        for (std::size_t i = 0; i < sizeof(Bytes16); ++i)
            if (hits[i] && LiteralAt(data + at + i))
                return at + i;
    }
    for (; at < starts; ++at)
        if (LiteralAt(data + at))
            return at;
    return text.size();
}

} // namespace tn
